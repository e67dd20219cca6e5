/*
 * Plays the letter game through a simulated child and compares what is heard and shown with what
 * the alphabet table says is right. Reader turns image names into letters, words and voices and
 * finds the right card from them; expectVerdict and playTrain use it to answer a round and check
 * the feedback with its timing. The whole-cycle test depends on the order of rounds: two each of
 * spoken letters, pictures, spoken words, letter trains and picture trains, then the memory board.
 * Each step must leave the player at the start of the next round.
 */
#include "lettertrain/LetterRounds.h"
#include "support/GamePlayer.h"

namespace {

using namespace app;
using namespace support;
using namespace testing;

// carLetterTag is a base to which the car's index is added: the letter on car 2 has tag 142.
constexpr int pictureTag = 231, labelTag = 232, barTag = 233, carLetterTag = 140;

/// A child who knows the alphabet, and answers from what is said and shown.
class Reader : public GamePlayer {
public:
    explicit Reader(Language language, const Launch& launch = {})
        : GamePlayer(ByLanguage<SceneId>{sceneGameOne, sceneGameOneS, sceneGameOneF}[language], launch),
          alphabet(AlphabetTable::of(language)) {}

    int letterOf(const std::string& image) const { return alphabet.imagePosition(numberIn(image)); }
    // Searches upwards from word 1 and stops at the first word with this picture number. The
    // picture must belong to this alphabet, as nothing else ends the loop.
    int wordOf(const std::string& picture) const {
        int word = 1;
        while (alphabet.pictureNumber(word) != numberIn(picture)) ++word;
        return word;
    }
    std::string voiceOf(const std::string& image) const {
        return image.starts_with('p') ? alphabet.wordVoice(wordOf(image)) : alphabet.letterVoice(letterOf(image));
    }
    /// The letter itself, or the one that a picture's word begins with.
    int initialOf(const std::string& image) const {
        return image.starts_with('p') ? alphabet.wordPosition(wordOf(image)) : letterOf(image);
    }
    std::string picture() const { return roundLayer().child(pictureTag)->imageName(); }

    // Compares voices rather than image numbers, because the two can be numbered differently.
    int spokenCard(const std::string& voice) const {
        return onlyCard([&](const std::string& image) { return voiceOf(image) == voice; });
    }
    int cardOfLetter(int letter) const {
        return onlyCard([&](const std::string& image) { return initialOf(image) == letter; });
    }
    // Works from a car that is already loaded, not from the gap's own cargo, and counts along the
    // alphabet. With the gap at car 2, car 0 is read: letter 5 gives 5 + 2 - 0 = 7. With the gap
    // at car 0, car 1 is read: letter 5 gives 5 + 0 - 1 = 4.
    int missingCard() const {
        const int seen = gap() == 0 ? 1 : 0;
        return cardOfLetter(initialOf(trainPart(cargoTag + seen).imageName()) + gap() - seen);
    }

    const AlphabetTable& alphabet;
};

class GameOne : public TestWithParam<Language> {};
INSTANTIATE_TEST_SUITE_P(, GameOne, Values(languageEnglish, languageSpanish, languageFrench));

/// Picks the right card or its neighbour. After a wrong one everything comes two seconds later.
void expectVerdict(Reader& player, int slot, bool right, const Cues& feedback, const std::string& label = {}) {
    const double lag = right ? 0 : 2;
    // The neighbour wraps round, so for slot 3 the wrong pick is slot 0.
    player.pick(right ? slot : (slot + 1) % 4);
    EXPECT_EQ(player.listen(lag + 0.4), (Cues{{0, "btngame.mp3"}, {0, right ? "correct.mp3" : "wrong.mp3"}}));
    // The stamp must be on the right card even when the neighbour was picked; the longer listening
    // gives it time to get there.
    EXPECT_THAT(player.tagged(GamePlayer::stampTag).value().box.centre(), IsAt(player.card(slot).position));
    // With no label node a default view is compared, so a caller that leaves out the label expects
    // none to be shown.
    EXPECT_EQ(player.tagged(labelTag).value_or(drive::NodeView()).image, label);

    player.pick(slot); // Too late: the round is decided.
    Cues rest = feedback;
    // Feedback times count from the pick, or from two seconds after a wrong one. Of that, 0.4 s
    // has already been listened to and the rest allows for the late tap: a voice due at 0.5 is now
    // expected at 0.08.
    for (Cue& cue : rest) cue.time -= 0.42;
    // If the late tap were accepted, its own sound would appear here as an extra cue.
    EXPECT_EQ(player.listen(), rest);
    EXPECT_FALSE(player.tagged(GamePlayer::stampTag));
}

void playTrain(Reader& player, bool rightAtOnce) {
    player.wait(3.25);
    const int slot = player.missingCard();
    if (!rightAtOnce) {
        player.pick((slot + 1) % 4);
        // The listening lasts until the wrong item has gone back, because the train takes no new
        // choice before that.
        EXPECT_EQ(player.listen(2.7), (Cues{{0, "btngame.mp3"}, {1.45, "wrong.mp3"}}));
    }
    std::vector<std::string> voices;
    for (int car = 0; car < player.carCount(); ++car) {
        // The gap's cargo has its image name before it is filled, so the voices of the whole train
        // can be gathered before the pick.
        const auto cargo = player.trainPart(GamePlayer::cargoTag + car).imageName();
        voices.push_back(player.voiceOf(cargo));
        if (cargo.starts_with('p')) {
            EXPECT_EQ(player.letterOf(player.trainPart(carLetterTag + car).imageName()), player.initialOf(cargo));
        }
    }
    player.pick(slot);
    EXPECT_EQ(player.listen(), GamePlayer::successRun(voices));
}

TEST_P(GameOne, AWholeCycleIsPlayedRightAndWrong) {
    Reader player(GetParam());
    // Earlier events are dropped first, so that the one cue left is this round's question.
    const auto askedFor = [&] {
        player.takeEvents();
        const Cues prompt = player.listen(1); // The answer comes before the second prompt, and silences it.
        EXPECT_THAT(prompt, SizeIs(1));
        return prompt.at(0).name;
    };
    for (const bool right : {true, false}) {
        const auto voice = askedFor();
        expectVerdict(player, player.spokenCard(voice), right, {{0.5, voice}, {2.3, voice}, {4.7, nextRound}});
    }
    for (const bool right : {true, false}) {
        EXPECT_THAT(player.listen(2.5), IsEmpty());
        const int letter = player.initialOf(player.picture());
        expectVerdict(player, player.cardOfLetter(letter), right,
                      {{1, player.voiceOf(player.picture())}, {3, player.alphabet.letterVoice(letter)}, {6, nextRound}},
                      player.alphabet.capitalWordLabel(player.wordOf(player.picture())));
    }
    for (const bool right : {true, false}) {
        const auto voice = askedFor();
        expectVerdict(player, player.spokenCard(voice), right, {{0.5, voice}, {2.3, voice}, {4.9, nextRound}},
                      player.alphabet.capitalWordLabel(numberIn(voice)));
    }
    for (const bool right : {true, false, true, false}) playTrain(player, right);

    for (const int card : player.pairs()) {
        // The pause lets a card turn before the next is picked. Dropping the events each time
        // makes the last pick's sound the start of the run checked below.
        player.wait(0.6);
        player.takeEvents();
        player.pick(card);
    }
    const auto lastWord = player.voiceOf(player.roundLayer().child(261 + player.pairs().back())->imageName());
    EXPECT_EQ(player.listen(),
              (Cues{{0, "btngame.mp3"}, {0.55, lastWord}, {1.8, "correct.mp3"}, {1.8, "btnok.mp3"}, {5.6, nextRound}}));

    // After the memory board the cycle begins again with letter cards, and a question left
    // unanswered is asked twice.
    EXPECT_THAT(player.item(0).imageName(), MatchesRegex("g[ls]..\\.png"));
    EXPECT_THAT(player.listen(5),
                ElementsAre(Field(&Cue::time, DoubleNear(0.5, 0.02)), Field(&Cue::time, DoubleNear(2.3, 0.02))));
}

// In Spanish, where a letter's image and its voice are numbered differently from the Ñ on.
TEST(GameOneS, WhatIsAskedForIsJudgedRightAndNothingPilesUpOverAThousandRounds) {
    Reader player(languageSpanish);
    std::set<std::size_t> nodeCounts;
    std::set<std::string> asked;
    // These are 91 cycles of eleven rounds, so the node tree is measured at 91 memory boards.
    for (int round = 1; round <= 1001; ++round) {
        const RoundCycle kind = letterRoundKind(round);
        if (kind == roundMemory) {
            // Counting at the same kind of round makes the sizes comparable: a node left behind in
            // any cycle would add a second size to the set.
            nodeCounts.insert(player.tree().size());
            player.skipRounds(1);
            continue;
        }
        player.leap(3.5);
        if (kind == roundLetterTrain || kind == roundPictureTrain) {
            player.pick(player.missingCard());
        } else {
            // The insertion gives back the stored voice whether it is new or has been asked for
            // before.
            const int slot = kind == roundPictureLetter ? player.cardOfLetter(player.initialOf(player.picture()))
                                                        : player.spokenCard(*asked.insert(player.heard().back()).first);
            player.pick(slot);
            ASSERT_THAT(player.heard(), Contains("correct.mp3")) << "round " << round;
        }
        player.leapToNextRound();
    }
    // Without this check the run could pass without having asked for the letters the test is
    // about.
    EXPECT_THAT(asked, IsSupersetOf({"sa15.mp3", "sa16.mp3", "sa27.mp3"}));
    EXPECT_THAT(nodeCounts, SizeIs(1));
}

TEST(PictureLetterRound, ThePictureSwellsWhenTouchedAndDecidesNothing) {
    Reader player(languageEnglish);
    player.skipRounds(2);
    Node& picture = *player.roundLayer().child(pictureTag);
    player.touch(picture);
    // The listening also moves time on to the moment when the swelling is measured.
    EXPECT_THAT(player.listen(0.29), IsEmpty());
    EXPECT_NEAR(picture.scale.x, 1.3F, 0.001F);
    // The round must still be open after the touch, so a card is accepted as usual.
    player.pick(0);
    EXPECT_THAT(player.heard(), Contains("btngame.mp3"));
}

TEST(WordPictureRound, TheWordLiesOnABarCutToFitIt) {
    Reader player(languageFrench);
    player.skipRounds(4);
    player.pick(0);
    // Slot 0 may be right or wrong, and 3.1 s outlasts the two-second delay of a wrong pick.
    player.wait(3.1);
    const auto label = player.tagged(labelTag).value(), bar = player.tagged(barTag).value();
    EXPECT_THAT(label.box.centre(), IsAt({512, 60}));
    // The bar reaches 5 beyond the label on both sides: a label at x 400 with width 224 needs a
    // bar at 395 with width 234.
    EXPECT_EQ(bar.box, (Rect{label.box.x - 5, label.box.y, label.box.width + 10, label.box.height}));
    EXPECT_LT(bar.z, label.z);
    EXPECT_EQ(label.opacity, 255);
}

} // namespace
