// The letters and digits as the centre lines of their strokes, read from content/glyphs/forms.txt.
#pragma once

#include "engine/Geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Points in the direction of writing, with y downwards. A stroke of one point is a dot.
using Stroke = std::vector<engine::Vec2>;
/// Strokes in the order of writing.
using Form = std::vector<Stroke>;

class Forms {
public:
    /// The heights of the writing lines, in the units of the source.
    static constexpr float topLine = 0, middleLine = 40, baseline = 100;
    static constexpr int defaultStyle = 2;

    explicit Forms(std::string_view source);

    /// The characters of `text` side by side, with `gap` between the centre lines of neighbours.
    Form set(std::string_view text, int style, float gap) const;
    /// Throws if the source has no form of that name.
    const Form& named(const std::string& name) const { return find(name, defaultStyle); }

private:
    const Form& find(const std::string& character, int style) const;

    std::map<std::string, Form> forms_;
};

/// The rectangle round a form's centre lines.
engine::Rect boundsOf(const Form& form);
/// The form scaled about the origin, then moved.
Form placed(Form form, engine::Vec2 scale, engine::Vec2 offset);
/// The same line as evenly spaced points, about `spacing` apart.
Stroke resampled(const Stroke& stroke, float spacing);
/// Of an evenly spaced stroke: 1 where it runs straight on through point `i`, and -1 where it turns back on itself.
float straightness(const Stroke& stroke, int i);
/// The indices of the points where an evenly spaced stroke turns back along itself, as at the foot of an h.
std::vector<int> turningPoints(const Stroke& stroke);
/// SVG path data, which shows a dot too if its line has round caps.
std::string pathOf(const Stroke& stroke);
std::string pathOf(const Form& form);

} // namespace bake
