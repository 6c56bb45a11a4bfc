#pragma once
#include <optional>
#include <string>
#include <string_view>

class RandomStringGenerator {
public:
    // length characters drawn uniformly (by a cryptographic source) from the distinct
    // characters of allowedChars. A negative length, an empty alphabet or one of more than
    // 256 distinct characters logs the error and gives nullopt.
    static std::optional<std::string> RandomString(int length, std::string_view allowedChars);
};
