/*
 * Plays sceneGameTwo as a child would and checks what is said, what is shown and when. Counter
 * works out the answer from the pictures on the screen, picks a right or a wrong card and listens.
 * Rounds come in cycles of eight: two with number cards, two trains, two how-many questions and
 * two counting boxes. That is why skipRounds(8) leads to a round of the same kind, and loops use
 * it until the count they need turns up. Other tests compare pixels or build a CountingBox
 * directly.
 */
#include "engine/Files.h"
#include "engine/Image.h"
#include "numbertrain/CountingBox.h"
#include "numbertrain/NumberRounds.h"
#include "numberwriting/AnimalWordTable.h"
#include "numberwriting/NumberWordTable.h"
#include "shell/VoiceLine.h"
#include "support/GamePlayer.h"
#include "support/Voices.h"

#include <utility>

namespace {

using namespace app;
using namespace support;
using namespace testing;

constexpr int animalLayerTag = 200, wordTag = 332, questionTag = 401, iconTag = 402;
// Two card rounds and two trains come before the first how-many question, 2 + 2 = 4, and two of
// those questions before the first box, 4 + 2 = 6.
constexpr int roundsBeforeHowMany = 4, roundsBeforeBox = 6;

/// A child who can count, and answers from what is said and shown.
class Counter : public GamePlayer {
public:
    explicit Counter(Language language = languageEnglish, PlatformType platform = platform2048, int sound = switchedOn)
        : GamePlayer(sceneGameTwo, {platform, {{"qzlanguage", language}, {"qzmusic", sound}}}), language(language) {}

    static const auto& animals() { return game().child(animalLayerTag)->children(); }
    /// The picture of the animal in question; for zero, of the box.
    std::string subject() const {
        // The icon exists in how-many rounds. A box holds one kind, so there its first picture
        // will do, and even an empty box has one, so front() has something to return.
        const Node* icon = roundLayer().child(iconTag);
        return (icon ? *icon : *animals().front()).imageName();
    }
    int count() const {
        // The empty box is drawn as one picture, which would otherwise be counted as one animal.
        if (subject().starts_with("numberbox")) return 0;
        return static_cast<int>(std::ranges::count(animals(), subject(), &Node::imageName));
    }
    int missingNumber() const {
        // Reads a car that does show its number, the first unless that is the gap, and counts on
        // from it. With the gap at 2 and a 3 on car 0, 3 + 2 - 0 = 5; with the gap at 0 and a 5 on
        // car 1, 5 + 0 - 1 = 4.
        const int seen = gap() == 0 ? 1 : 0;
        return numberIn(trainPart(cargoTag + seen).imageName()) + gap() - seen;
    }

    int cardOf(int number) const { return cardWith(fmt::format("gn{:02}.png", number)); }
    void answer(int number, bool right = true) { pick((cardOf(number) + (right ? 0 : 1)) % 4); }
    std::string voice(int number) const { return NumberWordTable::voice(number, language); }
    /// As the number is said before the animal's name: "una", where the count is "uno".
    std::string voiceBefore(int number) const {
        if (number == 0) return voice(0);
        return NumberWordTable::voice(number, language, animalGender(numberIn(subject()), language));
    }
    std::string animalWord(int number) const { return AnimalWordTable::voice(numberIn(subject()), language, number); }

    Language language;
};

class GameTwo : public TestWithParam<Language> {};
INSTANTIATE_TEST_SUITE_P(, GameTwo, Values(languageEnglish, languageSpanish, languageFrench));

void playNumberCards(Counter& player, bool right) {
    player.takeEvents();
    const auto voice = player.listen(1).at(0).name;
    const int number = numberIn(voice);
    EXPECT_EQ(voice, player.voice(number));
    player.answer(number, right);
    // A mistake holds back what follows by 2 s. Listening that long after it makes the times in
    // the last check of this function the same for both cases.
    EXPECT_EQ(player.listen(right ? 0 : 2), (Cues{{0, "btngame.mp3"}, {0, right ? "correct.mp3" : "wrong.mp3"}}));
    player.frame();
    EXPECT_EQ(player.tagged(wordTag).value().text, NumberWordTable::word(number, player.language));
    EXPECT_THAT(player.tagged(GamePlayer::stampTag).value().box.centre(),
                IsAt(player.card(player.cardOf(number)).position));
    EXPECT_EQ(player.listen(), (Cues{{0.5, voice}, {2.3, voice}, {4.7, nextRound}}));
}

void playTrain(Counter& player, bool rightAtOnce) {
    player.wait(3.25);
    const int missing = player.missingNumber();
    if (!rightAtOnce) {
        player.answer(missing, false);
        EXPECT_EQ(player.listen(2.7), (Cues{{0, "btngame.mp3"}, {1.45, "wrong.mp3"}}));
    }
    std::vector<std::string> voices;
    // The cars are counted aloud from the front, and the first bears missing - gap: with 5 missing
    // at gap 2 they start at 3.
    for (int car = 0; car < player.carCount(); ++car) voices.push_back(player.voice(missing - player.gap() + car));
    player.answer(missing);
    EXPECT_EQ(player.listen(), GamePlayer::successRun(voices));
}

TEST_P(GameTwo, AWholeCycleIsPlayedRightAndWrong) {
    Counter player(GetParam());
    for (const bool right : {true, false}) playNumberCards(player, right);
    for (const bool right : {true, false}) playTrain(player, right);

    struct AnimalRound {
        bool right;
        double number, word, cheer, next;
    };
    // Seconds after the answer, for two how-many questions and then two boxes. A mistake brings
    // the number 2 s later, at 2.5 for 0.5 and 3.2 for 1.2, and gets no cheer, so its 0 is not
    // read.
    for (const auto& round : {AnimalRound{true, 0.5, 1.2, 2.2, 5.2},
                              {false, 2.5, 3.3, 0, 6.0},
                              {true, 1.2, 1.9, 2.9, 5.9},
                              {false, 3.2, 4.0, 0, 6.7}}) {
        EXPECT_THAT(player.listen(2.5), IsEmpty());
        const int count = player.count();
        const std::string number = player.voiceBefore(count);
        // The animal's name waits until the number has been said, and a breath more; so does all that follows it.
        const double wait =
            count == 0 ? 0 : std::max(0.0, audio().lengthOf(number) + 0.1 - (round.word - round.number));
        // The number keeps its time, and what follows it moves by the wait. In the first row 1.2 -
        // 0.5 leaves 0.7 s, so a number lasting 0.9 s gives 0.9 + 0.1 - 0.7 = 0.3: the name comes
        // at 1.5, the cheer at 2.5 and the next round at 5.5.
        Cues expected{{0, "btngame.mp3"}, {0, round.right ? "btnok.mp3" : "wrong.mp3"}, {round.number, number}};
        if (count > 0) expected.push_back({round.word + wait, player.animalWord(count)});
        if (round.right) expected.push_back({round.cheer + wait, "correct.mp3"});
        expected.push_back({round.next + wait, nextRound});
        player.answer(count, round.right);
        EXPECT_EQ(player.listen(), expected);
    }
    playNumberCards(player, true);
}

TEST(NumberGame, TheAnimalsShownAreTheAnswerAndNothingPilesUpOverAThousandRounds) {
    Counter player;
    std::set<std::size_t> nodeCounts;
    std::set<int> boxCounts;
    std::string lastBox;
    for (int round = 1; round <= 1000; ++round) {
        const NumberRoundCycle kind = numberRoundKind(round);
        // Measured at the same place of each cycle, its second card round, so that the sizes can
        // be compared. Nodes left over from earlier rounds would add a second size to the set.
        if (kind == roundNumberCards && round % 2 == 0) nodeCounts.insert(player.tree().size());
        if (kind == roundNumberCards || kind == roundNumberTrain) {
            player.skipRounds(1);
            continue;
        }
        const int count = player.count();
        std::vector<std::string> expected{"btngame.mp3", "btnok.mp3", player.voiceBefore(count), "correct.mp3"};
        if (count > 0) expected.push_back(player.animalWord(count));
        if (kind == roundCountingBox) {
            boxCounts.insert(count);
            // Stores this box's picture and returns the one before it, so two boxes in a row must
            // not show the same animal. Empty boxes are let off, as they have none.
            EXPECT_TRUE(std::exchange(lastBox, player.subject()) != player.subject() || count == 0);
        }
        player.answer(count);
        // Each step of the answer's timeline is timed from the one before, and takes a frame of its own.
        for (int step = 0; step < 9; ++step) player.leap(0.5);
        ASSERT_THAT(player.heard(), UnorderedElementsAreArray(expected)) << "round " << round;
        player.leapToNextRound();
    }
    EXPECT_THAT(boxCounts, SizeIs(21));
    EXPECT_THAT(nodeCounts, SizeIs(1));
}

TEST(NumberGame, OneAgreesWithItsAnimalInTheAnswerButIsCountedAsOne) {
    Counter player(languageSpanish);
    std::set<std::string> ones;
    const auto answerOne = [&] {
        while (player.count() != 1) player.skipRounds(8);
        const std::string one = player.voiceBefore(1);
        // No icon means a box round. Its one animal is counted as "uno", sn01.mp3, while the
        // answer below says "un" or "una" before the name.
        if (!player.roundLayer().child(iconTag)) {
            player.touch(*player.animals().front());
            EXPECT_THAT(player.listen(0.2), ElementsAre(Field(&Cue::name, "sn01.mp3")));
        }
        player.answer(1);
        EXPECT_THAT(player.listen(), IsSupersetOf({Field(&Cue::name, one), Field(&Cue::name, player.animalWord(1))}));
        ones.insert(one);
    };
    // The second how-many round of a cycle, and then the box that follows it.
    player.skipRounds(roundsBeforeHowMany + 1);
    answerOne();
    answerOne();
    EXPECT_THAT(ones, AllOf(Not(IsEmpty()), Each(AnyOf("snun.mp3", "snuna.mp3"))));
}

TEST(HowMany, AnimalsAndTheIconAnswerATouchAndDecideNothing) {
    Counter player;
    player.skipRounds(roundsBeforeHowMany);
    while (player.count() == 1 || player.count() == 10) player.skipRounds(8);
    for (const auto& animal : player.animals()) {
        player.touch(*animal);
        const bool asked = animal->imageName() == player.subject();
        EXPECT_THAT(player.heard(), ElementsAre(MatchesRegex(asked ? "btngameok01.mp3" : "btngameno0[123].mp3")));
    }

    const Node& icon = *player.roundLayer().child(iconTag);
    player.touch(icon);
    player.touch(icon);
    EXPECT_THAT(player.listen(1), AllOf(Not(IsEmpty()), Each(Field(&Cue::name, player.animalWord(1)))));

    // An answer on the heels of the icon waits until the icon's name has been said, and still gets its plural.
    const int count = player.count();
    // Looked up before the answer, since they are read off the screen, which has gone on to the
    // next round when listen returns.
    const std::string icons = player.animalWord(1), number = player.voiceBefore(count),
                      plural = player.animalWord(count);
    const Vec2 card = player.card(player.cardOf(count)).position;
    player.touch(icon);
    player.down(card);
    player.up(card);
    const Cues heard = player.listen();
    const auto cue = [&](const std::string& name) {
        const auto found = std::ranges::find(heard, name, &Cue::name);
        return found == heard.end() ? std::optional<Cue>() : *found;
    };
    const auto saidIcons = cue(icons), saidNumber = cue(number), saidPlural = cue(plural);
    ASSERT_TRUE(saidIcons && saidNumber && saidPlural) << ::testing::PrintToString(heard);
    EXPECT_GE(saidNumber->time, saidIcons->time + audio().lengthOf(icons));
    EXPECT_GE(saidPlural->time, saidNumber->time + audio().lengthOf(number));
}

ON_EVERY_SCREEN(HowManyLayout);

/// The columns of a screen's rows from `bottom` to `top` in which `shot` differs from `under`.
std::vector<int> inkedColumns(const Image& shot, const Image& under, float bottom, float top) {
    // Columns come out in rising order and once each, on which the layout test relies. Scene y
    // counts from the bottom and image rows from the top: in a shot of 768 rows, y = 0 is row 767.
    std::vector<int> columns;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = std::max(0, static_cast<int>(bottom)); y < std::min(top, designSize().y); ++y)
            if (shot.at(x, shot.height() - 1 - y) != under.at(x, under.height() - 1 - y)) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST_P(HowManyLayout, EveryAnimalStandsInTheMiddleOfTheQuestionsGapWithRoomOnEitherSide) {
    for (const Language language : {languageEnglish, languageSpanish, languageFrench})
        for (const Gender gender : {Gender::masculine, Gender::feminine}) {
            // Spanish asks in two ways, "Cuántos" and "Cuántas", and each has its own gap to
            // check. The other languages have one question, so their feminine pass is skipped
            // below.
            const auto isAsked = [&](AnimalKind kind) {
                return language != languageSpanish || animalGender(kind, language) == gender;
            };
            if (language != languageSpanish && gender == Gender::feminine) continue;
            Counter player(language, GetParam());
            player.skipRounds(roundsBeforeHowMany);
            while (!isAsked(numberIn(player.subject()))) player.skipRounds(8);
            player.wait(0.5); // The icon is at its largest.

            auto& icon = dynamic_cast<Sprite&>(*player.roundLayer().child(iconTag));
            Node& question = *player.roundLayer().child(questionTag);
            const Rect row = question.sceneBox().joined(icon.sceneBox());
            // Shots are taken without either node, then with the question, then with both.
            // Comparing each with the one before gives the columns of the text alone and of the
            // animal alone.
            icon.visible = question.visible = false;
            const Image bare = player.shot();
            question.visible = true;
            const Image asked = player.shot();
            const auto text = inkedColumns(asked, bare, row.y, row.top());
            icon.visible = true;
            for (AnimalKind kind = 1; kind <= animalKindCount; ++kind) {
                if (!isAsked(kind)) continue;
                icon.setImage(animalBodyImage(kind));
                const auto animal = inkedColumns(player.shot(), asked, row.y, row.top());
                ASSERT_FALSE(animal.empty());
                // The first column of text at or beyond the animal's left edge; the entry before
                // it ends the text on the left. With text at 300 and 480 and the animal from 330
                // to 448, left is 30 and right is 32.
                const auto before = std::ranges::find_if(text, [&](int x) { return x >= animal.front(); });
                ASSERT_TRUE(before != text.begin() && before != text.end()) << "the animal covers the text's end";
                const int left = animal.front() - *(before - 1), right = *before - animal.back();
                SCOPED_TRACE(fmt::format("{} in {}: {} and {} points clear", animalName(kind, languageEnglish, 1),
                                         language, left, right));
                EXPECT_GE(std::min(left, right), 16);
                EXPECT_LE(std::abs(left - right), 8);
                EXPECT_TRUE(
                    std::ranges::none_of(text, [&](int x) { return x >= animal.front() && x <= animal.back(); }));
            }
        }
}

ON_EVERY_SCREEN(CountingBoxLayout);

TEST_P(CountingBoxLayout, EveryCountFitsAboveTheCardsAndATouchOnAnAnimalCountsOnlyThatOne) {
    Counter player(languageEnglish, GetParam());
    player.skipRounds(roundsBeforeBox);
    const Rect field = Rect::between({0, player.card(0).sceneBox().top()}, designSize());
    for (int count = 0; count <= 20; ++count) {
        const auto box = std::make_shared<CountingBox>(count, 1);
        EXPECT_THAT(box->children(), SizeIs(std::max(count, 1)));
        for (const auto& picture : box->children()) {
            const Rect place = picture->sceneBox();
            EXPECT_TRUE(field.contains(place.origin()) && field.contains(place.farCorner())) << count;
            // Asked at the centre of each picture, where no neighbour may answer too, or one touch
            // could count two animals.
            const auto touched = [&](const auto& other) { return other->isAt(place.centre()); };
            EXPECT_EQ(std::ranges::count_if(box->children(), touched), 1) << count;
        }
    }
}

TEST(CountingBox, TheEmptyBoxHasTheSameShapeTurnedAsTheNumberPageShowsIt) {
    for (const char* file : {"numberbox.png", "numberbox2048.png"}) {
        const auto image = engine::Image::decode(engine::readFile(BINARY_DIR "/assets/" + std::string(file)).value());
        ASSERT_TRUE(image) << file;
        ASSERT_EQ(image->width(), image->height()) << file;
        const int side = image->width();
        const auto solid = [&](int x, int y) { return image->at(x, y).a > 127; };
        int differ = 0;
        // Compares the shape with itself after a quarter turn: in an image with a side of 100,
        // pixel (10, 0) meets (0, 89). The sides must be equal or the swapped coordinates would
        // leave the image. Less than one pixel in a hundred may differ.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) differ += solid(x, y) != solid(y, side - 1 - x) ? 1 : 0;
        EXPECT_LT(differ, side * side / 100) << file;
    }
}

TEST(CountingBox, EachAnimalIsCountedOnceAndThenStandsStill) {
    Counter player(languageSpanish);
    player.skipRounds(roundsBeforeBox);
    while (player.count() < 9) player.skipRounds(8);
    // Standing still marks an animal as counted: after the first touch it has no actions, and the
    // second touch adds no number.
    for (int counted = 0; const auto& animal : player.animals()) {
        EXPECT_TRUE(animal->hasActions());
        player.touch(*animal);
        player.wait(0.1);
        player.touch(*animal);
        player.wait(0.1);
        EXPECT_THAT(player.heard(), ElementsAre(player.voice(++counted)));
        EXPECT_FALSE(animal->hasActions());
    }
    EXPECT_THAT(player.listen(8), IsEmpty()) << "Only a card ends the round.";
    player.answer(player.count());
    EXPECT_THAT(player.animals(), Each(Pointee(Property(&Node::hasActions, true))));
}

TEST(CountingBox, TheAnswerWaitsForALongNumberOnlyWhileSoundIsOn) {
    for (const int sound : {switchedOn, switchedOff}) {
        Counter player(languageSpanish, platform2048, sound);
        player.skipRounds(roundsBeforeBox);
        while (player.count() < 16) player.skipRounds(8);
        const std::string number = player.voiceBefore(player.count());
        // The name is due 0.7 s after the number.
        const double wait = sound == switchedOn ? std::max(0.0, audio().lengthOf(number) + VoiceLine::breath - 0.7) : 0;
        // Makes sure that the number drawn is long enough to cause a wait, or the case with sound
        // on would prove nothing.
        ASSERT_TRUE(sound == switchedOff || wait > 0) << number;
        player.answer(player.count());
        EXPECT_EQ(player.listen().back(), (Cue{5.9 + wait, nextRound})) << "sound " << sound;
    }
}

class CountingBoxAloud : public TestWithParam<CountingPace> {};
INSTANTIATE_TEST_SUITE_P(, CountingBoxAloud, everyCountingPace(), paceName);

TEST_P(CountingBoxAloud, EachTapIsAnsweredAtOnceByItsOwnNumberAndTheAnswerWaitsForEachVoice) {
    const auto [language, interval] = GetParam();
    Counter player(language);
    player.skipRounds(roundsBeforeBox);
    while (player.count() < 15) player.skipRounds(8);
    const auto animals = player.animals();
    std::vector<CountingTap> taps;
    for (int counted = 0; const auto& animal : animals) {
        // The frame taken by the tap is left out of the wait, so that taps follow each other at
        // exactly the interval.
        if (counted > 0) player.wait(interval - 1.0 / 60); // A tap takes a frame.
        player.touch(*animal);
        taps.push_back({player.time(), player.voice(++counted)});
    }
    player.wait(interval);
    // Holding the layer keeps it alive after the game has let it go, so it can still be asked for
    // its parent. No parent means that the round is over.
    const auto round = player.roundLayer().shared_from_this();
    player.answer(player.count());
    ASSERT_TRUE(player.waitUntil([&] { return !round->parent(); }));
    // Leaves out the button sounds and the cheer, so that what remains is spoken: for 15 animals,
    // 15 counted numbers and the two voices of the answer.
    const auto heard = heardVoices(player.takeEvents(), [](const std::string& sound) {
        return !sound.starts_with("btn") && sound != "correct.mp3";
    });
    expectEachTapAnsweredAlone(taps, heard);
    // Then the answer's number and the animal's name.
    EXPECT_THAT(heard, SizeIs(animals.size() + 2));
}

} // namespace
