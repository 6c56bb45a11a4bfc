/*
 * Runs one scroll cell: it looks up its text and button on waking, takes its receiver through
 * SetInfo and passes button clicks on to that receiver. SetPosition goes through GetOwner, which
 * finds the rect transform on first use, so UpdateOwner need not have run before.
 */
#include "ui/ScrollItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ComponentFactory.h"
#include "ui/IScrollReceiver.h"
#include "ui/UIModuleButton.h"

namespace Olmo::UIModule {
using Olmo::Lib::Pattern::ComponentFactory;
using Olmo::Lib::Pattern::eIfNotExist;

void ScrollItem::Awake() {
    _text = ComponentFactory::GetChildComponent<engine::Text>(gameObject(), eIfNotExist::RETURN_NULL);
    _button = GetComponent<UIModuleButton>();
    if (_button) {
        // The handler holds a Ref instead of a bare this and asks it for the cell on each click,
        // so it does nothing once the Ref gives null.
        engine::Ref<ScrollItem> self(this);
        _button->Set([self] {
            if (ScrollItem* item = self.get()) item->OnButtonClick();
        });
    }
    // Comes last so that subclasses find _text and _button already looked up.
    OnAwake();
}

void ScrollItem::OnDestroy() {
    _receiver = nullptr;
    Dispose();
}

void ScrollItem::SetInfo(const std::any&, IScrollReceiver* receiver) {
    _receiver = receiver;
    if (!_rectTransform) {
        _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
        // Taken once, at the first SetInfo, so later resizing leaves the kept starting size alone.
        if (_rectTransform) _initSizeDelta = _rectTransform->sizeDelta();
    }
}

void ScrollItem::SetAlive(bool isActive) {
    // _isAlive starts unset, which equals neither true nor false, so the first call gets past this
    // check even when it is SetAlive(false).
    if (_isAlive == isActive) return;
    _isAlive = isActive;
    if (!_canvasGroup)
        _canvasGroup = ComponentFactory::GetComponent<engine::CanvasGroup>(gameObject(), eIfNotExist::ADD_NEW);
    _canvasGroup->SetAlpha(isActive ? 1.0f : 0.0f);
    _canvasGroup->SetBlocksRaycasts(isActive);
    _canvasGroup->SetInteractable(isActive);
}

void ScrollItem::UpdateOwner() {
    Owner = dynamic_cast<engine::RectTransform*>(transform());
    if (!Owner) return;
    Owner->SetAnchoredPosition3D(engine::Vector3::zero());
    Owner->SetLocalScale(engine::Vector3::one());
}

engine::RectTransform* ScrollItem::GetOwner() {
    if (!Owner) Owner = dynamic_cast<engine::RectTransform*>(transform());
    return Owner.get();
}

void ScrollItem::SetPosition(engine::Vector2 pos) {
    if (engine::RectTransform* owner = GetOwner()) owner->SetAnchoredPosition(pos);
}

void ScrollItem::OnButtonClick() {
    if (_receiver) _receiver->OnSelectEvent(this);
}

}  // namespace Olmo::UIModule

namespace Olmo::UIModule {
engine::Text* ScrollItem::text() const {
    return _text.get();
}
}  // namespace Olmo::UIModule
