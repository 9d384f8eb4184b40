#pragma once

// The cells of an atlas of glyphs, one for each glyph of a face, packed on shelves. When a glyph no longer
// fits, the atlas starts afresh: its picture is emptied, every cell is forgotten and the generation moves on,
// so that quads taken before are known to be stale.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/text/Shelves.h"
#include "engine/text/TextLayout.h"

namespace fivelane {

template <class Cell>
class GlyphCells {
public:
    /// `emptyPicture` clears the atlas's texture when it starts afresh.
    GlyphCells(int side, std::function<void()> emptyPicture)
        : shelves(side), emptyPicture(std::move(emptyPicture)) {}

    /// The cell of `id`, made by `draw()` the first time it is asked for; `draw` may `Reserve` its room.
    template <class Draw>
    Cell Of(GlyphId id, Draw draw) {
        const std::uint32_t key = std::uint32_t{id.face} << 16 | id.index;
        if (const auto known = cells.find(key); known != cells.end()) return known->second;
        const Cell cell = draw();
        return cells[key] = cell;
    }

    /// The top left corner of room for a picture of `size`, starting afresh if there is none left.
    glm::ivec2 Reserve(glm::ivec2 size) {
        if (!shelves.Fits(size)) StartAfresh();
        return shelves.Take(size);
    }

    void StartAfresh() {
        emptyPicture();
        cells.clear();
        shelves.Clear();
        ++generation;
    }

    std::uint32_t Generation() const { return generation; }

private:
    std::unordered_map<std::uint32_t, Cell> cells;
    Shelves shelves;
    std::function<void()> emptyPicture;
    std::uint32_t generation = 0;
};

}  // namespace fivelane
