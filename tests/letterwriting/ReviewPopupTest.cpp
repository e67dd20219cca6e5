#include "Pupil.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

/// Presses the home button so often, going back to the letters whenever it leaves, and gives the presses that asked.
std::vector<int> pressesThatAsk(Pupil& child, int presses, const char* answer) {
    std::vector<int> asked;
    for (int press = 1; press <= presses; ++press) {
        child.press("btnhome");
        if (child.shows("review.png")) {
            asked.push_back(press);
            child.tapImage(answer);
        } else {
            child.waitForScene();
            EXPECT_EQ(child.scene(), sceneMenu);
            child.goTo(press % 2 ? sceneWriteSABC : sceneWriteABC);
        }
    }
    return asked;
}

TEST(ReviewPopup, AsksThreeTimesInARunAndNeverAfterAReview) {
    const Scratch data;
    const struct {
        int presses;
        const char* answer;
        std::vector<int> asked;
        int reviews;
    } runs[]{{20, "btnlater.png", {2, 9, 19}, 0}, {9, "btnnow.png", {2}, 1}, {2, "btnnow.png", {}, 0}};
    for (const auto& [presses, answer, asked, reviews] : runs) {
        Pupil child({.data = data.path()});
        EXPECT_EQ(pressesThatAsk(child, presses, answer), asked);
        EXPECT_THAT(child.take("host"), Contains("Native_sendReview").Times(reviews));
    }
}

TEST(ReviewPopup, CoversTheSceneAndLeavesOnlyItsOwnButtonsWorking) {
    Pupil child({.platform = platform1136});
    status().homeReturnCount = 1;
    child.press("btnhome");
    EXPECT_EQ(child.box(1301), (Rect{0, 0, 1136, 640}));
    EXPECT_THAT(child.imageNode("btnnow.png").box.centre(), IsAt({478, 245}));
    child.takeEvents();
    child.tapTag(capitalTag);
    child.press("btnupper");
    child.press("btnhome");
    child.tapImage("btnlater.png"); // A balloon lies behind it.
    child.expectCues(1, {});
    EXPECT_FALSE(child.tagged(1301) || child.tagged(1302));
    child.tapTag(capitalTag);
    child.frame(); // The name answers the tap on the next frame.
    EXPECT_THAT(child.heard(), ElementsAre("eng01.mp3"));
}

} // namespace
} // namespace app
