/*
 * Reads, compares and rewrites UTF-8 with utf8proc's character data. Most functions decode to code
 * points, work on those and encode again, so ill-formed input turns into Replacement on the way.
 * Bytes become code points in Take alone, which keeps the byte views of Graphemes in step with the
 * flags that GraphemeStarts gives for decoded text. Nothing is kept between calls.
 */
#include "engine/text/Utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace fivelane::Utf8 {
namespace {

utf8proc_int32_t Code(char32_t codePoint) { return static_cast<utf8proc_int32_t>(codePoint); }

/// Removes the first code point from `text`, which must not be empty.
char32_t Take(std::string_view& text) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &code);
    // A failed read gives a length below one. Skipping a single byte then guarantees progress and
    // resumes at the next possible start: the bytes E2 82 41 give two replacements and an "A".
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(code) : Replacement;
}

bool IsLetter(char32_t codePoint) {
    const auto category = utf8proc_category(Code(codePoint));
    // Relies on utf8proc numbering the letter categories consecutively from LU to LO; IsMark does
    // the same from MN to ME.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsMark(char32_t codePoint) {
    const auto category = utf8proc_category(Code(codePoint));
    return category >= UTF8PROC_CATEGORY_MN && category <= UTF8PROC_CATEGORY_ME;
}

/// A virama fuses the consonants on both its sides into one shape, which utf8proc still counts as two.
bool FormsConjunct(char32_t before, char32_t after) {
    constexpr int ViramaClass = 9;
    constexpr char32_t FirstIndic = 0x900, LastIndic = 0xD7F;
    // In U+0915 U+094D U+0937 the middle one is a virama and the last a letter, so no grapheme
    // starts at the last and all three count as one.
    return before >= FirstIndic && before <= LastIndic && IsLetter(after) &&
           utf8proc_get_property(Code(before))->combining_class == ViramaClass;
}

std::string Mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string codePoints = Decode(text);
    for (char32_t& codePoint : codePoints) codePoint = static_cast<char32_t>(map(Code(codePoint)));
    return Encode(codePoints);
}

/// utf8proc gives the sharp s a capital that German does not normally use.
utf8proc_int32_t Upper(utf8proc_int32_t code) { return code == Code(U'ß') ? code : utf8proc_toupper(code); }

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    // Enough for any input, as each code point uses up at least one byte.
    codePoints.reserve(text.size());
    while (!text.empty()) codePoints += Take(text);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        // Surrogates and values above U+10FFFF have no UTF-8 form, so they are written as
        // Replacement.
        const bool valid = utf8proc_codepoint_valid(Code(codePoint));
        const auto length = utf8proc_encode_char(Code(valid ? codePoint : Replacement), bytes.data());
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

// A bad byte comes back as the three bytes of U+FFFD and so differs, while a U+FFFD properly
// encoded in the text survives the round trip.
bool IsWellFormed(std::string_view text) { return Repaired(text) == text; }

std::string Repaired(std::string_view text) { return Encode(Decode(text)); }

std::vector<bool> GraphemeStarts(std::u32string_view codePoints) {
    std::vector<bool> starts(codePoints.size(), true);
    utf8proc_int32_t state = 0;
    for (std::size_t i = 1; i < codePoints.size(); ++i) {
        // `state` carries what a pair alone can't show, such as whether a flag's first half came
        // before. The utf8proc call therefore stands first, so that it runs for every pair, in
        // order.
        starts[i] = utf8proc_grapheme_break_stateful(Code(codePoints[i - 1]), Code(codePoints[i]), &state) &&
                    !FormsConjunct(codePoints[i - 1], codePoints[i]);
    }
    return starts;
}

std::vector<std::string_view> Graphemes(std::string_view text) {
    std::vector<std::string_view> graphemes;
    for (const bool starts : GraphemeStarts(Decode(text))) {
        // An empty view marks where the grapheme begins; after each Take, the front of `text` is
        // the new end of that view.
        if (starts) graphemes.push_back(text.substr(0, 0));
        Take(text);
        graphemes.back() = {graphemes.back().data(), text.data()};
    }
    return graphemes;
}

std::string_view FirstGraphemes(std::string_view text, std::size_t count) {
    const auto graphemes = Graphemes(text);
    // The start of grapheme `count` is the end of the ones kept. The comparison keeps the index in
    // range and returns short texts whole.
    return count >= graphemes.size() ? text : std::string_view(text.data(), graphemes[count].data());
}

std::string_view WithoutLastGrapheme(std::string_view text) {
    if (!text.empty()) text.remove_suffix(Graphemes(text).back().size());
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : Decode(text)) {
        if (codePoint <= 0xFFFF) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give D83D, and the low ten
            // bits, 0x200, give DE00. The subtraction doesn't touch those low bits, so the next
            // line can leave it out.
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string Composed(std::string_view text) {
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return std::string(text);  // as most names are, and composed already
    // utf8proc_map refuses ill-formed input, so bad bytes are replaced first. Should it fail for
    // another reason, the caller gets this repaired text, not composed.
    const std::string valid = Repaired(text);
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(valid.data()), static_cast<utf8proc_ssize_t>(valid.size()),
        &composed, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (length < 0) return valid;
    std::string result(reinterpret_cast<const char*>(composed), static_cast<size_t>(length));
    // utf8proc_map allocates the result with malloc and leaves it to the caller to free.
    std::free(composed);
    return result;
}

std::string ToLower(std::string_view text) { return Mapped(text, utf8proc_tolower); }

std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

std::string ToTitle(std::string_view text) {
    std::u32string codePoints = Decode(ToLower(text));
    bool inWord = false;
    for (char32_t& codePoint : codePoints) {
        const bool letter = IsLetter(codePoint);
        // Marks and apostrophes carry on a word but can't begin one: "DON'T" becomes "Don't".
        // Other characters end it, so "anna-lena" becomes "Anna-Lena".
        const bool continues = inWord && (IsMark(codePoint) || codePoint == U'\'' || codePoint == U'’');
        if (letter && !inWord) codePoint = static_cast<char32_t>(utf8proc_totitle(Code(codePoint)));
        inWord = letter || continues;
    }
    return Encode(codePoints);
}

// Line feeds and tabs are controls and count as invisible, so a caller that wants to keep them
// must test for them first, as WithoutInvisibles does.
bool IsInvisible(char32_t codePoint) {
    const auto* property = utf8proc_get_property(Code(codePoint));
    return property->ignorable || property->category == UTF8PROC_CATEGORY_CC ||
           property->category == UTF8PROC_CATEGORY_CF;
}

std::string WithoutInvisibles(std::string_view text) {
    std::u32string codePoints = Decode(text);
    std::erase_if(codePoints,
                  [](char32_t codePoint) { return codePoint != U'\n' && IsInvisible(codePoint); });
    return Encode(codePoints);
}

std::string OnOneLine(std::string_view text) {
    std::u32string codePoints = Decode(text);
    for (char32_t& codePoint : codePoints) {
        const auto category = utf8proc_get_property(Code(codePoint))->category;
        if (category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_ZL ||
            category == UTF8PROC_CATEGORY_ZP)
            codePoint = U' ';
    }
    return Encode(codePoints);
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(Decode(text), [](char32_t codePoint) {
        const auto category = utf8proc_get_property(Code(codePoint))->category;
        return IsInvisible(codePoint) || category == UTF8PROC_CATEGORY_ZS ||
               category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
    });
}

namespace {

bool IsSpace(char32_t codePoint) {
    const auto category = utf8proc_get_property(Code(codePoint))->category;
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP || category == UTF8PROC_CATEGORY_CC;
}

}  // namespace

std::string TrimSpaces(std::string_view text) {
    const std::u32string codePoints = Decode(text);
    const auto first = std::ranges::find_if_not(codePoints, IsSpace);
    const auto last = std::find_if_not(codePoints.rbegin(), codePoints.rend(), IsSpace).base();
    // If nothing but spaces is found, `first` is the end and `last` the beginning, so the
    // comparison also prevents dereferencing the end.
    return first < last ? Encode(std::u32string_view(&*first, static_cast<std::size_t>(last - first))) : "";
}

std::string LookOf(std::string_view text) {
    // Printable ASCII is already composed and has nothing invisible, so only its spaces could need
    // changing.
    const bool plain = std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; });
    if (plain && !text.starts_with(' ') && !text.ends_with(' ') && text.find("  ") == text.npos)
        return std::string(text);  // as most names are
    std::u32string look;
    for (const char32_t codePoint : Decode(text)) {
        // Controls are both spaces and invisible. Testing for spaces first makes a tab separate
        // two words instead of joining them.
        if (IsSpace(codePoint)) {
            if (!look.empty() && look.back() != U' ') look += U' ';
        } else if (!IsInvisible(codePoint)) {
            look += codePoint;
        }
    }
    // Runs were collapsed above, so at most one space is left at the end.
    if (!look.empty() && look.back() == U' ') look.pop_back();
    return Composed(
        Encode(look));  // once the invisibles are gone, as one may stand between a letter and its mark
}

}  // namespace fivelane::Utf8
