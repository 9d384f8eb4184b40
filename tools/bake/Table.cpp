/*
 * Builds the table text row by row, checking each row against the width fixed by the column names.
 */
#include "bake/Table.h"

#include <algorithm>

namespace fivelane::bake {

Table::Table(const std::vector<std::string>& columns) : width(columns.size()) {
    // The game skips the first row, which is for people, and binds the second.
    AddRow(columns);
    AddRow(columns);
}

void Table::AddRow(const std::vector<std::string>& cells) {
    const std::string row = fmt::format("{}\n", fmt::join(cells, "\t"));
    // Counting tabs in the joined row catches one hidden inside a cell: three columns must give
    // exactly two. With no columns, width - 1 wraps round and the row is refused.
    if (cells.size() != width || size_t(std::ranges::count(row, '\t')) != width - 1) {
        throw BakeError("this row needs {} cells and no tab: {}", width, row);
    }
    text += row;
}

Table ReadTable(std::span<const std::string> lines) {
    if (lines.size() < 2) throw BakeError("a table needs its columns' names and a row");
    Table table(Split(lines.front(), '|'));
    for (const std::string& line : lines.subspan(1)) table.AddRow(Split(line, '|'));
    return table;
}

}  // namespace fivelane::bake
