/*
 * Picks one column of the localisation tables from the system language at Awake and keeps only
 * that column's texts in a map by key. Lookups and label setting read this map, so they need Awake
 * to have run. The column is chosen once, while SetFont asks for the language on each call.
 */
#include "frame/LocalizingStringManager.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "frame/GlobalSetting.h"
#include "frame/LocalizationTable.h"

using engine::SystemLanguage;

// Each code returned here must also stand in LocalizationTable::Columns; otherwise ColumnIndex
// gives -1, which LoadTable would use as an index into a row.
const char* LocalizingStringManager::ColumnOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean:
            return "kr";
        case SystemLanguage::Japanese:
            return "jp";
        case SystemLanguage::French:
            return "fr";
        case SystemLanguage::Italian:
            return "it";
        case SystemLanguage::German:
            return "de";
        case SystemLanguage::Spanish:
            return "es";
        case SystemLanguage::Russian:
            return "ru";
        case SystemLanguage::Indonesian:
            return "id";
        case SystemLanguage::Portuguese:
            return "pt";
        case SystemLanguage::Arabic:
            return "ar";
        case SystemLanguage::ChineseSimplified:
            return "cn";
        case SystemLanguage::ChineseTraditional:
            return "tw";
        case SystemLanguage::Thai:
            return "th";
        case SystemLanguage::Finnish:
            return "fi";
        case SystemLanguage::Dutch:
            return "nl";
        case SystemLanguage::Turkish:
            return "tr";
        case SystemLanguage::Vietnamese:
            return "vi";
        case SystemLanguage::Ukrainian:
            return "uk";
        case SystemLanguage::Polish:
            return "pl";
        default:
            return "en";
    }
}

void LocalizingStringManager::Awake() {
    MonoSingleton<LocalizingStringManager>::Awake();
    const int column = LocalizationTable::ColumnIndex(ColumnOf(GlobalSetting::GetSystemLanguage()));
    // The order of TablePaths decides which table wins a shared key, so reordering them can change
    // visible texts.
    for (const char* path : TablePaths) LoadTable(path, column);
}

// A table that is missing or unreadable is logged and skipped, so the others still load. The
// column must be a valid index, since it is used without a test.
void LocalizingStringManager::LoadTable(const char* path, int column) {
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError(std::string("localisation table is missing : ") + path);
        return;
    }
    std::string error;
    const auto rows = LocalizationTable::Parse(*text, &error);
    if (!rows) {
        engine::Debug::LogError(std::string("localisation table is unreadable : ") + path + " (" + error + ")");
        return;
    }
    // A key repeated later, in this table or a later one, wins.
    for (const auto& row : *rows) dicStringByKey[row.key] = row.texts[static_cast<std::size_t>(column)];
}

// A key whose cell is empty also gives the empty text, but without the log line; HasKey tells the
// two cases apart.
std::string LocalizingStringManager::GetLangValue(const std::string& key) const {
    auto it = dicStringByKey.find(key);
    if (it == dicStringByKey.end()) {
        engine::Debug::Log("key is null : " + key);
        return {};
    }
    return it->second;
}

// A language without a case here, or a font that is not set, leaves the label's own font in place.
void LocalizingStringManager::SetFont(engine::Text* text) const {
    if (!text) return;
    switch (GlobalSetting::GetSystemLanguage()) {
        case SystemLanguage::Japanese:
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            if (FontJapanese) text->SetFont(FontJapanese);
            break;
        case SystemLanguage::Korean:
            if (FontKorean) text->SetFont(FontKorean);
            break;
        default:
            break;
    }
}

void LocalizingStringManager::SetLangValue(engine::Text* text, const std::string& key) const {
    if (!text) return;
    SetFont(text);
    // A missing key clears the label here, whereas LocalizingText::Refresh keeps the old text.
    text->SetText(GetLangValue(key));
}
