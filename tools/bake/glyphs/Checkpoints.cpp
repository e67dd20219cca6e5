// A checkpoint can wrong a child in two ways: the finger misses it, or touches it too early. Each place is given a
// cost for both, and each stroke takes its cheapest chain of places. Boxes are tall and narrow, so this favours level
// and slanting stretches, and puts no more on an upright one than it takes to tell its direction.
#include "bake/glyphs/Checkpoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

namespace bake {
namespace {

using engine::Vec2;
using Points = std::span<const Vec2>;

constexpr float never = std::numeric_limits<float>::infinity();

/// How far a small child's finger commonly strays.
constexpr float commonStray = 12;
/// A box is met within this much of the stroke, and stands clear of everything before that.
constexpr float approach = 130;

/// How much of a stroke the canvas never sees: its end, but for the last point, and the tips that smoothing cuts off.
struct Unseen {
    float end, tip;
};
/// From a slow hand and from a hurried one, of 1,800 points a second. Allowing for a quicker one still would cramp the
/// boxes of short strokes, at the cost of a slow hand that wobbles.
constexpr std::array<Unseen, 2> unseenParts{{{8, 0}, {72, 22}}};

/// Only the strays towards a box can touch it early, so that risk counts for less than that of missing it.
constexpr float earlyTouchWeight = 0.3F;
/// The cost of each point by which a place is too cramped; it outweighs everything else.
constexpr float crampedWeight = 4;
/// The cost of leaving 100 points of a stroke unchecked at its start, on its way, at its end and at a turning point; it
/// grows as the square.
constexpr float uncheckedStart = 0.08F, uncheckedWay = 0.003F, uncheckedEnd = 0.03F, uncheckedTip = 0.08F;

/// Where a box is tried, from a point of the stroke.
constexpr std::array shiftsX{0.0F, -7.0F, 7.0F, -14.0F, 14.0F};
constexpr std::array shiftsY{0.0F, -11.0F, 11.0F, -23.0F, 23.0F, -34.0F, 34.0F};
/// The sides and corners of a square, since a finger may stray along both axes at once.
constexpr std::array<Vec2, 8> strayDirections{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

/// How likely a finger is to stray by more than `room`.
float chanceOfStraying(float room) {
    return std::exp(-room * room / (2 * commonStray * commonStray));
}

float unchecked(float weight, float length) {
    const float hundreds = std::max(0.0F, length) / 100;
    return weight * hundreds * hundreds;
}

struct Box {
    Vec2 centre, half;

    /// Negative inside.
    float distanceTo(Vec2 point) const {
        const Vec2 outside = glm::abs(point - centre) - half;
        return std::max(outside.x, outside.y);
    }

    float distanceTo(Points points) const {
        float least = never;
        for (const auto point : points) least = std::min(least, distanceTo(point));
        return least;
    }

    /// How far `points` can slide in a direction before none of them is in the box.
    float roomFor(Points points, Vec2 direction) const {
        float room = 0;
        for (bool grew = true; grew;) {
            const float before = room;
            for (const auto point : points) {
                const Vec2 slid = point + direction * room;
                if (distanceTo(slid) >= 0) continue;
                const Vec2 toEdge = half - (slid - centre) * direction;
                room += std::min(direction.x != 0 ? toEdge.x : never, direction.y != 0 ? toEdge.y : never);
            }
            grew = room > before + 0.5F;
        }
        return room;
    }
};

/// A point where a stroke turns back along itself.
struct Tip {
    int index;
    /// For each point before the tip, how near to the tip the stroke has come by then.
    std::vector<float> nearestBy;
};

std::vector<Tip> tipsOf(const Stroke& stroke) {
    std::vector<Tip> tips;
    for (const int index : turningPoints(stroke)) {
        auto& tip = tips.emplace_back(Tip{index, {}});
        float nearest = never;
        for (int i = 0; i < index; ++i) {
            nearest = std::min(nearest, glm::distance(stroke[i], stroke[index]));
            tip.nearestBy.push_back(nearest);
        }
    }
    return tips;
}

/// The cheapest chain of checkpoints along one stroke.
class Chain {
public:
    /// `earlier` holds the points of all the strokes before this one.
    Chain(const Stroke& stroke, int start, Points earlier, Vec2 boxSize, bool endsForm)
        : stroke_(stroke), earlier_(earlier), half_(boxSize / 2.0F), endsForm_(endsForm), start_(start),
          last_(static_cast<int>(stroke.size()) - 1),
          spacing_(last_ > 0 ? glm::distance(stroke[0], stroke[1]) : approach), tips_(tipsOf(stroke)),
          links_(stroke.size()) {
        for (int passed = start + (last_ - start) % 2; passed <= last_; passed += 2)
            for (const float x : shiftsX)
                for (const float y : shiftsY) consider({stroke_[passed] + Vec2(x, y), half_}, passed);
    }

    std::vector<Vec2> centres() const {
        if (ending_.cost == never) throw std::runtime_error("a stroke has no room for its checkpoints");
        std::vector<Vec2> centres;
        for (const Link* link = &ending_; link; link = link->previous) centres.insert(centres.begin(), link->centre);
        return centres;
    }

private:
    /// A checkpoint, with the cost of the chain up to it.
    struct Link {
        float cost = never;
        Vec2 centre{};
        const Link* previous = nullptr;
    };

    int pointsIn(float length) const { return static_cast<int>(std::lround(length / spacing_)); }
    float lengthOf(int points) const { return static_cast<float>(points) * spacing_; }
    Points stretch(int from, int to) const { return Points(stroke_).subspan(from, std::max(0, to + 1 - from)); }

    /// The cost of a place where a finger may stray by `room` and no more. No box on an upright stroke gives more
    /// room than half its width, and no place should give less.
    float riskOf(float room) const {
        return chanceOfStraying(room) + crampedWeight * std::max(0.0F, half_.x - 1 - room);
    }

    /// The cost of a link that lets the finger skip a turning point, such as the top of a d or the tail of a p.
    float skippedTips(int before, int passed) const {
        float cost = 0;
        for (const auto& tip : tips_)
            if (before < tip.index && tip.index < passed)
                cost += unchecked(uncheckedTip,
                                  std::min(tip.nearestBy[before], glm::distance(stroke_[tip.index], stroke_[passed])));
        return cost;
    }

    float riskOfMissing(const Box& box, int from, int passed) const {
        float risk = 0;
        for (const auto unseen : unseenParts) {
            Stroke seen;
            for (int i = from; i <= std::min(passed, last_ - pointsIn(unseen.end)); ++i) {
                const auto cutsOff = [&](const Tip& tip) { return lengthOf(std::abs(i - tip.index)) < unseen.tip; };
                if (std::ranges::none_of(tips_, cutsOff)) seen.push_back(stroke_[i]);
            }
            if (passed == last_) seen.push_back(stroke_.back());
            for (const auto direction : strayDirections) risk += riskOf(box.roomFor(seen, direction));
        }
        return risk / (unseenParts.size() * strayDirections.size());
    }

    /// Tries a box that the finger is to have met by the time that it reaches point `passed`.
    void consider(const Box& box, int passed) {
        const int from = std::max(start_, passed - pointsIn(approach));
        float clearance = box.distanceTo(earlier_);
        if (from > start_) clearance = std::min(clearance, box.distanceTo(stretch(0, from)));
        if (clearance <= 0) return;

        int met = from;
        while (met < passed && box.distanceTo(stroke_[met]) > 0) ++met;
        const float missing = riskOfMissing(box, from, passed);
        const auto costWith = [&](float room) { return missing + earlyTouchWeight * riskOf(room); };
        const auto keep = [&](Link& best, float cost, const Link* previous) {
            if (cost < best.cost) best = {cost, box.centre, previous};
        };

        const float asFirst = costWith(clearance) + unchecked(uncheckedStart, lengthOf(met - start_));
        keep(last_ == 0 ? ending_ : links_[passed], asFirst, nullptr);

        // Half a stroke should not pass for the whole, and must not where that would complete the form.
        const float fromHalfway = std::max(0.0F, box.distanceTo(stretch(0, last_ / 2 + 1)));
        const float asLast = unchecked(uncheckedEnd, lengthOf(last_ - met)) +
                             earlyTouchWeight * (endsForm_ ? riskOf(fromHalfway) : chanceOfStraying(fromHalfway));

        // Any stroke but a dot needs two boxes to tell its direction.
        for (int before = 0; before < met; ++before) {
            clearance = std::min(clearance, box.distanceTo(stroke_[before]));
            const Link& previous = links_[before];
            if (previous.cost == never) continue;
            const float chain =
                previous.cost + unchecked(uncheckedWay, lengthOf(passed - before)) + skippedTips(before, passed);
            keep(links_[passed], chain + costWith(clearance), &previous);
            keep(ending_, chain + costWith(clearance) + asLast, &previous);
        }
    }

    const Stroke& stroke_;
    Points earlier_;
    Vec2 half_;
    bool endsForm_;
    int start_, last_;
    float spacing_;
    std::vector<Tip> tips_;
    /// For each point of the stroke, the cheapest chain whose last box has been met by then.
    std::vector<Link> links_;
    Link ending_;
};

} // namespace

std::vector<Vec2> placeCheckpoints(const Form& form, const std::vector<int>& starts, Vec2 boxSize) {
    std::vector<Vec2> centres, earlier;
    for (std::size_t i = 0; i < form.size(); ++i) {
        for (const auto centre : Chain(form[i], starts[i], earlier, boxSize, i + 1 == form.size()).centres())
            centres.push_back(centre);
        earlier.insert(earlier.end(), form[i].begin(), form[i].end());
    }
    return centres;
}

} // namespace bake
