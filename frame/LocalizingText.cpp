/*
 * Fills the label on the same object with its key's text, doing nothing without a label.
 */
#include "frame/LocalizingText.h"

#include "engine/ui/Text.h"
#include "frame/LocalizingStringManager.h"

void LocalizingText::Refresh() {
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    LocalizingStringManager* strings = LocalizingStringManager::Instance();
    // The font changes even when the lookup below finds no text.
    strings->SetFont(label);
    const std::string text = strings->GetLangValue(StringKey);
    if (!text.empty()) label->SetText(text);
}
