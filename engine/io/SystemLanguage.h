#pragma once
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

// The device's language as the platform reports it.
ENGINE_ENUM(SystemLanguage, int, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
            Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
            ChineseTraditional, Hindi, Unknown)

// Maps a POSIX locale name ("pt_BR.UTF-8", "zh_TW", "ko") to a language.
SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace engine
