/*
 * Writes the given texts into the labels that exist, then sets the font of the title and the
 * message.
 */
#include "ui/PopupCommon.h"

#include "engine/ui/Text.h"
#include "frame/LocalizingStringManager.h"

void PopupCommon::SetText(const std::string& title, const std::string& message, const std::string& button) {
    if (!title.empty() && TextTitle) TextTitle->SetText(title);
    if (!message.empty() && TextMessage) TextMessage->SetText(message);
    if (!button.empty() && TextButton) TextButton->SetText(button);
    LocalizingStringManager* strings = LocalizingStringManager::Instance();
    // The font is set even when the text was left alone, so the template's text gets it too.
    if (TextTitle) strings->SetFont(TextTitle.get());
    if (TextMessage) strings->SetFont(TextMessage.get());
}
