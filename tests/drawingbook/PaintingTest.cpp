/*
 * Paints on the bee's page through real touches and checks the canvas pixel by pixel, then the
 * palette that sets colour, tool and size. The expected regions come from beeMap, which is built
 * from the same outline and seeds as the page. Between rounds the eraser empties the canvas, so
 * that each count starts from white paper. Crayon marks need a moment to dry before they reach the
 * canvas, which is why many tests wait after a stroke.
 */
#include "Book.h"
#include "drawingbook/DrawingColorTable.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

constexpr int colorMarker = 1410, sizePreview = 1420, toolPreview = 1430;

RegionMap beeMap() {
    return {*assets().image("abcl_04.png"), readRegionSeeds(*assets().propertyList("dict4.plist")), canvasSize()};
}

glm::ivec2 pixelOf(const Book& book, Vec2 point) {
    // Screen points count upwards from the bottom, canvas pixels downwards from the top, so the
    // offset is taken from the canvas's top left corner.
    const Vec2 corner = book.onCanvas(0, 1);
    return Vec2(point.x - corner.x, corner.y - point.y);
}

/// The number of canvas pixels for which the test holds.
int countPixels(const std::function<bool(glm::ivec2, Color)>& test) {
    const Image canvas = Book::canvas();
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) count += test({x, y}, canvas.at(x, y));
    return count;
}

ON_EVERY_SCREEN(Painting);

TEST_P(Painting, ATapOfTheBrushColoursExactlyThePixelsOfItsDiscAndRegion) {
    Book book({.platform = GetParam(), .settings = {{"qzdrawtool", toolBrush}, {"qzcrayoncolor", 18}}});
    book.open();
    const RegionMap map = beeMap();
    // The order in which the size button goes round, starting from the largest.
    for (const int radius : {40, 20, 30}) {
        // The offset grows with the radius, so each size is tapped at a different spot and between
        // whole pixels: for 40 it is (14.8, 24.4).
        const Vec2 stripe = book.onCanvas(0.55F, 0.45F) + Vec2(0.37F, 0.61F) * static_cast<float>(radius);
        const glm::ivec2 centre = pixelOf(book, stripe);
        book.tap(stripe);
        EXPECT_GT(paintedPixels(Book::canvas()), 500);
        EXPECT_EQ(0, countPixels([&](glm::ivec2 pixel, Color color) {
                      // The brush has a hard edge: a pixel is coloured if it is nearer than the
                      // radius and in the region of the touched pixel. All others must still be
                      // pure white, so both missing and surplus paint count.
                      const bool inside = glm::distance(Vec2(pixel), Vec2(centre)) < static_cast<float>(radius) &&
                                          map.at(pixel.x, pixel.y) == map.at(centre.x, centre.y);
                      return color != (inside ? Color{191, 81, 168} : white);
                  }));
        book.press("eraser");
        book.press("size");
    }
}

TEST_P(Painting, NoToolPaintsBeyondTheRegionWhereItBegan) {
    Book book({.platform = GetParam()});
    book.open();
    const RegionMap map = beeMap();
    const glm::ivec2 start = pixelOf(book, book.sky());
    Hand hand(Hand::quick, 15, 1);
    for (int tool = 0; tool < 3; ++tool) {
        // The path crosses the outline and leaves the canvas on both sides, as the shares -0.1 and
        // 1.1 show.
        hand.draw(book,
                  {book.sky(), book.onCanvas(0.6F, 0.95F), book.onCanvas(-0.1F, 0.4F), book.onCanvas(1.1F, 0.5F)});
        book.wait(0.1);
        // Makes sure that the stroke did paint, since an empty canvas would pass the next check.
        EXPECT_GT(paintedPixels(Book::canvas()), 5000);
        EXPECT_EQ(0, countPixels([&](glm::ivec2 pixel, Color color) {
                      return color != white && map.at(pixel.x, pixel.y) != map.at(start.x, start.y);
                  }));
        book.press("eraser");
        book.press("tool");
    }
}

TEST(Strokes, OneThatBeginsOnALineOrBesideTheCanvasPaintsNothing) {
    Book book({.settings = {{"qzdrawtool", toolBrush}}});
    book.open();
    const RegionMap map = beeMap();
    // Climbs from the sky, one unit at a time, until it meets the outline.
    Vec2 line = book.sky();
    while (map.at(pixelOf(book, line).x, pixelOf(book, line).y) != outlineRegion) ++line.y;

    // The three starts are on a line, to the left of the canvas and just above its top edge. Each
    // stroke then ends in the sky, where it could have painted if it had begun there.
    for (const Vec2 start : {line, Vec2(120, 20), book.onCanvas(0.5F, 1.02F)})
        Hand(Hand::quick, 0, 1).draw(book, {start, book.sky()});
    EXPECT_EQ(paintedPixels(Book::canvas()), 0);
    book.check();
    // A page without paint is not saved when it is closed.
    EXPECT_EQ(Book::stored("__qzsavedimagepadf04"), -1);
}

TEST(Strokes, TheCrayonIsGrainyAndASecondStrokeDarkensIt) {
    Book book;
    book.open();
    // White paper has a green of 255, and thicker crayon lowers it, so a value under 110 marks
    // strong ink.
    const auto strong = [] { return countPixels([](auto, Color color) { return color.g < 110; }); };
    book.dab();
    const Image once = Book::canvas();
    const int strongOnce = strong();
    EXPECT_GT(strongOnce, 100);
    // Grain means that at least a quarter of the coloured pixels stay weaker than that.
    EXPECT_LT(strongOnce, paintedPixels(once) * 3 / 4);

    book.dab();
    EXPECT_GT(strong(), strongOnce * 5 / 4);
}

TEST(Strokes, WetCrayonBlocksTheNextStrokeAndGoesWithTheEraser) {
    Book book;
    book.open();
    book.tap(book.sky());
    book.press("eraser");
    // This dab starts while the first is still wet, so it is refused, and the first has gone with
    // the eraser. The canvas is therefore empty. The wait inside dab lets the next one paint.
    book.dab();
    EXPECT_EQ(paintedPixels(Book::canvas()), 0);
    book.dab();
    EXPECT_GT(paintedPixels(Book::canvas()), 0);
}

TEST(Strokes, StarsFollowTheFingerUntilItsTouchIsCancelled) {
    Book book;
    book.open();
    // The stars are recognised by their z of 1700.
    const auto stars = [&] { return std::ranges::count(book.tree(), 1700, &drive::NodeView::z); };
    book.down(book.sky());
    book.wait(0.27);
    EXPECT_EQ(stars(), 10);

    book.cancel(book.sky());
    book.wait(2);
    EXPECT_EQ(stars(), 0);
    // Cancelling the touch stops new stars and lets the old ones fade, but keeps the paint.
    EXPECT_GT(paintedPixels(Book::canvas()), 0);
}

TEST_P(Painting, EverySwatchShowsTheColourThatItChooses) {
    Book book({.platform = GetParam()});
    book.open();
    book.takeEvents();
    const Image screen = book.shot();
    for (int n = 0; n < std::ssize(DrawingColorTable); ++n) {
        // The swatches have two runs of tags: colours 0 to 11 are 803 to 814, and colour 12 starts
        // at 903.
        const Vec2 swatch = book.centreOf(n < 12 ? 803 + n : 891 + n);
        // Looks 12 pixels right of and below the centre, because the marker may cover the middle.
        // Rows of the screenshot count from the top, so y is turned round.
        const glm::ivec2 clearOfMarker(swatch.x + 12, designSize().y - swatch.y + 12);
        EXPECT_EQ(screen.at(clearOfMarker.x, clearOfMarker.y), DrawingColorTable[n]) << n;

        book.tap(swatch);
        // The second tap chooses the colour that is already chosen, and must stay silent.
        book.tap(swatch);
        EXPECT_THAT(book.heard(), ElementsAre("selectcolor.mp3")) << n;
        EXPECT_THAT(book.centreOf(colorMarker), IsAt(swatch));
        EXPECT_EQ(Book::stored("qzcrayoncolor"), n);
    }
    const glm::ivec2 preview = book.centreOf(sizePreview);
    // The size preview is drawn in the chosen colour, here the last of the table.
    EXPECT_EQ(book.shot().at(preview.x, screen.height() - preview.y), DrawingColorTable.back());
}

TEST(Palette, ToolsAndSizesGoRoundAndAreRemembered) {
    Book book({.settings = {{"qzcrayoncolor", 24}}});
    book.open();
    // Swatch 804 is colour 1, which takes the place of a stored number outside the table.
    EXPECT_THAT(book.centreOf(colorMarker), IsAt(book.centreOf(804))) << "There is no colour 24.";
    for (const auto& [image, width] :
         {std::pair{"spray.png", 21}, {"brush.png", 33}, {"crayon.png", 49}, {"spray.png", 21}}) {
        // Tool and size each move on by one in every round. After three rounds both have come full
        // circle, and the fourth repeats the first: spray at the smallest size.
        book.press("tool");
        book.press("size");
        EXPECT_EQ(book.tagged(colorMarker)->image, image);
        EXPECT_EQ(book.tagged(toolPreview)->image, image);
        EXPECT_NEAR(book.tagged(sizePreview)->box.width, width, 0.01);
    }
    EXPECT_EQ(Book::stored("qzdrawtool"), toolSpray);
    EXPECT_EQ(Book::stored("qzdotparam"), 1);
}

TEST(Palette, AChoiceWhileTheToolsSlideLeavesNoMarkerBehind) {
    Book book;
    book.open();
    book.press("check");
    // The tools are now on the move. Choices made here must not pin the marker or the previews to
    // a place halfway, so all three are checked against their buttons once the slide is over.
    book.wait(0.03);
    book.press("tool");
    book.press("size");
    book.tapTag(903);
    book.wait(Book::flight);
    EXPECT_THAT(book.centreOf(colorMarker), IsAt(book.centreOf(903)));
    EXPECT_THAT(book.centreOf(sizePreview), IsAt(book.imageNode("btnsize2048.png").box.centre()));
    EXPECT_THAT(book.centreOf(toolPreview), IsAt(book.imageNode("btntool2048.png").box.centre()));
}

TEST(BadPages, AnOutlineOrSeedListThatIsUnusableGivesABlankPage) {
    // Once without an outline image, and once with one of 900 by 30 pixels, which is not square
    // like the canvas. The seed list breaks off in both cases.
    for (const auto& outline : {std::optional<std::string>(), std::optional(Image(900, 30, outlineColor).encode())}) {
        // Declared before the book, so that the folder outlives the player that reads from it.
        const Scratch folder;
        Book book({.assets = assetsWith(folder, {{"abcl_04.png", outline}, {"dict4.plist", "<plist><dict>"}})});
        book.open();
        book.dab();
        book.check();
        // The page must still open, take paint and save it when closed.
        EXPECT_GT(paintedPixels(Book::image("bigl_04.png")), 0);
    }
}

} // namespace
} // namespace app
