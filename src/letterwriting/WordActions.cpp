/*
 * Builds the animations of the word page from a few shared shapes: a pop, a wobble, a spin and a
 * squeeze. The functions return actions and run none, so the caller picks the node and the moment.
 * Exits are chosen by a number from 0 to 2, and any other makes `at` throw.
 */
#include "letterwriting/WordActions.h"

#include "letterwriting/WordLayout.h"

namespace app::WordActions {
namespace {

using namespace engine;

constexpr float popGrowth = 0.15F;
constexpr Vec2 hop{0, 8};
constexpr float exitTime = 0.6F;
/// The share of its height that a letter or a label keeps while it is squeezed to nothing.
constexpr ByPlatform<float> letterSqueeze{.p2048 = 1.0F, .others = 0.43F};
constexpr ByPlatform<float> labelSqueeze{.p2048 = 1.0F, .others = 0.48F};

Action pop(float peak, float rest) {
    return sequence(scaleTo(0.2F, peak), scaleTo(0.2F, rest));
}

// Width and height trade places every 0.4 seconds, so the node is wide while it is low and narrow
// while it is high.
Action wobble(float rest, float stretched) {
    return repeatForever(sequence(scaleTo(0.4F, Vec2(stretched, rest)), scaleTo(0.4F, Vec2(rest, stretched))));
}

Action spinAway(float seconds, float degrees) {
    return together(scaleTo(seconds, 0), rotateBy(seconds, degrees));
}

// Reads the node's scale now, so the action should be built when the exit starts. A share of 1
// keeps the height and closes the width alone.
Action squeeze(float seconds, const Node& node, float heightShare) {
    return scaleTo(seconds, Vec2(0, node.scale.y * heightShare));
}

} // namespace

Action iconAction() {
    return repeatForever(sequence(scaleTo(0.5F, 1.04F), scaleTo(0.5F, 0.96F)));
}

// Pop and hop both take 0.4 seconds, and the hop ends where it began.
Action alphaAction() {
    return together(wordAction(WordLayout::headingScale()), sequence(moveBy(0.2F, hop), moveBy(0.2F, -hop)));
}

// A scale of 0.5 swells to 0.65 and comes back.
Action wordAction(float scale) {
    return pop(scale + popGrowth, scale);
}

Action wordAction3(float scale) {
    return wobble(scale, scale + 0.024F);
}

Action picAction2() {
    return wobble(columnPictureScale, 0.55F);
}

Action picAction3() {
    return pop(0.55F, columnPictureScale);
}

Action captionExit(int way) {
    return std::array{scaleTo(0.2F, 0), fadeOut(0.2F), spinAway(0.3F, -360)}.at(way);
}

// Way 0 is the letter's own; ways 1 and 2 fade and spin as the caption does.
Action letterExit(int way, const Node& letter) {
    return way == 0 ? squeeze(0.2F, letter, letterSqueeze()) : captionExit(way);
}

Action pictureExit(int way) {
    return std::array{scaleTo(exitTime, 0), fadeOut(exitTime), spinAway(exitTime, -720)}.at(way);
}

const char* pictureExitSound(int way) {
    return std::array{"effect3.mp3", "effect4.mp3", "effect5.mp3"}.at(way);
}

// The order differs from the pictures': way 1 shrinks a label but fades a picture.
Action labelExit(int way, const Node& label) {
    return std::array{squeeze(exitTime, label, labelSqueeze()), scaleTo(exitTime, 0), fadeOut(exitTime)}.at(way);
}

} // namespace app::WordActions
