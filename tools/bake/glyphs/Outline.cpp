#include "bake/glyphs/Outline.h"

#include "letterwriting/AlphabetTable.h"
#include "letterwriting/LetterGuide.h"
#include "numberwriting/NumberGuide.h"
#include "numberwriting/NumberWordTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

using engine::Vec2;

// In pixels.
constexpr Vec2 imageSize{500, 560};
/// What a wide form needs on each side of its centre lines.
constexpr float margin = 50;
/// The room for the centre lines. It keeps letters clear of the word column, and numbers clear of the buttons.
constexpr Vec2 capitalRoom{490, 450}, smallLetterRoom{420, 450}, numberRoom{590, 450};

/// Pixels to a unit of the source, at most: a short letter does not grow as tall as a capital.
constexpr float greatestScale = 5;
/// Between the digits of a number, in units of the source.
constexpr float digitGap = 26;

Outline layOut(const Forms& forms, std::string_view text, int style, Vec2 room, decltype(Outline::guide) guide) try {
    const auto form = forms.set(text, style, digitGap);
    const auto bounds = boundsOf(form);
    const Vec2 fit = room / glm::max(bounds.size(), Vec2(1));
    const float scale = std::min({greatestScale, fit.x, fit.y});
    const Vec2 size{std::max(imageSize.x, 2 * std::ceil(bounds.width * scale / 2 + margin)), imageSize.y};
    const Vec2 offset = size / 2.0F - bounds.centre() * scale;

    auto strokes = placed(form, Vec2(scale), offset);
    for (auto& stroke : strokes) stroke = resampled(stroke, pointSpacing);
    auto marks = layOutMarks(strokes);
    return {.text = std::string(text),
            .guide = std::move(guide),
            .size = size,
            .topLine = Forms::topLine * scale + offset.y,
            .middleLine = Forms::middleLine * scale + offset.y,
            .baseline = Forms::baseline * scale + offset.y,
            .strokes = std::move(strokes),
            .marks = std::move(marks)};
} catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string(text) + ": " + error.what());
}

void addLetter(std::vector<Outline>& outlines, const Forms& forms, std::string_view text, int image, bool upperCase) {
    for (const int style : {1, 2}) {
        const auto guide = [=](app::PlatformType platform) {
            return app::letterGuide(image, upperCase, style, platform);
        };
        const bool sameAsFirstStyle = style == 2 && guide(app::platform2048).outlineImage == outlines.back().image();
        if (sameAsFirstStyle) continue;
        outlines.push_back(layOut(forms, text, style, upperCase ? capitalRoom : smallLetterRoom, guide));
        if (style == 2) {
            // Both styles have the same bounds, and so the same layout.
            auto& first = outlines[outlines.size() - 2];
            auto& second = outlines.back();
            first.otherStyle = second.strokes;
            second.otherStyle = first.strokes;
        }
    }
}

} // namespace

std::vector<Outline> layOutOutlines(const Forms& forms) {
    std::vector<Outline> outlines;
    // The Spanish alphabet holds the letters of the other two.
    const auto& alphabet = app::AlphabetTable::of(app::languageSpanish);
    for (int position = 0; position < alphabet.letterCount(); ++position) {
        addLetter(outlines, forms, alphabet.capital(position), alphabet.imageNumber(position), true);
        addLetter(outlines, forms, alphabet.small(position), alphabet.imageNumber(position), false);
    }
    for (int number = 0; number <= app::NumberWordTable::lastNumber; ++number)
        outlines.push_back(layOut(forms, std::to_string(number), Forms::defaultStyle, numberRoom,
                                  [=](app::PlatformType platform) { return app::numberGuide(number, platform); }));
    return outlines;
}

} // namespace bake
