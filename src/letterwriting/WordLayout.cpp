/*
 * Holds the measures of the word page: where the heading, the pictures and the labels stand, and
 * how large a label is. English headings have fixed places, while those of other languages are
 * computed from the widths of letter and caption. All functions work from their arguments and
 * constant tables, so they can be called in any order.
 */
#include "letterwriting/WordLayout.h"

#include <algorithm>

namespace app::WordLayout {
namespace {

using engine::Vec2;

constexpr Place englishCaption{274, 275, 56, 104, 88, 0, 32, 0};
constexpr Place englishCapital{166, 275, 32, 104, 88, 0, 32, 0}, englishSmall{174, 272, 32, 104, 88, 0, 32, 0};

struct CentredRow {
    ByPlatform<int> captionDrop;
    Vec2 smallLetterShift;
};

constexpr CentredRow spanishRow{{.p2048 = 28, .others = 26}, {6, -14}}, frenchRow{{.p2048 = 6, .others = 4}, {6, -13}};
constexpr ByPlatform<int> rowGap{.p2048 = 16, .others = 14};
constexpr double rowHeight = 0.88;

constexpr Place onPage(float x) {
    return {x, 160, 32, 54, 88, 0, 32, 0};
}
constexpr Place inColumn(float y, float dy2048) {
    return {60, y, 8, dy2048, 44, 0, 16, 0};
}

constexpr float secondWordDrop = 2;
// A word's two column places lie 50 apart in y, here 160 and 110, and for two words 220 and 170,
// then 118 and 68.
constexpr Places onlyWord{onPage(240), inColumn(160, 84), inColumn(110, 69)};
constexpr std::array<Places, 2> twoWords{{
    {onPage(120), inColumn(220, 84), inColumn(170, 69)},
    {onPage(360), inColumn(120 - secondWordDrop, 44), inColumn(70 - secondWordDrop, 29)},
}};

struct LabelScale {
    float upper, lower;
};

struct LongWord {
    Language language;
    int word;
    LabelScale scale;
};

constexpr float upperLabelScale = 0.8F, upperLongLabelScale = 0.64F, upperExtraLongLabelScale = 0.55F;
constexpr float lowerLabelScale = 0.96F, lowerLongLabelScale = 0.8F, lowerExtraLongLabelScale = 0.55F;
constexpr LabelScale normalLabel{upperLabelScale, lowerLabelScale}, longLabel{upperLongLabelScale, lowerLongLabelScale};
// Word numbers count within a language, so 13 has one entry for Spanish and another for French.
constexpr auto longWords = std::to_array<LongWord>({
    {languageEnglish, 15, longLabel},
    {languageEnglish, 45, longLabel},
    {languageEnglish, 48, longLabel},
    {languageSpanish, 13, longLabel},
    {languageFrench, 13, {0.72F, lowerLongLabelScale}},
    {languageFrench, 30, {upperExtraLongLabelScale, lowerExtraLongLabelScale}},
});

} // namespace

Heading heading(Language language, bool upperCase, float letterWidth, float captionWidth, PlatformType platform) {
    if (language == languageEnglish)
        return {(upperCase ? englishCapital : englishSmall)[platform], englishCaption[platform]};

    // The row is laid out in whole points.
    const auto drawn = [&](float width) { return static_cast<int>(platform == platform2048 ? width : width * 0.86); };
    // Any language but English and Spanish takes the French row.
    const CentredRow& row = language == languageSpanish ? spanishRow : frenchRow;
    const glm::ivec2 screen = designSize(platform);
    const int letter = drawn(letterWidth), caption = drawn(captionWidth), gap = rowGap[platform];
    // Centres letter, gap and caption as one row, with x as the letter's middle. On a screen 480
    // wide with a gap of 14, widths of 50 and 100 are drawn as 43 and 86. The letter stands at
    // (480 - 14 - 86) / 2 = 190 and the caption at 190 + 14 + 64.5 = 268.5, so the row runs from
    // 168.5 to 311.5, around 240.
    const int x = (screen.x - gap - caption) / 2, y = static_cast<int>(screen.y * rowHeight);
    // The shift moves the small letter alone; the caption keeps its place in both cases.
    return {Vec2(x, y) + (upperCase ? Vec2(0) : row.smallLetterShift),
            Vec2(x + gap + (letter + caption) * 0.5, y - row.captionDrop[platform])};
}

Places places(int index, int wordCount) {
    // A single word ignores the index; otherwise it must be 0 or 1, or `at` throws.
    return wordCount == 1 ? onlyWord : twoWords.at(index);
}

float labelScale(Language language, int word, bool upperCase) {
    const auto* found = std::ranges::find_if(
        longWords, [&](const LongWord& entry) { return entry.language == language && entry.word == word; });
    // A word that is not listed gets 0.8 in capitals and 0.96 in small letters; French word 13
    // gets 0.72 and 0.8.
    const LabelScale scale = found == longWords.end() ? normalLabel : found->scale;
    return upperCase ? scale.upper : scale.lower;
}

} // namespace app::WordLayout
