#include "numbertrain/CountingBox.h"
#include "numbertrain/NumberRounds.h"
#include "numberwriting/AnimalWordTable.h"
#include "numberwriting/NumberWordTable.h"
#include "support/GamePlayer.h"

#include <utility>

namespace {

using namespace app;
using namespace support;
using namespace testing;

constexpr int animalLayerTag = 200, wordTag = 332, questionTag = 401, iconTag = 402;
constexpr int roundsBeforeHowMany = 4, roundsBeforeBox = 6;

/// A child who can count, and answers from what is said and shown.
class Counter : public GamePlayer {
public:
    explicit Counter(Language language = languageEnglish, PlatformType platform = platform2048)
        : GamePlayer(sceneGameTwo, {platform, {{"qzlanguage", language}}}), language(language) {}

    static const auto& animals() { return game().child(animalLayerTag)->children(); }
    /// The picture of the animal in question; for zero, of the box.
    std::string subject() const {
        const Node* icon = roundLayer().child(iconTag);
        return (icon ? *icon : *animals().front()).imageName();
    }
    int count() const {
        if (subject().starts_with("numberbox")) return 0;
        return static_cast<int>(std::ranges::count(animals(), subject(), &Node::imageName));
    }
    int missingNumber() const {
        const int seen = gap() == 0 ? 1 : 0;
        return numberIn(trainPart(cargoTag + seen).imageName()) + gap() - seen;
    }

    int cardOf(int number) const { return cardWith(fmt::format("gn{:02}.png", number)); }
    void answer(int number, bool right = true) { pick((cardOf(number) + (right ? 0 : 1)) % 4); }
    std::string voice(int number) const { return NumberWordTable::voice(number, language); }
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
    for (const auto& round : {AnimalRound{true, 0.5, 1.2, 2.2, 5.2},
                              {false, 2.5, 3.3, 0, 6.0},
                              {true, 1.2, 1.9, 2.9, 5.9},
                              {false, 3.2, 4.0, 0, 6.7}}) {
        EXPECT_THAT(player.listen(2.5), IsEmpty());
        const int count = player.count();
        Cues expected{
            {0, "btngame.mp3"}, {0, round.right ? "btnok.mp3" : "wrong.mp3"}, {round.number, player.voice(count)}};
        if (count > 0) expected.push_back({round.word, player.animalWord(count)});
        if (round.right) expected.push_back({round.cheer, "correct.mp3"});
        expected.push_back({round.next, nextRound});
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
        if (kind == roundNumberCards && round % 2 == 0) nodeCounts.insert(player.tree().size());
        if (kind == roundNumberCards || kind == roundNumberTrain) {
            player.skipRounds(1);
            continue;
        }
        const int count = player.count();
        std::vector<std::string> expected{"btngame.mp3", "btnok.mp3", player.voice(count), "correct.mp3"};
        if (count > 0) expected.push_back(player.animalWord(count));
        if (kind == roundCountingBox) {
            boxCounts.insert(count);
            EXPECT_TRUE(std::exchange(lastBox, player.subject()) != player.subject() || count == 0);
        }
        player.answer(count);
        player.leap(3);
        ASSERT_THAT(player.heard(), UnorderedElementsAreArray(expected)) << "round " << round;
        player.leapToNextRound();
    }
    EXPECT_THAT(boxCounts, SizeIs(21));
    EXPECT_THAT(nodeCounts, SizeIs(1));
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
    EXPECT_THAT(icon.position, IsAt({706, 700}));

    // An answer on the heels of the icon still gets its plural.
    const Vec2 card = player.card(player.cardOf(player.count())).position;
    const Cue plural{1.2, player.animalWord(player.count())};
    player.touch(icon);
    player.down(card);
    player.up(card);
    EXPECT_THAT(player.listen(), Contains(plural));
}

ON_EVERY_SCREEN(HowManyLayout);

TEST_P(HowManyLayout, TheIconStandsClearInTheQuestionsGap) {
    for (const Language language : {languageEnglish, languageSpanish, languageFrench}) {
        Counter player(language, GetParam());
        player.skipRounds(roundsBeforeHowMany);
        player.wait(0.5); // The icon is at its largest.
        Node& icon = *player.roundLayer().child(iconTag);
        icon.visible = false;
        const Rect question = player.tagged(questionTag).value().box, gap = icon.sceneBox();
        EXPECT_LT(gap.right(), question.right());

        const Image screen = player.shot();
        int inked = 0;
        for (int y = static_cast<int>(question.y); y < std::min(question.top(), designSize().y); ++y)
            for (int x = static_cast<int>(gap.x); x < gap.right(); ++x)
                inked += screen.at(x, screen.height() - 1 - y) != screen.at(screen.width() - 1, 0);
        EXPECT_EQ(inked, 0) << "language " << language;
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
            const auto touched = [&](const auto& other) { return other->isAt(place.centre()); };
            EXPECT_EQ(std::ranges::count_if(box->children(), touched), 1) << count;
        }
    }
}

TEST(CountingBox, EachAnimalIsCountedOnceAndThenStandsStill) {
    Counter player(languageSpanish);
    player.skipRounds(roundsBeforeBox);
    while (player.count() < 9) player.skipRounds(8);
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

} // namespace
