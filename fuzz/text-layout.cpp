// Any text laid out as a label would: in each font, in either direction, wrapped or not, with a line limit
// or not, its end kept where it is cut or not, and fitted into a box. The first byte of an input chooses the
// format; the rest is the text, which need not be well-formed.

#include <cmath>

#include "engine/text/Bidi.h"
#include "engine/text/TextLayout.h"
#include "support/FuzzSetup.h"

namespace fivelane {
namespace {

bool Finite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

void RequireSound(const TextLayout& layout, const TextFormat& format) {
    fuzz::Require(Finite(layout.size) && Finite(layout.caret), "a layout has a finite size and caret");
    fuzz::Require(layout.size.x >= 0 && layout.size.y >= 0, "a layout's size is not negative");
    fuzz::Require(layout.lineCount >= 1, "every text takes at least one line");
    fuzz::Require(format.maxLines == 0 || layout.lineCount <= format.maxLines, "the line limit holds");
    for (const PlacedGlyph& glyph : layout.glyphs)
        fuzz::Require(Finite(glyph.pen), "every glyph has a place");
}

}  // namespace
}  // namespace fivelane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    if (size == 0) return 0;
    fuzz::Launched();
    const std::uint8_t choice = data[0];
    const std::string_view text = fuzz::AsText(data + 1, size - 1);

    TextFormat format;
    format.font = static_cast<FontStyle>(choice % 3);
    format.align = static_cast<TextAlign>(choice / 3 % 3);
    format.maxWidth = choice & 0x10 ? 300.0f : Unbounded;
    format.maxLines = choice & 0x20 ? 2 : 0;
    format.tabularDigits = (choice & 0x40) != 0;
    format.size = choice & 0x80 ? 11.0f : 48.0f;
    format.keptEnd = choice & 0x04 ? 12 : 0;  // a name's mark, kept after a cut

    const std::string shown = Bidi::ToVisualOrder(text, (choice & 0x08) != 0);
    RequireSound(LayOutText(text, format), format);
    RequireSound(LayOutText(shown, format), format);
    const float fitted = FittingFontSize(shown, format, {400, 120}, 8);
    fuzz::Require(fitted >= 8 && fitted <= format.size,
                  "a fitted size lies between the smallest and the largest");
    return 0;
}
