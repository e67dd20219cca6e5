/*
 * Lays out the alphabet as a grid of tappable balloons, with one layer for capitals and one for
 * small letters. The constructor fills the capital layer, and the first change of case fills the
 * other. One flag picks the layer that is shown and tapped; a second closes the chooser after a
 * hit until it is shown again.
 */
#include "letterwriting/LetterChooser.h"

#include "letterwriting/ChooserBalloon.h"

namespace app {
namespace {

// Balloon tags count up from their layer's tag, so 99 capitals fit before they would reach the
// small layer's.
constexpr int capitalLayerTag = 900, smallLayerTag = 1000;

struct Grid {
    int columnStep, rowStep, firstX, capitalLift, smallLift;
};

constexpr ByPlatform<Grid> grids{
    .p2048 = Grid{55, 84, 74, 4, 10}, .p1136 = Grid{60, 68, 58, 0, 0}, .others = {52, 68, 82, 0, 0}};
constexpr int columns = 7, firstY = 270;

/// A letter that hangs below the line floats lower, and the capital with a tilde higher.
int letterLift(std::string_view letter) {
    if (letter == "g" || letter == "p" || letter == "q" || letter == "y") return -10;
    return letter == "Ñ" ? 6 : 0;
}

} // namespace

Vec2 balloonPlace(const AlphabetTable& alphabet, int position, bool upperCase, PlatformType platform) {
    const Grid grid = grids[platform];
    const int lift = upperCase ? grid.capitalLift + letterLift(alphabet.capital(position))
                               : grid.smallLift + letterLift(alphabet.small(position));
    // With steps of 52 and 68 and a first x of 82, position 9 is column 2 of row 1: x = 82 + 2 *
    // 52 = 186 and y = 270 - 68 = 202, plus the lift.
    const Vec2 base(grid.firstX + position % columns * grid.columnStep,
                    firstY - position / columns * grid.rowStep + lift);
    return Place{base.x, base.y, 32, 88, 88, 0, 32, 0}[platform];
}

LetterChooser::LetterChooser(Node& scene, const AlphabetTable& alphabet)
    : alphabet_(alphabet), capitalChooserLayer_(scene.add(Node::create(), capitalLayerTag, capitalLayerTag)),
      smallChooserLayer_(scene.add(Node::create(), smallLayerTag, smallLayerTag)) {
    setuppercase();
}

void LetterChooser::addBalloons(Node& grid, bool capitals) const {
    const int first = grid.tag() + 1;
    for (int position = 0; position < alphabet_.letterCount(); ++position) {
        const auto image = fmt::format("bal{}{:02}.png", capitals ? 'b' : 's', alphabet_.imageNumber(position));
        const Vec2 place = balloonPlace(alphabet_, position, capitals, currentPlatform());
        grid.add(ChooserBalloon::create(image, place), first, first + position);
    }
}

void LetterChooser::changeCase() {
    if (!chooserTapsOpen_) return;
    // Hidden before the flag flips, since layer() follows the flag and would then give the other
    // case.
    hide();
    upperCase_ = !upperCase_;
    if (smallChooserLayer_->children().empty()) setdowncase();
    show();
}

void LetterChooser::show() {
    layer().visible = true;
    chooserTapsOpen_ = true;
}

std::optional<int> LetterChooser::take(Vec2 location) {
    if (!chooserTapsOpen_) return std::nullopt;
    const auto position = ChooserBalloon::tap(layer(), location);
    // A miss leaves the chooser open; position 0 is a hit like any other.
    chooserTapsOpen_ = !position;
    return position;
}

} // namespace app
