/*
 * Checks the text helpers on bytes and characters that simple code gets wrong: broken UTF-8,
 * letters made of several code points, case changes beyond ASCII and right-to-left order.
 */
#include <gmock/gmock.h>

#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

namespace fivelane {
namespace {

using testing::ElementsAre;

TEST(Utf8, IllFormedBytesReadAsReplacementMarks) {
    // In these cases a mark stands for one bad byte, so a character cut after two bytes gives two.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\xFFz", "a\uFFFDz"},
        {"cut \xE6\x97", "cut \uFFFD\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const auto& [text, repaired] : cases) {
        EXPECT_FALSE(Utf8::IsWellFormed(text));
        EXPECT_EQ(Utf8::Repaired(text), repaired);
    }
    EXPECT_TRUE(Utf8::IsWellFormed("日本 \uFFFD"));
}

TEST(Utf8, GraphemesKeepMarksAndConjunctsWhole) {
    // A broken byte is a piece of its own and is passed on unrepaired.
    EXPECT_THAT(Utf8::Graphemes("e\u0301ที่क्षि\xFF"), ElementsAre("e\u0301", "ที่", "क्षि", "\xFF"));
    EXPECT_EQ(Utf8::FirstGraphemes("日本語", 2), "日本");
    EXPECT_EQ(Utf8::WithoutLastGrapheme("ae\u0301"), "a");
    EXPECT_EQ(Utf8::WithoutLastGrapheme(""), "");
}

TEST(Utf8, CaseFormsAndUnits) {
    EXPECT_EQ(Utf8::Composed("Cafe\u0301 \u00E9 \xFF"), "Caf\u00E9 \u00E9 \uFFFD");
    EXPECT_EQ(Utf8::ToUpper("größe да"), "GRÖßE ДА");
    EXPECT_EQ(Utf8::ToLower("ÉTÉ"), "été");
    EXPECT_EQ(Utf8::ToTitle("don't GIVE-up élan"), "Don't Give-Up Élan");
    EXPECT_EQ(Utf8::ToUtf16("a語\U0001F3B5"), u"a語\U0001F3B5");
}

TEST(Bidi, VisualOrderJoinsArabicAndIsNeverReorderedAgain) {
    // Every line gets its own left-to-right mark.
    EXPECT_EQ(Bidi::ToVisualOrder("Go!\nNow", false), "\u200EGo!\n\u200ENow");

    const std::string visual = Bidi::ToVisualOrder("بب (12)", true);
    // Arabic presentation forms, the final one first, since the string now runs from left to
    // right.
    EXPECT_EQ(Utf8::WithoutInvisibles(visual), "(12) \uFE90\uFE91");
    EXPECT_EQ(Bidi::ToVisualOrder(visual, true), visual);
}

}  // namespace
}  // namespace fivelane
