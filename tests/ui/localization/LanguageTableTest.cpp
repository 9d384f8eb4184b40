/*
 * Checks the translation table as data: rows are split into cells, compared with their English
 * cell and tested against the fonts. The header is compared with languageNames first, because the
 * row loop uses the column order to name the language at fault.
 */
#include <gmock/gmock.h>

#include "core/framework/Seams.h"
#include "core/util/Strings.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "support/BakedContent.h"
#include "support/LaunchTest.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {
namespace {

using LanguageTable = ContentTest;

// Collects placeholders from the opening brace up to, but without, the closing one: "{0} of {1}"
// gives "{0" and "{1". The multiset ignores order but counts repeats, so a translation may reorder
// placeholders but not drop or double one. The views point into the caller's text.
std::multiset<std::string_view> Placeholders(std::string_view text) {
    std::multiset<std::string_view> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST_F(LanguageTable, EveryKeyOccursOnceWithADrawableTextInEveryLanguage) {
    const std::string table = TableSource::Instance().Text(LanguageManager::TableName).value();
    ASSERT_TRUE(Utf8::IsWellFormed(table));
    // Column 0 holds the key, so languages start at column 1.
    const std::size_t english = LanguageManager::GetLangIndex("English") + 1;
    const auto lines = SplitLines(table);
    EXPECT_EQ(lines.at(1), fmt::format("Key\t{}", fmt::join(LanguageManager::languageNames, "\t")));

    std::set<std::string_view> keys;
    for (const std::string_view line : std::span(lines).subspan(2)) {
        const auto cells = Split(line, "\t");
        SCOPED_TRACE(cells[0]);
        EXPECT_TRUE(keys.insert(cells[0]).second) << "a second row with this key";
        // Ends the test on a wrong cell count, since the loop below indexes by column.
        ASSERT_EQ(cells.size(), Languages.size() + 1);
        for (std::size_t column = 1; column < cells.size(); ++column) {
            const std::string_view text = cells[column], language = Languages[column - 1].name;
            EXPECT_NE(Trim(text), "") << language;
            EXPECT_EQ(Placeholders(text), Placeholders(cells[english])) << language;
            for (const auto font : {FontStyle::Regular, FontStyle::Bold, FontStyle::BlackItalic}) {
                // Comparing as text makes a failure print the lacking characters.
                EXPECT_EQ(Utf8::Encode(Fonts::Instance().Lacking(text, font)), "") << language;
            }
        }
    }
}

}  // namespace
}  // namespace fivelane
