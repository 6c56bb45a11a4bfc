// Pictures from PNG and JPEG bytes: the right way up, and nothing from bytes of another kind, a
// broken picture or one too large.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageDecoder.h"

namespace {
using engine::ImageDecoder;

// A picture width by height, red in its top half and blue below, written as PNG or JPEG.
std::string Encoded(int width, int height, bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    SDL_Rect top{0, 0, width, (height + 1) / 2};
    SDL_FillRect(surface, &top, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    std::string bytes(1 << 20, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int written = jpeg ? IMG_SaveJPG_RW(surface, out, 0, 100) : IMG_SavePNG_RW(surface, out, 0);
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    EXPECT_EQ(written, 0);
    bytes.resize(static_cast<std::size_t>(size));
    return bytes;
}

TEST(ImageDecoder, PngAndJpegComeTheRightWayUp) {
    for (const bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "JPEG" : "PNG");
        const auto texture = ImageDecoder::Decode(Encoded(16, 8, jpeg));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), 16);
        EXPECT_EQ(texture->height(), 8);
        // Pixel (0, 0) is the bottom-left one.
        EXPECT_GT(texture->GetPixel(4, 0).b, 0.8f);
        EXPECT_LT(texture->GetPixel(4, 0).r, 0.2f);
        EXPECT_GT(texture->GetPixel(4, 7).r, 0.6f);
    }
}

TEST(ImageDecoder, AnythingButAWholePictureOfAcceptedSizeGivesNone) {
    const std::string png = Encoded(4, 4, false);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "<html>not found</html>"},
        {"a GIF", "GIF89a\x01\x00\x01\x00"},
        {"a PNG cut short", png.substr(0, png.size() / 2)},
        {"a PNG signature alone", png.substr(0, 8)},
        {"too wide", Encoded(ImageDecoder::kMaxSide + 1, 1, false)},
    };
    for (const auto& [what, bytes] : cases) {
        std::string why;
        EXPECT_EQ(ImageDecoder::Decode(bytes, &why), nullptr) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
    EXPECT_NE(ImageDecoder::Decode(Encoded(ImageDecoder::kMaxSide, 1, false)), nullptr);
}

}  // namespace
