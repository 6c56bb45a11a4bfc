/*
 * Registers a builder for the "Demo" scene that makes two independent halves: world sprites under
 * an orthographic camera, and a canvas with a title, a button and a scrolling list. Nothing is
 * kept once the builder returns; the endless tweens, the layout group and the input components
 * carry the scene from there. The halves share no state, so either can be changed alone.
 */
#include "content/DemoScene.h"

#include <string>

#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content {
namespace {
using namespace engine;

void BuildWorld() {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Set back on z so that the sprites at z 0 lie in front of the camera.
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // One world unit per pixel at 540 × 960: cells of 68 units fit eight across.
    camera->SetOrthographicSize(480);
    camera->SetBackgroundColor(Color(0.12f, 0.16f, 0.28f, 1));

    const auto& colors = ContentArt::pieceColors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        auto* piece = GameObject::Create("Piece " + colors[i]);
        // Steps of one cell from -170: with six colours the last piece lands at -170 + 5 × 68 =
        // 170, which centres the row on x 0.
        piece->transform()->SetPosition({-170.0f + 68.0f * float(i), 250, 0});
        piece->AddComponent<SpriteRenderer>()->SetSprite(ContentArt::Get("piece_" + colors[i]));
    }
    const char* specials[] = {"line_h_red", "line_v_blue", "bomb_green", "cross_purple", "rainbow", "line_d1_orange"};
    // The count must match the array above. The row lies at 182, one cell of 68 below the pieces
    // at 250.
    for (int i = 0; i < 6; ++i) {
        auto* piece = GameObject::Create(std::string("Special ") + specials[i]);
        piece->transform()->SetPosition({-170.0f + 68.0f * float(i), 182, 0});
        piece->AddComponent<SpriteRenderer>()->SetSprite(ContentArt::Get(specials[i]));
    }
    auto* spinner = GameObject::Create("Spinner");
    spinner->transform()->SetPosition({0, 360, 0});
    spinner->transform()->SetLocalScale({1.4f, 1.4f, 1});
    auto* spinnerRenderer = spinner->AddComponent<SpriteRenderer>();
    spinnerRenderer->SetSprite(ContentArt::Get("piece_yellow"));
    // Draws over sprites left at the default order.
    spinnerRenderer->SetSortingOrder(1);
    // A quarter turn a second, adding up loop after loop, while it bobs up and down.
    TransformTweens::DOLocalRotate(spinner->transform(), -90, 1)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Incremental);
    // Rises from 360 to 372 in 0.75 seconds and returns in the same time, so a full bob takes 1.5
    // seconds. The sine ease slows at both ends, which hides the reversal.
    TransformTweens::DOLocalMoveY(spinner->transform(), 372, 0.75f)
        ->SetEase(Ease::InOutSine)
        ->SetLoops(-1, LoopType::Yoyo);
}

void BuildUi() {
    // Clicks and scrolling need an event system in the scene.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Created with a RectTransform from the start, so that the children can be anchored to it.
    auto* canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    Transform* root = canvasObject->transform();

    RectTransform* title = UiObject("Title", root);
    Place(title, {0.5f, 1}, {0, -70}, {640, 90});
    auto* titleText = title->gameObject()->AddComponent<Text>();
    titleText->SetText("Engine demo");
    titleText->SetFontSize(56);
    titleText->SetFontStyle(FontStyle::Bold);
    titleText->SetColor(Color::white());
    titleText->SetAlignment(TextAnchor::MiddleCenter);

    RectTransform* button = UiObject("Button", root);
    Place(button, {0.5f, 0.5f}, {0, 40}, {320, 110});
    SlicedImage(button->gameObject(), "button_green");
    Text* buttonLabel = Label(button, "Play", 44, Color::white());
    buttonLabel->SetFontStyle(FontStyle::Bold);
    button->gameObject()->AddComponent<Button>()->onClick.Subscribe([] { Debug::Log("Demo button clicked"); });

    RectTransform* list = UiObject("Scroll View", root);
    // With the pivot on the lower edge, the offset of 60 is the gap beneath the list, whose top
    // then lies at 560.
    list->SetPivot({0.5f, 0});
    Place(list, {0.5f, 0}, {0, 60}, {600, 500});
    SlicedImage(list->gameObject(), "panel_dark");
    auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    // One wheel notch moves the list by a row (80 high, 8 apart).
    scroll->SetScrollSensitivity(88);

    RectTransform* viewport = UiObject("Viewport", list);
    // The margin of 10 keeps the panel's rim visible around the rows and leaves a window of 580 ×
    // 480, which the mask clips to.
    Stretch(viewport, 10);
    viewport->gameObject()->AddComponent<RectMask2D>();
    scroll->SetViewport(viewport);

    auto* layout = VerticalScrollContent(viewport);
    layout->SetPadding({12, 12, 12, 12});
    layout->SetSpacing(8);
    // The layout sets the width, which is why a row can give 0 for it; the height is left to the
    // row, and without forced expansion the rows are not spread apart.
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandHeight(false);
    auto* content = static_cast<RectTransform*>(layout->transform());
    scroll->SetContent(content);

    // Twenty rows of 80, 19 gaps of 8 and 24 of padding need 1776, far more than the 480 in view,
    // so there is something to scroll.
    for (int i = 1; i <= 20; ++i) {
        RectTransform* row = UiObject("Row " + std::to_string(i), content);
        row->SetSizeDelta({0, 80});
        SlicedImage(row->gameObject(), "panel");
        Label(row, "Row " + std::to_string(i), 34, Color(0.30f, 0.22f, 0.18f, 1));
    }
}

}  // namespace

void RegisterDemoScene() {
    // The objects are made when the scene is built, not when it is registered.
    SceneRegistry::Register("Demo", [](Scene&) {
        BuildWorld();
        BuildUi();
    });
}

}  // namespace content
