/*
 * Runs the app from its launch and compares what it shows, stores, plays and asks of the host with
 * fixed expectations. The platform and transition tables call plain functions; the other cases
 * build a Player, let time pass or tap, then read the node tree, the shared status() or the
 * recorded events. Events pile up until they are taken, so a case that compares a whole list
 * drains them first.
 */
#include "engine/Files.h"
#include "shell/CommonS.h"
#include "shell/HostCalls.h"
#include "shell/LoadS.h"
#include "support/Player.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

// The same size can give two classes: 1280 by 800 is platform960 on a phone and platform1024640
// otherwise. The rows with a zero height pin the result for a report without a usable size.
TEST(Launch, TheScreenReportChoosesTheClass) {
    const struct {
        float width, height;
        bool phone;
        PlatformType expected;
    } screens[]{{1920, 1080, true, platform1136}, {1700, 1000, true, platform1136},    {1280, 800, true, platform960},
                {1024, 768, false, platform2048}, {1280, 800, false, platform1024640}, {0, 0, true, platform960},
                {100, 0, true, platform1136},     {1920, 1080, false, platform1024640}};
    for (const auto& [width, height, phone, expected] : screens)
        EXPECT_EQ(choosePlatform(width, height, phone), expected) << width << 'x' << height;
}

ON_EVERY_SCREEN(Start);

TEST_P(Start, TheSplashStaysFadesAndGivesWayToTheMenu) {
    Player child({.platform = GetParam()});
    const auto splash = [&] { return child.tree().back(); };
    EXPECT_EQ(splash().box, Rect::between(Vec2(0), designSize()));
    // The splash is still opaque at 2.5 s, half faded at 3.0 s (255 / 2 is about 128) and replaced
    // by the menu at 3.5 s.
    child.wait(2.5);
    EXPECT_EQ(splash().opacity, 255);
    child.wait(0.5);
    EXPECT_NEAR(splash().opacity, 128, 1);
    child.wait(0.5);
    EXPECT_EQ(child.imageNode(screenImage("mainbg")).box, Rect::between(Vec2(0), designSize()));
    EXPECT_EQ(stage().transition(), nullptr);
    EXPECT_THAT(child.take("host"), Contains("Native_adstatus").Times(2));

    const ByPlatform<Vec2> traceButton{Vec2(812, 576), Vec2(898, 480), Vec2(812, 480), Vec2(780, 480)};
    EXPECT_THAT(child.imageNode("btntrace960.png").box.centre(), IsAt(traceButton()));
}

TEST(Launch, ADamagedStoreOrAValueOutOfRangeGivesTheDefaults) {
    const auto settings = [] {
        const auto& s = status();
        return std::vector<int>{s.language,   s.skipWord, s.skipCounting, s.writingMode, s.soundSetting, s.crayonColor,
                                s.bgmSetting, s.dotSize,  s.drawPage,     s.drawTool,    s.reviewDone};
    };
    // The order is that of the list in settings(), so a field added there needs its default at the
    // same place here.
    const auto defaults = ElementsAre(1, 2, 2, 2, 1, 3, 1, 3, 0, 2, 0);
    {
        const Player child({.settings = {{"qzlanguage", 4}, {"qzcolor", 0}, {"qzdrawpage", 9}, {"qzbgm", -1}}});
        EXPECT_THAT(settings(), defaults);
    }
    // Declared before the Player, so the folder outlives the app that reads and writes in it.
    const Scratch data;
    // The language entry is complete and in range, yet 1 is expected and not 2: a file that breaks
    // off later counts as damaged as a whole.
    ASSERT_TRUE(writeFile(data / "settings.xml", "<settings><setting key=\"qzlanguage\" value=\"2\"/><\xFF"));
    const Player child({.data = data.path()});
    EXPECT_THAT(settings(), defaults);
}

TEST(Launch, TheBackgroundStopsTheFramesAndPausesTheMusicInEverySceneThatHasAny) {
    Player child(sceneMenu);
    // Counts through the scene ids, so it relies on their being consecutive from sceneMenu to
    // sceneGameTwo.
    for (int id = sceneMenu; id <= sceneGameTwo; ++id) {
        SCOPED_TRACE(id);
        child.goTo(SceneId{id});
        // Drops the events of the arrival, such as the start of a track, which would otherwise
        // precede the pause in the list.
        child.takeEvents();
        child.background();
        child.wait(200);
        child.foreground();
        child.wait(0);
        std::vector<std::string> kinds;
        for (const auto& event : child.takeEvents())
            if (event.kind.starts_with("music")) kinds.push_back(event.kind);
        if (id == sceneGameSelect)
            EXPECT_THAT(kinds, IsEmpty());
        else
            EXPECT_THAT(kinds, ElementsAre("music-pause", "music-resume"));
    }
}

TEST(Router, TheTransitionFollowsTheDirectionAndTheVisitToTheGames) {
    using enum TransitionKind;
    // Moves into or out of sceneGameSelect flip on even visits; the first two rows, which do not
    // touch it, keep their tiles on both.
    const struct {
        SceneId from, to;
        TransitionKind onOddVisits, onEvenVisits;
    } moves[]{{sceneMenu, sceneTrace, tilesToTopRight, tilesToTopRight},
              {sceneDrawingBook, sceneMenu, tilesToBottomLeft, tilesToBottomLeft},
              {sceneMenu, sceneGameSelect, tilesToTopRight, verticalFlip},
              {sceneGameSelect, sceneGameTwo, tilesToTopRight, verticalFlip},
              {sceneGameOne, sceneGameSelect, tilesToBottomLeft, verticalFlip},
              {sceneGameOneF, sceneGameSelect, tilesToTopRight, verticalFlip},
              {sceneGameSelect, sceneMenu, tilesToBottomLeft, verticalFlip}};
    for (const auto& [from, to, odd, even] : moves) {
        EXPECT_EQ(chooseTransition(from, to, 1), odd) << from << " to " << to;
        EXPECT_EQ(chooseTransition(from, to, 2), even) << from << " to " << to;
    }
}

TEST(Router, TheLoadingPictureShowsForAFrameAndAnUnknownSceneLeadsToTheMenu) {
    Player child(sceneGameSelect);
    LoadS::goTo(SceneId{42});
    // The first frame still belongs to the old scene with the loading picture over it; the second
    // one makes the change.
    child.frame();
    EXPECT_TRUE(child.shows("loading2048.png"));
    EXPECT_EQ(child.scene(), sceneGameSelect);
    child.frame();
    EXPECT_EQ(stage().transition()->kind(), TransitionKind::tilesToTopRight);
    EXPECT_EQ(child.scene(), sceneMenu);
}

TEST(Host, AMethodThatIsLackingIsSkippedAndNothingElseChanges) {
    Player child(sceneMenu);
    const auto callsOfMoreApps = [&] {
        child.takeEvents();
        child.tapImage("btnmoreapp960.png");
        std::vector<std::string> names;
        for (const auto& event : child.takeEvents()) names.push_back(event.name);
        return names;
    };
    EXPECT_THAT(callsOfMoreApps(), ElementsAre("button.mp3", "Native_returnActivityObj", "Native_moreApps"));
    hostBridge().withdraw(host::moreApps);
    EXPECT_THAT(callsOfMoreApps(), ElementsAre("button.mp3", "Native_returnActivityObj"));

    // With these two gone as well, a scene change must make no host call, and the storage root
    // must come back empty.
    hostBridge().withdraw(host::returnActivityObj);
    hostBridge().withdraw(host::getPath);
    child.goTo(sceneGameSelect);
    EXPECT_THAT(child.take("host"), IsEmpty());
    EXPECT_EQ(host::storageRoot(), std::nullopt);
}

} // namespace
} // namespace app
