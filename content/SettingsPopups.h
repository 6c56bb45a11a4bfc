#pragma once
// The templates of the settings popup and of the two quit questions.
namespace content {

void RegisterSettingsPopups();

}  // namespace content
