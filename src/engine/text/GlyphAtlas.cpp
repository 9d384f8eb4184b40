/*
 * Turns the glyphs of a layout into textured quads. A glyph met for the first time is rendered at
 * one fixed size, made into a distance field and copied into a reserved cell of the shared
 * texture; later uses only look the cell up and scale it. Reserving room can empty the whole
 * atlas, so cells and quads hold good only while the generation stays the same.
 */
#include "engine/text/GlyphAtlas.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/PerLaunch.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphCells.h"

namespace fivelane {
namespace {

constexpr int TexelsPerEm = 60;
constexpr int SpreadTexels = 10;
static_assert(GlyphSpread == static_cast<float>(SpreadTexels) / TexelsPerEm);

/// Room around a plain glyph for its soft edge, enough down to a font size of some eight pixels.
constexpr float SoftEdge = 0.06f;

/// Where a glyph's field lies in the atlas, in texels. A blank glyph has no size.
struct Cell {
    glm::ivec2 topLeft{}, size{};
    glm::ivec2 bearing{};  ///< from the pen to the top left corner, y up
};

/// Draws glyphs with FreeType, one byte of coverage a pixel.
class Rasteriser {
public:
    Rasteriser() {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("FreeType did not start");
        library.reset(created);
    }

    /// Null for a blank glyph. The result lasts until the next call.
    FT_GlyphSlot Draw(GlyphId id) {
        FT_Face face = Face(id.face);
        // Hinting would bend the outline to the pixel grid of this one size, but the picture is
        // scaled to others.
        const bool drawn = face && FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) == 0 &&
                           face->glyph->bitmap.width > 0 && face->glyph->bitmap.rows > 0;
        return drawn ? face->glyph : nullptr;
    }

private:
    FT_Face Face(std::uint16_t index) {
        // A face that fails to open stays in the map as null, so its glyphs come out blank and the
        // file is not tried again.
        const auto [entry, added] = faces.try_emplace(index, nullptr);
        Fonts& fonts = Fonts::Instance();
        if (added && FT_New_Face(library.get(), fonts.File(index).c_str(),
                                 static_cast<FT_Long>(fonts.IndexInFile(index)), &entry->second) == 0) {
            FT_Set_Pixel_Sizes(entry->second, 0, TexelsPerEm);
        }
        return entry->second;
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::map<std::uint16_t, FT_Face> faces;  ///< owned by the library
};

gpu::Texture BlankTexture() { return gpu::Texture({GlyphAtlas::Side, GlyphAtlas::Side}, gpu::Format::Red); }

GlyphQuad QuadOf(const Cell& cell, Vec2 pen, float fontSize, float reach) {
    // Trims the part of the field that this reach does not need. Reach 0 gives (1/6 - 0.06) * 60 =
    // 6.4 texels off each side; from about 0.107 ems on, the whole cell is drawn.
    const float inset = std::max(GlyphSpread - reach - SoftEdge, 0.0f) * TexelsPerEm;
    const Vec2 size = Vec2(cell.size) - 2 * inset;
    const Vec2 corner = Vec2(cell.bearing) + Vec2{inset, -inset};
    const Vec2 uv = Vec2(cell.topLeft) + inset;
    const float scale = fontSize / TexelsPerEm;
    constexpr float Side = GlyphAtlas::Side;
    // The pen's space has y up but the texture's rows run downwards, so the bottom left corner
    // takes the larger v.
    return {pen + (corner - Vec2{0, size.y}) * scale, pen + (corner + Vec2{size.x, 0}) * scale,
            (uv + Vec2{0, size.y}) / Side, (uv + Vec2{size.x, 0}) / Side};
}

}  // namespace

struct GlyphAtlas::State {
    Rasteriser rasteriser;
    gpu::TexturePtr texture = std::make_shared<gpu::Texture>(BlankTexture());
    // Assigns through the pointer, so that holders of the shared texture see the emptied one. The
    // captured `this` means that a `State` must stay where it was built.
    GlyphCells<Cell> cells{Side, [this] { *texture = BlankTexture(); }};

    Cell CellOf(GlyphId id) {
        return cells.Of(id, [&] { return Draw(id); });
    }

    Cell Draw(GlyphId id) {
        Cell cell;
        if (const FT_GlyphSlot drawn = rasteriser.Draw(id)) {
            const FT_Bitmap& shape = drawn->bitmap;
            // The bytes are copied as rows without padding, so the pitch of the rendered bitmap
            // must equal its width.
            const gpu::Bitmap field =
                DistanceField({{static_cast<int>(shape.width), static_cast<int>(shape.rows)},
                               gpu::Format::Red,
                               {shape.buffer, shape.buffer + shape.width * shape.rows}},
                              SpreadTexels);
            cell.size = {field.size.width, field.size.height};
            // The field begins `SpreadTexels` further left and higher than the bitmap it was made
            // from.
            cell.bearing = {drawn->bitmap_left - SpreadTexels, drawn->bitmap_top + SpreadTexels};
            // This may forget every other cell. The new one survives, because `GlyphCells::Of`
            // stores it only after `Draw` returns.
            cell.topLeft = cells.Reserve(cell.size);
            texture->Update({cell.topLeft.x, cell.topLeft.y, cell.size.x, cell.size.y}, field.bytes);
        }
        return cell;
    }

    std::vector<GlyphQuad> Quads(const TextLayout& layout, float reach) {
        std::vector<GlyphQuad> quads;
        quads.reserve(layout.glyphs.size());
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (Fonts::Instance().IsColour(glyph.id.face)) continue;  // `ColourGlyphs` draws those
            // Blank glyphs such as spaces are remembered too, with size 0, so they are rendered
            // only once.
            const Cell cell = CellOf(glyph.id);
            if (cell.size.x > 0) quads.push_back(QuadOf(cell, glyph.pen, layout.fontSize, reach));
        }
        return quads;
    }
};

GlyphAtlas& GlyphAtlas::Instance() { return PerLaunch<GlyphAtlas>(); }

GlyphAtlas::GlyphAtlas() : state(std::make_unique<State>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `State`.
GlyphAtlas::~GlyphAtlas() = default;

std::vector<GlyphQuad> GlyphAtlas::Quads(const TextLayout& layout, float reach) {
    // If the atlas started afresh midway, the quads made earlier in this pass point at forgotten
    // cells, so all are made again. The second pass is not checked: it relies on the glyphs of one
    // layout fitting into the atlas together.
    const std::uint32_t before = state->cells.Generation();
    std::vector<GlyphQuad> quads = state->Quads(layout, reach);
    return state->cells.Generation() == before ? quads : state->Quads(layout, reach);
}

std::uint32_t GlyphAtlas::Generation() const { return state->cells.Generation(); }

const gpu::TexturePtr& GlyphAtlas::Texture() const { return state->texture; }

}  // namespace fivelane
