/*
 * Keeps a chosen index within a list of options, shows that option in the caption, and opens a
 * list to pick another. A click calls Show, which builds the list and a full-size blocker under
 * the root canvas; an item or the blocker then calls Hide. Both objects live outside the
 * dropdown's own subtree, so the dropdown has to remove them itself.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
RectTransform* MakeRect(const std::string& name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}
}  // namespace

// Setting the old value again pulls it into the new range without an event: value 4 with three new
// options becomes 2.
void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    Set(value_, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

// An empty list gives 0, handled apart because std::clamp needs a lower bound no greater than the
// upper. The caption is refreshed even for an unchanged index, as the option behind it may be new.
// Listeners run last and see the new value.
void Dropdown::Set(int v, bool notify) {
    const int clamped = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    const bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // With no options value_ is 0 but points at nothing, so the caption is emptied and its image
    // disabled.
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText_.get()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = captionImage_.get()) {
        i->SetSprite(shown ? shown->image : nullptr);
        i->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

// The items are built from the options as they are now; options changed while the list is open
// appear in it the next time it is shown.
void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || options_.empty()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    RectTransform* self = RectTransform::Of(transform());
    if (!canvas || !self) return;
    // Under the root canvas the list is free of the masks, clips and group alpha of the dropdown's
    // own ancestors.
    canvas = canvas->rootCanvas();
    RectTransform* root = canvas->rectTransform();
    if (!root) return;

    // A transparent button over the whole canvas, made before the list so that the list lies above
    // it: a click beside the list closes it.
    RectTransform* blocker = MakeRect("Blocker", root);
    blocker->SetAnchors(Vector2::zero(), Vector2::one());
    blocker->SetSizeDelta(Vector2::zero());
    blocker->SetAnchoredPosition(Vector2::zero());
    blocker->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
    blocker->gameObject()->AddComponent<Button>()->onClick.Subscribe([this] { Hide(); });
    blocker_ = blocker->gameObject();

    // The list hangs below the dropdown, as wide as it.
    Vector3 corners[4];
    self->GetWorldCorners(corners);
    const Vector3 bottomLeft = root->InverseTransformPoint(corners[0]);
    const Vector3 bottomRight = root->InverseTransformPoint(corners[3]);
    const Rect rootRect = root->rect();
    RectTransform* list = MakeRect("Dropdown List", root);
    list->SetAnchors({0, 0}, {0, 0});
    list->SetPivot({0, 1});
    const float width = bottomRight.x - bottomLeft.x;
    list->SetSizeDelta({width, itemHeight_ * static_cast<float>(options_.size())});
    // Corner positions count from the root's pivot, anchored ones from its lower left corner. In a
    // root 720 wide with a centred pivot, xMin is -360, so a corner at -100 gives 260.
    list->SetAnchoredPosition({bottomLeft.x - rootRect.xMin(), bottomLeft.y - rootRect.yMin()});
    list->gameObject()->AddComponent<Image>()->SetColor(Color(0.96f, 0.96f, 0.96f, 1));
    list_ = list->gameObject();

    for (std::size_t i = 0; i < options_.size(); ++i) {
        RectTransform* item = MakeRect("Item " + std::to_string(i) + ": " + options_[i].text, list);
        item->SetAnchors({0, 1}, {1, 1});
        item->SetPivot({0.5f, 1});
        item->SetSizeDelta({0, itemHeight_});
        // Counted down from the list's top edge: at height 30, item 2 sits at -60.
        item->SetAnchoredPosition({0, -itemHeight_ * static_cast<float>(i)});
        auto* background = item->gameObject()->AddComponent<Image>();
        background->SetColor(static_cast<int>(i) == value_ ? Color(0.75f, 0.85f, 1, 1) : Color(0.96f, 0.96f, 0.96f, 1));
        const int index = static_cast<int>(i);
        // The index is captured by value, as the loop variable moves on. Hiding comes first, so
        // listeners of the new value run after the list has been dismissed.
        item->gameObject()->AddComponent<Button>()->onClick.Subscribe([this, index] {
            Hide();
            SetValue(index);
        });
        RectTransform* label = MakeRect("Item Label", item);
        label->SetAnchors(Vector2::zero(), Vector2::one());
        label->SetSizeDelta({-20, 0});
        label->SetAnchoredPosition(Vector2::zero());
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetText(options_[i].text);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetFontSize(static_cast<int>(itemHeight_ * 0.5f));
        // Keeps the label from taking the click meant for the item's button.
        text->SetRaycastTarget(false);
        if (Text* caption = captionText_.get()) {
            text->SetFont(caption->font());
            text->SetColor(caption->color());
        }
    }
}

// Clearing both references makes a second call harmless, as when OnDisable is followed by
// OnDestroy.
void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Object::Destroy(l);
    if (GameObject* b = blocker_.get()) Object::Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// The button callbacks hold this dropdown's pointer, so the list and the blocker must not outlive
// it.
void Dropdown::OnDestroy() {
    Hide();
}

}  // namespace engine
