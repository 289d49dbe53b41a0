// The languages the suite speaks, one line each: the code the system's
// language is reported as (KRAction::getSysLanName), the language's name in
// the tooltip file, and the locale code its translation file is named with.
// The tooltips and the application's own words choose their language from
// this one table, so the window never speaks two languages at once.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace MorvikLanguages {

struct Language {
    std::string_view systemCode;     // "zh-Hans"
    std::string_view catalogueName;  // "SC"
    std::string_view localeCode;     // "zh_CN"; English, the source language, has no file
};

inline constexpr std::array<Language, 15> kTable{{
    {"en", "English", "en"},
    {"zh-Hant", "TC", "zh_TW"},
    {"zh-Hans", "SC", "zh_CN"},
    {"cs", "Czech", "cs"},
    {"fr", "French", "fr"},
    {"de", "German", "de"},
    {"el", "Greek", "el"},
    {"it", "Italian", "it"},
    {"ja", "Japanese", "ja"},
    {"ko", "Korean", "ko"},
    {"pl", "Polish", "pl"},
    {"pt-BR", "Portuguese(Brazil)", "pt_BR"},
    {"ru", "Russian", "ru"},
    {"es", "Spanish", "es"},
    {"tr", "Turkish", "tr"},
}};

// The source language of every text of the code.
inline constexpr std::string_view kSourceLocale = "en";

// The line of a system language code; none when the code is not in the
// table (the texts then stay in the source language).
inline std::optional<Language> bySystemCode(std::string_view code)
{
    for (const Language& l : kTable)
        if (l.systemCode == code)
            return l;
    return std::nullopt;
}

} // namespace MorvikLanguages
