// A quick child in every scene: taps whatever is in sight, one tap every 0.3 s or every second, and never hears two
// voices at once, whether a tap or a timeline starts them.
#include "Goals.h"
#include "shell/GameStatus.h"
#include "support/Voices.h"

#include <limits>
#include <random>

namespace monkey {
namespace {

using namespace app;
using support::Player;

struct VoicedScene {
    ByLanguage<SceneId> scene;
    /// Voices that a child tapping at random hears at the least, and at the most: none where the scene has none. The
    /// game chooser leads into the games at a tap, and the child hears them until brought back.
    std::size_t fewestVoices, mostVoices;
};

constexpr std::size_t any = std::numeric_limits<std::size_t>::max();
constexpr std::array everyScene{
    VoicedScene{{sceneMenu, sceneMenu, sceneMenu}, 0, 0},
    VoicedScene{{sceneTrace, sceneTrace, sceneTrace}, 0, 0},
    VoicedScene{{sceneWriteABC, sceneWriteSABC, sceneWriteABCF}, 5, any},
    VoicedScene{{sceneWrite123, sceneWrite123, sceneWrite123}, 5, any},
    VoicedScene{{sceneDrawingBook, sceneDrawingBook, sceneDrawingBook}, 0, 0},
    VoicedScene{{sceneGameSelect, sceneGameSelect, sceneGameSelect}, 0, any},
    VoicedScene{{sceneGameOne, sceneGameOneS, sceneGameOneF}, 5, any},
    VoicedScene{{sceneGameTwo, sceneGameTwo, sceneGameTwo}, 5, any},
};

/// Anything in sight but the ways out of the scene, which would leave too soon.
engine::Vec2 anyTarget(const Player& player, std::mt19937& random) {
    auto nodes = inSight(player);
    std::erase_if(nodes, [](const drive::NodeView& node) {
        return node.image.starts_with("btnhome") || node.image.starts_with("btnback") ||
               node.image.starts_with("btnsetting");
    });
    if (nodes.empty()) return designSize() / 2.0F;
    const engine::Rect box = nodes[random() % nodes.size()].box;
    std::uniform_real_distribution<float> share(0.2F, 0.8F);
    return box.origin() + box.size() * engine::Vec2{share(random), share(random)};
}

class QuickChild : public testing::TestWithParam<support::CountingPace> {};
INSTANTIATE_TEST_SUITE_P(, QuickChild, testing::Combine(testing::ValuesIn(allLanguages), testing::Values(0.3, 1.0)),
                         support::paceName);

TEST_P(QuickChild, HearsOneVoiceAtATimeInEveryScene) {
    const auto [language, interval] = GetParam();
    Player player({.platform = platform2048, .settings = {{setting::language.key, language}}});
    std::mt19937 random(static_cast<std::uint32_t>(language * 1000 + std::lround(interval * 10)));
    constexpr double playing = 60;
    for (const auto& [scenes, fewestVoices, mostVoices] : everyScene) {
        const SceneId scene = scenes[language];
        SCOPED_TRACE(fmt::format("scene {}", int{scene}));
        player.goTo(scene);
        player.takeEvents();
        std::vector<drive::Event> events;
        for (const double end = player.time() + playing; player.time() < end;) {
            if (player.scene() != scene) player.goTo(scene);
            player.tap(anyTarget(player, random));
            player.wait(interval - 1.0 / drive::Driver::framesPerSecond);
            std::ranges::move(player.takeEvents(), std::back_inserter(events));
        }
        player.wait(5); // What the last taps set going.
        std::ranges::move(player.takeEvents(), std::back_inserter(events));
        const auto heard = support::heardVoices(events);
        EXPECT_GE(heard.size(), fewestVoices);
        EXPECT_LE(heard.size(), mostVoices);
        support::expectOneVoiceAtATime(heard);
    }
}

} // namespace
} // namespace monkey
