/*
 * Turns the baked strokes of an outline image into paths on the screen, spoils copies of them and
 * draws them with a hand. The paths come from writingOf: the shown outline gives it the image and
 * the box, strokes.json the points. stoppedShort and mistakesOf work on copies, so the caller's
 * writing stays as it was.
 */
#include "support/Writing.h"

#include "engine/Files.h"
#include "engine/Image.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace support {
namespace {

using engine::Vec2;

std::string asset(const std::string& name) {
    return engine::readFile(BINARY_DIR "/assets/" + name).value();
}

const nlohmann::json& strokesOfOutlines() {
    static const auto strokes = nlohmann::json::parse(asset("strokes.json"));
    return strokes;
}

} // namespace

Vec2 sizeOfOutline(const std::string& outlineImage) {
    const auto image = engine::Image::decode(asset(outlineImage)).value();
    return {image.width(), image.height()};
}

Writing writingOf(const std::string& outlineImage, const engine::Rect& box) {
    const auto& strokes = strokesOfOutlines();
    const Vec2 scale = box.size() / sizeOfOutline(outlineImage);
    Writing writing;
    for (const auto& stroke : strokes.at(outlineImage)) {
        auto& path = writing.emplace_back();
        // Pixels count down from the top, design points up. In a box at x 10 with its top at 300
        // and a scale of 0.5, pixel (40, 20) lands at (30, 290).
        for (const auto& pixel : stroke)
            path.emplace_back(box.x + pixel[0].get<float>() * scale.x, box.top() - pixel[1].get<float>() * scale.y);
    }
    return writing;
}

std::optional<Writing> otherStyleOf(const std::string& outlineImage, const engine::Rect& box) {
    // The second style's image of a letter is the first's with an "n" before it; both share their layout.
    const auto other = outlineImage.starts_with('n') ? outlineImage.substr(1) : "n" + outlineImage;
    if (!strokesOfOutlines().contains(other)) return std::nullopt;
    return writingOf(other, box);
}

Writing stoppedShort(Writing writing, float by) {
    for (auto& stroke : writing) {
        float left = by;
        while (stroke.size() > 1) {
            // With points at 0, 10 and 14 on a line and 6 to take off, the last 4 go with their
            // point and 2 come off the segment before, ending at 8. A stroke shorter than that
            // keeps its first point.
            const float last = glm::distance(stroke[stroke.size() - 2], stroke.back());
            if (last > left) {
                stroke.back() = glm::mix(stroke.back(), stroke[stroke.size() - 2], left / last);
                break;
            }
            left -= last;
            stroke.pop_back();
        }
    }
    return writing;
}

drive::NodeView shownOutline(const Player& player) {
    constexpr int outlineLayerTag = 500;
    return player.childrenOf(outlineLayerTag).at(0);
}

Writing shownWriting(const Player& player) {
    const auto outline = shownOutline(player);
    return writingOf(outline.image, outline.box);
}

// The hand is a copy: its random state runs on from stroke to stroke, but the caller's does not
// change.
void write(Player& player, const Writing& writing, Hand hand) {
    for (const auto& stroke : writing) hand.draw(player, stroke);
}

std::vector<Mistake> mistakesOf(const Writing& writing, const std::optional<Writing>& otherStyle) {
    std::vector<Mistake> mistakes;
    const auto add = [&](std::string name, auto spoil) {
        auto spoilt = writing;
        spoil(spoilt);
        // A dot has neither a direction nor a halfway.
        if (spoilt != writing && !spoilt.empty()) mistakes.push_back({std::move(name), std::move(spoilt)});
    };

    const auto reverseEach = [](Writing& strokes) { std::ranges::for_each(strokes, std::ranges::reverse); };
    const int count = static_cast<int>(writing.size());
    // With one stroke, both would only repeat the reversal of stroke 1 below.
    if (count > 1) {
        add("every stroke backwards", reverseEach);
        add("from the end to the start", [&](Writing& strokes) {
            reverseEach(strokes);
            std::ranges::reverse(strokes);
        });
    }
    for (int i = 0; i < count; ++i) {
        add(fmt::format("stroke {} backwards", i + 1), [&](Writing& strokes) { std::ranges::reverse(strokes[i]); });
        // Leaving out the only stroke gives an empty writing, which add drops.
        add(fmt::format("stroke {} left out", i + 1), [&](Writing& strokes) { strokes.erase(strokes.begin() + i); });
        for (int j = i + 1; j < count; ++j)
            add(fmt::format("strokes {} and {} swapped", i + 1, j + 1),
                [&](Writing& strokes) { std::swap(strokes[i], strokes[j]); });
    }
    // Nine points keep five, up to the middle one; one or two points stay as they are, so add
    // drops the copy.
    add("given up halfway", [](Writing& strokes) { strokes.back().resize(strokes.back().size() / 2 + 1); });
    if (otherStyle) add("in the other letter style", [&](Writing& strokes) { strokes = *otherStyle; });
    return mistakes;
}

} // namespace support
