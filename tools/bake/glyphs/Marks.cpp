#include "bake/glyphs/Marks.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

using engine::Vec2;

// In pixels. The radii are the room that a mark takes, with its white edge.
constexpr float numberRadius = 24, arrowRadius = 9, dashRadius = 5;
constexpr float headLength = 17, headHalfWidth = 11;
/// Two lines that come nearer than this lie on each other.
constexpr float sameLine = 14;
/// How far from the centre line the two sides of a turning arrow run.
constexpr float lane = 11;

// In points of a stroke.
constexpr int shaftPoints = 8, arrowPoints = 12, betweenArrows = 56;
constexpr int dashPoints = 3, dashPeriod = 5;

/// The cosine of the change of direction.
constexpr float corner = 0.7F;

Vec2 sideOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

Stroke stretch(const Stroke& stroke, int from, int count) {
    return {stroke.begin() + from, stroke.begin() + from + count};
}

int sizeOf(const Stroke& stroke) {
    return static_cast<int>(stroke.size());
}

Arrow arrowAlong(Stroke shaft, Vec2 direction) {
    const Vec2 base = shaft.back(), wing = sideOf(direction) * headHalfWidth;
    return {std::move(shaft), {base + wing, base + direction * headLength, base - wing}};
}

/// The arrow that shows a stroke going back along itself from point `tip`. It comes back on the side where the
/// stroke later leaves.
Arrow turningArrow(const Stroke& stroke, int tip) {
    const Vec2 ahead = glm::normalize(stroke[tip] - stroke[tip - 2]);
    float leaves = 0;
    for (int i = 1; i <= tip && tip + i < sizeOf(stroke) && std::abs(leaves) < sameLine; ++i)
        leaves = glm::dot(stroke[tip + i] - stroke[tip - i], sideOf(ahead));
    const Vec2 back = sideOf(ahead) * (leaves < 0 ? -lane : lane);

    constexpr int turnSegments = 8;
    Stroke shaft{stroke[tip] - back - ahead * (2 * lane)};
    for (int i = 0; i <= turnSegments; ++i) {
        const float angle = glm::radians(180.0F * static_cast<float>(i) / turnSegments);
        shaft.push_back(stroke[tip] - back * std::cos(angle) + ahead * (lane * std::sin(angle)));
    }
    shaft.push_back(stroke[tip] + back - ahead * (lane / 2));
    return arrowAlong(resampled(shaft, pointSpacing), -ahead);
}

class Layout {
public:
    explicit Layout(const Form& form) : form_(form) {
        for (const auto& stroke : form) placeNumber(stroke);
        marks_.arrows.resize(form.size());
        for (std::size_t i = 0; i < form.size(); ++i) placeTurningArrows(i);
        // Every stroke has its first arrow before any takes room for a second.
        std::vector<int> firstArrows;
        for (std::size_t i = 0; i < form.size(); ++i) firstArrows.push_back(placeFirstArrow(i));
        for (std::size_t i = 0; i < form.size(); ++i) placeLaterArrows(i, firstArrows[i]);
        for (const auto& stroke : form) placeDashes(stroke);
    }

    Marks marks() && { return std::move(marks_); }

private:
    struct Disc {
        Vec2 centre;
        float radius;
    };

    bool isFree(const Stroke& points, float radius) const {
        return std::ranges::none_of(points, [&](Vec2 point) {
            return std::ranges::any_of(
                taken_, [&](const Disc& disc) { return glm::distance(disc.centre, point) < disc.radius + radius; });
        });
    }

    void take(const Stroke& points, float radius) {
        for (const auto point : points) taken_.push_back({point, radius});
    }

    /// Whether another stroke, or another part of this one, runs through the point.
    bool isShared(const Stroke& stroke, int index) const {
        for (const auto& other : form_)
            for (int i = 0; i < sizeOf(other); ++i)
                if ((&other != &stroke || std::abs(i - index) > shaftPoints) &&
                    glm::distance(other[i], stroke[index]) < sameLine)
                    return true;
        return false;
    }

    void placeNumber(const Stroke& stroke) {
        int start = 0;
        while (!isFree({stroke[start]}, numberRadius))
            if (++start == sizeOf(stroke)) throw std::runtime_error("a stroke has no room for its number");
        take({stroke[start]}, numberRadius);
        marks_.starts.push_back(start);
    }

    void add(std::size_t index, Arrow arrow) {
        take(arrow.shaft, arrowRadius);
        take(arrow.head, arrowRadius / 2);
        marks_.arrows[index].push_back(std::move(arrow));
    }

    void placeTurningArrows(std::size_t index) {
        for (const int tip : turningPoints(form_[index]))
            if (auto arrow = turningArrow(form_[index], tip); isFree(arrow.shaft, 0)) add(index, std::move(arrow));
    }

    /// Adds an arrow from point `from` of a stroke, if that stretch is free, smooth and its own. The arrow that leads
    /// off from the number may share its line.
    bool placeArrow(std::size_t index, int from) {
        const auto& stroke = form_[index];
        if (from + arrowPoints > sizeOf(stroke) || !isFree(stretch(stroke, from, arrowPoints), arrowRadius))
            return false;
        const bool leadsOff = from < marks_.starts[index] + arrowPoints;
        for (int i = from; i < from + arrowPoints; ++i)
            if (straightness(stroke, i) < corner || (!leadsOff && isShared(stroke, i))) return false;
        const int base = from + shaftPoints - 1;
        add(index, arrowAlong(stretch(stroke, from, shaftPoints), glm::normalize(stroke[base + 2] - stroke[base - 1])));
        return true;
    }

    int placeFirstArrow(std::size_t index) {
        if (form_[index].size() == 1) return 0;
        for (int from = marks_.starts[index]; from < sizeOf(form_[index]); ++from)
            if (placeArrow(index, from)) return from;
        throw std::runtime_error("a stroke has no room for its arrow");
    }

    /// One after each corner, and one now and then on a long run.
    void placeLaterArrows(std::size_t index, int first) {
        const auto& stroke = form_[index];
        int due = first + betweenArrows;
        for (int i = first + arrowPoints; i < sizeOf(stroke); ++i) {
            if (straightness(stroke, i) < corner) due = i + shaftPoints;
            // An arrow that sets out from beside the number would be taken for the way to start.
            const bool besideNumber = glm::distance(stroke[i], stroke[marks_.starts[index]]) < 3 * numberRadius;
            if (i >= due && !besideNumber && placeArrow(index, i)) due = i + betweenArrows;
        }
    }

    void placeDashes(const Stroke& stroke) {
        for (int from = 0; from + dashPoints <= sizeOf(stroke);) {
            auto dash = stretch(stroke, from, dashPoints);
            if (!isFree(dash, dashRadius)) {
                ++from;
                continue;
            }
            take(dash, dashRadius);
            marks_.dashes.push_back(std::move(dash));
            from += dashPeriod;
        }
    }

    const Form& form_;
    Marks marks_;
    std::vector<Disc> taken_;
};

} // namespace

Marks layOutMarks(const Form& form) {
    return Layout(form).marks();
}

} // namespace bake
