/*
 * Writes a question with a gap for a picture, and finds that gap again in the drawn text by
 * looking at its pixels.
 */
#include "numbertrain/HowManyQuestion.h"

#include <fmt/core.h>

namespace app {
namespace {

struct Asking {
    std::string_view masculine, feminine;
};

constexpr ByLanguage<Asking> askingWords{{"How many", "How many"}, {"¿Cuántos", "¿Cuántas"}, {"Combien", "Combien"}};
/// Wide enough for the largest animal, with room to either side.
constexpr std::string_view blanks = "      ";

} // namespace

std::string howManyQuestion(AnimalKind kind, Language language) {
    const Asking& asking = askingWords[language];
    return fmt::format("{}{}?", animalGender(kind, language) == Gender::feminine ? asking.feminine : asking.masculine,
                       blanks);
}

float middleOfBlanks(const engine::Image& text) {
    const auto isEmpty = [&](int x) {
        for (int y = 0; y < text.height(); ++y)
            if (text.at(x, y).a > 0) return false;
        return true;
    };
    // A run grows until a column with ink moves start past it; of equal runs the first wins. In a
    // text 10 wide with ink in columns 0 to 3 and 9, the run starts at 4 and is 5 long, giving (4
    // + 2.5) / 10 = 0.65.
    int bestStart = 0, bestLength = 0;
    for (int x = 0, start = 0; x < text.width(); ++x) {
        if (!isEmpty(x)) {
            start = x + 1;
        } else if (x + 1 - start > bestLength) {
            bestStart = start;
            bestLength = x + 1 - start;
        }
    }
    return text.width() > 0 ? (static_cast<float>(bestStart) + static_cast<float>(bestLength) / 2) / text.width()
                            : 0.5F;
}

} // namespace app
