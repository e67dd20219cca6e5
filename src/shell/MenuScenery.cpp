// The main menu's three characters, its train and the bubbles from the train's funnel.
#include "shell/MenuS.h"

namespace app {
namespace {

constexpr int sceneryZ = 900;
constexpr int trainTag = 907, firstBubbleTag = 908;

/// Of character 1, 2 or 3. Its second image has the next tag.
constexpr int characterTag(int index) {
    // Gives 901, 903 and 905, with 902, 904 and 906 for the second images. A fourth character
    // would land on 907, the train's tag.
    return 899 + 2 * index;
}

struct Character {
    const char* stem;
    Place place;
};
constexpr std::array<Character, 3> characters{{{"a", {80, 175, 0, 102, 30, -25, 34, -14}},
                                               {"b", {118, 182, 0, 102, 30, -19, 32, 0}},
                                               {"c", {160, 200, 0, 102, 30, -19, 32, 0}}}};

constexpr Place trainPlace{185, 58, 32, 20, 88, 4, 32, 0};
constexpr Place trainPressedPlace{178, 58, 32, 20, 88, 4, 32, 0};
constexpr Place trainHopPlace{185, 60, 32, 20, 88, 4, 32, 0};

constexpr Place bubbleStart{105, 100, 16, 36, 70, 10, 32, 0};
constexpr Place bubbleBend{135, 120, 28, 48, 70, 10, 32, 0};
constexpr Place bubbleEnd{194, 140, 28, 48, 70, 10, 32, 0};
constexpr float bubbleStartScale = 0.5F;
// A bubble's round lasts 0.3 + 2.1 = 2.4 seconds, so starts 0.7 seconds apart keep the three at
// different heights.
constexpr std::array bubbleDelays{0.5F, 1.2F, 1.9F};

std::string sceneryImage(const std::string& stem) {
    // The 1024 x 640 class is left out and takes the 960 image. Character "a" on platform1136 has
    // "a1136.png" and, for its second image, "a21136.png".
    return fmt::format("{}{}.png", stem, ByPlatform<int>{.p2048 = 2048, .p1136 = 1136, .others = 960}());
}

} // namespace

void MenuS::displayScenery() {
    for (const bool second : {false, true}) {
        // The index starts again at 1 in each pass, so both images of a character get neighbouring
        // tags; the second one starts hidden.
        for (int index = 1; const auto& [stem, place] : characters) {
            const auto image = sceneryImage(std::string(stem) + (second ? "2" : ""));
            add(Sprite::create(image, place()), sceneryZ, characterTag(index++) + second)->visible = !second;
        }
    }
    schedule(&MenuS::eyeChange, 2.5F);

    train = add(Sprite::create(sceneryImage("train"), trainPlace()), sceneryZ, trainTag);
    for (int tag = firstBubbleTag; const float wait : bubbleDelays) {
        const auto bubble = add(Sprite::create(sizedImage("pong"), bubbleStart()), sceneryZ, tag++);
        bubble->setScale(bubbleStartScale);
        bubble->opacity = 0;
        // The timer sits on the bubble that it refers to, not on the layer.
        bubble->scheduleOnce("pongAni", wait, [&node = *bubble] { pongAni(node); });
    }
}

void MenuS::eyeChange() {
    if (settingsOpen) return; // The characters stand still under the panel until it closes.
    eyeIndex = randomBelow(characters.size()) + 1;
    // The second image shows from 0.1 to 0.6 seconds after the timer fires. That is over well
    // before the next turn at 2.5 seconds, so `seefront` still finds the `eyeIndex` that `seeback`
    // used.
    child(characterTag(eyeIndex))->run(sequence(delay(0.1F), call([this] { seeback(); }), delay(0.5F), call([this] {
                                                    seefront();
                                                })));
}

void MenuS::seeback() {
    showSecondImage(true);
}

void MenuS::seefront() {
    showSecondImage(false);
}

void MenuS::showSecondImage(bool second) {
    child(characterTag(eyeIndex))->visible = !second;
    child(characterTag(eyeIndex) + 1)->visible = second;
}

void MenuS::pongAni(Node& bubble) {
    constexpr float rise = 2.1F;
    // The bubble has faded out by the end of its rise, so the two steps of no duration take it
    // back to the start unseen. Without them the next round would begin at the far end and at full
    // size.
    bubble.run(repeatForever(
        sequence(fadeIn(0.3F),
                 together(bezierTo(rise, bubbleBend(), bubbleBend(), bubbleEnd()), scaleTo(rise, 1.2F), fadeOut(rise)),
                 moveTo(0, bubbleStart()), scaleTo(0, bubbleStartScale))));
}

void MenuS::pressTrain(Vec2 location) {
    if (!train->isAt(location)) return;
    trainPressed = true;
    startImageAction();
}

void MenuS::releaseTrain(bool inside) {
    // Worked out first, because `endImageAction` reads it to choose between the honk and a quiet
    // return.
    trainReleasedInside = trainPressed && inside;
    if (trainPressed) endImageAction();
}

void MenuS::startImageAction() {
    // A running honk drives scale and position itself, so a press leaves them alone.
    if (trainBusy) return;
    train->setScale(0.9F);
    train->position = trainPressedPlace();
}

void MenuS::endImageAction() {
    if (trainBusy) return;
    const auto settle = [](float seconds) { return together(scaleTo(seconds, 1), moveTo(seconds, trainPlace())); };
    // An earlier return to rest may still be running and would pull at the same scale and
    // position.
    train->stopActions();
    if (trainPressed && trainReleasedInside) {
        // Stays set until the last step below calls `endTrainAction`, about 0.29 seconds later; it
        // follows the movement, not the length of the sound.
        trainBusy = true;
        playSound(trainSound);
        train->run(sequence(together(scaleTo(0.05F, 1.05F), moveTo(0.05F, trainHopPlace())), rotateBy(0.02F, 3),
                            rotateBy(0.02F, -3), together(settle(0.2F), rotateTo(0.2F, 0)),
                            call([this] { endTrainAction(); })));
    } else {
        train->run(settle(0.1F));
    }
    trainPressed = trainReleasedInside = false;
}

void MenuS::endTrainAction() {
    trainBusy = false;
}

} // namespace app
