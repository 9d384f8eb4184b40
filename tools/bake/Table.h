#pragma once

#include <span>

#include "bake/Files.h"

namespace fivelane::bake {

/// Writes the tab-separated text that the game's tables are read from.
class Table {
public:
    explicit Table(const std::vector<std::string>& columns);

    /// Throws unless there is one cell for each column.
    void AddRow(const std::vector<std::string>& cells);
    const std::string& Text() const { return text; }

private:
    size_t width;
    std::string text;
};

template <class... Values>
std::vector<std::string> Cells(const Values&... values) {
    return {fmt::to_string(values)...};
}

/// Converts a table that is laid out for people: the columns' names, then the rows, cells between '|'.
Table ReadTable(std::span<const std::string> lines);

}  // namespace fivelane::bake
