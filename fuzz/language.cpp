// The language table, one of its columns taken as the current language, and every text of it asked for as
// the labels ask: plain, in each case, with values put in and in the order it is shown. A text read from
// well-formed cells stays well-formed. The first byte of an input chooses the language.

#include "engine/text/Utf8.h"
#include "support/FuzzSetup.h"
#include "ui/localization/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    if (size == 0) return 0;
    fuzz::Launched();
    const LanguageInfo& language = Languages[data[0] % Languages.size()];
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    const auto rows = TableParser::ParseValue<LanguageData>(text);
    if (!rows) return 0;

    const bool wellFormed = Utf8::IsWellFormed(text);
    auto dictionary = LanguageManager::DictionaryOf(*rows, language.name);
    if (!dictionary) return 0;
    LanguageManager::UseDictionary(std::move(*dictionary));
    for (const LanguageData& row : *rows) {
        for (const auto formatting : {TextFormatting::None, TextFormatting::ForceLowerCase,
                                      TextFormatting::ForceUpperCase, TextFormatting::ForceTileCase}) {
            const std::string shown = LanguageManager::GetString(row.Key, formatting);
            fuzz::Require(!wellFormed || Utf8::IsWellFormed(shown), "a text stays well-formed in any case");
        }
        const std::string filled = LanguageManager::GetString(row.Key, {"{0}", "{1}"}, {"7", "\xe2\x9c\x93"});
        const std::string validated = LanguageManager::GetValidatedString(row.Key);
        fuzz::Require(!wellFormed || (Utf8::IsWellFormed(filled) && Utf8::IsWellFormed(validated)),
                      "a text stays well-formed with values put in and in the order it is shown");
    }
    return 0;
}
