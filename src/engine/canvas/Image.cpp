/*
 * Turns an image's settings into triangles. The sprite's area and the filled contour are worked
 * out first, then glow, body and border are painted in that order, each over the last. Except for
 * a plain rectangle, the parts are built from outlines of one contour at several offsets, with the
 * opacity blended between them, which gives the smooth edges. Triangles may be added only after
 * Painter::Begin has returned true for that part.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Contour.h"
#include "engine/canvas/Painter.h"

namespace fivelane {
namespace {

/// One outline of a strip, and how opaque the strip is there.
struct Level {
    // Distance from the contour in canvas units; negative lies inside.
    float offset;
    float opacity;
};

/// Builds one contour's triangles. `corner(point, opacity)` adds a vertex.
template <class Corner>
class Tracer {
public:
    Tracer(Painter& painter, const Contour& contour, Corner corner)
        : painter(painter), contour(contour), corner(corner), fringe(painter.PixelSize() / 2) {}

    void Strips(std::initializer_list<Level> levels) {
        std::optional<Loop> inner;
        for (const Level level : levels) {
            const Loop outer = Trace(level);
            if (inner) Join(*inner, outer);
            inner = outer;
        }
    }

    /// A smooth band along the inside of the edge. That of a sector has round ends.
    void Band(float width) {
        // A band thinner than a pixel is widened to one, or its two soft edges would cross. With a
        // pixel of 1 and a width of 4 the offsets are -4.5, -3.5, -0.5 and 0.5.
        width = std::max(width, 2 * fringe);
        Strips({{-width - fringe, 0}, {-width + fringe, 1}, {-fringe, 1}, {fringe, 0}});
        if (!contour.IsSector()) return;
        const std::vector<Vec2> middle = contour.Points(-width / 2);
        for (const Vec2 end : {middle.front(), middle.back()}) {
            Tracer(painter, {Rect{end, end}.Grown(width / 2), width, width, 1, 4}, corner).Solid();
        }
    }

    void Solid() {
        const Loop inner = Trace({-fringe, 1});
        Join(inner, Trace({fringe, 0}));
        if (contour.IsSector()) {
            const auto centre = corner(contour.box.Center(), 1);
            for (auto i = inner.first; i < inner.last; ++i) painter.Triangle(centre, i, i + 1);
        } else {
            // Slices the outline from both ends of the loop towards the middle, leaving out the
            // last point, which repeats the first. Points 0 to 8 give the quads 0 1 6 7, 1 2 5 6
            // and 2 3 4 5.
            for (auto a = inner.first, b = inner.last - 1; a + 1 < b; ++a, --b)
                painter.Quad(a, a + 1, b - 1, b);
        }
    }

    /// For square corners, which need no smoothing.
    void Plain() {
        const auto at = [&](Vec2 fraction) { return corner(contour.box.PointAt(fraction), 1); };
        painter.Quad(at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1}));
    }

private:
    struct Loop {
        Painter::Index first, last;
    };

    Loop Trace(Level level) {
        const Painter::Index first = painter.NextIndex();
        for (const Vec2 point : contour.Points(level.offset)) corner(point, level.opacity);
        return {first, painter.NextIndex() - 1};
    }

    // Pairs the points by index, so both loops need the same count. Nothing links the last point
    // to the first, so a closed outline has to repeat its first point.
    void Join(Loop inner, Loop outer) {
        for (auto a = inner.first, b = outer.first; a < inner.last; ++a, ++b)
            painter.Quad(a, a + 1, b + 1, b);
    }

    Painter& painter;
    Contour contour;
    Corner corner;
    // Half a screen pixel in canvas units, so a fade from -fringe to fringe is one pixel wide.
    float fringe;
};

auto InOneColor(Painter& painter, Color color) {
    return [&painter, color](Vec2 point, float opacity) {
        return painter.Vertex(point, color.WithAlpha(color.a * opacity));
    };
}

/// Where the whole sprite would lie.
Rect SpriteArea(const Image& image, const Rect& bounds) {
    if (!image.sprite || image.fit == Image::Fit::Stretch) return bounds;
    // A 200 by 100 sprite in a 100 by 100 box has scales 0.5 and 1: Contain takes 0.5 and gives
    // 100 by 50, Cover takes 1 and sticks out by 50 on either side.
    const Vec2 scale = bounds.Size() / image.sprite->size;
    const bool whole = image.fit == Image::Fit::Contain;
    const Vec2 half =
        image.sprite->size * (whole ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y)) / 2.0f;
    return {bounds.Center() - half, bounds.Center() + half};
}

Contour FilledPart(const Image& image, Rect box, float pixelSize) {
    const float amount = Clamp01(image.fillAmount);
    const Vec2 filled = box.Size() * amount;
    // Limited by the whole box, before the fill cuts it, so the radius is the same at any fill
    // amount. Image::Round in a box of 100 by 40 gives 20.
    const float radius = std::min({image.radius, box.Size().x / 2, box.Size().y / 2});
    float sweep = 1;
    switch (image.fill) {
        case Image::Fill::Rightward: box.max.x = box.min.x + filled.x; break;
        case Image::Fill::Leftward: box.min.x = box.max.x - filled.x; break;
        case Image::Fill::Upward: box.max.y = box.min.y + filled.y; break;
        case Image::Fill::Downward: box.min.y = box.max.y - filled.y; break;
        case Image::Fill::Clockwise: sweep = amount; break;
        case Image::Fill::CounterClockwise: sweep = -amount; break;
    }
    // Enough steps that no chord strays more than about a quarter of a pixel from its arc.
    const int steps = 1 + static_cast<int>(1.1f * std::sqrt((radius + image.glow.width / 2) / pixelSize));
    // A radius of 20 with a pixel of 0.5 and no glow gets 7 steps.
    return {box, radius, image.squareBottom ? 0 : radius, sweep, steps};
}

void PaintGlow(Painter& painter, const Contour& contour, Halo glow, float ringWidth) {
    if (glow.width <= 0 || !painter.Begin({}, contour.box.Grown(glow.width))) return;
    Tracer tracer(painter, contour, InOneColor(painter, glow.color));
    const auto fadeFrom = [&](float edge, float reach) {
        tracer.Strips(
            {{edge, 1}, {edge + reach * 0.25f, 0.45f}, {edge + reach * 0.55f, 0.13f}, {edge + reach, 0}});
    };
    // Starts half a pixel inside the edge, under the body's soft rim, so that no gap shows between
    // the two.
    fadeFrom(-painter.PixelSize() / 2, glow.width);
    // A ring also glows inwards from its inner edge: with a pixel of 1, a ring of 6 and a glow of
    // 8, from -5.5 to -13.5.
    if (ringWidth > 0) fadeFrom(painter.PixelSize() / 2 - ringWidth, -glow.width);
}

/// A picture cropped to cover its rectangle, such as a backdrop wider than the screen, keeps on the device
/// only the part that is drawn.
const gpu::PicturePart& KeptInView(const Image& image, const Rect& area, const Rect& bounds) {
    const Sprite& sprite = *image.sprite;
    const gpu::Texture& texture = *sprite.texture;
    const Rect drawn = area.Within(bounds);
    // A sprite that covers only part of its texture must not cut it down, as the rest may belong
    // to other sprites.
    const bool alone = sprite.uvTopLeft == Vec2(0) && sprite.uvBottomRight == Vec2(1);
    if (image.fit == Image::Fit::Cover && alone && !drawn.Empty()) {
        const Vec2 from = (drawn.min - area.min) / area.Size(), to = (drawn.max - area.min) / area.Size();
        // Canvas y runs up and texture y runs down, hence the flip. A 200 by 100 sprite covering
        // 100 by 100 keeps 0.25 to 0.75 across and its full height.
        texture.KeepOnly({from.x, 1 - to.y, to.x, 1 - from.y});
    }
    return texture.Kept();
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) CanvasRect::Of(GetObject()).SetSizeDelta(sprite->size);
}

void Image::Paint(Painter& painter, const Rect& bounds) const {
    if (needsSprite && !sprite) return;
    // The glow reaches past the bounds, so an image just out of view may still have to be painted.
    if (fillAmount <= 0 || bounds.Empty() || !painter.Sees(bounds.Grown(glow.width))) return;
    const Rect area = SpriteArea(*this, bounds);
    const Contour contour = FilledPart(*this, area.Within(bounds), painter.PixelSize());
    PaintGlow(painter, contour, glow, ringWidth);

    const auto ink = desaturated ? Brush::Ink::GrayPicture : Brush::Ink::Picture;
    if (color.a > 0 && painter.Begin(sprite ? Brush{ink, sprite->texture.get()} : Brush{}, contour.box)) {
        const gpu::PicturePart kept = sprite ? KeptInView(*this, area, bounds) : gpu::PicturePart{};
        const Vec2 keptFrom(kept.left, kept.top), keptSize(kept.right - kept.left, kept.bottom - kept.top);
        Tracer body(painter, contour, [&](Vec2 point, float opacity) {
            const Color tint = ColorAt(point, bounds);
            // The soft rim lies up to half a pixel outside the area; the clamp stops it from
            // sampling past the sprite's edge.
            const Vec2 across = glm::clamp((point - area.min) / area.Size(), 0.0f, 1.0f);
            const Vec2 uv =
                sprite ? (glm::mix(sprite->uvTopLeft, sprite->uvBottomRight, Vec2(across.x, 1 - across.y)) -
                          keptFrom) /
                             keptSize
                       : across;
            return painter.Vertex(point, tint.WithAlpha(tint.a * opacity), uv);
        });
        if (ringWidth > 0) {
            body.Band(ringWidth);
        } else if (radius > 0 || contour.IsSector()) {
            body.Solid();
        } else {
            body.Plain();
        }
    }
    if (border.width > 0 && painter.Begin({}, contour.box)) {
        Tracer(painter, contour, InOneColor(painter, border.color)).Band(border.width);
    }
}

}  // namespace fivelane
