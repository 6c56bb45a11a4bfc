/*
 * Turns a locale name into a SystemLanguage value by cutting it into a language and a region. The
 * region matters just for Chinese, where it selects the script; other languages go through a table
 * by language code alone. Whatever matches nothing, an empty name or "C" included, gives Unknown.
 */
#include "engine/io/SystemLanguage.h"

#include <cctype>
#include <string>

namespace engine {

SystemLanguage LanguageFromLocale(std::string_view locale) {
    std::string code;
    // Drops the encoding and modifier and lowers the case, so "pt_BR.UTF-8" becomes "pt_br". The
    // cast to unsigned char is needed because tolower is undefined for negative values.
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Without a separator the whole code is the language, since substr accepts npos as a length.
    const std::string lang = code.substr(0, code.find_first_of("_-"));
    // The size check keeps substr from throwing when there is no region: "ko" has size 2, and
    // starting at 3 would be out of range. "zh_tw" gives "tw".
    const std::string region = code.size() > lang.size() + 1 ? code.substr(lang.size() + 1) : std::string();
    if (lang == "zh") {
        if (region == "cn" || region == "sg" || region == "hans") return SystemLanguage::ChineseSimplified;
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
            return SystemLanguage::ChineseTraditional;
        // "zh" alone or with another region leaves the script open.
        return SystemLanguage::Chinese;
    }
    // Several codes may share a value, as "nb", "nn" and "no" do. Codes must be in lower case
    // here, because the input was lowered before the comparison.
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
        {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
    };
    for (const auto& [name, language] : table)
        if (lang == name) return language;
    return SystemLanguage::Unknown;
}

}  // namespace engine
