/*
 * Makes UI objects and sets up their rectangles, so that the scene builders need one call per
 * element. UiObject creates the object, Place or Stretch lays it out, and the larger helpers add
 * images, labels, buttons and canvases on top of these. Sprites are looked up by name in
 * ContentArt.
 */
#include "content/UiBuild.h"

#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/LocalizingText.h"
#include "frame/ScreenOverlay.h"

namespace content {
using namespace engine;

// The cast is valid because the object is created with a RectTransform as its transform.
RectTransform* UiObject(const std::string& name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

// When both anchors are the same point, the size delta is the size itself.
void Place(RectTransform* rt, Vector2 anchor, Vector2 position, Vector2 size) {
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
}

void Stretch(RectTransform* rt, float inset) {
    rt->SetAnchors(Vector2::zero(), Vector2::one());
    // The size delta is relative to the parent here: an inset of 20 gives -40, so a parent of 680
    // by 880 leaves 640 by 840.
    rt->SetSizeDelta({-2 * inset, -2 * inset});
    rt->SetAnchoredPosition(Vector2::zero());
}

Text* Label(Transform* parent, const std::string& text, int size, Color color) {
    return ScreenOverlay::Label(parent, text, size, color);
}

Text* KeyLabel(Transform* parent, const std::string& key, const std::string& english, int size, Color color) {
    Text* label = Label(parent, english, size, color);
    label->gameObject()->AddComponent<LocalizingText>()->StringKey = key;
    return label;
}

RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, anchor, position, size);
    return rt;
}

Image* SlicedImage(GameObject* go, const std::string& sprite) {
    auto* image = go->AddComponent<Image>();
    image->SetSprite(ContentArt::Get(sprite));
    image->SetType(Image::Type::Sliced);
    return image;
}

Image* ImageAt(const std::string& name, Transform* parent, const std::string& sprite, Vector2 anchor, Vector2 position,
               Vector2 size) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, anchor, position, size);
    auto art = ContentArt::Get(sprite);
    // Art without a border is drawn as a plain image. A missing sprite also takes that path, since
    // the null test comes before the border is read.
    if (art && !art->border().empty()) return SlicedImage(rt->gameObject(), sprite);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(art);
    return image;
}

GameObject* ButtonAt(const std::string& name, Transform* parent, const std::string& sprite, const std::string& text,
                     Vector2 anchor, Vector2 position, Vector2 size, std::function<void()> action, int fontSize) {
    Image* image = ImageAt(name, parent, sprite, anchor, position, size);
    GameObject* go = image->gameObject();
    if (!text.empty()) Label(go->transform(), text, fontSize, Color::white())->SetFontStyle(FontStyle::Bold);
    go->AddComponent<Button>()->onClick.Subscribe(std::move(action));
    return go;
}

VerticalLayoutGroup* VerticalScrollContent(RectTransform* viewport) {
    RectTransform* content = UiObject("Content", viewport);
    content->SetAnchors({0, 1}, {1, 1});
    // The pivot at the top keeps the upper edge in place, so the content grows downwards as the
    // fitter sets its height from the layout's preferred size.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition(Vector2::zero());
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    return layout;
}

RectTransform* OverlayCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    auto* object = GameObject::Create<RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // A canvas below a parent may be nested in another canvas; overriding the sorting makes its
    // own order count there.
    if (parent) canvas->SetOverrideSorting(true);
    object->AddComponent<CanvasScaler>();
    return static_cast<RectTransform*>(object->transform());
}

}  // namespace content
