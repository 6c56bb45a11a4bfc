#pragma once
// gzip streams (RFC 1952) for saved data and server payloads.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Gzip {
public:
    // A gzip stream of the bytes ("" only if zlib itself fails, which is logged).
    static std::string Compress(std::string_view bytes);

    // The bytes of a gzip (or zlib) stream; several gzip members one after another are
    // joined. Corrupt or truncated input, trailing garbage, or output beyond maxSize gives
    // nullopt with a warning.
    static std::optional<std::string> Decompress(std::string_view data, std::size_t maxSize = 256u << 20);
};

}  // namespace engine
