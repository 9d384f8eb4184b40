/*
 * Cuts, trims and rewrites texts, and turns them into numbers and back without consulting a
 * locale. The parsers share one path: trim, drop a plus sign, run `std::from_chars`, and accept
 * the result only if it used up the whole text. Failure is an empty optional, which callers turn
 * into their own default. Functions that return views point into the caller's text, so that text
 * must outlive them.
 */
#include "core/util/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fivelane {
namespace {

// Serves whole and real numbers alike. " +12 " gives 12; "12a" stops early, an empty text has no
// digits and an overflow sets `error`, so all three give nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes no plus sign, so it is dropped here. "+-5" keeps its plus and is
    // thereby refused; otherwise it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    text = Trim(text);
    if (text.starts_with(',')) return std::nullopt;
    // Commas are removed only before the first '.', 'e' or 'E'. "1,234.5" becomes "1234" + ".5",
    // while "1.2,3" keeps its comma and fails. Group sizes are not checked.
    const std::size_t wholeDigits = std::min(text.find_first_of(".eE"), text.size());
    const auto value =
        ParseWhole<Real>(ReplaceAll(text.substr(0, wholeDigits), ",", "").append(text.substr(wholeDigits)));
    // `std::from_chars` also reads "inf" and "nan"; they are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    // `<=` gives the piece after a trailing separator its turn: "a;;b;" cut at ";" yields "a", "",
    // "b", "" with `Keep`, and "a", "b" with `Drop`. An empty text yields one empty piece with
    // `Keep`.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> SplitToStrings(std::string_view text, char separator) {
    const auto pieces = Split(text, {&separator, 1});
    return {pieces.begin(), pieces.end()};
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    // '\r' and '\n' each cut, so "\r\n" leaves an empty piece between them, which `Drop` removes
    // along with blank lines.
    return Split(WithoutByteOrderMark(text), "\r\n", EmptyPieces::Drop);
}

std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes outside A to Z stay as they are, which leaves multi-byte UTF-8 characters intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Goes once from left to right and never searches what it inserted, so `to` may contain
    // `from`. An empty `from` would match forever; the check returns the text unchanged instead.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLowerAscii(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::vector<int> ParseIntList(std::string_view text, char separator) {
    std::vector<int> numbers;
    // Empty pieces count too, so positions are kept: "3;;7" gives 3, 0, 7, and an empty text gives
    // a single 0.
    for (const auto piece : Split(text, {&separator, 1})) numbers.push_back(ParseInt(piece).value_or(0));
    return numbers;
}

std::string NumberText(float value) { return ReplaceAll(fmt::to_string(value), "e", "E"); }
std::string NumberText(double value) { return ReplaceAll(fmt::to_string(value), "e", "E"); }

}  // namespace fivelane
