/*
 * Awake looks up both label components once; Write then compares before setting, so an unchanged
 * value costs no SetText call.
 */
#include "screens/UpdateCounterBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

void UpdateCounterBase::Awake() {
    text = GetComponent<engine::Text>();
    _text = GetComponent<engine::TextMesh>();
}

void UpdateCounterBase::Write(const std::string& value) {
    if (text && text->text() != value) text->SetText(value);
    if (_text && _text->text() != value) _text->SetText(value);
}
