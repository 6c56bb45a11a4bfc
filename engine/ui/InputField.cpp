/*
 * Edits a line of text from the keyboard while focused. Text changes pass through Apply, which
 * filters them, stops if nothing changed, then refreshes the label and may notify. A click or
 * selection starts the focus; Return, Escape, deselection or disabling ends it through
 * DeactivateInputField, which reports the final text.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// UTF-8 continuation bytes have the form 10xxxxxx.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Removes the last UTF-8 character.
void PopCharacter(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    // Only the lead byte is left here, so a two-byte character goes as a whole.
    if (!s.empty()) s.pop_back();
}

// Splits UTF-8 text into its characters.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i + 1;
        while (j < s.size() && IsContinuation(s[j])) ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}
}  // namespace

std::string InputField::Validated(const std::string& text) const {
    std::string out;
    int count = 0;
    for (const std::string& ch : Characters(text)) {
        // Counts kept characters, not bytes; 0 means no limit.
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        if (ch == "\n" || ch == "\r" || ch == "\t") continue;
        if (contentType_ == ContentType::IntegerNumber) {
            const char c = ch[0];
            const bool digit = ch.size() == 1 && c >= '0' && c <= '9';
            // Accepted only while nothing has been kept: "-1-2" becomes "-12".
            const bool minus = ch == "-" && out.empty();
            if (!digit && !minus) continue;
        }
        out += ch;
        ++count;
    }
    return out;
}

void InputField::Apply(const std::string& text, bool notify) {
    const std::string value = Validated(text);
    // Compared after filtering, so rejected input raises no event.
    if (value == text_) return;
    text_ = value;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& text) {
    Apply(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Apply(text, false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Filters the current text again: a limit of 3 cuts "hello" to "hel" and notifies.
    Apply(text_, true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    Apply(text_, true);
}

void InputField::ActivateInputField() {
    // A second activation must not overwrite original_, which Escape restores.
    if (focused_ || !IsInteractable() || readOnly_) return;
    focused_ = true;
    original_ = text_;
    caretTime_ = 0;
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a nested call returns at once and onEndEdit fires once per
    // focus.
    focused_ = false;
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(PointerEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    // Unscaled time keeps the caret blinking when game time is slowed or stopped.
    caretTime_ += Time::unscaledDeltaTime();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        SetText(original_);
        DeactivateInputField();
        return;
    }
    std::string edited = text_;
    // Backspace comes first, so text typed in the same frame is kept.
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCharacter(edited);
    edited += Input::inputString();
    if (edited != text_) Apply(edited, true);
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        // The focus has already ended, so the deselection that follows does not report the edit
        // again.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
        return;
    }
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        // Visible in the first half of each second: shown at 2.3, hidden at 2.7.
        const bool caret = focused_ && std::fmod(caretTime_, 1.0f) < 0.5f;
        label->SetText(text_ + (caret ? "|" : ""));
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::OnDisable() {
    // Ends a running edit first, so onEndEdit still fires when the field is disabled.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
