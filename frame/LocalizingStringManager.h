#pragma once
// All visible texts by key, in the device's language, filled once from three built-in tables.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/io/SystemLanguage.h"
#include "frame/MonoSingleton.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

class LocalizingStringManager : public MonoSingleton<LocalizingStringManager> {
public:
    static constexpr const char* TablePaths[3] = {"GoogleSheet/Language/CommonLocalized",
                                                  "GoogleSheet/Language/CorvelLocalized",
                                                  "GoogleSheet/Language/AgeGateLocalized"};

    void Awake() override;

    // The text of the key; a missing key logs "key is null : <key>" and gives the empty text.
    std::string GetLangValue(const std::string& key) const;
    bool HasKey(const std::string& key) const { return dicStringByKey.count(key) > 0; }
    // Japanese (and Chinese) labels take FontJapanese, Korean ones FontKorean, when set.
    void SetFont(engine::Text* text) const;
    void SetLangValue(engine::Text* text, const std::string& key) const;

    // Set in scene data; the fonts of the machine that cover these scripts.
    std::shared_ptr<engine::Font> FontJapanese;
    std::shared_ptr<engine::Font> FontKorean;
    std::shared_ptr<engine::Font> FontDefault;

    // The table column of a device language ("en" for any language without a column).
    static const char* ColumnOf(engine::SystemLanguage language);

    std::unordered_map<std::string, std::string> dicStringByKey;

private:
    void LoadTable(const char* path, int column);
};
