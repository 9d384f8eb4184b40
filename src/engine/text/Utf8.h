#pragma once

// Text is UTF-8. Every function here accepts ill-formed input and reads each bad byte as U+FFFD.
// Any thread may call them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
bool IsWellFormed(std::string_view text);
/// `text` with each ill-formed byte replaced by U+FFFD.
std::string Repaired(std::string_view text);

/// The characters as a reader counts them: a letter with its marks is one. The views point into `text`.
std::vector<std::string_view> Graphemes(std::string_view text);
/// For each code point, whether a grapheme starts there.
std::vector<bool> GraphemeStarts(std::u32string_view codePoints);
/// At most the first `count` graphemes.
std::string_view FirstGraphemes(std::string_view text, std::size_t count);
/// What is left after a backspace.
std::string_view WithoutLastGrapheme(std::string_view text);

/// In composed form (NFC), as most systems write names: a letter and its mark become one code point.
std::string Composed(std::string_view text);

/// Code points above U+FFFF take two units.
std::u16string ToUtf16(std::string_view text);

/// Case changes map one code point to one, the same in every language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Lower case, with the first letter of every word in upper case.
std::string ToTitle(std::string_view text);

/// True for controls, direction marks, joiners and the like, which are never drawn.
bool IsInvisible(char32_t codePoint);
/// What a reader sees of `text`, for comparing it with plain text. Line feeds are kept.
std::string WithoutInvisibles(std::string_view text);
/// `text` on one line: each control character, line feed included, and each line or paragraph separator
/// becomes a space.
std::string OnOneLine(std::string_view text);
/// Whether nothing of `text` would be seen: it holds only spaces and invisible characters, or nothing.
bool IsBlank(std::string_view text);
/// Without the spaces of any kind, and the control characters, at either end.
std::string TrimSpaces(std::string_view text);
/// What a reader can tell of `text`, so that two texts look alike exactly when their forms are equal:
/// composed, without invisible characters, every run of spaces of any kind (and of controls, which are
/// shown as spaces) as one space, and none at either end.
std::string LookOf(std::string_view text);

}  // namespace fivelane::Utf8
