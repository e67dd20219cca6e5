/*
 * Draws a text as SVG strokes: glyph sets the forms side by side in their own units, works out the
 * pen's width and the scale, and moves the result so that its middle lies at the element's x and
 * y. Points and pen are scaled separately, so both must use the same factor.
 */
#include "bake/glyphs/GlyphElement.h"

#include "bake/core/Source.h"
#include "bake/glyphs/Forms.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

using engine::Vec2;

constexpr float capitalHeight = Forms::baseline - Forms::topLine;
/// A dot as narrow as its stem looks too small.
constexpr float dotGrowth = 1.18F;

std::string lines(const Form& form, const std::string& colour, float width, float border) {
    std::string svg =
        fmt::format(R"(<g fill="none" stroke="{}" stroke-linecap="round" stroke-linejoin="round">)", colour);
    for (const auto& stroke : form)
        svg += fmt::format(R"(<path d="{}" stroke-width="{}"/>)", pathOf(stroke),
                           (stroke.size() == 1 ? width * dotGrowth : width) + 2 * border);
    return svg + "</g>";
}

std::string glyph(const Forms& forms, const Variables& attributes) {
    const auto number = [&](std::string_view name, float fallback) {
        return static_cast<float>(toNumber(attributeOr(attributes, name, toText(fallback))));
    };
    const float weight = number("weight", 0.17F);
    // Makes the pen the given share of a capital's height with its ink: for 0.17, 100 * 0.17 /
    // 0.83 is about 20.5, and 20.5 / 120.5 is 0.17. The weight must stay below 1.
    const float pen = capitalHeight * weight / (1 - weight);
    const auto form = forms.set(attributeOr(attributes, "text", ""), Forms::defaultStyle,
                                pen + capitalHeight * number("spacing", 0.13F));
    const auto bounds = boundsOf(form);

    float scale = number("size", 32) / (capitalHeight + pen);
    if (attributes.contains("max-width")) scale = std::min(scale, number("max-width", 0) / (bounds.width + pen));
    if (attributes.contains("max-height")) scale = std::min(scale, number("max-height", 0) / (bounds.height + pen));
    Vec2 middle = bounds.centre();
    // Ignores the height of the ink, so that texts with and without descenders sit on one line.
    if (attributeOr(attributes, "align", "ink") == "capitals") middle.y = Forms::topLine + capitalHeight / 2;
    const auto shown = placed(form, Vec2(scale), Vec2(number("x", 0), number("y", 0)) - middle * scale);

    std::string svg;
    // The outline goes first, so that the fill is painted over its inner part.
    if (attributes.contains("outline"))
        svg = lines(shown, attributes.at("outline"), pen * scale, number("outline-width", 4));
    return svg + lines(shown, attributeOr(attributes, "fill", "#000000"), pen * scale, 0);
}

} // namespace

void defineGlyph(Studio& studio) {
    const auto file = studio.content() / formsFile;
    // The forms are read once, here, and the closure keeps them for every element drawn.
    studio.define("glyph", [forms = blaming(file, [&] { return Forms(readSource(file)); })](
                               const Variables& attributes) { return glyph(forms, attributes); });
}

} // namespace bake
