// A quick child in every scene: taps whatever is in sight, one tap every 0.3 s, now and then does what wins and taps on
// through what follows, and never hears two voices at once. Only a tap's voice cuts another short; any other waits for
// the one before it, and a breath.
#include "Goals.h"
#include "shell/GameStatus.h"
#include "shell/VoiceLine.h"
#include "support/Voices.h"
#include "support/Writing.h"

#include <limits>
#include <random>

namespace monkey {
namespace {

using namespace app;
using support::Player;

constexpr double frame = 1.0 / drive::Driver::framesPerSecond;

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

/// Now and then the child does what a success needs: on a writing page it writes the letter or number shown, and in a
/// train game it chooses a card, each in turn until one is right. Gives the point that it taps, if it taps one.
std::optional<engine::Vec2> tryToWin(Player& player, int& card) {
    constexpr int outlineLayer = 500, cardCount = 4;
    if (player.scene() >= sceneWriteABC && player.scene() <= sceneWrite123) {
        if (!player.childrenOf(outlineLayer).empty() && !player.shows("good.png"))
            support::write(player, support::shownWriting(player));
        return std::nullopt;
    }
    for (const int roundLayer : {200, 300}) {
        auto cards = inSight(player);
        std::erase_if(cards, [&](const drive::NodeView& node) {
            return node.parent != roundLayer || node.tag <= roundLayer || node.tag > roundLayer + cardCount;
        });
        if (!cards.empty()) return cards[card++ % cards.size()].box.centre();
    }
    return std::nullopt;
}

/// A tap's voice comes as the finger comes down or lifts; a pair turned over in the memory game is named once it has
/// turned, 0.55 s after.
bool answersATap(const support::HeardVoice& said, const std::vector<double>& taps) {
    constexpr double pairTurned = 0.55;
    return std::ranges::any_of(taps, [&](double tap) {
        return support::answersTap(said, tap) || support::answersTap(said, tap + pairTurned);
    });
}

/// Only a tap's voice cuts another short. Any other voice waits for the one before it to end, and a breath more, less
/// the frame by which a voice that is about to be said is counted early.
void expectOthersWaitTheirTurn(const std::vector<support::HeardVoice>& heard, const std::vector<double>& taps) {
    for (auto said = heard.begin(); said != heard.end(); ++said) {
        if (said == heard.begin() || answersATap(*said, taps)) continue;
        const auto before = std::ranges::max_element(heard.begin(), said, {}, &support::HeardVoice::end);
        EXPECT_GE(said->start - before->end, VoiceLine::breath - 1.5 * frame)
            << said->name << " starts at " << said->start << ", " << said->start - before->end << " s after "
            << before->name << " ends, but answers no tap";
    }
}

class QuickChild : public testing::TestWithParam<support::CountingPace> {};
INSTANTIATE_TEST_SUITE_P(, QuickChild, testing::Combine(testing::ValuesIn(allLanguages), testing::Values(0.3)),
                         support::paceName);

TEST_P(QuickChild, HearsOneVoiceAtATimeInEveryScene) {
    const auto [language, interval] = GetParam();
    Player player({.platform = platform2048, .settings = {{setting::language.key, language}}});
    std::mt19937 random(static_cast<std::uint32_t>(language * 1000 + std::lround(interval * 10)));
    constexpr int movesPerTry = 3; // The child tries to win at every third.
    for (const auto& [scenes, fewestVoices, mostVoices] : everyScene) {
        const SceneId scene = scenes[language];
        SCOPED_TRACE(fmt::format("scene {}", int{scene}));
        player.goTo(scene);
        player.takeEvents();
        std::vector<drive::Event> events;
        std::vector<double> taps;
        int card = 0;
        // Where there are voices, long enough for many successes, and so for the voices that follow them.
        const double end = player.time() + (mostVoices == 0 ? 60 : 180);
        for (int move = 1; player.time() < end; ++move) {
            if (player.scene() != scene) player.goTo(scene);
            if (const auto target = move % movesPerTry == 0 ? tryToWin(player, card) : anyTarget(player, random)) {
                taps.push_back(player.time());
                player.tap(*target);
            }
            player.wait(interval - frame);
            std::ranges::move(player.takeEvents(), std::back_inserter(events));
        }
        player.wait(5); // What the last taps set going.
        std::ranges::move(player.takeEvents(), std::back_inserter(events));
        const auto heard = support::heardVoices(events);
        EXPECT_GE(heard.size(), fewestVoices);
        EXPECT_LE(heard.size(), mostVoices);
        support::expectOneVoiceAtATime(heard);
        expectOthersWaitTheirTurn(heard, taps);
    }
}

} // namespace
} // namespace monkey
