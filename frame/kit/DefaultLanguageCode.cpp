/*
 * Turns a locale name into language, country and combined codes. The default constructor takes the
 * name from the environment and hands it to the parsing constructor, which sets all three codes
 * once.
 */
#include <cctype>
#include <cstdlib>

#include "frame/kit/ILanguageCode.h"

namespace Pellora {
namespace {

std::string CurrentLocale() {
    // The first variable that is set and not empty wins, so an empty LC_ALL falls through to
    // LC_MESSAGES.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

bool Letters(const std::string& text, std::size_t low, std::size_t high) {
    if (text.size() < low || text.size() > high) return false;
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string Cased(std::string text, bool upper) {
    for (char& c : text)
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

DefaultLanguageCode::DefaultLanguageCode() : DefaultLanguageCode(CurrentLocale()) {}

DefaultLanguageCode::DefaultLanguageCode(std::string locale) {
    // "language_COUNTRY.charset@modifier"
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t cut = locale.find_first_of("_-");
    const std::string language = locale.substr(0, cut);
    // Without the npos test, cut + 1 would wrap to 0 and the whole locale would become the
    // country.
    const std::string country = cut == std::string::npos ? std::string() : locale.substr(cut + 1);
    if (!Letters(language, 2, 3) || Cased(language, true) == "C" || language == "POSIX") {
        language_ = "iv";
        country_ = "IV";
        return;
    }
    language_ = Cased(language, false);
    // A country that is not two letters is dropped: "es_419" gives "es", an empty country and the
    // name "es".
    if (Letters(country, 2, 2)) country_ = Cased(country, true);
    name_ = country_.empty() ? language_ : language_ + "-" + country_;
}

}  // namespace Pellora
