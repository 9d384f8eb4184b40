/*
 * Turns tab-separated text into records through bindings that tie a column name to a field.
 * ReadRecords takes the names from the second line and asks its caller for a record to fill for
 * each line after it. Blank cells and unknown columns are passed over, which leaves fields at
 * their defaults, so HasNeededCells goes over the same text to find needed cells that are blank.
 */
#include "core/tables/TableParser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/framework/Seams.h"
#include "core/util/Strings.h"
#include "platform/Log.h"

namespace fivelane {
namespace TableParser {
namespace {

constexpr std::size_t HeaderRows = 2;
/// Far more than any table or chart has, and little enough to keep in memory.
constexpr std::size_t MostBytes = 8 << 20;
constexpr std::size_t MostRows = 200'000;

template <class T>
bool Store(std::optional<T> value, T& field) {
    // A failed parse leaves the field as it was, which lets a caller try another reading or keep
    // the default.
    field = value.value_or(field);
    return value.has_value();
}

/// Spreadsheets write whole numbers as "3.0" or "1e3".
std::optional<int> ParseWholeDecimal(std::string_view cell) {
    // A float holds 2 to the power 31 exactly, but not the largest int. The limit itself is
    // refused at the top and accepted at the bottom, as -2147483648 is still an int.
    constexpr float intLimit = 2147483648.f;
    const std::optional<float> number = ParseFloat(cell);
    if (!number || *number >= intLimit || *number < -intLimit) return std::nullopt;
    const float whole = std::trunc(*number);
    // The second term is for zero: "0.0" differs from its whole part by 0, and a tolerance of 0
    // would refuse it. "3.0" passes and "2.5" does not.
    const float tolerance = std::max(1e-6f * std::abs(*number), 8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(*number - whole) >= tolerance) return std::nullopt;
    return static_cast<int>(whole);
}

/// The binding under each field name of the header; null where the record has no such column.
std::vector<const Binding*> GetPropertyInfos(std::string_view header, std::span<const Binding> columns) {
    std::vector<const Binding*> bound;
    for (const std::string_view name : Split(header, "\t", EmptyPieces::Drop)) {
        const auto found = std::ranges::find(columns, name, &Binding::name);
        // An unknown name keeps its place as a null, so the columns after it still line up with
        // their cells.
        bound.push_back(found == columns.end() ? nullptr : &*found);
    }
    return bound;
}

bool ParseObject(std::string_view row, std::size_t rowIndex, std::span<const Binding* const> bound,
                 void* record) {
    const auto cells = Split(row, "\t");
    // A row may be shorter or longer than the header: missing cells leave defaults and surplus
    // ones are ignored.
    for (std::size_t i = 0; i < std::min(cells.size(), bound.size()); ++i) {
        if (!bound[i] || cells[i].empty() || bound[i]->read(cells[i], record)) continue;
        Log::Error("'{}' does not read as {}", cells[i], bound[i]->typeName);
        Log::Error("ParseError: Row={} Column={} Name={} Want={} Get={}", rowIndex + 1, i + 1, bound[i]->name,
                   bound[i]->typeName, cells[i]);
        return false;
    }
    return true;
}

}  // namespace

bool ParsePropertyValue(std::string_view cell, int& field) {
    // The exact reading goes first, since a float would turn 16777217 into 16777216.
    return Store(ParseInt(cell), field) || Store(ParseWholeDecimal(cell), field);
}

bool ParsePropertyValue(std::string_view cell, std::uint8_t& field) {
    const std::optional<int> number = ParseInt(cell);
    // 256 and -1 are refused rather than wrapped, and there is no second try as a decimal as for
    // int.
    if (!number || *number < 0 || *number > std::numeric_limits<std::uint8_t>::max()) return false;
    field = static_cast<std::uint8_t>(*number);
    return true;
}

bool ParsePropertyValue(std::string_view cell, float& field) { return Store(ParseFloat(cell), field); }
bool ParsePropertyValue(std::string_view cell, double& field) { return Store(ParseDouble(cell), field); }

bool ParsePropertyValue(std::string_view cell, std::string& field) {
    // Doubled quotes are halved before the outer pair goes: "say ""hi""" first becomes "say "hi""
    // and then say "hi".
    field = ReplaceAll(cell, "\"\"", "\"");
    if (field.size() >= 3 && field.front() == '"' && field.back() == '"')
        field = field.substr(1, field.size() - 2);
    return true;
}

bool ReadRecords(std::string_view text, std::string_view label, std::span<const Binding> columns,
                 const std::function<void*()>& addRecord) {
    // Size is checked before the split, so a huge text is turned away before a list of its lines
    // is built.
    if (text.size() > MostBytes) {
        Log::Error("Refused {}: {} bytes", label.substr(0, 80), text.size());
        return false;
    }
    const auto rows = SplitLines(text);
    if (rows.size() > MostRows) {
        Log::Error("Refused {}: {} rows", label.substr(0, 80), rows.size());
        return false;
    }
    // A table with headers and no data rows counts as a failure.
    if (rows.size() <= HeaderRows) {
        Log::Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", label);
        return false;
    }
    const auto bound = GetPropertyInfos(rows[HeaderRows - 1], columns);
    for (std::size_t i = HeaderRows; i < rows.size(); ++i) {
        // The record is added before its row is parsed, so after a failure the caller's last
        // record may be half filled and has to be dropped.
        if (ParseObject(rows[i], i, bound, addRecord())) continue;
        Log::Error("表格文件行数错误：{}", label);
        return false;
    }
    return true;
}

bool HasNeededCells(std::string_view text, std::string_view label, std::span<const Binding> columns) {
    const auto rows = SplitLines(text);
    if (rows.size() <= HeaderRows) return false;
    const auto bound = GetPropertyInfos(rows[HeaderRows - 1], columns);
    // Where each needed column is. Two columns of one name both fill its field, so either cell will do.
    std::vector<std::pair<const Binding*, std::vector<std::size_t>>> needed;
    for (const Binding& column : columns) {
        if (!column.needed) continue;
        auto& places = needed.emplace_back(&column, std::vector<std::size_t>{}).second;
        for (std::size_t i = 0; i < bound.size(); ++i) {
            // Comparing addresses works because bound points into this same columns span.
            if (bound[i] == &column) places.push_back(i);
        }
        if (places.empty()) {
            Log::Error("Refused {}: it has no column {}", label.substr(0, 80), column.name);
            return false;
        }
    }
    // A record type without needed columns skips the walk over the rows.
    for (std::size_t i = HeaderRows; i < rows.size() && !needed.empty(); ++i) {
        const auto cells = Split(rows[i], "\t");
        for (const auto& [column, places] : needed) {
            // With places 1 and 4, a row of three cells passes if cell 1 is filled; the size test
            // stops a read past the end at cell 4.
            if (std::ranges::any_of(places,
                                    [&](std::size_t k) { return k < cells.size() && !cells[k].empty(); }))
                continue;
            Log::Error("Refused {}: row {} has no {}", label.substr(0, 80), i + 1, column->name);
            return false;
        }
    }
    return true;
}

std::optional<std::string> TextOf(std::string_view name) { return TableSource::Instance().Text(name); }
void LogEmptyText() { Log::Error("数据为空"); }

}  // namespace TableParser

std::vector<std::string> TableUtil::StringArray(std::string_view cell) { return SplitToStrings(cell, '|'); }
std::vector<int> TableUtil::IntArray(std::string_view cell) { return ParseIntList(cell, '|'); }

}  // namespace fivelane
