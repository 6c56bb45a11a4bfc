/*
 * Checks the sprites that ContentArt hands out by name: their size, how much of their square is
 * filled, their stretching borders, and which names are refused. Piece names are put together from
 * a kind and a colour, so a new colour in pieceColors is tested without a change here. Coverage
 * reads every texel, so the tests that use it judge the finished pixels and not just the sprite's
 * data.
 */
#include <gtest/gtest.h>

#include "content/art/ContentArt.h"
#include "engine/render/Texture.h"

using namespace content;

namespace {

// Share of texels that are not transparent.
float Coverage(const engine::Sprite& s) {
    const engine::Texture& t = *s.texture();
    int covered = 0;
    // A texel on a soft edge counts only when it is more than half opaque.
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) covered += t.GetPixel(x, y).a > 0.5f;
    // Divided as floats, since whole numbers would give 0 for every sprite that is not completely
    // covered.
    return float(covered) / float(t.width() * t.height());
}

}  // namespace

TEST(ContentArtTest, EveryPieceKindExistsForEveryColourAtCellSize) {
    const char* kinds[] = {"piece", "line_h", "line_v", "line_d1", "line_d2", "bomb", "cross"};
    for (const std::string& colour : ContentArt::pieceColors()) {
        for (const char* kind : kinds) {
            const std::string name = std::string(kind) + "_" + colour;
            auto sprite = ContentArt::Get(name);
            ASSERT_TRUE(sprite) << name;
            EXPECT_EQ(sprite->name(), name);
            EXPECT_FLOAT_EQ(sprite->size().x, 64) << name << ": 64 units in a 68-unit cell";
            // The two bounds rule out an empty picture, with a share of 0, and a completely filled
            // square, with a share of 1.
            EXPECT_GT(Coverage(*sprite), 0.25f) << name;
            EXPECT_LT(Coverage(*sprite), 0.95f) << name << ": transparent around the shape";
        }
    }
    EXPECT_TRUE(ContentArt::Get("rainbow"));
}

TEST(ContentArtTest, ColoursDifferInShapeToo) {
    // The plain pieces cover different amounts of their square: no two shapes alike.
    std::vector<float> coverages;
    for (const std::string& colour : ContentArt::pieceColors())
        coverages.push_back(Coverage(*ContentArt::Get("piece_" + colour)));
    // Starting j after i compares each pair once and no shape with itself. Shares of 0.50 and
    // 0.505 would count as alike, 0.50 and 0.52 as different.
    for (std::size_t i = 0; i < coverages.size(); ++i)
        for (std::size_t j = i + 1; j < coverages.size(); ++j)
            EXPECT_GT(std::fabs(coverages[i] - coverages[j]), 0.01f)
                << ContentArt::pieceColors()[i] << " vs " << ContentArt::pieceColors()[j];
}

TEST(ContentArtTest, UiArtIsSlicedWhereItStretches) {
    for (const char* name : {"panel", "panel_dark", "button_green", "button_blue", "button_red", "button_grey"}) {
        auto sprite = ContentArt::Get(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_FALSE(sprite->border().empty()) << name;
    }
    for (const char* name : {"star_filled", "star_empty", "icon_coin", "icon_heart", "icon_moves", "icon_gear",
                             "icon_close", "icon_lock", "icon_check"})
        EXPECT_TRUE(ContentArt::Get(name)) << name;
}

TEST(ContentArtTest, ObstacleTilesAreDrawnOnRequestAndCached) {
    auto tile = ContentArt::Get("obstacle_12_3");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->name(), "obstacle_12_3");
    EXPECT_EQ(ContentArt::Get("obstacle_12_3"), tile);
    EXPECT_NE(ContentArt::Get("obstacle_12_4"), tile);
    // A level given as a number is limited to 5, while a name with level 6 is refused below.
    EXPECT_EQ(ContentArt::Obstacle(12, 9)->name(), "obstacle_12_5") << "levels stop at five";
    for (const char* bad : {"obstacle_", "obstacle_x_1", "obstacle_3_0", "obstacle_3_6", "obstacle_3_2x", "nothing"})
        EXPECT_FALSE(ContentArt::Get(bad)) << bad;
}
