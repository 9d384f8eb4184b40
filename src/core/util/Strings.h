#pragma once

// Cutting texts, and numbers as text. Numbers always take the "en-US" form, whatever the machine's locale.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane {

enum class EmptyPieces { Keep, Drop };

/// Cuts `text` at each of the `separators`. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    EmptyPieces empty = EmptyPieces::Keep);
/// `Split` at one separator, into pieces that outlive the text.
std::vector<std::string> SplitToStrings(std::string_view text, char separator);
/// The non-empty lines, with any kind of line end and without a leading byte-order mark.
std::vector<std::string_view> SplitLines(std::string_view text);

std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// Digits with an optional sign and surrounding blanks.
std::optional<int> ParseInt(std::string_view text);
/// A finite decimal number; an exponent and ',' between groups of whole digits are allowed.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False" in any case.
std::optional<bool> ParseBool(std::string_view text);
/// The whole numbers of a list; a piece that is none gives 0.
std::vector<int> ParseIntList(std::string_view text, char separator);

/// The shortest text that reads back as the same number: "0.3", "1", "1E-05".
std::string NumberText(float value);
std::string NumberText(double value);
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace fivelane
