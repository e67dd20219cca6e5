/*
 * Plays through the picture strip of the drawing book: turning pages, dragging, opening a picture
 * and putting it back. Each test drives a Book with touches and passing time, then looks at node
 * positions, sounds, host calls and stored settings. A picture needs Book::flight seconds to fly
 * in or out, so tests that act during the flight wait for less than that.
 */
#include "Book.h"
#include "drawingbook/PictureWordTable.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

constexpr int strip = 201, banner = 601;

ON_EVERY_SCREEN(Browsing);

TEST_P(Browsing, ThePagesTurnByButtonAndSwipeAndAreRemembered) {
    constexpr ByPlatform<float> leftColumn{.p2048 = 244, .p1136 = 300, .p1024640 = 244, .others = 212};
    const bool tall = GetParam() == platform2048;
    // Starts on page 6. Next, back and next lead to 7, and the swipe to the left below leads to 8.
    Book book({.platform = GetParam(), .settings = {{"qzdrawpage", 6}}});

    book.tapImage(sizedImage("btnnext"));
    book.wait(1);
    book.tapImage(sizedImage("btnprev"));
    book.tapImage(sizedImage("btnnext"));
    EXPECT_THAT(book.heard(), ElementsAre("nextbutton.mp3", "prebutton.mp3", "nextbutton.mp3"));
    EXPECT_EQ(Book::stored("qzdrawpage"), 7);

    // A swipe turns the page without the sound of a button.
    Hand(Hand::quick, 0, 1).draw(book, {{700, 300}, {400, 300}});
    EXPECT_THAT(book.heard(), IsEmpty());
    EXPECT_EQ(Book::stored("qzdrawpage"), 8);

    // Entering the scene again must bring back the stored page. Picture 51 then stands in the
    // upper row and 52 at the left of the lower one, with its word beneath it.
    book.goTo(sceneDrawingBook);
    EXPECT_THAT(book.centreOf(200 + 2 * 51), IsAt({leftColumn() + 536, tall ? 544 : 460}));
    EXPECT_THAT(book.imageNode("lf_52.png").box.centre(), IsAt({leftColumn(), tall ? 240 : 172}));
    EXPECT_THAT(book.centreOf(400 + 52), IsAt({leftColumn(), tall ? 100 : 40}));

    book.takeEvents();
    book.tapTag(banner);
    EXPECT_THAT(book.take("host"), ElementsAre("Native_returnActivityObj", "Native_showZoopalette"));
}

TEST_P(Browsing, TheToolsSlideInAndAllComesBackToItsPlace) {
    Book book({.platform = GetParam()});
    const auto boxes = [&] {
        // Nodes are told apart by tag and image together. Centres are rounded so that tiny
        // differences left by the slide do not count as a move.
        std::map<std::pair<int, std::string>, Vec2> centres;
        for (const auto& node : book.tree())
            if (node.shown && node.tag != banner) centres[{node.tag, node.image}] = glm::round(node.box.centre());
        return centres;
    };
    const auto before = boxes();
    const Rect screen = Rect::between(Vec2(0), designSize());

    book.open();
    const Rect canvas = book.tagged(1000)->box;
    // The canvas is a square as high as the screen, centred between the two groups of tools.
    EXPECT_EQ(canvas, (Rect{(screen.width - screen.height) / 2, 0, screen.height, screen.height}));
    EXPECT_THAT(book.imageNode("abcl_04.png").box.origin(), IsAt(canvas.origin()));
    // The buttons of the strip must have left the screen entirely, while the tools must be on it
    // and clear of the canvas.
    for (const char* stem : {"btnhome", "btnnext", "btnprev"})
        EXPECT_FALSE(book.imageNode(sizedImage(stem)).box.intersects(screen)) << stem;
    for (const int tag : {803, 814, 903, 914, 1300, 1410, 1420, 1430}) {
        EXPECT_TRUE(screen.contains(book.centreOf(tag))) << tag;
        EXPECT_FALSE(book.tagged(tag)->box.intersects(canvas)) << tag;
    }

    const Image asDrawn = book.shot();
    // Nodes marked as covered are skipped when drawing. With every mark cleared they are all
    // drawn, and the picture must stay the same to the pixel.
    stage().scene()->forEach([](Node& node) { node.covered = false; });
    EXPECT_TRUE(book.shot() == asDrawn) << "What is not drawn must really be covered.";

    book.check();
    EXPECT_EQ(boxes(), before);
}

TEST_P(Browsing, ThePageAndHomeButtonsWaitForAFlyingPicture) {
    Book book({.platform = GetParam()});
    const Vec2 bee = book.centreOf(Book::beeThumbnail);
    const auto pressAll = [&] {
        for (const char* stem : {"btnnext", "btnprev", "btnhome"}) book.tapImage(sizedImage(stem));
    };
    book.tapTag(Book::beeThumbnail);
    book.wait(0.1);
    // Pressed 0.1 s into a flight of 0.4 s, once on the way in and once on the way back. None of
    // the three buttons may act.
    pressAll();
    book.wait(Book::flight);
    book.dab();
    book.press("check");
    book.wait(0.1);
    pressAll();
    book.wait(Book::flight);

    EXPECT_EQ(book.scene(), sceneDrawingBook);
    // -1 means that no page was ever stored, so neither page button did anything.
    EXPECT_EQ(Book::stored("qzdrawpage"), -1);
    // The dab gave the page something to save, so the painted version now lies where the thumbnail
    // was.
    EXPECT_THAT(book.imageNode(GetParam() == platform2048 ? "savel_04.png" : "saves_04.png").box.centre(), IsAt(bee));
}

TEST_P(Browsing, TheStripFollowsASlowFingerThatOpensNothing) {
    Book book({.platform = GetParam()});
    const Vec2 bee = book.centreOf(Book::beeThumbnail);
    for (const float distance : {100, 200}) {
        SCOPED_TRACE(distance);
        float worst = 0;
        book.down(bee);
        // Over 2 s, at 60 frames a second.
        for (int frame = 1; frame <= 120; ++frame) {
            // The finger moves evenly to the left: for a distance of 100, frame 60 gives a travel
            // of -50.
            const float travel = -distance * static_cast<float>(frame) / 120;
            book.move(bee + Vec2(travel, 0));
            book.frame();
            // The lag is measured in each frame and not just at the end, so a strip that jumps or
            // trails behind and then catches up also fails.
            worst = std::max(worst, std::abs(book.centreOf(Book::beeThumbnail).x - bee.x - travel));
        }
        EXPECT_LT(worst, 1);
        book.up(bee - Vec2(distance, 0));
        book.wait(1);
        EXPECT_FALSE(book.shows("abcl_04.png"));
        // Brings the strip back to the first page, because the next distance is measured from the
        // same starting point.
        book.tapImage(sizedImage("btnprev"));
        book.wait(1);
    }
}

TEST(PageStrip, TheWordsAreInTheChosenLanguageAndClearOfEachOther) {
    for (const auto& [language, zipper] : {std::pair{1, "Zipper"}, {2, "Cremallera"}, {3, "Zip"}}) {
        Book book({.settings = {{"qzlanguage", language}}});
        EXPECT_EQ(book.tagged(452)->text, zipper);
        const auto inStrip = book.childrenOf(strip);
        // The strip holds the words of all pages at once, one for each picture, and not just those
        // on the screen.
        EXPECT_EQ(std::ranges::count_if(inStrip, [](const auto& node) { return !node.text.empty(); }),
                  PictureWordTable::pictureCount);
        for (const auto& node : inStrip) EXPECT_TRUE(node.text.empty() || node.box.width < 268) << node.text;
    }
}

TEST(PageStrip, ATouchThatIsCancelledOrNotTheFirstOpensNothing) {
    Book book;
    const Vec2 bee = book.centreOf(Book::beeThumbnail);
    // The second finger taps while the first is not down. After that the first finger drags a
    // little and is cancelled, which must let the strip slide back without opening the bee.
    book.down(bee, 1);
    book.up(bee, 1);
    book.down(bee);
    book.move(bee + Vec2(10, 0));
    book.frame();
    book.cancel(bee);
    book.wait(1);
    EXPECT_FALSE(book.shows("abcl_04.png"));
    EXPECT_THAT(book.centreOf(Book::beeThumbnail), IsAt(bee));
}

TEST(PageStrip, TheReviewPopupEndsADragAndKeepsTouchesFromTheStrip) {
    Book book;
    // With this count the first press of home brings up the review popup in place of the menu.
    status().homeReturnCount = 1;
    const Vec2 bee = book.centreOf(Book::beeThumbnail);
    book.down({700, 300});
    book.move({400, 300});
    book.frame();
    // The second finger presses home while the first is still dragging. The later release of the
    // first finger must not turn the page, so the bee has to be back in its place.
    book.press("home");
    book.up({400, 300});
    book.wait(1);
    EXPECT_EQ(book.imageNode("review.png").tag, 1702);
    EXPECT_THAT(book.centreOf(Book::beeThumbnail), IsAt(bee));

    // The popup lies over the strip and must swallow this tap.
    book.tap(bee);
    EXPECT_FALSE(book.shows("abcl_04.png"));

    book.tapImage("btnlater.png");
    // Once the popup has been put off, home leads to the menu as usual.
    book.press("home");
    book.waitForScene();
    EXPECT_EQ(book.scene(), sceneMenu);
}

} // namespace
} // namespace app
