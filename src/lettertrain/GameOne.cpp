/*
 * Builds each round of the letter game, answers its touches and shows its solution. `buildRound`
 * and `showAnswer` both work out the kind of round from the inherited counter, so the count must
 * not change between them. Card rounds deal cards and set the voices, while train rounds only hand
 * over cargo. A memory round lives in `memoryRound_`, and whether that is filled also decides if
 * touches go to the pairs or to the cards.
 */
#include "lettertrain/GameOne.h"

#include "lettertrain/Motions.h"
#include "lettertrain/WordLabel.h"

namespace app {
namespace {

constexpr int roundZ = 200, smokeZ = 300;
constexpr int pictureTag = 231, labelTag = 232;
constexpr int pictureBurstKind = 2, memoryBurstKind = 4;

constexpr Place picturePlace{240, 212, 32, 68, 88, 0, 32, 0}, pictureLabelPlace{240, 95, 32, 16, 88, 0, 32, 0};
constexpr ByPlatform<float> pictureScale{.p2048 = 1.2F, .others = 1.1F};
constexpr float labelFadeSeconds = 1.0F;

constexpr ByPlatform<float> cardLetterScale = cardScale, cardPictureScale{.others = 0.6F};
constexpr ByPlatform<float> rowCardScale{.p2048 = 0.48F, .others = 0.44F};
constexpr ByPlatform<float> rowLetterScale{.p2048 = 0.6F, .others = 0.48F};

constexpr CardGrowth letterGrowth{.wobble = 0.16F, .shake = 0.3F, .revealWobble = 0.16F};
constexpr CardGrowth pictureGrowth{.wobble = 0.048F, .shake = 0.08F, .revealWobble = 0.05F};

constexpr CardRules letterGrid{CardLayout::grid, cardScale, cardLetterScale, 2, letterGrowth};
constexpr CardRules letterRow{CardLayout::row, rowCardScale, rowLetterScale, 4, letterGrowth};
constexpr CardRules pictureGrid{CardLayout::grid, cardScale, cardPictureScale, 2, pictureGrowth};

} // namespace

GameOne::GameOne(SceneId id, const AlphabetTable& alphabet)
    : TrainGame(id, {roundZ, smokeZ, "gameabctrain.png", BackdropCanvas::forwards}), alphabet_(alphabet) {}

GameOne::LetterCase GameOne::drawLetterCase() {
    return randomBelow(2) == 0 ? capitalLetters : smallLetters;
}

// Image number 5 gives "gl05.png" as a capital and "gs05.png" as a small letter.
std::string GameOne::letterImage(int letter, LetterCase letterCase) const {
    return fmt::format("{}{:02}.png", letterCase == capitalLetters ? "gl" : "gs", alphabet_.imageNumber(letter));
}

std::string GameOne::pictureImage(int word) const {
    return fmt::format("pic{:02}.png", alphabet_.pictureNumber(word));
}

void GameOne::buildRound() {
    // Emptied for every kind of round, since a memory round left over would go on taking the
    // touches of the next ones.
    memoryRound_.reset();
    switch (roundKind()) {
    case roundLetterCards: buildLetterCards(); break;
    case roundPictureLetter: buildPictureLetter(); break;
    case roundWordPicture: buildWordPicture(); break;
    case roundLetterTrain: buildLetterTrain(); break;
    case roundPictureTrain: buildPictureTrain(); break;
    case roundMemory:
        // Built in place, because its callbacks hold its own address and it must not move
        // afterwards.
        memoryRound_.emplace(*roundLayer, alphabet_, drawMemory(alphabet_), [this] { isSuccess(); });
        break;
    }
}

void GameOne::buildLetterCards() {
    const CardDraw draw = drawLetterCards(alphabet_);
    // Drawn once, outside the lambda, so that all the cards of a round show the same case.
    const LetterCase letterCase = drawLetterCase();
    dealCards(draw, letterGrid, [&](int letter) { return letterImage(letter, letterCase); });
    prompt(alphabet_.letterVoice(cards.answer()));
}

void GameOne::buildPictureLetter() {
    // The deal comes first, since the pictured word is then drawn from the words of the dealt
    // answer.
    dealCards(drawLetterCards(alphabet_), letterRow, [&](int letter) { return letterImage(letter, capitalLetters); });
    picturedWord_ = drawWord(alphabet_, cards.answer());
    roundLayer->add(Sprite::create(pictureImage(picturedWord_), picturePlace()), roundZ, pictureTag)
        ->setScale(pictureScale());
    // The picture is the question: nothing is said until the answer is shown.
    firstVoice = alphabet_.letterVoice(cards.answer());
    secondVoice = alphabet_.wordVoice(picturedWord_);
}

void GameOne::buildWordPicture() {
    dealCards(drawWordCards(alphabet_), pictureGrid, [&](int word) { return pictureImage(word); });
    prompt(alphabet_.wordVoice(cards.answer()));
}

void GameOne::buildLetterTrain() {
    const TrainDraw draw = drawLetterTrain(alphabet_);
    const LetterCase letterCase = drawLetterCase();
    sendTrain(draw, glyphCargo, [&](int letter) {
        return Cargo{letterImage(letter, letterCase), alphabet_.letterVoice(letter)};
    });
}

void GameOne::buildPictureTrain() {
    sendTrain(drawPictureTrain(alphabet_), pictureCargo, [&](int word) {
        // The draw has only words left in it, so the letter beside each picture is worked back
        // from its word.
        return Cargo{pictureImage(word), alphabet_.wordVoice(word),
                     letterImage(alphabet_.wordPosition(word), capitalLetters)};
    });
}

// A touch that the base class turns down picks nothing. Otherwise it is taken even if it hits no
// memory card.
bool GameOne::onTouchBegan(const Touch& touch) {
    if (!TrainGame::onTouchBegan(touch)) return false;
    if (memoryRound_ && memoryRound_->pick(touch.location)) {
        setParticle4(touch.location, memoryBurstKind);
        playCardSound();
    }
    return true;
}

// A card still held would count as the pick of the next touch, wherever that lands.
void GameOne::onTouchCancelled(const Touch& /*touch*/) {
    if (memoryRound_) memoryRound_->dropPick();
}

void GameOne::judge(Vec2 point) {
    // The memory round has to be asked first: the front of its first card also has tag 231, so
    // `tapPicture` would take it for the picture. The point plays no part here, as the card picked
    // when the touch began is the one that opens.
    if (memoryRound_)
        memoryRound_->openPick();
    else if (!tapPicture(point))
        pickCard(point);
}

// Returns false in a round without a picture, so that the tap goes on to the cards.
bool GameOne::tapPicture(Vec2 point) {
    Node* picture = roundLayer->child(pictureTag);
    if (!picture || !picture->isAt(point)) return false;
    // Ends a swell that is still running, so that two of them do not set the scale at once.
    picture->stopActions();
    setParticle4(point, pictureBurstKind);
    picture->run(swell(pictureScale(), 0.1F, 0.3F, 0.3F));
    return true;
}

// The verdict decides only the sound here; the solution is shown the same way for a right or a
// wrong choice.
void GameOne::showAnswer(Verdict verdict) {
    if (verdict == chosenRight) playSound("correct.mp3");
    switch (roundKind()) {
    case roundLetterCards: concludeCards({firstPrompt, secondPrompt, 4.7F}); break;
    case roundPictureLetter:
        namePicture();
        // The word is the second voice but has the earlier time, 1.0 against 3.0 for the letter.
        concludeCards({.firstVoice = 3.0F, .secondVoice = 1.0F, .nextRound = 6.0F});
        break;
    case roundWordPicture:
        WordLabel::showOnBar(*roundLayer, alphabet_.capitalWordLabel(cards.answer()), labelTag, labelFadeSeconds);
        concludeCards({firstPrompt, secondPrompt, 4.9F});
        break;
    case roundMemory: celebrateMemory(); break;
    case roundLetterTrain:
    case roundPictureTrain: break; // A train ends its round itself.
    }
}

// Needs the node and the word that `buildPictureLetter` left, so it belongs to that kind of round
// alone.
void GameOne::namePicture() {
    Node& picture = *roundLayer->child(pictureTag);
    picture.stopActions();
    picture.run(itemWobble(pictureScale(), 0.1F));
    WordLabel::show(*roundLayer, alphabet_.capitalWordLabel(picturedWord_), pictureLabelPlace(), labelTag,
                    labelFadeSeconds);
}

void GameOne::celebrateMemory() {
    playSound("btnok.mp3");
    // `celebrate` starts the wobbles and returns where the pictures are, which gives one burst for
    // each of the twelve cards.
    for (const Vec2 place : memoryRound_->celebrate()) setParticle4(place, memoryBurstKind);
    scheduleNextRound(3.8F);
}

} // namespace app
