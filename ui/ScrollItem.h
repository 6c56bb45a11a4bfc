#pragma once
// One recycled cell of a scroll view: the controllers move it to the row or page that comes into
// view and give it the data item of its new place. Hidden cells stay active (a canvas group hides
// them), so moving them never runs their enable steps.
#include <any>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Olmo::UIModule {

class IScrollReceiver;
class UIModuleButton;

class ScrollItem : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Owner;
    std::int64_t _itemIDX = 0;
    float _preferredSize = 0;

    void Awake() override;
    void Start() override { OnStart(); }
    void OnDestroy() override;

    virtual void OnAwake() = 0;
    virtual void OnStart() = 0;
    virtual float GetPreferredSize() { return 0; }
    // Keeps the receiver; subclasses fill the cell from data after calling this.
    virtual void SetInfo(const std::any& data, IScrollReceiver* receiver);
    virtual void ReplaceText() {}
    virtual void SetAlive(bool isActive);
    virtual void Dispose() {}

    void UpdateOwner();
    engine::RectTransform* GetOwner();
    void SetPosition(engine::Vector2 pos);
    void OnButtonClick();
    // Unset until the first SetAlive.
    std::optional<bool> IsAlive() const { return _isAlive; }
    engine::Text* text() const;

protected:
    std::optional<bool> _isAlive;
    IScrollReceiver* _receiver = nullptr;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _initSizeDelta;
    engine::Ref<engine::Text> _text;
    engine::Ref<UIModuleButton> _button;
};

}  // namespace Olmo::UIModule
