#pragma once
// Message digests for deriving keys and checking payloads (not for passwords).
#include <string>
#include <string_view>

namespace engine {

class Hash {
public:
    // Raw digests: 16 and 32 bytes.
    static std::string Md5(std::string_view bytes);
    static std::string Sha256(std::string_view bytes);
    // Lower-case hex of the digests.
    static std::string Md5Hex(std::string_view bytes);
    static std::string Sha256Hex(std::string_view bytes);
    static std::string ToHex(std::string_view bytes);
};

}  // namespace engine
