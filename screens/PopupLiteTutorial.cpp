/*
 * Turns on the picture group of the given tutorial and has the localising manager fill the title
 * and description labels.
 */
#include "screens/PopupLiteTutorial.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/LocalizingStringManager.h"

void PopupLiteTutorial::SetData(int tutorialIndex) {
    if (tutorialIndex >= 0 && tutorialIndex < static_cast<int>(ObjTutorailGroups.size()))
        if (const auto& group = ObjTutorailGroups[static_cast<std::size_t>(tutorialIndex)]) group->SetActive(true);
    // Groups count from 0 but text keys from 1: index 0 turns on group 0 and reads
    // TUTORIAL_TITLE_1.
    const std::string number = std::to_string(tutorialIndex + 1);
    LocalizingStringManager* strings = LocalizingStringManager::Instance();
    if (TextTutorialTitle) strings->SetLangValue(TextTutorialTitle.get(), "TUTORIAL_TITLE_" + number);
    if (TextTutorialDesc) strings->SetLangValue(TextTutorialDesc.get(), "TUTORIAL_DESC_" + number);
}
