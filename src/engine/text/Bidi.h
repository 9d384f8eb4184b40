#pragma once

// Text that mixes left-to-right and right-to-left scripts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane::Bidi {

inline constexpr char32_t LeftToRightMark = 0x200E;
inline constexpr char32_t RightToLeftMark = 0x200F;

/// Puts a direction mark before each paragraph and reorders it as it is shown, left to right, with Arabic
/// letters joined and brackets mirrored. A paragraph that reordering affects comes back inside a
/// left-to-right override, so that neither layout nor a second call reorders it again.
std::string ToVisualOrder(std::string_view text, bool rightToLeft);

/// True for a paragraph from `ToVisualOrder` that is read from its last character to its first.
bool ReadsBackward(std::u32string_view paragraph);

/// The embedding level of each code point; odd levels run right to left. The first strong character sets
/// the paragraph's direction.
std::vector<std::int8_t> Levels(std::u32string_view paragraph);

}  // namespace fivelane::Bidi
