/*
 * Builds and mixes whole palettes by walking `Roles`, the list of pointers to the colour fields,
 * so a field left out of that list would be neither set by `Of` nor mixed by `Blend`.
 */
#include "run/scenery/Palette.h"

#include "engine/Math.h"

namespace fivelane {

Palette Palette::Of(const std::array<std::uint32_t, Roles.size()>& hex) {
    Palette palette;
    for (std::size_t i = 0; i < Roles.size(); ++i) palette.*Roles[i] = Color::Hex(hex[i]);
    return palette;
}

Palette Blend(const Palette& from, const Palette& to, float t) {
    if (t >= 1) return to;
    Palette blend;
    for (const auto role : Palette::Roles) blend.*role = Mix(from.*role, to.*role, t);
    return blend;
}

Palette InFever(const Palette& calm) {
    const Palette fire = Palette::Of(
        {0x26043E, 0x8A0F78, 0xFF5A6E, 0x781478, 0x24053C, 0x3A0A4A, 0xFFD44D, 0xFF2E97, 0xFFD040, 0x2A0C5A});
    // Keeps 15 % of the calm world's colour: a channel at 100 against fire's 200 ends at 185.
    Palette fever = Blend(calm, fire, 0.85f);
    // Halfway between two neons is a muddy pastel.
    fever.edge = fire.edge;
    fever.accent = fire.accent;
    return fever;
}

}  // namespace fivelane
