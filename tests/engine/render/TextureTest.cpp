#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A texture drawn later knows its size at once and runs its drawing once, at the first use of its
// pixels of any kind; pixels loaded before that replace the drawing.
TEST(TextureTest, ADrawingWaitsForTheFirstUseOfThePixels) {
    int runs = 0;
    auto fill = [&runs](Texture& t) {
        ++runs;
        t.LoadRawTextureData(std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128});
    };
    using Use = void (*)(Texture&);
    const Use uses[] = {
        [](Texture& t) { EXPECT_FLOAT_EQ(t.GetPixel(1, 0).b, 1); },
        [](Texture& t) { EXPECT_EQ(t.premultiplied()[0], 0xFF0000FFu); },
        [](Texture& t) { EXPECT_EQ(t.GetRawTextureData()[7], 128); },
        [](Texture& t) { EXPECT_EQ(t.rawData()[0], 255); },
        [](Texture& t) {
            t.SetPixel(0, 0, Color(0, 1, 0, 1));
            t.Apply();
            EXPECT_FLOAT_EQ(t.GetPixel(1, 0).b, 1);
        },
    };
    for (const Use use : uses) {
        runs = 0;
        auto texture = Texture::CreateDrawnLater(2, 1, TextureFormat::RGBA32, fill);
        EXPECT_EQ(texture->width(), 2);
        EXPECT_EQ(texture->height(), 1);
        EXPECT_FALSE(texture->drawn());
        EXPECT_EQ(runs, 0);
        use(*texture);
        EXPECT_TRUE(texture->drawn());
        use(*texture);
        EXPECT_EQ(runs, 1);
    }

    auto loaded = Texture::CreateDrawnLater(2, 1, TextureFormat::RGBA32, fill);
    runs = 0;
    EXPECT_TRUE(loaded->LoadRawTextureData(std::vector<std::uint8_t>(8, 9)));
    EXPECT_EQ(loaded->GetPixel(0, 0).r, 9 / 255.0f);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Texture::CreateDrawnLater(3, 3, TextureFormat::Alpha8, nullptr)->drawn());
}

}  // namespace
