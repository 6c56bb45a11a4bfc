#pragma once
// Pictures from their encoded bytes: PNG and JPEG only, anything else (or a broken file) is no
// picture. The texture is RGBA32, bottom row first, at the picture's own size.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class ImageDecoder {
public:
    // The longest side a picture may have; a larger one is refused before its pixels are kept.
    static constexpr int kMaxSide = 4096;

    // Null when the bytes are not a PNG or JPEG picture that decodes; error (when given) then
    // says why, without the bytes.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string* error = nullptr) {
        return Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, error);
    }
};

}  // namespace engine
