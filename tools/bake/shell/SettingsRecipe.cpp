/*
 * Defines the "strokes" element, which turns a text into coloured SVG paths, and plans one
 * settings background for each platform. All the backgrounds come from the same drawing. What
 * differs is its variables: the platform's design size and the place of each of the app's check
 * boxes, so the drawing can follow the boxes when they move.
 */
#include "bake/shell/SettingsRecipe.h"

#include "bake/core/Source.h"
#include "bake/glyphs/Forms.h"
#include "bake/glyphs/GlyphElement.h"
#include "shell/SettingsPanel.h"

#include <fmt/core.h>

namespace bake {
namespace {

/// Draws a text with each stroke in the colour of its turn, and a dot where the pen comes down.
std::string strokesByTurn(const Forms& forms, const Variables& palette, const Variables& attributes) {
    constexpr std::array turnColours{"red", "blue", "orange", "green"};
    const int style = static_cast<int>(toNumber(attributeOr(attributes, "letter-style", "2")));
    std::string lines, dots;
    for (std::size_t turn = 0; const auto& stroke : forms.set(attributeOr(attributes, "text", ""), style, 0)) {
        const auto& colour = palette.at(turnColours[turn++ % turnColours.size()]);
        lines += fmt::format(R"(<path d="{}" stroke="{}"/>)", pathOf(stroke), colour);
        dots += fmt::format(R"(<circle cx="{}" cy="{}" r="4.5"/>)", stroke.front().x, stroke.front().y);
    }
    // SVG paints later elements over earlier ones, so the dots are collected apart and put after
    // all the strokes.
    return fmt::format(R"(<g fill="none" stroke-width="17" stroke-linecap="round" stroke-linejoin="round">{}</g>)"
                       R"(<g fill="#fff">{}</g>)",
                       lines, dots);
}

} // namespace

void planSettings(Plan& plan) {
    Studio& studio = plan.studio();
    // The forms are read once, here, and bound to the element together with the palette.
    studio.define("strokes",
                  std::bind_front(strokesByTurn, Forms(readSource(plan.content() / formsFile)), studio.palette()));

    for (const auto platform : app::allPlatforms) {
        const auto size = app::designSize(platform);
        Variables variables{{"w", toText(size.x)}, {"h", toText(size.y)}};
        for (int index = 1; const auto& box : app::checkBoxes) {
            variables[fmt::format("x{}", index)] = toText(box.place[platform].x);
            // The drawing measures y from the opposite edge: at a height of 600, a box at 100 gets
            // 500. Only this line moves the index on, so x and y of a box share a number.
            variables[fmt::format("y{}", index++)] = toText(size.y - box.place[platform].y);
        }
        plan.addImage(app::screenImage("setting", platform), "shell/settings.svg", variables);
    }
}

} // namespace bake
