/*
 * Turns a bitmap of coverage into a signed distance field in three steps. Pixels at the edge first
 * get their way to it, estimated from coverage and slope. Two sweeps then hand these ways across
 * the field, and the length of each becomes a byte, its side of 0.5 chosen by the coverage.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Math.h"

namespace fivelane {
namespace {

constexpr float Far = 1000;

/// For every pixel, the way to the nearest point of the edge found so far.
class NearestEdge {
public:
    explicit NearestEdge(gpu::PixelSize size) : size(size), ways(size.width * size.height, Vec2(Far)) {}

    Vec2& At(int x, int y) { return ways[y * size.width + x]; }

    /// Two sweeps, each passing what its pixels know on to their neighbours.
    void Spread() {
        // Each row takes from the row just finished, then passes ways right and left along itself,
        // so one sweep can carry them across the field.
        for (const int down : {1, -1}) {
            for (int y = down > 0 ? 1 : size.height - 2; y >= 0 && y < size.height; y += down) {
                for (int x = 1; x < size.width - 1; ++x) {
                    for (const int dx : {-1, 0, 1}) Compare(x, y, dx, -down);
                }
                for (int x = 1; x < size.width; ++x) Compare(x, y, -1, 0);
                for (int x = size.width - 2; x >= 0; --x) Compare(x, y, 1, 0);
            }
        }
    }

private:
    void Compare(int x, int y, int dx, int dy) {
        const Vec2 way = At(x + dx, y + dy) + Vec2(dx, dy);
        Vec2& known = At(x, y);
        if (glm::dot(way, way) < glm::dot(known, known)) known = way;
    }

    gpu::PixelSize size;
    std::vector<Vec2> ways;
};

}  // namespace

gpu::Bitmap DistanceField(const gpu::Bitmap& coverage, int spread) {
    const auto [width, height] = coverage.size;
    const auto covered = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < coverage.size.width && y < coverage.size.height;
        return inside ? static_cast<float>(coverage.bytes[y * coverage.size.width + x]) / 255 : 0.0f;
    };
    auto field = gpu::Bitmap::Blank({width + 2 * spread, height + 2 * spread}, gpu::Format::Red);
    NearestEdge edge(field.size);

    // The edge crosses a partly covered pixel at right angles to the slope of the coverage.
    for (int y = -1; y <= height; ++y) {
        // Starts one pixel outside the bitmap, since a shape may touch its border; `spread` must
        // be at least 1 to hold that ring.
        for (int x = -1; x <= width; ++x) {
            const float here = covered(x, y);
            Vec2 slope{covered(x + 1, y) - covered(x - 1, y), covered(x, y + 1) - covered(x, y - 1)};
            // Where a full pixel meets an empty one, no partly covered pixel marks the edge, so
            // both take a way of half a pixel.
            const bool sharpEdge = std::max(std::abs(slope.x), std::abs(slope.y)) == 1;
            if ((here == 0 || here == 1) && !sharpEdge) continue;
            // A thin stroke with equal neighbours has no slope, and normalising zero would give
            // NaN.
            slope = slope == Vec2(0) ? Vec2(1, 0) : glm::normalize(slope);
            // The slope points inwards: at coverage 0.75 the edge lies 0.25 pixels back against
            // it.
            edge.At(x + spread, y + spread) = slope * (0.5f - here);
        }
    }
    edge.Spread();

    for (int y = 0; y < field.size.height; ++y) {
        for (int x = 0; x < field.size.width; ++x) {
            // With a spread of 10, a way of 5 pixels gives 0.25: 0.75 inside, 0.25 outside.
            const float distance = glm::length(edge.At(x, y)) / static_cast<float>(2 * spread);
            const float value = covered(x - spread, y - spread) > 0.5f ? 0.5f + distance : 0.5f - distance;
            field.bytes[y * field.size.width + x] = UnitByte(value);
        }
    }
    return field;
}

}  // namespace fivelane
