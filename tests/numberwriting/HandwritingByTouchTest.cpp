// Every letter and number, written by touch on the real writing pages. SCRIBBLEMOOR_HANDWRITING_TRIES writes each form
// that many times at each speed, stopped where its dashes stop, and prints how often it was accepted.
#include "letterwriting/AlphabetTable.h"
#include "support/Writing.h"

namespace app {
namespace {

using namespace support;

constexpr float wobble = 18, shortStop = 20;

int rightTries() {
    static const int tries = [] {
        const char* value = std::getenv("SCRIBBLEMOOR_HANDWRITING_TRIES");
        return value ? std::max(1, std::stoi(value)) : 1;
    }();
    return tries;
}

constexpr int firstBalloonTag = 901, firstSmallBalloonTag = 1001, wordColumnTag = 300;

/// Straight to the writing pages, with no word page or counting page before them.
Launch launchOn(PlatformType platform, int style = 2) {
    return {.platform = platform,
            .settings = {{setting::skipWord.key, pageSkipped},
                         {setting::skipCounting.key, pageSkipped},
                         {setting::writingMode.key, style}}};
}

/// Opens the page of each balloon in turn.
void forEachPage(Player& player, int firstTag, int count, const std::function<void(const std::string&)>& visit) {
    for (int i = 0; i < count; ++i) {
        player.tap(player.tagged(firstTag + i).value().box.centre());
        player.wait(1.5);
        const auto image = shownOutline(player).image;
        SCOPED_TRACE(image);
        visit(image);
        player.tapImage(sizedImage("btnback"));
    }
}

void forEachLetter(Player& player, Language language, const std::function<void(const std::string&)>& visit) {
    const int count = AlphabetTable::of(language).letterCount();
    forEachPage(player, firstBalloonTag, count, visit);
    player.tapImage(sizedImage("btnupper"));
    forEachPage(player, firstSmallBalloonTag, count, visit);
}

/// The verdicts that a writing gets on a clean page.
std::vector<std::string> verdictsOn(Player& player, const Writing& writing, Hand hand) {
    player.tapImage(sizedImage("btnera"));
    player.takeEvents();
    write(player, writing, hand);
    auto sounds = player.heard();
    std::erase_if(sounds, [](const auto& sound) { return sound != "correct.mp3" && sound != "wrong.mp3"; });
    return sounds;
}

/// Writes the outline shown, stopped short, at each speed, and each mistake once.
void expectFairVerdicts(Player& player, unsigned& seed) {
    const auto outline = shownOutline(player);
    const auto writing = writingOf(outline.image, outline.box);
    for (const float speed : {Hand::slow, Hand::quick}) {
        int accepted = 0;
        for (int i = 0; i < rightTries(); ++i) {
            const auto verdicts = verdictsOn(player, stoppedShort(writing, shortStop), {speed, wobble, ++seed});
            accepted += verdicts == std::vector<std::string>{"correct.mp3"};
        }
        // One in a hundred may be refused; in fewer tries, none.
        EXPECT_LE(rightTries() - accepted, rightTries() / 100) << speed << " points a second";
        if (rightTries() > 1) fmt::print("{} at {}: {} of {}\n", outline.image, speed, accepted, rightTries());
    }
    const auto mistakes = mistakesOf(writing, otherStyleOf(outline.image, outline.box));
    EXPECT_FALSE(mistakes.empty());
    for (const auto& mistake : mistakes)
        EXPECT_THAT(verdictsOn(player, mistake.writing, {Hand::quick, wobble, ++seed}),
                    testing::Not(testing::Contains("correct.mp3")))
            << mistake.name;
}

struct Controls {
    int words = 0, buttons = 0;
};

/// A touch that begins on a word or a button draws nothing, and one that ends on a word is not judged. Gives what it
/// found to keep clear of.
Controls expectStrokesClearOfControls(const Player& player) {
    const auto writing = shownWriting(player);
    EXPECT_FALSE(writing.empty());
    Controls found;
    for (const auto& node : player.tree()) {
        if (!node.shown) continue;
        if (node.parent == wordColumnTag)
            ++found.words;
        else if (node.image.starts_with("btn"))
            ++found.buttons;
        else
            continue;
        const engine::Rect reach{node.box.x - wobble, node.box.y - wobble, node.box.width + 2 * wobble,
                                 node.box.height + 2 * wobble};
        for (const auto& stroke : writing)
            EXPECT_FALSE(reach.contains(stroke.front()) || reach.contains(stroke.back())) << node.image;
    }
    return found;
}

ON_EVERY_SCREEN(HandwritingByTouch);

TEST_P(HandwritingByTouch, LettersAreJudgedFairly) {
    std::set<std::string> written;
    unsigned seed = 100000 * GetParam();
    for (const int style : {1, 2}) {
        Player player(sceneWriteSABC, launchOn(GetParam(), style));
        forEachLetter(player, languageSpanish, [&](const std::string& image) {
            if (written.insert(image).second) expectFairVerdicts(player, seed);
        });
    }
    EXPECT_EQ(written.size(), 62U);
}

TEST_P(HandwritingByTouch, NumbersAreJudgedFairlyAndClearOfTheButtons) {
    unsigned seed = 100000 * GetParam();
    Player player(sceneWrite123, launchOn(GetParam()));
    forEachPage(player, firstBalloonTag, 21, [&](const std::string&) {
        EXPECT_GT(expectStrokesClearOfControls(player).buttons, 0);
        expectFairVerdicts(player, seed);
    });
}

TEST_P(HandwritingByTouch, LettersAreClearOfTheWordsAndTheButtons) {
    constexpr ByLanguage<SceneId> scenes{sceneWriteABC, sceneWriteSABC, sceneWriteABCF};
    for (const auto language : allLanguages) {
        for (const int style : {1, 2}) {
            Player player(scenes[language], launchOn(GetParam(), style));
            forEachLetter(player, language, [&](const std::string&) {
                const auto found = expectStrokesClearOfControls(player);
                EXPECT_GT(found.words, 0);
                EXPECT_GT(found.buttons, 0);
            });
        }
    }
}

} // namespace
} // namespace app
