/*
 * Gathers the colours, lengths, surfaces and text types that widgets share, all fixed at compile
 * time. Surfaces and types are built from the colours, which therefore have to be defined above
 * them. A widget takes a whole surface through `Node::On`, which copies every field, and may then
 * change single ones with modifiers such as `Radius`.
 */
#pragma once

// The one look of every screen. Lengths are canvas units.

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace fivelane::theme {

// Also the base of Dim, Dusk and Glass and the lower end of Backdrop, so a change here shows in
// all of them.
inline constexpr Color Ink = Color::Hex(0x0B0720);
inline constexpr Color Night = Color::Hex(0x120C30);
inline constexpr Color Plum = Color::Hex(0x1C1442);
inline constexpr Color Indigo = Color::Hex(0x2B2163);
/// Of what is not yet won or switched on.
inline constexpr Color Unlit = Color::Hex(0x3D356E);
inline constexpr Color Quiet = Color::Hex(0xA9A2D6);
inline constexpr Color White = colors::White;
/// For taking and progress.
inline constexpr Color Cyan = Color::Hex(0x00EDFA);
/// For rewards.
inline constexpr Color Gold = Color::Hex(0xFFD44D);
/// For harm only.
inline constexpr Color Red = Color::Hex(0xFA004D);
inline constexpr Color Green = Color::Hex(0x4DFF9E);
inline constexpr Color Pink = Color::Hex(0xFF2E97);
inline constexpr Color Violet = Color::Hex(0xB026FF);

inline constexpr float Margin = 40;
inline constexpr float Spacing = 24;
// The radius of every Surface that does not name its own.
inline constexpr float Corner = 36;
inline constexpr float TouchSize = 96;
inline constexpr float IconSize = 60;
inline constexpr float ButtonHeight = 124;
/// Of the row at the top of every screen, whatever it holds.
inline constexpr float HeaderHeight = 168;
inline constexpr float DialogWidth = 920;

/// How a panel is painted.
struct Surface {
    // A surface that gives only a gradient keeps this white.
    Color color = White;
    // When empty, applying the surface also removes a gradient that the image had before.
    std::optional<Gradient> gradient;
    // Surfaces meant to reach the edges of the screen or of a picture must set 0, or their corners
    // would be cut.
    float radius = Corner;
    Halo border;
    Halo glow;
};

// The y axis points up, so a gradient along this runs from its first colour at the top to its
// second at the foot.
inline constexpr Vec2 Downward{0, -1};

// Night at the top, Ink at the foot.
inline constexpr Surface Backdrop{.gradient = Gradient{Night, Ink, Downward}, .radius = 0};
// At 0.84, about a sixth of what lies behind still shows through.
inline constexpr Surface Dim{.color = Ink.WithAlpha(0.84f), .radius = 0};
/// Darkens a picture toward its foot.
inline constexpr Surface Dusk{.gradient = Gradient{Ink.WithAlpha(0), Ink, Downward}, .radius = 0};
inline constexpr Surface CardFace{.color = Plum};
// Has the fill and corners of CardFace, so that selecting a card changes only its edge and glow.
inline constexpr Surface SelectedFace{
    .color = Plum, .border = {5, Cyan}, .glow = {20, Cyan.WithAlpha(0.35f)}};
inline constexpr Surface DialogFace{
    .gradient = Gradient{Color::Hex(0x281B60), Color::Hex(0x170F3C), Downward},
    .radius = 52,
    .border = {3, Violet.WithAlpha(0.55f)},
    .glow = {44, Violet.WithAlpha(0.3f)}};
// Names no direction, unlike Backdrop, and so takes the default one of Gradient.
inline constexpr Surface Banner{.gradient = Gradient{Color::Hex(0x5200FF), Color::Hex(0x00A8E8)}};
/// Over the road or the showroom.
inline constexpr Surface Glass{
    .color = Ink.WithAlpha(0.82f), .radius = Image::Round, .border = {2, White.WithAlpha(0.14f)}};
/// For the one main action of a screen.
inline constexpr Surface Action{
    .gradient = Gradient{Pink, Violet}, .radius = Image::Round, .glow = {26, Pink.WithAlpha(0.4f)}};
inline constexpr Surface Prize{.gradient = Gradient{Gold, Color::Hex(0xFF9F2E)},
                               .radius = Image::Round,
                               .glow = {26, Gold.WithAlpha(0.3f)}};
inline constexpr Surface Raised{.color = Indigo, .radius = Image::Round};
// Translucent, so it takes on the tone of whatever it lies on.
inline constexpr Surface Track{.color = White.WithAlpha(0.16f), .radius = Image::Round};
inline constexpr Surface Progress{.color = Cyan, .radius = Image::Round, .glow = {14, Cyan.WithAlpha(0.4f)}};

/// How a text is set.
struct Type {
    TextStyle style;
    Color color = White;
    Halo glow;
    bool capitals = false;
};

// Tabular digits all have the same width, so the number does not jitter while it counts.
inline constexpr Type Score{.style = {.size = 150, .font = FontStyle::BlackItalic, .tabularDigits = true},
                            .glow = {24, White.WithAlpha(0.5f)}};
inline constexpr Type Shout{.style = {.size = 76, .font = FontStyle::BlackItalic},
                            .glow = {12, White.WithAlpha(0.5f)}};
// Breaks into at most three lines; a place with less room lowers that with `Wrap`, as Header does.
inline constexpr Type Title{
    .style = {.size = 62, .font = FontStyle::BlackItalic, .wraps = true, .maxLines = 3}};
// Names no font, as Strong, Tag and ActionText do not, so all four follow the default of
// TextStyle.
inline constexpr Type Heading{.style = {.size = 46}};
inline constexpr Type Strong{.style = {.size = 40}};
inline constexpr Type Body{.style = {.size = 38, .font = FontStyle::Regular, .wraps = true}, .color = Quiet};
inline constexpr Type Caption{.style = {.size = 31, .font = FontStyle::Regular}, .color = Quiet};
inline constexpr Type Tag{.style = {.size = 30}, .capitals = true};
inline constexpr Type ActionText{.style = {.size = 43}, .capitals = true};

}  // namespace fivelane::theme
