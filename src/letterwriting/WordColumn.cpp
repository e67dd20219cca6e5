// The word page's pictures and labels as a small column beside the writing, where each says its word again when tapped.
#include "letterwriting/WordActions.h"
#include "letterwriting/WordPage.h"

#include <algorithm>

namespace app {
namespace {

using namespace WordActions;

constexpr int columnBurst = 3;
/// Where the pictures of a column with no page before it grow from.
constexpr ByPlatform<float> firstPictureScale{.p2048 = 0.5F, .others = 0.24F};

// Actions are stopped first, or one still running could move the node away again. Rotation and
// opacity are reset because an exit may have left the node turned or faded.
void settle(Node& node, Place place, float scale) {
    node.stopActions();
    node.position = place();
    node.rotation = 0;
    node.opacity = 255;
    node.setScale(scale);
}

} // namespace

// Puts the words at rest in the column without any motion.
void WordPage::movePicLayer3() {
    for (const Word& word : words_) {
        settle(*word.picture, word.places.columnPicture, columnPictureScale);
        settle(*word.label, word.places.columnLabel, word.columnLabelScale());
    }
}

void WordPage::movePicLayer2() {
    // Settling comes before the pops, since it stops whatever actions the nodes have.
    movePicLayer3();
    for (const Word& word : words_) word.pop();
    onLeft();
}

void WordPage::showColumn() {
    for (Word& word : words_) addPicture(word);
    for (Word& word : words_) {
        addLabel(word);
        // Both nodes start at a scale of their own, and the pop carries them to the resting one: a
        // picture at 0.24 grows to 0.55 and settles at 0.5.
        settle(*word.picture, word.places.columnPicture, firstPictureScale());
        settle(*word.label, word.places.columnLabel,
               WordLayout::labelScale(alphabet_.language(), word.number, false) / 2);
        word.pop();
    }
}

void WordPage::Word::pop() const {
    label->run(wordAction(columnLabelScale()));
    picture->run(picAction3());
}

bool WordPage::columnIsAt(Vec2 location) const {
    return std::ranges::any_of(words_, [&](const Word& word) { return word.isAt(location); });
}

// The first word at the point answers; a tap beside them all does nothing.
void WordPage::tapColumn(Vec2 location) {
    const auto word = std::ranges::find_if(words_, [&](const Word& each) { return each.isAt(location); });
    if (word == words_.end()) return;
    playWord(*word);
    // The label goes back to its resting size, so that the pop starts there even if an earlier
    // action left it larger.
    word->label->setScale(word->columnLabelScale());
    word->pop();
    setParticle4(location, columnBurst);
}

// These wobbles have no end of their own; settle is one place that stops them.
void WordPage::celebrate() {
    for (const Word& word : words_) {
        word.label->run(wordAction3(word.columnLabelScale()));
        word.picture->run(picAction2());
    }
}

} // namespace app
