/*
 * Adds to the plan the pictures that follow from the app's tables of letters, words and crayons.
 * Each one pairs an output name with a drawing and the variables that fill it in, so all measuring
 * is done while planning. Word labels need the most work: each word is measured in the given font
 * so that its picture can be cut to fit. The three steps pass nothing to each other and could run
 * in another order.
 */
#include "bake/letterwriting/LetterWritingRecipe.h"

#include "bake/core/Lettering.h"
#include "bake/words/Words.h"
#include "letterwriting/AlphabetTable.h"
#include "letterwriting/CrayonColorTable.h"
#include "letterwriting/WordLayout.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

void planLetters(Plan& plan) {
    // The one alphabet that has every letter.
    const auto& alphabet = app::AlphabetTable::of(app::languageSpanish);
    for (int position = 0; position < alphabet.letterCount(); ++position) {
        // The file number comes from the table, not from the position. Number 7 gives balb07.png
        // and is07.png for the capital, bals07.png and iss07.png for the small letter.
        const int number = alphabet.imageNumber(position);
        for (const bool upper : {true, false}) {
            const Variables variables{
                {"letter", std::string(upper ? alphabet.capital(position) : alphabet.small(position))},
                {"n", toText(number)},
                {"upper", toText(upper)}};
            plan.addImage(fmt::format("{}{:02}.png", upper ? "balb" : "bals", number), "letterwriting/balloon.svg",
                          variables);
            plan.addImage(fmt::format("{}{:02}.png", upper ? "is" : "iss", number), "letterwriting/heading-letter.svg",
                          variables);
        }
    }
}

/// A label is only as wide as its word, since no stroke can begin within its box.
Variables wordLabel(const Lettering& lettering, app::Language language, int number, bool upper) {
    // Half the widest label on the page just fits beside the writing.
    constexpr double widestOnPage = 420, margin = 7, largestSize = 64, spacing = -0.09;
    // The limit holds after scaling, so dividing by the scale brings it into the label's own
    // units: at a scale of 0.5 it is 840.
    const double widest = widestOnPage / app::WordLayout::labelScale(language, number, upper);
    const std::string word = (upper ? inCapitals : inSmallLetters)(alphabetWord(number, language));
    // The width as a multiple of the type size, letter spacing included, so that the width at
    // another size is a plain product.
    const double ems = lettering.set(word, spacing * Lettering::unitsPerEm).width / Lettering::unitsPerEm;
    // With a limit of 840, a word of 4 ems keeps size 64 and gets a label 270 wide, while one of
    // 20 ems shrinks to 41.3 and fills the 840.
    const double size = std::min(largestSize, (widest - 2 * margin) / ems);
    // In UTF-8 an accented letter takes two bytes.
    const std::size_t initial = word.starts_with('\xC3') ? 2 : 1;
    // The cut between initial and rest must fall between characters, or both pieces would be
    // broken UTF-8.
    return {{"word", word},
            {"initial", word.substr(0, initial)},
            {"rest", word.substr(initial)},
            {"upper", toText(upper)},
            {"size", toText(size)},
            {"spacing", toText(spacing)},
            {"margin", toText(margin)},
            {"w", toText(std::round(ems * size + 2 * margin))}};
}

void planWordLabels(Plan& plan, const Lettering& lettering) {
    constexpr auto drawing = "letterwriting/word-label.svg";
    for (const auto language : app::allLanguages) {
        const auto& alphabet = app::AlphabetTable::of(language);
        for (int word = 1; word <= alphabet.wordTotal(); ++word) {
            plan.addImage(alphabet.capitalWordLabel(word), drawing, wordLabel(lettering, language, word, true));
            plan.addImage(alphabet.smallWordLabel(word), drawing, wordLabel(lettering, language, word, false));
        }
    }
}

void planCrayons(Plan& plan) {
    // Two hex digits for each channel keep the colour at six: 0, 128, 255 becomes #0080ff. Alpha
    // is left out.
    for (const auto& [image, color] : app::CrayonColorTable::crayons)
        plan.addImage(std::string(image), "letterwriting/crayon.svg",
                      {{"colour", fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b)}});
}

} // namespace

void planLetterWriting(Plan& plan, const std::filesystem::path& fontFile) {
    planLetters(plan);
    planWordLabels(plan, Lettering(fontFile));
    planCrayons(plan);
}

} // namespace bake
