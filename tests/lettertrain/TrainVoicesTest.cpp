// Both train games say one thing at a time, however quickly a child taps: a tap is answered at once by its own word,
// and a word that a timeline says waits for the one before it.
#include "letterwriting/AlphabetTable.h"
#include "numberwriting/NumberWordTable.h"
#include "shell/VoiceLine.h"
#include "support/GamePlayer.h"
#include "support/Voices.h"

namespace {

using namespace app;
using namespace support;
using namespace testing;

constexpr double frameSeconds = 1.0 / drive::Driver::framesPerSecond;
constexpr int memoryPictureTag = 261;
/// A pair's word comes once its second card has turned, 0.3 s after the touch, and a quarter of a second later.
constexpr double pairWordDelay = 0.55;
/// An answer is said again half a second after the touch that chose it.
constexpr double answerDelay = 0.5;
/// From the answer's first saying to its second, after a number card.
constexpr double sayAgainAfter = 1.8;

enum class Game { letters, numbers };

/// A child who plays either game in one language, and keeps all that happens.
class Listener : public GamePlayer {
public:
    Listener(Game game, Language language)
        : GamePlayer(game == Game::numbers ? sceneGameTwo
                                           : ByLanguage<SceneId>{sceneGameOne, sceneGameOneS, sceneGameOneF}[language],
                     {.settings = {{"qzlanguage", language}}}),
          language(language), alphabet(AlphabetTable::of(language)) {}

    /// What a cargo, a card or a memory picture is called.
    std::string voiceOf(const std::string& image) const {
        const int number = numberIn(image);
        if (image.starts_with("gn")) return NumberWordTable::voice(number, language);
        if (!image.starts_with('p')) return alphabet.letterVoice(alphabet.imagePosition(number));
        int word = 1;
        while (alphabet.pictureNumber(word) != number) ++word;
        return alphabet.wordVoice(word);
    }
    static Node& cargo(int car) { return trainPart(cargoTag + car); }

    /// Moves the events on to those kept, and gives those that have just come.
    std::vector<drive::Event> keep() {
        auto fresh = takeEvents();
        events.insert(events.end(), fresh.begin(), fresh.end());
        return fresh;
    }
    /// The next tap, `interval` after the one before: a tap takes a frame.
    void beat(double interval) {
        wait(interval - frameSeconds);
        keep();
    }
    void waitForNextRound() {
        const auto round = roundLayer().shared_from_this();
        EXPECT_TRUE(waitUntil([&] { return !round->parent(); }));
        keep();
    }
    std::vector<HeardVoice> voices() const { return heardVoices(events); }
    static bool saysSomething(const std::vector<drive::Event>& events) {
        return std::ranges::any_of(events,
                                   [](const auto& event) { return event.kind == "effect" && isVoice(event.name); });
    }

    Language language;
    const AlphabetTable& alphabet;
    std::vector<drive::Event> events;
};

/// Plays a round, tapping every `interval` seconds, and gives each tap with the voice that must answer it at once.
using Play = std::function<void(Listener& child, double interval, std::vector<CountingTap>& taps)>;

/// The child taps the cars of the standing train, one after another, and then completes it. Its success run follows.
void tapTheCargo(Listener& child, double interval, std::vector<CountingTap>& taps) {
    child.wait(3.25);
    const int cars = child.carCount();
    std::vector<int> seen;
    for (int car = 0; car < cars; ++car)
        if (car != child.gap()) seen.push_back(car);
    const int right = child.cardWith(child.cargo(child.gap()).imageName());
    child.keep();
    for (std::size_t tap = 0; tap < 8; ++tap) {
        if (tap > 0) child.beat(interval);
        const Node& cargo = child.cargo(seen[tap % seen.size()]);
        child.touch(cargo);
        taps.push_back({child.time(), child.voiceOf(cargo.imageName())});
    }
    child.beat(interval);
    child.pick(right);
    child.waitForNextRound();
    // Then each car is named.
    EXPECT_THAT(child.voices(), SizeIs(taps.size() + cars));
}

/// The child turns the pairs over one after another. While two cards are turning the board takes no card, and the
/// child taps the same card again on the next beat.
void matchThePairs(Listener& child, double interval, std::vector<CountingTap>& taps) {
    const auto cards = child.pairs();
    child.keep();
    for (std::size_t next = 0, tap = 0; next < cards.size(); ++tap) {
        ASSERT_LT(tap, 4 * cards.size()) << "the board takes no more cards";
        if (tap > 0) child.beat(interval);
        child.pick(cards[next]);
        const auto touched = child.keep();
        if (std::ranges::find(touched, "btngame.mp3", &drive::Event::name) == touched.end()) continue;
        if (next % 2 == 1) {
            const auto& picture = child.roundLayer().child(memoryPictureTag + cards[next])->imageName();
            taps.push_back({child.time() + pairWordDelay, child.voiceOf(picture)});
        }
        ++next;
    }
    child.waitForNextRound();
    EXPECT_THAT(child.voices(), SizeIs(cards.size() / 2));
}

/// The child answers `interval` after the number begins to be asked for, in both number-card rounds of a cycle. The
/// answer is said when its half second has passed, or a breath after the question has been said if that is later.
void answerTheQuestion(Listener& child, double interval, std::vector<CountingTap>& /*taps*/) {
    for (int round = 0; round < 2; ++round) {
        child.keep();
        ASSERT_TRUE(child.waitUntil([&] { return child.saysSomething(child.keep()); }, 1)) << "nothing is asked";
        const HeardVoice asked = child.voices().back();
        child.beat(interval);
        child.pick(child.cardWith(fmt::format("gn{:02}.png", numberIn(asked.name))));
        // Due half a second after the answer, but not before a breath after the question.
        const double start = std::max(child.time() + answerDelay, asked.end + VoiceLine::breath);
        child.waitForNextRound();
        const auto said = child.voices();
        ASSERT_THAT(said, SizeIs(3 * (round + 1)));
        const auto answer = said.end() - 2;
        EXPECT_EQ(answer->name, asked.name);
        EXPECT_NEAR(answer->start, start, 2 * frameSeconds) << asked.name << " asked for at " << asked.start;
        // The number is said again as long after the answer as ever, however long the answer waited.
        EXPECT_NEAR(said.back().start - answer->start, sayAgainAfter, 2 * frameSeconds);
    }
}

struct VoiceCase {
    const char* name;
    Game game;
    int roundsBefore;
    Play play;
};

const VoiceCase voiceCases[]{
    {"LetterTrainCargo", Game::letters, 6, tapTheCargo},        // and its success run
    {"PictureTrainCargo", Game::letters, 8, tapTheCargo},       // and its success run
    {"MemoryPairs", Game::letters, 10, matchThePairs},          // each pair's word
    {"NumberTrainCargo", Game::numbers, 2, tapTheCargo},        // and its success run
    {"NumberCardsAnswer", Game::numbers, 0, answerTheQuestion}, // against the question
};

using VoiceParam = std::tuple<int, Language, double>;

std::string voiceCaseName(const TestParamInfo<VoiceParam>& info) {
    const auto [index, language, interval] = info.param;
    return voiceCases[index].name + paceName({{language, interval}, info.index});
}

class TrainVoices : public TestWithParam<VoiceParam> {};
INSTANTIATE_TEST_SUITE_P(, TrainVoices,
                         Combine(Range(0, static_cast<int>(std::size(voiceCases))), ValuesIn(allLanguages),
                                 Values(0.3, 1.0)),
                         voiceCaseName);

TEST_P(TrainVoices, EachTapIsAnsweredAtOnceAndNoTwoVoicesAreHeardTogether) {
    const auto [index, language, interval] = GetParam();
    const VoiceCase& voiceCase = voiceCases[index];
    Listener child(voiceCase.game, language);
    child.skipRounds(voiceCase.roundsBefore);
    std::vector<CountingTap> taps;
    voiceCase.play(child, interval, taps);
    expectEachTapAnsweredAlone(taps, child.voices());
}

TEST(SuccessRunAloud, TheLongSpanishNumbersWaitForEachOtherAndTheCheerForTheLastWhileEachCarSwellsAsItIsNamed) {
    Listener child(Game::numbers, languageSpanish);
    child.skipRounds(2);
    const auto names = [&] {
        std::vector<std::string> cars(child.carCount());
        for (int car = 0; car < child.carCount(); ++car) cars[car] = child.voiceOf(child.cargo(car).imageName());
        return cars;
    };
    // One at least is longer than the second from one car to the next.
    const auto isLong = [](const std::string& name) { return audio().lengthOf(name) > 1; };
    for (int cycle = 0; std::ranges::none_of(names(), isLong); ++cycle) {
        ASSERT_LT(cycle, 50) << "no train of long numbers";
        child.skipRounds(8);
    }
    child.wait(3.25);
    const auto cars = names();
    const float rest = child.cargo(0).scale.x;
    child.pick(child.cardWith(child.cargo(child.gap()).imageName()));
    child.keep();

    // What is said, and, a few frames after each name has begun, the cars that swell.
    std::vector<std::string> said, swelling;
    const auto round = child.roundLayer().shared_from_this();
    for (int frame = 0, lookAt = -1; round->parent(); ++frame) {
        ASSERT_LT(frame, 20 * drive::Driver::framesPerSecond);
        child.frame();
        if (child.saysSomething(child.keep())) lookAt = frame + 6;
        if (frame != lookAt) continue;
        std::string swells;
        for (int car = 0; car < static_cast<int>(cars.size()); ++car)
            if (child.cargo(car).scale.x > rest + 0.01F) swells += cars[car];
        swelling.push_back(swells);
    }
    const auto heard = child.voices();
    std::ranges::transform(heard, std::back_inserter(said), &HeardVoice::name);
    EXPECT_EQ(said, cars);
    EXPECT_EQ(swelling, cars);
    expectOneVoiceAtATime(heard);
    // Each name waits for the one before: none is cut short.
    for (const HeardVoice& name : heard) EXPECT_NEAR(name.end - name.start, audio().lengthOf(name.name), 1e-6);
    const auto cheer = std::ranges::find(child.events, "correct.mp3", &drive::Event::name);
    ASSERT_NE(cheer, child.events.end());
    EXPECT_GE(cheer->time, heard.back().end);
}

} // namespace
