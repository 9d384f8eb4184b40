#include "engine/text/ColourGlyphs.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/PerLaunch.h"
#include "engine/gpu/Bitmap.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphCells.h"

namespace fivelane {
namespace {

/// A colour font holds its pictures at a few fixed sizes. Each is kept at half the largest, which is sharp
/// enough for any label and takes a quarter of the room.
constexpr int Shrinking = 2;

/// Where a picture lies in the texture, in texels, and how large it is drawn at a font size of one.
struct Cell {
    glm::ivec2 topLeft{}, size{};
    Vec2 corner{};  ///< the top left corner from the pen, y up, in ems
    float emsPerTexel = 0;
};

/// Draws colour glyphs with FreeType, as premultiplied RGBA.
class Painter {
public:
    Painter() {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("FreeType did not start");
        library.reset(created);
    }

    /// Null for a glyph that has no picture. The result lasts until the next call.
    FT_Face Draw(GlyphId id) {
        FT_Face face = Face(id.face);
        const bool drawn = face && FT_Load_Glyph(face, id.index, FT_LOAD_COLOR) == 0 &&
                           face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA &&
                           face->glyph->bitmap.width > 0 && face->glyph->bitmap.rows > 0;
        return drawn ? face : nullptr;
    }

private:
    FT_Face Face(std::uint16_t index) {
        const auto [entry, added] = faces.try_emplace(index, nullptr);
        Fonts& fonts = Fonts::Instance();
        if (added && FT_New_Face(library.get(), fonts.File(index).c_str(),
                                 static_cast<FT_Long>(fonts.IndexInFile(index)), &entry->second) == 0) {
            // The largest of the sizes it holds.
            const FT_Face face = entry->second;
            const auto sizes =
                std::span(face->available_sizes, static_cast<std::size_t>(face->num_fixed_sizes));
            const auto largest = std::ranges::max_element(sizes, {}, &FT_Bitmap_Size::y_ppem);
            if (largest == sizes.end() ||
                FT_Select_Size(face, static_cast<FT_Int>(largest - sizes.begin())) != 0)
                FT_Set_Pixel_Sizes(face, 0, 64);
        }
        return entry->second;
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::map<std::uint16_t, FT_Face> faces;  ///< owned by the library
};

/// The glyph's picture, from FreeType's BGRA to RGBA, and made smaller.
gpu::Bitmap PictureOf(const FT_Bitmap& shape) {
    gpu::Bitmap picture = gpu::Bitmap::Blank({static_cast<int>(shape.width), static_cast<int>(shape.rows)});
    for (unsigned row = 0; row < shape.rows; ++row) {
        const std::uint8_t* from = shape.buffer + static_cast<std::ptrdiff_t>(row) * shape.pitch;
        std::uint8_t* to = picture.bytes.data() + static_cast<std::size_t>(row) * shape.width * 4;
        for (unsigned x = 0; x < shape.width; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
    static_assert(Shrinking == 2);
    return picture.Halved();
}

}  // namespace

struct ColourGlyphs::State {
    Painter painter;
    gpu::Texture texture{gpu::PixelSize{Side, Side}};
    GlyphCells<Cell> cells{Side, [this] { texture = gpu::Texture(gpu::PixelSize{Side, Side}); }};

    Cell CellOf(GlyphId id) {
        return cells.Of(id, [&] { return Draw(id); });
    }

    Cell Draw(GlyphId id) {
        Cell cell;
        if (const FT_Face face = painter.Draw(id)) {
            const gpu::Bitmap picture = PictureOf(face->glyph->bitmap);
            const float texelsPerEm = static_cast<float>(face->size->metrics.y_ppem) / Shrinking;
            cell.size = {picture.size.width, picture.size.height};
            cell.emsPerTexel = 1 / texelsPerEm;
            cell.corner =
                Vec2{face->glyph->bitmap_left, face->glyph->bitmap_top} / Vec2(Shrinking) / texelsPerEm;
            cell.topLeft = cells.Reserve(cell.size);
            texture.Update({cell.topLeft.x, cell.topLeft.y, cell.size.x, cell.size.y}, picture.bytes);
        }
        return cell;
    }

    std::vector<GlyphQuad> Quads(const TextLayout& layout) {
        std::vector<GlyphQuad> quads;
        Fonts& fonts = Fonts::Instance();
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (!fonts.IsColour(glyph.id.face)) continue;
            const Cell cell = CellOf(glyph.id);
            if (cell.size.x == 0) continue;
            const Vec2 size = Vec2(cell.size) * cell.emsPerTexel * layout.fontSize;
            const Vec2 corner = glyph.pen + cell.corner * layout.fontSize;
            constexpr float Whole = Side;
            quads.push_back({corner - Vec2{0, size.y}, corner + Vec2{size.x, 0},
                             (Vec2(cell.topLeft) + Vec2{0, cell.size.y}) / Whole,
                             (Vec2(cell.topLeft) + Vec2{cell.size.x, 0}) / Whole});
        }
        return quads;
    }
};

ColourGlyphs& ColourGlyphs::Instance() { return PerLaunch<ColourGlyphs>(); }

ColourGlyphs::ColourGlyphs() : state(std::make_unique<State>()) {}

ColourGlyphs::~ColourGlyphs() = default;

std::vector<GlyphQuad> ColourGlyphs::Quads(const TextLayout& layout) {
    const std::uint32_t before = state->cells.Generation();
    std::vector<GlyphQuad> quads = state->Quads(layout);
    return state->cells.Generation() == before ? quads : state->Quads(layout);
}

std::uint32_t ColourGlyphs::Generation() const { return state->cells.Generation(); }

const gpu::Texture& ColourGlyphs::Texture() const { return state->texture; }

}  // namespace fivelane
