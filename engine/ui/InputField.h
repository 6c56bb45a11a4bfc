#pragma once
// A one-line text entry. A click focuses it; while focused it takes the typed text
// (Input::inputString), Backspace removes the last character, Return ends the edit (and so
// does losing focus; Escape ends it restoring the text it had). The text shows in its text
// component with a blinking caret; the placeholder shows while the text is empty.
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    // IntegerNumber: digits with an optional leading minus.
    ENGINE_NESTED_ENUM(ContentType, int, Standard = 0, IntegerNumber)

    const std::string& text() const { return text_; }
    // Notifies onValueChanged when the text changes (limited and validated first).
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // Characters (not bytes); 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool r) { readOnly_ = r; }
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t) { textComponent_ = t; }
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = g; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;

private:
    std::string Validated(const std::string& text) const;
    void Apply(const std::string& text, bool notify);
    void UpdateLabel();

    std::string text_;
    std::string original_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    float caretTime_ = 0;
};

}  // namespace engine
