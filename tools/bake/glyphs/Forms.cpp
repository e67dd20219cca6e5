/*
 * Parses lines of text into named forms, sets them side by side, and offers the geometry that
 * works on their points. The constructor takes the name off each line and hands the rest of the
 * same stream to readForm, which flattens arcs and curves, so that later code meets only polylines
 * and dots. Run resampled before straightness or turningPoints: they count in points, which stand
 * for equal distances only then.
 */
#include "bake/glyphs/Forms.h"

#include "bake/core/Expression.h"

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using engine::Vec2;

constexpr int curveSegments = 24;
constexpr float degreesPerSegment = 3;
/// How many points to each side tell the direction of a stroke.
constexpr int cornerSpan = 3;
// The cosine of the turn: -0.95 is a turn of about 162 degrees, so a right-angled corner, at 0,
// does not count.
constexpr float hairpin = -0.95F;

float readNumber(std::istream& words) {
    std::string word;
    if (!(words >> word)) throw std::runtime_error("a number is missing");
    return static_cast<float>(toNumber(word));
}

Vec2 readPoint(std::istream& words) {
    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // have no such order.
    return Vec2{readNumber(words), readNumber(words)};
}

void appendArc(Stroke& stroke, std::istream& words) {
    const Vec2 centre = readPoint(words);
    const Vec2 radii = readPoint(words);
    const float from = readNumber(words);
    const float to = readNumber(words);
    // The 1 keeps the divisor above zero when both angles are equal. A quarter circle gives 1 + 90
    // / 3 = 31 segments and, with both ends, 32 points.
    const int segments = 1 + static_cast<int>(std::abs(to - from) / degreesPerSegment);
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::radians(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(segments)));
        // With y downwards, the minus makes angles grow anticlockwise: 0 is right of the centre
        // and 90 above it.
        stroke.push_back(centre + radii * Vec2(std::cos(angle), -std::sin(angle)));
    }
}

void appendCurve(Stroke& stroke, std::istream& words) {
    if (stroke.empty()) throw std::runtime_error("a curve needs a point to start from");
    // A copy, because push_back below may move the points that a reference would refer to.
    const Vec2 a = stroke.back();
    const Vec2 b = readPoint(words);
    const Vec2 c = readPoint(words);
    const Vec2 d = readPoint(words);
    for (int i = 1; i <= curveSegments; ++i) {
        const float t = static_cast<float>(i) / curveSegments, s = 1 - t;
        stroke.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
}

Form readForm(std::istream& words) {
    Form form(1);
    for (std::string word; words >> word;) {
        if (word == "|")
            form.emplace_back();
        else if (word == "arc")
            appendArc(form.back(), words);
        else if (word == "curve")
            appendCurve(form.back(), words);
        else
            form.back().emplace_back(toNumber(word), readNumber(words));
    }
    for (const auto& stroke : form)
        if (stroke.empty()) throw std::runtime_error("a stroke is empty");
    return form;
}

std::vector<std::string> charactersOf(std::string_view utf8) {
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        // In UTF-8 the later bytes of a character have the form 10xxxxxx. For é, c3 & c0 is c0 and
        // starts a character; a9 & c0 is 80 and joins it.
        const bool continues = (byte & 0xc0) == 0x80 && !characters.empty();
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

} // namespace

Forms::Forms(std::string_view source) {
    std::istringstream lines{std::string(source)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name.starts_with('#')) continue;
        try {
            if (!forms_.emplace(name, readForm(words)).second) throw std::runtime_error(name + " is given twice");
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

const Form& Forms::find(const std::string& character, int style) const {
    // The form for a style wins over the shared one: for "a" in style 2, "a/2" is tried first,
    // then "a".
    for (const auto& name : {fmt::format("{}/{}", character, style), character})
        if (const auto form = forms_.find(name); form != forms_.end()) return form->second;
    throw std::runtime_error("there is no form for '" + character + "'");
}

Form Forms::set(std::string_view text, int style, float gap) const {
    if (text.empty()) throw std::runtime_error("a glyph needs a character");
    Form line;
    float left = 0;
    for (const auto& character : charactersOf(text)) {
        const auto& form = find(character, style);
        const auto bounds = boundsOf(form);
        // Two forms 40 and 30 wide with a gap of 10 start at 0 and 50. Only x is shifted, so they
        // stay on the same writing lines.
        for (auto& stroke : placed(form, Vec2(1), {left - bounds.x, 0})) line.push_back(std::move(stroke));
        left += bounds.width + gap;
    }
    return line;
}

engine::Rect boundsOf(const Form& form) {
    Vec2 least(std::numeric_limits<float>::max()), greatest = -least;
    for (const auto& stroke : form) {
        for (const auto point : stroke) {
            least = glm::min(least, point);
            greatest = glm::max(greatest, point);
        }
    }
    return {least.x, least.y, greatest.x - least.x, greatest.y - least.y};
}

Form placed(Form form, Vec2 scale, Vec2 offset) {
    for (auto& stroke : form)
        for (auto& point : stroke) point = point * scale + offset;
    return form;
}

Stroke resampled(const Stroke& stroke, float spacing) {
    std::vector<float> travelled{0};
    for (std::size_t i = 1; i < stroke.size(); ++i)
        travelled.push_back(travelled.back() + glm::distance(stroke[i - 1], stroke[i]));
    // Rounding up keeps the steps within the spacing: a length of 100 with a spacing of 30 gives 4
    // steps of 25. A dot has length 0 and so no steps; its point is added after the loop.
    const int steps = static_cast<int>(std::ceil(travelled.back() / spacing));

    Stroke points;
    std::size_t next = 1;
    for (int i = 0; i < steps; ++i) {
        // Stays below the full length, so next cannot run off the end. The loop below also passes
        // equal distances, which skips repeated points that would make the divisor 0.
        const float along = travelled.back() * static_cast<float>(i) / static_cast<float>(steps);
        while (travelled[next] <= along) ++next;
        const float share = (along - travelled[next - 1]) / (travelled[next] - travelled[next - 1]);
        points.push_back(glm::mix(stroke[next - 1], stroke[next], share));
    }
    points.push_back(stroke.back());
    return points;
}

float straightness(const Stroke& stroke, int i) {
    if (i < cornerSpan || i + cornerSpan >= std::ssize(stroke)) return 1;
    return glm::dot(glm::normalize(stroke[i] - stroke[i - cornerSpan]),
                    glm::normalize(stroke[i + cornerSpan] - stroke[i]));
}

std::vector<int> turningPoints(const Stroke& stroke) {
    std::vector<int> tips;
    for (int i = 0; i < std::ssize(stroke); ++i) {
        if (straightness(stroke, i) > hairpin) continue;
        tips.push_back(i);
        // One turn can show at several neighbouring points. With the loop's own step, the search
        // goes on four points later: after 10, at 14.
        i += cornerSpan;
    }
    return tips;
}

std::string pathOf(const Stroke& stroke) {
    std::string path;
    for (const auto point : stroke) path += fmt::format("{}{:.2f} {:.2f}", path.empty() ? 'M' : 'L', point.x, point.y);
    // A lone M draws nothing; the tiny line gives round caps something to sit on.
    return stroke.size() == 1 ? path + "h0.01" : path;
}

std::string pathOf(const Form& form) {
    std::string path;
    for (const auto& stroke : form) path += pathOf(stroke);
    return path;
}

} // namespace bake
