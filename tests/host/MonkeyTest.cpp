// SCRIBBLEMOOR_MONKEY_SEED, _TOUCHES (in one bout) and _ROUNDS (of a bout in every scene) make another or a longer run.
// Four rounds meet every combination of scene, screen class, language, page setting and writing style.
#include "Monkey.h"
#include "Goals.h"
#include "engine/Files.h"
#include "shell/GameStatus.h"

namespace monkey {
namespace {

using namespace app;
using support::Player;

// A variable that is set but does not start with a number makes stoi throw, instead of falling
// back.
int option(const std::string& name, int fallback) {
    const char* value = std::getenv(("SCRIBBLEMOOR_MONKEY_" + name).c_str());
    return value ? std::stoi(value) : fallback;
}

// Three languages share most scenes but have their own letter page and first game. The tests play
// them in this order.
std::vector<SceneId> scenesIn(Language language) {
    return {sceneMenu,
            sceneTrace,
            ByLanguage<SceneId>{sceneWriteABC, sceneWriteSABC, sceneWriteABCF}[language],
            sceneWrite123,
            sceneDrawingBook,
            sceneGameSelect,
            ByLanguage<SceneId>{sceneGameOne, sceneGameOneS, sceneGameOneF}[language],
            sceneGameTwo};
}

/// The two menus have little to do but to be left, which is slow.
int boutLength(SceneId scene, int touches) {
    // The division drops the remainder: 300 touches become 37.
    return scene == sceneMenu || scene == sceneGameSelect ? touches / 8 : touches;
}

/// The monkey may have been at the settings panel since the last time.
void chooseSettings(Language language, int combination) {
    // A field that already has the value is not assigned again. Combinations 0 to 3 meet both page
    // settings with both writing styles: 2 is even, so the pages show, and 1 + 2 / 2 % 2 gives
    // style 2.
    const auto set = [](Stored& field, int value) {
        if (field != value) field = value;
    };
    set(status().language, language);
    set(status().soundSetting, switchedOn);
    set(status().skipWord, combination % 2 == 0 ? pageShown : pageSkipped);
    set(status().skipCounting, status().skipWord);
    set(status().writingMode, 1 + combination / 2 % 2);
}

class MonkeyPlay : public testing::TestWithParam<std::tuple<PlatformType, Language>> {};

TEST_P(MonkeyPlay, LeavesEverySceneFitToBeFinishedAndLeft) {
    const auto [platform, language] = GetParam();
    // Gives each parameter pair its own run: with SEED at 1, a platform of value 2 and a language
    // of value 1 make 121.
    const auto seed = static_cast<std::uint32_t>(option("SEED", 1) * 100 + platform * 10 + language);
    Player player({.platform = platform, .seed = seed});
    Monkey monkey(player, seed);
    monkey.play(20); // On the splash screen.

    for (int round = 0; round < option("ROUNDS", 1); ++round) {
        // Binding both arguments leaves a function that playIn can call with none. Adding platform
        // and language shifts the combination, so that even a single round tries different ones
        // across the suite.
        const auto settle = std::bind_front(chooseSettings, language, round + int{platform} + int{language});
        for (const SceneId scene : scenesIn(language)) {
            SCOPED_TRACE(fmt::format("scene {} in round {}", int{scene}, round));
            monkey.playIn(scene, boutLength(scene, option("TOUCHES", 300)), settle);
            // Uses the monkey's own generator, so that the seed covers this part too. A failure
            // ends the test, as the next scene would start from a state already known to be wrong.
            ASSERT_TRUE(finishScene(player, monkey.random()));
            // Reaching the goal must not have led out of the scene.
            ASSERT_EQ(player.scene(), scene);
            ASSERT_TRUE(leaveScene(player));
        }
    }
    std::cout << monkey.touchCount() << " touch events\n";
}

std::string nameOf(const testing::TestParamInfo<MonkeyPlay::ParamType>& info) {
    const auto [platform, language] = info.param;
    return support::screenName({platform, 0}) + ByLanguage<const char*>{"English", "Spanish", "French"}[language];
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay,
                         testing::Combine(testing::ValuesIn(allPlatforms),
                                          testing::Values(languageEnglish, languageSpanish, languageFrench)),
                         nameOf);

/// Still well-formed, so that it reaches the code behind the parser, but with one value in `odds` made absurd.
std::string garbled(std::string_view list, unsigned odds, std::mt19937& random) {
    constexpr std::array absurd{"0",     "-1",  "99999", "2147483647", "-2147483648", "3e38", "-3e38",
                                "1e-40", "nan", "",      "x"};
    // The point belongs to a number but the minus sign does not, so 960.5 is replaced as a whole
    // and a sign in front of it stays.
    constexpr auto digits = "0123456789.";
    // What stands before the first dict, such as the version in the XML header, is copied
    // unchanged. The text must contain one, or the last substr throws.
    std::size_t at = list.find("<dict");
    std::string text(list.substr(0, at));
    // Each turn copies the text up to the next number, then the number or an absurd value, and
    // moves `at` behind it. Digits in names count too: card12.png has the run "12.".
    for (std::size_t number; (number = list.find_first_of(digits, at)) != list.npos;) {
        text += list.substr(at, number - at);
        at = list.find_first_not_of(digits, number);
        text += random() % odds == 0 ? absurd[random() % absurd.size()] : list.substr(number, at - number);
    }
    return text += list.substr(at);
}

TEST(GarbledPropertyLists, LeaveEverySceneFitToBePlayedAndLeft) {
    const auto seed = static_cast<std::uint32_t>(option("SEED", 1));
    std::mt19937 random(seed);
    for (const auto& [platform, odds] : {std::pair{platform2048, 3U}, {platform960, 40U}}) {
        // The map sorts the lists by name. A folder is read in no fixed order, and as the garbling
        // draws from one generator, the same seed could otherwise garble them differently.
        std::map<std::string, std::optional<std::string>> lists;
        for (const auto& file : std::filesystem::directory_iterator(BINARY_DIR "/assets"))
            if (file.path().extension() == ".plist") lists[file.path().filename()] = engine::readFile(file);
        // Without any list the test would pass having garbled nothing.
        ASSERT_FALSE(lists.empty());
        for (auto& [name, list] : lists) list = garbled(*list, odds, random);

        // Declared before the player, so that the folder with its assets outlives it.
        const support::Scratch folder;
        Player player({.platform = platform, .seed = seed, .assets = assetsWith(folder, lists)});
        Monkey monkey(player, seed);
        for (const SceneId scene : scenesIn(languageEnglish)) {
            monkey.playIn(scene, boutLength(scene, option("TOUCHES", 300)));
            // Takes the garbled values through drawing as well, which the monkey itself does only
            // rarely.
            player.rasterise();
            // Only leaving is asked for, not finishing, as absurd values may put a goal out of
            // reach. The loop goes on after a failure, since playIn enters the next scene by
            // itself.
            EXPECT_TRUE(leaveScene(player)) << "scene " << scene;
        }
    }
}

} // namespace
} // namespace monkey
