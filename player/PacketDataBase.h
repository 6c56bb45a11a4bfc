#pragma once
// The base of result rows that carry their own outcome inside an answer.
#include <string>
#include <string_view>

class PacketDataBase {
public:
    static constexpr std::string_view ResultSuccess = "success";

    // A missing result counts as an error.
    bool IsError() const { return result != ResultSuccess; }

    int error = 0;
    std::string result;
};
