/*
 * Lays dots, arrows and dashes along a centre line. The line is split at its corners, and each
 * section is resampled to points one pixel apart, so that an index into it serves as a distance. A
 * section starts on the dot that ended the one before, so only its later dots are added.
 */
#include "bake/tracing/TraceLine.h"

#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

using engine::Vec2;

constexpr float usualGap = 140, runOut = 46, arrowSize = 10;
constexpr int dashSpacing = 18, dashLength = 7;
/// The cosine of the least turn that makes a corner.
constexpr float cornerTurn = 0.8F;
/// Points nearer than this are one, as where an arc starts at the end of what came before.
constexpr float samePoint = 1;

/// The parts of a line from corner to corner.
Form sectionsOf(const Stroke& centre) {
    Form sections{{centre.front()}};
    Vec2 heading(0);
    for (const auto point : centre) {
        const Vec2 last = sections.back().back();
        if (glm::distance(last, point) < samePoint) continue;
        const Vec2 next = glm::normalize(point - last);
        // A section of one point has no heading yet, and the zero vector would pass for a corner.
        // A cosine of 0.8 is a turn of about 37 degrees. The corner point ends one section and
        // starts the next.
        if (sections.back().size() > 1 && glm::dot(heading, next) < cornerTurn) sections.push_back({last});
        sections.back().push_back(point);
        heading = next;
    }
    return sections;
}

Stroke arrowhead(Vec2 middle, Vec2 heading) {
    const Vec2 ahead = heading * (arrowSize / 2), aside = Vec2(-heading.y, heading.x) * arrowSize;
    return {middle - ahead + aside, middle + ahead, middle - ahead - aside};
}

} // namespace

TraceLine::TraceLine(const Stroke& centre) : path(centre), dots{centre.front()} {
    Vec2 heading(0);
    for (const auto& section : sectionsOf(centre)) {
        const auto pixels = resampled(section, 1);
        const int length = static_cast<int>(pixels.size()) - 1;
        if (length < 2 * arrowSize) throw std::runtime_error("there is no room between two of its dots");
        const auto headingAt = [&](int i) { return glm::normalize(pixels[i] - pixels[i - 1]); };
        const int gaps = std::max(1, static_cast<int>(std::round(static_cast<float>(length) / usualGap)));
        for (int gap = 1; gap <= gaps; ++gap) {
            // A section 300 long has round(300 / 140) = 2 gaps: arrows at 75 and 225, dots at 150
            // and 300. Dashes start 18, 36 and 54 from each arrow, as one at 72 would end at 79,
            // past the dot at 75.
            const int halfway = length * (2 * gap - 1) / (2 * gaps);
            arrows.push_back(arrowhead(pixels[halfway], headingAt(halfway)));
            for (int away = dashSpacing; away + dashLength < length / (2 * gaps); away += dashSpacing) {
                dashes.push_back({pixels[halfway - away], pixels[halfway - away - dashLength]});
                dashes.push_back({pixels[halfway + away], pixels[halfway + away + dashLength]});
            }
            dots.push_back(pixels[length * gap / gaps]);
        }
        heading = headingAt(length);
    }
    path.push_back(dots.back() + heading * runOut);
}

} // namespace bake
