/*
 * Computes plane geometry and converts a canvas rectangle into screen pixels. The circle
 * intersection builds on the segment one, which first finds where a segment meets a diameter. A
 * missing intersection comes back as an empty optional, and curve points are appended to the
 * caller's vector.
 */
#include "engine/base/log.h"
#include "plugin/core/game_context.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

bool IsFraction(float t) { return t >= 0 && t <= 1; }

}  // namespace

Vec2 Utils::Clamp(Vec2 point, Vec2 min, Vec2 max) {
    return {std::min(std::max(point.x, min.x), max.x), std::min(std::max(point.y, min.y), max.y)};
}

Vec2 Utils::Rotate(Vec2 point, Vec2 pivot, float radians) {
    return pivot + (point - pivot).Rotated(radians * kRadToDeg);
}

std::optional<Vec2> Utils::GetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float cross = (b - a).Cross(d - c);  // Also 0 for a segment without length.
    if (cross == 0) return std::nullopt;
    // Each fraction tells how far along its segment the two lines meet. Outside 0..1 the lines
    // cross beyond an end; the ends themselves count as hits.
    const float alongCd = (b - a).Cross(a - c) / cross;
    const float alongAb = (c - a).Cross(d - c) / cross;
    if (!IsFraction(alongCd) || !IsFraction(alongAb)) return std::nullopt;
    return Lerp(a, b, alongAb);
}

std::optional<Vec2> Utils::GetIntersectPoint(Vec2 a, Vec2 b, Vec2 direction, Vec2 center, float radius) {
    // direction must have length 1, as it scales both this diameter and the step back to the rim.
    // With radius 5, a hit 3 from the centre moves back 4 (25 - 9 = 16).
    const Vec2 across = Vec2{direction.y, -direction.x} * radius;
    const std::optional<Vec2> onChord = GetIntersectPoint(a, b, center + across, center - across);
    if (!onChord) return std::nullopt;
    return *onChord - direction * std::sqrt(std::max(0.f, radius * radius - DistanceSquared(center, *onChord)));
}

void Utils::GetCubicBezierVertices(Vec3 origin, Vec2 control1, Vec2 control2, Vec3 destination, int segments,
                                   std::vector<Vec3>& vertices) {
    float t = 0;
    // Four segments give t = 0, 0.25, 0.5 and 0.75; the destination is then added as it is, free
    // of the rounding that builds up in t.
    for (int i = 0; i < segments; ++i, t += 1.f / segments) {
        const float s = 1 - t;
        const Vec2 point = origin.xy() * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) +
                           destination.xy() * (t * t * t);
        vertices.emplace_back(point, Lerp(origin.z, destination.z, static_cast<float>(i) / segments));
    }
    vertices.push_back(destination);
}

Rect Utils::GetWebViewFrame(Vec2 lowerLeft, Vec2 upperRight) {
    const Vec2 display = GameContext::inst.displayMetrics();
    const Vec2 canvas{Position::uiWidth, Position::uiHeight};
    const Vec2 pixelsPerUnit{display.x / canvas.x, display.y / canvas.y};
    // Moves the origin from the canvas centre to its lower left corner; topLeft then flips y. On a
    // canvas 500 high, a top edge at y = 50 becomes 300, which is 200 below the top.
    const Vec2 low = lowerLeft + canvas / 2;
    const Vec2 high = upperRight + canvas / 2;
    const Vec2 topLeft = Vec2{low.x, canvas.y - high.y} * pixelsPerUnit;
    const Vec2 size = (high - low) * pixelsPerUnit;
    for (const auto& [a, b] : {std::pair(display, canvas), std::pair(low, high), std::pair(topLeft, size)})
        Log::Warning("{0}, {1}, {2}, {3}", a.x, a.y, b.x, b.y);
    return {topLeft.x, topLeft.y, size.x, size.y};
}

}  // namespace Fish
