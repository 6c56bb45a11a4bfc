/*
 * Turns encoded picture bytes into a texture by way of SDL surfaces. The leading bytes choose the
 * format, SDL_image decodes, and the result is converted to four bytes a pixel and flipped into
 * the texture's row order. Each early return fills the caller's error text and frees the surface
 * it still holds.
 */
#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr std::uint8_t kPngMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegMagic[] = {0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&magic)[N]) {
    return bytes.size() >= N && std::equal(magic, magic + N, bytes.begin());
}

void Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

}  // namespace

std::shared_ptr<Texture> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    const char* type = StartsWith(bytes, kPngMagic) ? "PNG" : StartsWith(bytes, kJpegMagic) ? "JPG" : nullptr;
    if (!type) {
        Fail(error, "not a PNG or JPEG picture");
        return nullptr;
    }
    // SDL_RWFromConstMem takes its size as an int, so a larger count would not survive the cast
    // below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Fail(error, "the picture is too large");
        return nullptr;
    }
    // Reads the caller's bytes in place, without a copy, so they must stay alive until decoding
    // ends.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        Fail(error, SDL_GetError());
        return nullptr;
    }
    // The 1 hands the source over to SDL_image, which closes it on failure too, so no path here
    // frees it.
    SDL_Surface* decoded = IMG_LoadTyped_RW(source, 1, type);
    if (!decoded) {
        Fail(error, std::string("the picture does not decode: ") + IMG_GetError());
        return nullptr;
    }
    // The limit also bounds the buffer below: 4096 by 4096 at 4 bytes is 64 MiB.
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxSide || decoded->h > kMaxSide) {
        Fail(error, "the picture is " + std::to_string(decoded->w) + " by " + std::to_string(decoded->h) +
                        " pixels; at most " + std::to_string(kMaxSide) + " a side are taken");
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    // RGBA32 names the byte order in memory, red first, on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        Fail(error, SDL_GetError());
        return nullptr;
    }
    const int width = rgba->w;
    const int height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    if (SDL_LockSurface(rgba) == 0) {
        // The surface's top row comes first; the texture's bottom row does.
        const auto* top = static_cast<const std::uint8_t*>(rgba->pixels);
        // Rows are copied singly because the surface's pitch may be wider than row. With height 3,
        // surface row 0 lands in row 2.
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels.data() + row * static_cast<std::size_t>(height - 1 - y),
                        top + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), row);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    auto texture = Texture::Create(width, height, TextureFormat::RGBA32);
    texture->LoadRawTextureData(pixels);
    return texture;
}

}  // namespace engine
