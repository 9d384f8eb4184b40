/*
 * Lays out text in many scripts and checks the glyphs chosen, their order, where lines break and
 * how text is cut or shrunk. Most expectations compare two layouts: the glyphs of the text under
 * test against those of a plain string that spells out what should be seen. This way no glyph
 * number or width is written down, and the tests hold for whatever fonts are loaded. The last
 * tests go on to the drawn picture and to the atlas the glyphs are drawn from.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Faults.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/text/Bidi.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/LaunchTest.h"

namespace fivelane {
namespace {

using testing::Each;
using testing::Ne;

class Text : public LaunchTest {
protected:
    /// The glyphs of one line from left to right, each as face and index in one number.
    static std::vector<int> Glyphs(std::string_view text, TextFormat format = {}, int line = 0) {
        std::vector<int> ids;
        for (const PlacedGlyph& glyph : LayOutText(text, format).glyphs) {
            // Lines go down from 0, so the negated pen height divided by the line height, with its
            // fraction cut off, is the number of the line.
            if (static_cast<int>(-glyph.pen.y / (format.size * LineHeight)) != line) continue;
            ids.push_back(glyph.id.face << 16 | glyph.id.index);
        }
        return ids;
    }
    // Takes the room from a sample text at the default size, so the limits follow the font's real
    // widths.
    static TextFormat AsWideAs(std::string_view text) { return {.maxWidth = MeasureText(text, {}).x}; }
};

TEST_F(Text, EveryScriptFindsAFaceAndIsShaped) {
    for (const auto font : {FontStyle::Regular, FontStyle::Bold, FontStyle::BlackItalic}) {
        const auto layout =
            LayOutText("Việt Жук العربية ภาษาไทย हिंदी 日本語 한국어 שלום தமிழ் ♪★", {.font = font});
        // Index 0 is the glyph a font shows for a character it lacks.
        for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.id.index, 0);
    }
    EXPECT_THAT(Glyphs("ببب"), Each(Ne(Glyphs("ب").front()))) << "joined letters have forms of their own";
    EXPECT_EQ(Glyphs("कि").back(), Glyphs("क").front()) << "the vowel sign goes before its consonant";
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

TEST_F(Text, HanCharactersTakeTheFaceOfTheLanguageInUse) {
    const std::pair<const char*, const char*> languages[]{{"zh-Hans", "Noto Sans CJK SC"},
                                                          {"zh-Hant", "Noto Sans CJK TC"},
                                                          {"ja", "Noto Sans CJK JP"},
                                                          {"ko", "Noto Sans CJK KR"},
                                                          {"en", "Noto Sans CJK JP"}};
    Fonts& fonts = Fonts::Instance();
    std::set<int> shapes;
    for (const auto& [tag, family] : languages) {
        fonts.language = tag;
        const auto layout = LayOutText("直", {.font = FontStyle::Bold});
        ASSERT_EQ(layout.glyphs.size(), 1U);
        EXPECT_EQ(fonts.Family(layout.glyphs[0].id.face), family) << tag;
        shapes.insert(Glyphs("直", {.font = FontStyle::Bold}).at(0));
    }
    // Five languages but four shapes: English borrows the Japanese face.
    EXPECT_EQ(shapes.size(), 4U) << "each language draws it from a face of its own";
}

TEST_F(Text, MixedDirectionsAreShownInReadingOrder) {
    // U+202D forces left-to-right order, so the string on the right is written just as the eye
    // should see it and serves as the expected picture.
    EXPECT_EQ(Glyphs("אב 12 ג (ד)"), Glyphs("\u202D(ד) ג 12 בא"));
    EXPECT_EQ(Glyphs("go אב!"), Glyphs("\u202Dgo בא!"));
    // Text that has already been put into visual order must not be turned round a second time by
    // the layout.
    EXPECT_EQ(Glyphs(Bidi::ToVisualOrder("אב 12 ג (ד)", true)), Glyphs("אב 12 ג (ד)"));
}

TEST_F(Text, WrapsWhereTheScriptAllows) {
    struct Case {
        // room is a text whose width sets the limit; first and second are the lines expected.
        std::string text, room, first, second;
    };
    // A partly fitting word moves down whole, and the spaces at the break vanish. An ideographic
    // full stop may not begin a line, so it takes the character before it along. Thai breaks here
    // at its zero-width space, and a text without any place to break is split between letters,
    // with accents kept on theirs. Text in visual order still puts the start of its reading on the
    // first line, although that is the end of the string.
    const Case cases[] = {
        {"one two  three", "one two th", "one two", "three"},
        {"日本語です", "日本語", "日本語", "です"},
        {"日本語。", "日本語", "日本", "語。"},
        {"ภาษา\u200Bไทย", "ภาษาไท", "ภาษา", "ไทย"},
        {"אב גד הו", "אב גד", "אב גד", "הו"},
        {Bidi::ToVisualOrder("אב גד הו", true), "אב גד", "אב גד", "הו"},
        {"e\u0301e\u0301e\u0301", "ee.", "e\u0301e\u0301", "e\u0301"},
    };
    for (const auto& [text, room, first, second] : cases) {
        EXPECT_EQ(Glyphs(text, AsWideAs(room), 0), Glyphs(first)) << text;
        EXPECT_EQ(Glyphs(text, AsWideAs(room), 1), Glyphs(second)) << text;
    }
    // With no room at all a line still takes one letter, so there is one for a, one for b and one
    // after the line break. The direction mark gets no line of its own.
    EXPECT_EQ(LayOutText("\u200Eab\n", {.maxWidth = 0}).lineCount, 3);
    EXPECT_EQ(MeasureText("", {.size = 40}), Vec2(0, 50));
}

TEST_F(Text, IsCutWithAnEllipsisOrShrunkToFit) {
    TextFormat oneLine = AsWideAs("Mountain Ki…");
    oneLine.maxLines = 1;
    EXPECT_EQ(Glyphs("Mountain King of old", oneLine), Glyphs("Mountain Ki…"));
    EXPECT_FALSE(LayOutText("Mountain", oneLine).truncated);
    // The last four characters, " (A)", survive the cut; the ellipsis and the start share what is
    // left of the same width. A text that fits is left alone.
    oneLine.keptEnd = 4;
    EXPECT_EQ(Glyphs("Mountain King of old (A)", oneLine), Glyphs("Mountai… (A)"));
    EXPECT_EQ(Glyphs("Mountain", oneLine), Glyphs("Mountain"));

    // What tells a name apart is kept after the ellipsis in either direction of text, and the start gives
    // way.
    const std::string hebrew = "שיר ארוך מאוד מאוד (אלבום ב)";
    const struct {
        std::string text;
        std::string drawn;
    } cuts[]{{"Mountain King of old (Album A)", "Mountain… (Album A)"},
             {hebrew, "שיר ארוך… (אלבום ב)"},
             {Bidi::ToVisualOrder(hebrew, true), "שיר ארוך… (אלבום ב)"}};
    // Letters are spaced otherwise beside an ellipsis: half a narrow letter more, which no letter fits.
    const auto asWideAs = [](std::string_view drawn) {
        TextFormat format{.maxWidth = MeasureText(drawn, {}).x + MeasureText("i", {}).x / 2, .maxLines = 1};
        // Ten characters are the space and the nine of "(Album A)"; the Hebrew ending is as long.
        format.keptEnd = 10;
        return format;
    };
    for (const auto& [text, drawn] : cuts) EXPECT_EQ(Glyphs(text, asWideAs(drawn)), Glyphs(drawn)) << text;

    // Where the end alone would fill the line, the name keeps a share of it and the end's own start goes:
    // both the name and what tells it apart are still read.
    using testing::IsSupersetOf;
    for (const std::string_view narrow : {"… (Album A)", "…bum A)"}) {
        const std::vector<int> line = Glyphs("Mountain King of old (Album A)", asWideAs(narrow));
        const std::vector<int> start = Glyphs("M"), end = Glyphs("A)");
        // More than M, A and ) together, so something is left between the name and its end.
        ASSERT_GT(line.size(), start.size() + end.size()) << narrow;
        EXPECT_TRUE(std::equal(start.begin(), start.end(), line.begin())) << narrow;
        // Compares from the back, so the line has to finish with these glyphs whatever comes
        // before.
        EXPECT_TRUE(std::equal(end.rbegin(), end.rend(), line.rbegin())) << narrow;
        EXPECT_THAT(line, IsSupersetOf(Glyphs("…"))) << narrow;
    }
    EXPECT_THAT(Glyphs(hebrew, asWideAs("…לבום ב)")), IsSupersetOf(Glyphs("ש…ב)")))
        << "the name and its mark";

    const float half = MeasureText("Einstellungen", {.size = 20}).x;
    // The box is as wide as the word at size 20, so 40 has to be halved.
    EXPECT_EQ(FittingFontSize("Einstellungen", {.size = 40, .maxWidth = half}, {half, 999}), 20);
    // The smallest size allowed is the answer even where it does not fit.
    EXPECT_EQ(FittingFontSize("Einstellungen", {.size = 40}, {1, 1}, 12), 12);
    // A size that fits is kept; spare room does not enlarge the text.
    EXPECT_EQ(FittingFontSize("Go", {.size = 40}, {999, 50}), 40);
}

TEST_F(Text, EmojiComeInColourAndAnyOtherMissingGlyphIsAFault) {
    const Fonts& fonts = Fonts::Instance();
    // The last three are sequences: a skin tone, a family joined by zero-width joiners and a flag
    // of two letters. Shaping has to merge each into one glyph.
    for (const char* emoji : {"🦄", "🚗", "👍🏽", "👨‍👩‍👧", "🇯🇵"}) {
        const TextLayout layout = LayOutText(emoji, {});
        ASSERT_EQ(layout.glyphs.size(), 1U) << emoji << " is one picture";
        EXPECT_TRUE(fonts.IsColour(layout.glyphs[0].id.face)) << emoji;
    }
    EXPECT_FALSE(fonts.IsColour(LayOutText("♪", {}).glyphs.at(0).id.face))
        << "a symbol keeps its text's colour";

    const auto mark = Glyphs("\uFFFD");
    EXPECT_EQ(Glyphs("\xFF"), mark);
    EXPECT_EQ(Glyphs("ཀ"), mark) << "a letter of a script with no font is no fault";
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();

    // A private-use character that no font here has. Unlike the two cases above it is a fault, so
    // it has to come after the check that there are none.
    EXPECT_EQ(Glyphs("\U0010FFFD"), mark);
    EXPECT_EQ(Glyphs("\U0010FFFD"), mark) << "and counts once";
    expectedFaults = 1;
}

// Drawn at the text's size, over its plain letters, in the picture's own colours, fading with the text.
TEST_F(Text, AnEmojiIsDrawnInItsColoursAtTheSizeOfItsText) {
    Object& canvas = NewObject().Add<Canvas>().GetObject();
    // The component is written with its namespace because the fixture, also called Text, hides the
    // short name inside its tests.
    auto& label = CanvasRect::AddChild(canvas, "Label")
                      .PinTo(anchor::Middle)
                      .SetSizeDelta({900, 300})
                      .GetObject()
                      .Add<fivelane::Text>("🚗 Go", TextStyle{.size = 200});
    // Gives the share of clearly red pixels rather than their number, so the result does not
    // depend on the size of the screenshot.
    const auto redArea = [&](std::string_view shot) {
        const platform::Picture picture = Screenshot(shot);
        int red = 0;
        for (std::size_t at = 0; at < picture.rgba.size(); at += 4)
            red += picture.rgba[at] > 180 && picture.rgba[at + 1] < 90 && picture.rgba[at + 2] < 90;
        return static_cast<float>(red) / static_cast<float>(picture.size.width * picture.size.height);
    };
    const float shown = redArea("emoji");
    // The car fills much of a square as tall as the text, on a screen of 1080 by 1920 units.
    EXPECT_GT(shown, 0.2f * 200 * 200 / (1080 * 1920));
    // The whole square is 40000 of 2073600 square units, about 1.9 percent of the screen; the red
    // must lie between a fifth of that and all of it.
    EXPECT_LT(shown, 1.0f * 200 * 200 / (1080 * 1920));
    label.color.a = 0.2f;
    EXPECT_LT(redArea(""), shown / 4) << "it fades with the text";
}

TEST_F(Text, AFullAtlasStartsAfresh) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const auto quads = atlas.Quads(LayOutText("H H", {.size = 100}));
    ASSERT_EQ(quads.size(), 2U);
    // The space yields no quad, and both letters share one place in the atlas.
    EXPECT_EQ(quads[0].uvMin, quads[1].uvMin);
    EXPECT_NEAR((quads[0].min.y + quads[0].max.y) / 2, -100 * LineHeight / 2, 2) << "capitals are centred";

    // Adds one new character after another until the atlas is full and starts over, which raises
    // its generation from 0.
    for (char32_t han = U'一'; atlas.Generation() == 0; ++han) {
        for (const GlyphQuad& quad : atlas.Quads(LayOutText(Utf8::Encode({&han, 1}), {}), GlyphSpread)) {
            ASSERT_LE(std::max(quad.uvMax.x, quad.uvMin.y), 1);
        }
    }
    // After the fresh start H has been drawn again in another place. Quads from an earlier
    // generation therefore point at the wrong part of the atlas and have to be fetched anew.
    EXPECT_NE(atlas.Quads(LayOutText("H", {}))[0].uvMin, quads[0].uvMin);
}

}  // namespace
}  // namespace fivelane
