#pragma once

// The tab-separated format of every table and chart: a row of titles for people, a row of field names,
// then one record a row. A record type lists the columns it reads:
//
//     Columns<CarData> CarData::TableColumns() {
//         return {{"CarId", &CarData::CarId}, {"Name", &CarData::Name}};
//     }
//
// Other columns are ignored, and an empty or missing cell leaves the field's default. A column marked
// `Needed`, as a song's chart, is one without which the game cannot use a row; a table whose rows lack it
// reads all the same, and `HasNeededCells` tells.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/NamedEnum.h"

namespace fivelane {
namespace TableParser {

/// The field types a column can have. Each stores a non-empty cell, or answers false.
bool ParsePropertyValue(std::string_view cell, int& field);
bool ParsePropertyValue(std::string_view cell, std::uint8_t& field);
bool ParsePropertyValue(std::string_view cell, float& field);
bool ParsePropertyValue(std::string_view cell, double& field);
bool ParsePropertyValue(std::string_view cell, std::string& field);

template <NamedEnum E>
bool ParsePropertyValue(std::string_view cell, E& field) {
    const std::optional<E> member = ParseEnum<E>(cell);
    field = member.value_or(field);
    return member.has_value();
}

/// A column with its record type erased, so that the parser itself is compiled once.
struct Binding {
    std::string_view name;
    std::string_view typeName;
    std::function<bool(std::string_view cell, void* record)> read;
    bool needed = false;
};

/// The name of a field's type in the log line of a cell that does not convert.
template <class Field>
constexpr std::string_view TypeName() {
    if constexpr (NamedEnum<Field>) {
        return EnumTypeName(Field{});
    } else {
        if (std::is_same_v<Field, int>) return "Int32";
        if (std::is_same_v<Field, std::uint8_t>) return "Byte";
        if (std::is_same_v<Field, float>) return "Single";
        if (std::is_same_v<Field, double>) return "Double";
        return "String";
    }
}

/// Fills one record from `addRecord` for each value row. Logs a failure under `label` and answers false.
bool ReadRecords(std::string_view text, std::string_view label, std::span<const Binding> columns,
                 const std::function<void*()>& addRecord);

/// Whether the field names bind every needed column and each value row has a cell under it. Logs the first
/// lack under `label`.
bool HasNeededCells(std::string_view text, std::string_view label, std::span<const Binding> columns);

}  // namespace TableParser

enum class Cell { Optional, Needed };

template <class T>
struct TableColumn : TableParser::Binding {
    template <class Field>
    TableColumn(std::string_view name, Field T::*field, Cell cell = Cell::Optional)
        : Binding{name, TableParser::TypeName<Field>(),
                  [field](std::string_view text, void* record) {
                      return TableParser::ParsePropertyValue(text, static_cast<T*>(record)->*field);
                  },
                  cell == Cell::Needed} {}
};

template <class T>
using Columns = std::vector<TableColumn<T>>;

namespace TableParser {

/// The text loaded under `name`, from the installed `TableSource`.
std::optional<std::string> TextOf(std::string_view name);
void LogEmptyText();

template <class T>
std::optional<std::vector<T>> ParseText(std::string_view text, std::string_view label) {
    const Columns<T> columns = T::TableColumns();
    const std::vector<Binding> bindings(columns.begin(), columns.end());
    std::vector<T> records;
    if (!ReadRecords(text, label, bindings, [&] { return &records.emplace_back(); })) return std::nullopt;
    return records;
}

/// Whether every row of a text that reads as a table of `T` has the cells that the game needs.
template <class T>
bool HasNeededCells(std::string_view text, std::string_view label) {
    const Columns<T> columns = T::TableColumns();
    const std::vector<Binding> bindings(columns.begin(), columns.end());
    return HasNeededCells(text, label, bindings);
}

/// The records of a text, in its order. Empty, with the reason logged, when the text is no such table.
template <class T>
std::optional<std::vector<T>> ParseValue(std::string_view text) {
    if (text.empty()) {
        LogEmptyText();
        return std::nullopt;
    }
    return ParseText<T>(text, text);
}

/// The same for the table loaded under `name`. A table that is not loaded is empty without a log line.
template <class T>
std::optional<std::vector<T>> Parse(std::string_view name) {
    const std::optional<std::string> text = TextOf(name);
    return text ? ParseText<T>(*text, name) : std::nullopt;
}

}  // namespace TableParser

/// Lists inside one cell, separated by '|'.
namespace TableUtil {
std::vector<std::string> StringArray(std::string_view cell);
std::vector<int> IntArray(std::string_view cell);
}  // namespace TableUtil

}  // namespace fivelane
