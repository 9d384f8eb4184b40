/*
 * Finds languages by name, native name or code, and connects the language table to `LanguageData`.
 * The order of `Languages` ties it together: `TableColumns` has each column write to the place of
 * its language in `texts`, and `GetValue` reads from that same place through `GetLangIndex`.
 */
#include "ui/localization/Languages.h"

#include <algorithm>

#include "core/util/Strings.h"
#include "engine/text/Utf8.h"

namespace fivelane {
namespace {

// `codes` is a list in upper case with single spaces between, the form that
// `IsoCodeToLanguageName` compares against.
struct CodesOfLanguage {
    std::string_view name, codes;
};

// clang-format off
constexpr auto IsoCodes = std::to_array<CodesOfLanguage>({
    {"Arabic", "SA"}, {"ChineseSimplified", "ZH ZH-HANS ZH-HK"}, {"ChineseTraditional", "ZH-HANT"},
    {"English", "EN US EN-GB EN-AU EN-CA EN-IN"}, {"French", "FR FR-CA"}, {"German", "DE"},
    {"Indonesian", "ID"}, {"Italian", "IT"}, {"Japanese", "JA"}, {"Korean", "KO"}, {"Portuguese", "PT PT-BR"},
    {"Russian", "RU"}, {"Spanish", "ES ES-MX"}, {"Thai", "TH"}, {"Vietnamese", "VI"}, {"Turkish", "TR"},
    {"Hindi", "HI"}, {"Dutch", "NL"}, {"Swedish", "SV"}, {"Danish", "DA"}, {"Finnish", "FI"},
    {"Norwegian", "NB"}, {"Greek", "EL"}, {"Malay", "MS"}, {"Hungarian", "HU"}, {"Polish", "PL"},
    {"Czech", "CS"}, {"Slovak", "SK"}, {"Ukrainian", "UK"}, {"Croatian", "HR"}, {"Catalan", "CA"},
    {"Romanian", "RO"}, {"Hebrew", "HE"},
});
// clang-format on

int IndexOf(std::string_view value, std::string_view LanguageInfo::*field) {
    const auto found = std::ranges::find(Languages, value, field);
    return found == Languages.end() ? -1 : static_cast<int>(found - Languages.begin());
}

}  // namespace

std::optional<std::string_view> LanguageData::GetValue(std::string_view language) const {
    const int column = LanguageManager::GetLangIndex(language);
    // The view points into this row and must not outlive it. An empty cell gives an empty view,
    // not `nullopt`.
    return column < 0 ? std::nullopt : std::optional<std::string_view>(texts[column]);
}

Columns<LanguageData> LanguageData::TableColumns() {
    Columns<LanguageData> columns{{"Key", &LanguageData::Key}};
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        // `Key` only serves to construct the column. The reader set next sends the cell to
        // `texts[i]`, and it holds `i` by value because it runs after this loop has ended.
        auto& column = columns.emplace_back(Languages[i].name, &LanguageData::Key);
        column.read = [i](std::string_view cell, void* row) {
            return TableParser::ParsePropertyValue(cell, static_cast<LanguageData*>(row)->texts[i]);
        };
    }
    return columns;
}

namespace LanguageManager {

int GetLangIndex(std::string_view name) { return IndexOf(name, &LanguageInfo::name); }

int GetNativeLangIndex(std::string_view nativeName) { return IndexOf(nativeName, &LanguageInfo::nativeName); }

std::string_view GetNatvieLangName(std::string_view name) {
    const int index = GetLangIndex(name);
    return index < 0 ? std::string_view() : Languages[index].nativeName;
}

std::optional<std::string_view> IsoCodeToLanguageName(std::string_view code) {
    const std::string wanted = Utf8::ToUpper(code);
    for (const auto& [name, codes] : IsoCodes) {
        // Whole codes are compared, not parts: "ca" becomes "CA" and finds Catalan, although
        // "FR-CA" and "EN-CA" stand earlier in the table. "pt-BR" becomes "PT-BR" and finds
        // Portuguese.
        if (std::ranges::count(Split(codes, " "), wanted) > 0) return name;
    }
    return std::nullopt;
}

}  // namespace LanguageManager
}  // namespace fivelane
