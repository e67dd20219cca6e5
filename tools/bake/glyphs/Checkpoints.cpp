// A checkpoint can wrong a child in two ways: the finger misses it, or touches it too early. Each place is given a
// cost for both, and each stroke takes its cheapest chain of places. Boxes are tall and narrow, so this favours level
// and slanting stretches, and puts no more on an upright one than it takes to tell its direction: on each leg between
// two corners, or two joints where the other letter style begins or ends a stroke, so that neither a leg written
// backwards nor the other style's order passes.
#include "bake/glyphs/Checkpoints.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ranges>
#include <span>
#include <stdexcept>
#include <tuple>

namespace bake {
namespace {

using engine::Vec2;
using Points = std::span<const Vec2>;

constexpr float never = std::numeric_limits<float>::infinity();

/// How far a small child's finger commonly strays.
constexpr float commonStray = 12;
/// A box is met within this much of the stroke, and stands clear of everything before that.
constexpr float approach = 130;

/// How much of a stroke the canvas never sees: its end, but for the point where the finger lifts, and the tips that
/// smoothing cuts off. A finger may also lift short of the end (Tolerances::shortStop).
struct Unseen {
    float end, tip;
};
constexpr Unseen slowHand{8, 0}, quickHand{48, 15}, hurriedHand{72, 22};
/// From a slow hand and from a hurried one, of 1,800 points a second. Allowing for a quicker one still would cramp the
/// boxes of short strokes, at the cost of a slow hand that wobbles.
constexpr std::array<Unseen, 2> unseenParts{{slowHand, hurriedHand}};

/// A hand that lifts at the end of a stroke, or as far short of it as it may.
struct Lift {
    Unseen unseen;
    bool stopsShort;
};
/// The hands that must meet the last box of a stroke however they stray: a slow one and a quick one, of 1,200 points a
/// second, wherever they may lift.
constexpr std::array<Lift, 4> surelyMet{{{slowHand, false}, {slowHand, true}, {quickHand, false}, {quickHand, true}}};
/// Where the stroke leaves room for it, a hurried hand that goes on to the end as well.
constexpr std::array<Lift, 1> metIfThereIsRoom{{{hurriedHand, false}}};

/// Only the strays towards a box can touch it early, so that risk counts for less than that of missing it.
constexpr float earlyTouchWeight = 0.3F;
/// The cost of each point by which a place is too cramped; it outweighs everything else.
constexpr float crampedWeight = 4;
/// The cost of leaving 100 points of a stroke unchecked at its start, on its way, at its end and at a turning point; it
/// grows as the square.
constexpr float uncheckedStart = 0.08F, uncheckedWay = 0.003F, uncheckedEnd = 0.03F, uncheckedTip = 0.08F;

/// The cost of each leg of a stroke that has fewer than two boxes to tell its direction.
constexpr float undirectedLeg = 0.6F;
/// The cosine of the least change of direction that makes a corner, where one leg of a stroke ends and the next begins.
constexpr float legCorner = 0.5F;
/// How near a stroke passes a joint, in the units of its form, to be parted there.
constexpr float jointReach = 6;

/// Where a box is tried, from a point of the stroke.
constexpr std::array shiftsX{0.0F, -2.0F, 2.0F, -7.0F, 7.0F, -14.0F, 14.0F};
constexpr std::array shiftsY{0.0F, -11.0F, 11.0F, -23.0F, 23.0F, -28.0F, 28.0F, -34.0F, 34.0F, -40.0F, 40.0F};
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

/// For each point of a stroke, the number of the leg that it lies on, from 0; a point near a corner lies on none. A
/// joint, where the other letter style begins or ends a stroke, parts two legs as a corner does.
std::vector<int> legsOf(const Stroke& stroke, Points joints) {
    std::vector<int> legs;
    int leg = 0;
    for (int i = 0; i < std::ssize(stroke); ++i) {
        const bool atJoint = i > 0 && i + 1 < std::ssize(stroke) && std::ranges::any_of(joints, [&](Vec2 joint) {
                                 return glm::distance(joint, stroke[i]) < jointReach;
                             });
        const bool turns = atJoint || straightness(stroke, i) < legCorner;
        if (turns && (legs.empty() || legs.back() >= 0)) ++leg;
        legs.push_back(turns ? -1 : leg);
    }
    return legs;
}

/// The cheapest chain of checkpoints along one stroke.
class Chain {
public:
    /// `earlier` holds the points of all the strokes before this one.
    Chain(const Stroke& stroke, int start, Points earlier, Vec2 boxSize, const Tolerances& allowed, Points joints,
          bool endsForm)
        : stroke_(stroke), earlier_(earlier), half_(boxSize / 2.0F), allowed_(allowed), endsForm_(endsForm),
          start_(start), last_(static_cast<int>(stroke.size()) - 1),
          spacing_(last_ > 0 ? glm::distance(stroke[0], stroke[1]) : approach),
          stop_(std::max(start_, last_ - pointsIn(allowed.shortStop))), tips_(tipsOf(stroke)),
          legs_(legsOf(stroke, joints)), links_(stroke.size()) {
        for (int i = 0; i < std::ssize(legs_); ++i)
            if (legs_[i] < 0) corners_.push_back(i);
        // A dot's box stands on it, so that a tap anywhere on the dot counts.
        if (last_ == 0) consider({stroke_[0], half_}, 0);
        for (int passed = start; last_ > 0 && passed <= stop_; ++passed)
            for (const float x : shiftsX)
                for (const float y : shiftsY) consider({stroke_[passed] + Vec2(x, y), half_}, passed);
    }

    std::vector<Vec2> centres() const {
        const Link& ending = ending_.cost < never ? ending_ : unhurriedEnding_;
        if (ending.cost == never) throw std::runtime_error("a stroke has no room for its checkpoints");
        std::vector<Vec2> centres;
        for (const Link* link = &ending; link; link = link->previous) centres.insert(centres.begin(), link->centre);
        return centres;
    }

private:
    /// A checkpoint, with the cost of the chain up to it.
    struct Link {
        float cost = never;
        Vec2 centre{};
        const Link* previous = nullptr;
        /// The leg where it is met, and how many boxes of the chain that leg has so far, at most two.
        int leg = 0, onLeg = 0;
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

    /// For a finger that lifts at the end of the stroke, and for one that lifts where it may stop short.
    float riskOfMissing(const Box& box, int from, int passed) const {
        float risk = 0;
        for (const auto unseen : unseenParts) {
            for (const int lift : {last_, stop_}) {
                Stroke seen;
                for (int i = from; i <= std::min(passed, lift - pointsIn(unseen.end)); ++i) {
                    const auto cutsOff = [&](const Tip& tip) { return lengthOf(std::abs(i - tip.index)) < unseen.tip; };
                    if (std::ranges::none_of(tips_, cutsOff)) seen.push_back(stroke_[i]);
                }
                if (passed >= lift - 1) seen.push_back(stroke_[lift]);
                for (const auto direction : strayDirections) risk += riskOf(box.roomFor(seen, direction));
            }
        }
        return risk / (2 * unseenParts.size() * strayDirections.size());
    }

    /// Whether each of these hands meets the box, however far it strays within what a child may.
    bool isMetBy(const Box& box, int from, std::span<const Lift> lifts) const {
        for (const auto [unseen, stopsShort] : lifts) {
            const int lift = stopsShort ? stop_ : last_;
            Stroke seen{stroke_[lift]};
            for (int i = from; i <= lift - pointsIn(unseen.end); ++i) seen.push_back(stroke_[i]);
            for (const auto direction : strayDirections)
                if (box.roomFor(seen, direction) <= allowed_.stray) return false;
        }
        return true;
    }

    /// The cost of going on from `previous` to a box met at `passed`, for the legs that it leaves behind, and the leg
    /// and its count for the new box.
    std::tuple<float, int, int> legsAfter(const Link& previous, int passed, bool counts) const {
        const int leg = legs_[passed];
        if (leg < 0 || leg == previous.leg) return {0, previous.leg, std::min(2, previous.onLeg + (counts ? 1 : 0))};
        const int skipped = leg - previous.leg - 1;
        return {undirectedLeg * static_cast<float>(2 - previous.onLeg + 2 * skipped), leg, counts ? 1 : 0};
    }

    /// The cost of the legs that a stroke's last box leaves without a direction.
    float legsBeyond(int leg, int onLeg) const {
        return undirectedLeg * static_cast<float>(2 - onLeg + 2 * (std::ranges::max(legs_) - leg));
    }

    /// Tries a box that the finger is to have met by the time that it reaches point `passed`.
    void consider(const Box& box, int passed) {
        const int from = std::max(start_, passed - pointsIn(approach));
        float clearance = box.distanceTo(earlier_);
        if (from > start_) clearance = std::min(clearance, box.distanceTo(stretch(0, from)));
        if (clearance <= allowed_.clearance) return;

        int met = from;
        while (met < passed && box.distanceTo(stroke_[met]) > 0) ++met;
        const float missing = riskOfMissing(box, from, passed);
        const auto costWith = [&](float room) { return missing + earlyTouchWeight * riskOf(room); };
        // A box that a straying finger can touch before the last corner tells the direction of neither leg.
        const auto corner = std::ranges::find_if(corners_ | std::views::reverse, [&](int i) { return i < passed; });
        const bool counts =
            legs_[passed] >= 0 && (corner == corners_.rend() || box.distanceTo(stretch(0, *corner)) > allowed_.stray);
        const auto keep = [&](Link& best, float cost, const Link* previous, int leg, int onLeg) {
            if (cost < best.cost) best = {cost, box.centre, previous, leg, onLeg};
        };

        const int firstLeg = std::max(0, legs_[passed]);
        const float asFirst = costWith(clearance) + unchecked(uncheckedStart, lengthOf(met - start_)) +
                              undirectedLeg * static_cast<float>(2 * firstLeg);
        if (last_ == 0)
            for (Link* ending : {&ending_, &unhurriedEnding_}) keep(*ending, asFirst, nullptr, 0, 2);
        else
            keep(links_[passed][counts ? 1 : 0], asFirst, nullptr, firstLeg, counts ? 1 : 0);

        // Half a stroke should not pass for the whole, and must not where that would complete the form.
        const float fromHalfway = std::max(0.0F, box.distanceTo(stretch(0, last_ / 2 + 1)));
        const bool mayEnd = !endsForm_ || fromHalfway > allowed_.stray;
        const bool surely = mayEnd && isMetBy(box, from, surelyMet);
        const bool byAll = surely && isMetBy(box, from, metIfThereIsRoom);
        const float asLast = unchecked(uncheckedEnd, lengthOf(stop_ - met)) +
                             earlyTouchWeight * (endsForm_ ? riskOf(fromHalfway) : chanceOfStraying(fromHalfway));

        // Any stroke but a dot needs two boxes to tell its direction.
        for (int before = 0; before < met; ++before) {
            clearance = std::min(clearance, box.distanceTo(stroke_[before]));
            if (clearance <= allowed_.clearance) break;
            for (const Link& previous : links_[before]) {
                if (previous.cost == never) continue;
                const auto [legCost, leg, onLeg] = legsAfter(previous, passed, counts);
                const float chain = previous.cost + unchecked(uncheckedWay, lengthOf(passed - before)) +
                                    skippedTips(before, passed) + legCost + costWith(clearance);
                keep(links_[passed][onLeg], chain, &previous, leg, onLeg);
                for (auto [ending, allowed] : {std::pair{&ending_, byAll}, {&unhurriedEnding_, surely}})
                    if (allowed) keep(*ending, chain + asLast + legsBeyond(leg, onLeg), &previous, leg, onLeg);
            }
        }
    }

    const Stroke& stroke_;
    Points earlier_;
    Vec2 half_;
    Tolerances allowed_;
    bool endsForm_;
    int start_, last_;
    float spacing_;
    /// Where a finger that stops as short as it may lifts.
    int stop_;
    std::vector<Tip> tips_;
    std::vector<int> legs_, corners_;
    /// For each point of the stroke, the cheapest chain whose last box has been met by then, by the number of boxes
    /// on that box's leg.
    std::vector<std::array<Link, 3>> links_;
    /// The cheapest chain whose last box every hand meets, and the one whose last box all but the hurried hand meet.
    Link ending_, unhurriedEnding_;
};

} // namespace

std::vector<Vec2> placeCheckpoints(const Form& form, const std::vector<int>& starts, Vec2 boxSize,
                                   const Tolerances& allowed, const Form& otherStyle) {
    Stroke joints;
    for (const auto& stroke : otherStyle) joints.insert(joints.end(), {stroke.front(), stroke.back()});
    std::vector<Vec2> centres;
    Stroke earlier;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const Chain chain(form[i], starts[i], earlier, boxSize, allowed, joints, i + 1 == form.size());
        try {
            for (const auto centre : chain.centres()) centres.push_back(centre);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("stroke {}: {}", i + 1, error.what()));
        }
        earlier.insert(earlier.end(), form[i].begin(), form[i].end());
    }
    return centres;
}

void checkCheckpoints(const Form& form, const std::vector<Vec2>& centres, Vec2 boxSize, float dotRadius,
                      const Tolerances& allowed) {
    const auto fault = [](int stroke, const std::string& what) {
        throw std::runtime_error(fmt::format("stroke {}: {}", stroke + 1, what));
    };
    // Each box is met in turn along the path; what lies before the point where the one before it was met is earlier.
    Stroke earlier;
    std::size_t next = 0;
    for (int s = 0; s < std::ssize(form); ++s) {
        const Stroke& stroke = form[s];
        std::size_t firstOfStroke = next, behind = 0;
        for (std::size_t i = 0; i < stroke.size() && next < centres.size(); ++i) {
            const Box box{centres[next], boxSize / 2.0F};
            if (box.distanceTo(stroke[i]) > 0) continue;
            if (box.distanceTo(earlier) <= allowed.clearance ||
                box.distanceTo(Points(stroke).first(behind)) <= allowed.clearance)
                fault(s, fmt::format("checkpoint {} comes within {} of an earlier part of the path", next + 1,
                                     allowed.clearance));
            behind = i;
            ++next;
        }
        if (next == firstOfStroke) fault(s, "no checkpoint lies on it");
        const Box last{centres[next - 1], boxSize / 2.0F};
        if (stroke.size() == 1) {
            if (last.distanceTo(stroke[0]) > -dotRadius) fault(s, "a tap on its dot can miss its checkpoint");
            continue;
        }
        float travelled = 0;
        std::size_t stop = stroke.size() - 1;
        while (stop > 0 && travelled < allowed.shortStop) {
            travelled += glm::distance(stroke[stop], stroke[stop - 1]);
            --stop;
        }
        if (last.distanceTo(Points(stroke).first(stop + 1)) > 0)
            fault(s,
                  fmt::format("a hand that stops {} short of its end misses its last checkpoint", allowed.shortStop));
        earlier.insert(earlier.end(), stroke.begin(), stroke.end());
    }
    if (next != centres.size()) throw std::runtime_error("a checkpoint lies off the path, or out of its order");
}

} // namespace bake