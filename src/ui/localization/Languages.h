#pragma once

// The languages of the game and the rows of the language table.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/tables/TableParser.h"

namespace fivelane {

struct LanguageInfo {
    std::string_view name;  ///< also its column in the table
    std::string_view nativeName;
    std::string_view tag;  ///< BCP 47, for the fonts
};

inline constexpr auto Languages = std::to_array<LanguageInfo>({
    {"Arabic", "العربية", "ar"},
    {"ChineseSimplified", "简体中文", "zh-Hans"},
    {"ChineseTraditional", "繁體中文", "zh-Hant"},
    {"English", "English", "en"},
    {"French", "Français", "fr"},
    {"German", "Deutsch", "de"},
    {"Indonesian", "Bahasa Indonesia", "id"},
    {"Italian", "Italiano", "it"},
    {"Japanese", "日本語", "ja"},
    {"Korean", "한국어", "ko"},
    {"Portuguese", "Português", "pt"},
    {"Russian", "Русский", "ru"},
    {"Spanish", "Español", "es"},
    {"Thai", "ภาษาไทย", "th"},
    {"Vietnamese", "Tiếng Việt Nam", "vi"},
    {"Turkish", "Türk", "tr"},
    {"Hindi", "हिंदी", "hi"},
});

/// One row of the language table.
struct LanguageData {
    std::string Key;
    std::array<std::string, Languages.size()> texts;  ///< in the order of `Languages`

    /// Empty when `language` is no column.
    std::optional<std::string_view> GetValue(std::string_view language) const;

    static Columns<LanguageData> TableColumns();
};

namespace LanguageManager {

inline constexpr auto languageNames = [] {
    std::array<std::string_view, Languages.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Languages[i].name;
    return names;
}();
inline constexpr auto languageNativeNames = [] {
    auto names = languageNames;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Languages[i].nativeName;
    return names;
}();
inline constexpr auto SupportLanguages = languageNames;

/// The place in `Languages`, or -1.
int GetLangIndex(std::string_view name);
int GetNativeLangIndex(std::string_view nativeName);
/// Empty for a language that the game does not have.
std::string_view GetNatvieLangName(std::string_view name);

/// The language of a code such as "pt-BR", in any case. It need not be one of `Languages`.
std::optional<std::string_view> IsoCodeToLanguageName(std::string_view code);

}  // namespace LanguageManager
}  // namespace fivelane
