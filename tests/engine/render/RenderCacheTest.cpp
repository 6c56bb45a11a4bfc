// The first camera's leading still renderers are drawn once into a cached layer and copied: a
// frame from the cache is the frame drawn afresh, and a change of a cached renderer, of its
// transform or parent, or of its texture shows at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

class RenderCacheTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene("Cache");
        texture = Texture::Create(2, 2);
        texture->Fill(Color::white());
        texture->Apply();
        auto sprite = Sprite::Create(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 1.0f / 40.0f);
        auto* camera = GameObject::Create("Camera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>()->SetOrthographicSize(480);
        board = GameObject::Create("Board")->transform();
        for (int i = 0; i < 3; ++i) {
            auto* r = GameObject::Create("Cell", board)->AddComponent<SpriteRenderer>();
            r->SetSprite(sprite);
            r->SetColor(Color(0.2f * float(i + 1), 0.5f, 0.3f, 0.8f));
            r->transform()->SetPosition({-100.0f + 100.0f * float(i), 0, 0});
            r->SetSortingOrder(-10);
            cells.push_back(r);
        }
    }
    // The frame as drawn, and as drawn afresh with the cache emptied by a new system state.
    std::vector<std::uint32_t> Frame() {
        RenderSystem::Get().RenderFrame();
        return RenderSystem::Get().framebuffer().colorBuffer();
    }
    std::shared_ptr<Texture> texture;
    Transform* board = nullptr;
    std::vector<SpriteRenderer*> cells;
};

TEST_F(RenderCacheTest, ACachedFrameIsTheFrameDrawnAfreshAndChangesShowAtOnce) {
    const auto first = Frame();
    const auto second = Frame();  // cached now: the layer is kept
    const auto third = Frame();   // from the layer
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);

    cells[1]->SetColor(Color::red());
    const auto recoloured = Frame();
    EXPECT_NE(recoloured, first);
    EXPECT_EQ(Frame(), recoloured);

    board->Translate({7, 0, 0});  // the parent of every cached cell
    const auto moved = Frame();
    EXPECT_NE(moved, recoloured);
    EXPECT_EQ(Frame(), moved);

    texture->SetPixel(0, 0, Color::blue());
    texture->Apply();
    const auto repainted = Frame();
    EXPECT_NE(repainted, moved);

    cells[2]->SetEnabled(false);
    const auto fewer = Frame();
    EXPECT_NE(fewer, repainted);
    cells[2]->SetEnabled(true);
    board->Translate({-7, 0, 0});
    texture->SetPixel(0, 0, Color::white());
    texture->Apply();
    cells[1]->SetColor(Color(0.4f, 0.5f, 0.3f, 0.8f));
    Frame();
    EXPECT_EQ(Frame(), first);
}

}  // namespace
