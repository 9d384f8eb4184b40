/*
 * Turns key-value text into a Sheet and looks values up in it by key. Parse fills the sheet's own
 * `lines` until the first heading and the latest of `blocks` after it, so blocks nest only one
 * level deep. The word and number lookups build on Text, which joins the values of a repeated key.
 */
#include "bake/Sheet.h"

#include <algorithm>
#include <charconv>

namespace fivelane::bake {

Sheet Sheet::Parse(std::string_view text) {
    Sheet sheet;
    for (const std::string& line : ContentLines(text)) {
        if (line.starts_with('[') && line.ends_with(']')) {
            sheet.blocks.push_back({.name = line.substr(1, line.size() - 2)});
            continue;
        }
        const size_t keyEnd = line.find(' ');
        if (keyEnd == line.npos) throw BakeError("'{}' has no value", line);
        // Chosen anew for each line, because adding a block can move the earlier ones in memory.
        Sheet& owner = sheet.blocks.empty() ? sheet : sheet.blocks.back();
        owner.lines.push_back({line.substr(0, keyEnd), line.substr(line.find_first_not_of(' ', keyEnd))});
    }
    return sheet;
}

bool Sheet::Has(std::string_view key) const { return std::ranges::count(lines, key, &Line::key) > 0; }

std::string Sheet::Text(std::string_view key, std::string_view joint) const {
    std::string text;
    for (const Line& line : lines) {
        if (line.key != key) continue;
        if (!text.empty()) text += joint;
        text += line.value;
    }
    // Parse stores no empty values, so for a parsed sheet an empty text means that no line has the
    // key.
    if (text.empty()) throw BakeError("'{}' is missing{}", key, name.empty() ? "" : " from [" + name + "]");
    return text;
}

std::vector<std::string> Sheet::Words(std::string_view key) const {
    return Split(Has(key) ? Text(key) : "", ' ');
}

// A repeated key joins to a text such as '1 2', which ParseNumber rejects.
double Sheet::Number(std::string_view key) const { return ParseNumber(Text(key)); }

double Sheet::Number(std::string_view key, double fallback) const {
    // Only a missing key gives the fallback; a malformed value still throws.
    return Has(key) ? Number(key) : fallback;
}

const Sheet& Sheet::Block(std::string_view blockName) const {
    // The first block of that name wins. The reference returned is good only while this sheet
    // lives and its blocks stay unchanged.
    const auto block = std::ranges::find(blocks, blockName, &Sheet::name);
    if (block == blocks.end()) throw BakeError("[{}] is missing", blockName);
    return *block;
}

double ParseNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    double number = 0;
    // from_chars takes a minus sign but no plus, so a leading '+' is skipped. Comparing `stop`
    // with `end` then rejects trailing text, as in '12ms'.
    const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, number);
    if (error != std::errc() || stop != end) throw BakeError("'{}' is not a number", text);
    return number;
}

}  // namespace fivelane::bake
