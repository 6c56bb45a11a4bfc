// One frame drawn at 540 × 960: about 200 piece sprites over a board, and a canvas of 50
// images and texts (the in-game panel and a popup are of that size). The frame a window shows
// is this one, so it bounds the frame time.
#include <benchmark/benchmark.h>

#include <string>

#include "content/art/ContentArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

void BuildScene() {
    Engine::Init({});
    SceneRegistry::Register("Bench", [](Scene&) {});
    SceneRegistry::LoadScene("Bench");
    auto* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(480);

    // A 9 × 9 board of cells under two layers of pieces: 81 + 81 + a few dozen effects.
    const auto& colors = content::ContentArt::pieceColors();
    int n = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const Vector3 at(-272.0f + 68.0f * x, -200.0f + 68.0f * y, 0);
            auto* cell = GameObject::Create("Cell")->AddComponent<SpriteRenderer>();
            cell->SetSprite(content::ContentArt::Get("panel"));
            cell->SetColor(Color(0.3f, 0.3f, 0.5f, 0.6f));
            cell->transform()->SetPosition(at);
            cell->transform()->SetLocalScale({68, 68, 1});
            auto* piece = GameObject::Create("Piece")->AddComponent<SpriteRenderer>();
            piece->SetSprite(content::ContentArt::Get("piece_" + colors[(x + y * 3) % colors.size()]));
            piece->transform()->SetPosition(at);
            piece->SetSortingOrder(1);
            n += 2;
        }
    }
    for (; n < 200; ++n) {
        auto* fx = GameObject::Create("Effect")->AddComponent<SpriteRenderer>();
        fx->SetSprite(content::ContentArt::Get("star_filled"));
        fx->transform()->SetPosition({-250.0f + 13.0f * n, 300, 0});
        fx->transform()->SetRotationZ(7.0f * n);
        fx->SetSortingOrder(2);
    }

    auto* canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    for (int i = 0; i < 25; ++i) {
        auto* rt = static_cast<RectTransform*>(
            GameObject::Create<RectTransform>("Button", canvasObject->transform())->transform());
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta({130, 60});
        rt->SetAnchoredPosition({80.0f + 140.0f * (i % 5), -80.0f - 70.0f * (i / 5)});
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetSprite(content::ContentArt::Get("button_blue"));
        image->SetType(Image::Type::Sliced);
        auto* label = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Label", rt)->transform());
        label->SetAnchors({0, 0}, {1, 1});
        label->SetSizeDelta({0, 0});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetText("Level " + std::to_string(i + 1));
        text->SetFontSize(24);
        text->SetColor(Color::white());
        text->SetAlignment(TextAnchor::MiddleCenter);
    }
}

void BM_RenderFrame(benchmark::State& state) {
    BuildScene();
    RenderSystem& rs = RenderSystem::Get();
    Canvas::UpdateCanvases(false);
    rs.RenderFrame();  // glyphs and art are drawn once, before timing
    for (auto _ : state) rs.RenderFrame();
    Engine::Shutdown();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The whole frame as a window runs it: layout, input, update and the render.
void BM_FullFrame(benchmark::State& state) {
    BuildScene();
    RenderSystem::Get().SetRenderEveryFrame(true);
    Engine& eng = Engine::Get();
    eng.Step();
    for (auto _ : state) eng.Step();
    Engine::Shutdown();
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
