/*
 * Plays the whole book through opening a picture, painting, leaving and launching again, and
 * compares the canvas, the files and the settings. A saved picture is three things: the painting's
 * file, its thumbnail's file and a key in the settings, without which the files do not count.
 * Where a test is about the next launch, the first book lives in a block of its own, so that it is
 * gone before the second opens the same folder. The failures are made by limiting file sizes, by
 * blocking the settings' temporary file or by writing damaged files.
 */
#include "Book.h"
#include "support/Limits.h"

namespace app {
namespace {

using namespace support;
using namespace testing;
namespace fs = std::filesystem;

// These names belong to platform2048. The parametrized tests swap them for others, such as
// bigs_04.png, on the smaller platforms.
constexpr auto savedKey = "__qzsavedimagepadf04", paintingFile = "bigl_04.png", thumbnailFile = "savel_04.png";

// Leaves the picture again, as the check both saves and closes it, so a test can open it anew
// straight afterwards.
void paintAndSave(Book& book) {
    book.open();
    book.dab();
    book.check();
}

ON_EVERY_SCREEN(Saving);

TEST_P(Saving, APaintingComesBackPixelForPixelAtTheNextLaunch) {
    const bool large = GetParam() == platform2048;
    const std::string thumbnail = large ? thumbnailFile : "saves_04.png";
    const Scratch data;
    Image painted;
    {
        Book book({.platform = GetParam(), .data = data.path()});
        book.open();
        book.dab();
        // Taken before the check, while the picture is still open, to be compared with the file
        // and with the next launch.
        painted = Book::canvas();
        book.check();
        EXPECT_TRUE(book.shows(thumbnail));
        EXPECT_TRUE(Book::image(large ? paintingFile : "bigs_04.png") == painted);
        EXPECT_EQ(Book::stored(large ? savedKey : "__qzsavedimagef04"), 1);

        book.tapImage("lf_01.png");
        book.wait(Book::flight);
        EXPECT_EQ(paintedPixels(Book::canvas()), 0) << "The next picture starts blank.";
    }
    Book book({.platform = GetParam(), .data = data.path()});
    EXPECT_TRUE(book.shows(thumbnail));
    book.open();
    // Two blank canvases would be equal too, so the painting must be shown to have some paint.
    EXPECT_GT(paintedPixels(painted), 0);
    EXPECT_TRUE(Book::canvas() == painted);
}

TEST(SavedPaintings, LookingSavesNothingButErasingDoesWithAThumbnailAsSmoothAsTheStockOne) {
    Book book;
    book.open();
    book.check();
    EXPECT_FALSE(fs::exists(Book::file(paintingFile)));
    EXPECT_TRUE(book.shows("lf_04.png"));

    book.open();
    // Erasing a blank page leaves it blank but still counts as a change, so this check writes the
    // files where the one before did not.
    book.press("eraser");
    book.check();
    // The comparison goes pixel by pixel and also fails if the two differ in their number of
    // pixels. A difference in green of up to 31 is let through, which leaves room for another way
    // of scaling but not for jagged lines.
    const Image saved = Book::image(thumbnailFile), stock = *assets().image("lf_04.png");
    EXPECT_TRUE(
        std::ranges::equal(saved.pixels(), stock.pixels(), [](Color a, Color b) { return std::abs(a.g - b.g) < 32; }));
}

TEST(SavedPaintings, CrayonThatHasNotDriedIsKept) {
    // Each of these runs with the finger already down on the sky, and the check follows. The empty
    // one therefore checks in the middle of a stroke.
    const std::map<std::string, std::function<void(Book&)>> interruptions{
        {"checked just after the lift", [](Book& book) { book.up(book.sky()); }},
        {"checked with the finger down", [](Book&) {}},
        {"tool changed with the finger down", [](Book& book) {
             book.press("tool");
             EXPECT_GT(paintedPixels(Book::canvas()), 0) << "The next tool must paint over the crayon, not under it.";
             book.up(book.sky());
         }}};
    for (const auto& [name, interrupt] : interruptions) {
        Book book;
        book.open();
        book.down(book.sky());
        interrupt(book);
        book.check();
        EXPECT_GT(paintedPixels(Book::image(paintingFile)), 0) << name;
        EXPECT_GT(paintedPixels(Book::image(thumbnailFile)), 0) << name;
    }
}

TEST(SavedPaintings, NothingTouchesAPictureInFlight) {
    Book book({.settings = {{"qzdrawtool", toolBrush}}});
    paintAndSave(book);
    const Image saved = Book::image(paintingFile);
    const auto meddle = [&] {
        // Empties the journal first, so that what is heard at the end comes from the meddling
        // alone.
        book.takeEvents();
        book.tap(book.onCanvas(0.4F, 0.95F));
        book.press("eraser");
        book.press("check");
        book.down(book.centreOf(1300));
        EXPECT_FALSE(book.tagged(1601));
        book.wait(3);
        book.up({});
        EXPECT_THAT(book.heard(), IsEmpty());
    };

    book.tapTag(Book::beeThumbnail);
    // Stops 0.3 s after the tap, while the picture is still on its way to the screen.
    book.wait(0.3);
    meddle();
    EXPECT_TRUE(Book::canvas() == saved);

    // The check starts the flight back, and the same meddling is tried on that one. A second save
    // or a stroke let in here would change the file.
    book.press("check");
    meddle();
    EXPECT_TRUE(Book::image(paintingFile) == saved);
    EXPECT_TRUE(book.shows(thumbnailFile));
}

TEST(SavedPaintings, TheKeyIsSetOnlyOnceTheSettingsAreWrittenAndThenPointsToAWholeSave) {
    const Scratch data;
    // A directory under the name of the settings' temporary file makes their writing fail, while
    // the painting and the thumbnail can still be written. It is made only after the launch, so
    // the book starts undisturbed.
    const fs::path obstacle = engine::temporaryOf(data / "settings.xml");
    Image painted;
    {
        Book book({.data = data.path()});
        fs::create_directory(obstacle);
        paintAndSave(book);
        painted = Book::image(paintingFile);
        // The painting's file is there by now, but the key must not be, since the settings did not
        // reach the disk.
        EXPECT_EQ(Book::stored(savedKey), -1);
        EXPECT_GT(paintedPixels(book.thumbnailShown()), 0);
        // Going to the background tries the settings again, and with the obstacle still there the
        // key stays unset.
        book.background();
        book.foreground();
        EXPECT_EQ(Book::stored(savedKey), -1);

        // With the way clear, the next trip to the background writes the key without another check
        // of the picture.
        fs::remove(obstacle);
        book.background();
        EXPECT_EQ(Book::stored(savedKey), 1);
    }
    Book book({.data = data.path()});
    EXPECT_GT(paintedPixels(Book::image(thumbnailFile)), 0);
    book.open();
    EXPECT_GT(paintedPixels(painted), 0);
    EXPECT_TRUE(Book::canvas() == painted);
}

TEST(SavedPaintings, AThumbnailThatAKillLeftBehindItsPaintingIsMadeAgain) {
    const Scratch data;
    {
        Book book({.data = data.path()});
        book.open();
        book.press("eraser");
        book.check();
        // A real thumbnail of a blank page, kept to be put back over the newer one. It is a whole
        // picture, so only its age can give it away.
        const std::string blank = readFile(data / thumbnailFile).value();
        paintAndSave(book);
        // As if the app had been killed after the painting's rename and before the thumbnail's.
        ASSERT_TRUE(writeFile(data / thumbnailFile, blank));
        // The write above made the thumbnail the newer of the two files. Setting it a second
        // before the painting restores the order that such a kill leaves.
        fs::last_write_time(data / thumbnailFile, fs::last_write_time(data / paintingFile) - std::chrono::seconds(1));
    }
    Book book({.data = data.path()});
    EXPECT_GT(paintedPixels(book.thumbnailShown()), 0);
    EXPECT_GT(paintedPixels(Book::image(thumbnailFile)), 0);
    // A thumbnail that is gone altogether is made again as well, and entering the scene is enough
    // for that, without a new launch.
    fs::remove(data / thumbnailFile);
    book.goTo(sceneDrawingBook);
    EXPECT_GT(paintedPixels(book.thumbnailShown()), 0);
}

// One platform for each of the two sets of file names.
class Keeping : public TestWithParam<PlatformType> {};
INSTANTIATE_TEST_SUITE_P(, Keeping, Values(platform2048, platform960), screenName);

TEST_P(Keeping, AFailedSaveKeepsThePaintingOnScreenAndLosesNothingSaved) {
    const bool large = GetParam() == platform2048;
    const std::string painting = large ? paintingFile : "bigs_04.png";
    // The settings, but no painting, still fit on a disk that is nearly full.
    for (const auto& [trouble, room] : {std::pair{"a full disk", 8192}, {"a folder that takes nothing", 0}}) {
        SCOPED_TRACE(trouble);
        const Scratch data;
        const Launch launch{.platform = GetParam(), .data = data.path()};
        std::optional<std::string> older;
        Image painted;
        {
            Book book(launch);
            book.open();
            book.press("eraser");
            book.check();
            // The bytes of an erased, blank painting. They are compared again after the failed
            // saves, so even a partly replaced file would show.
            older = readFile(data / painting);

            // Locals go in reverse order, so the limit is lifted before the book is destroyed. The
            // book goes without a quit, which is how a kill looks to the next launch.
            const FileSizeLimit limit(room);
            book.open();
            book.dab();
            painted = Book::canvas();
            book.check();
            EXPECT_GT(paintedPixels(book.thumbnailShown()), 0);
            book.goTo(sceneDrawingBook);
            EXPECT_GT(paintedPixels(book.thumbnailShown()), 0) << "The waiting painting outlives the scene.";
            book.open();
            // The file still holds the blank page, so this paint can only come from the painting
            // kept in memory.
            EXPECT_TRUE(Book::canvas() == painted);
            book.check();
            book.background();
            book.foreground();
            EXPECT_EQ(readFile(data / painting), older);
        }
        {
            Book book(launch);
            EXPECT_EQ(paintedPixels(book.thumbnailShown()), 0) << "After a kill, the older painting is there.";
            {
                // This limit ends with the inner block, before the quit below, which then has the
                // room to write the painting that was waiting.
                const FileSizeLimit limit(room);
                book.open();
                EXPECT_EQ(paintedPixels(Book::canvas()), 0);
                book.dab();
                painted = Book::canvas();
                book.check();
            }
            // The disk has room again by the time the app quits.
            book.quit();
        }
        Book book(launch);
        EXPECT_GT(paintedPixels(book.thumbnailShown()), 0);
        book.open();
        EXPECT_TRUE(Book::canvas() == painted);
    }
}

TEST_P(Keeping, ThePaintingIsSavedWhenTheAppGoesToTheBackgroundOrQuits) {
    const bool large = GetParam() == platform2048;
    const std::string painting = large ? paintingFile : "bigs_04.png", key = large ? savedKey : "__qzsavedimagef04";
    const Scratch data;
    const Launch launch{.platform = GetParam(), .data = data.path()};
    Image kept;
    {
        Book book(launch);
        book.open();
        book.dab();
        // Drops the sounds of painting, so that the journal read after the return holds only what
        // the trip to the background caused.
        book.takeEvents();
        book.background();
        EXPECT_TRUE(Book::image(painting) == Book::canvas());
        EXPECT_EQ(Book::stored(key), 1);
        EXPECT_GT(paintedPixels(Book::image(large ? thumbnailFile : "saves_04.png")), 0);

        book.foreground();
        book.wait(1);
        EXPECT_TRUE(book.tagged(1000)->shown) << "The child is still painting.";
        EXPECT_THAT(book.take("effect"), IsEmpty());
        // The ink of the first dab alone, as the measure for the second stroke.
        const long once = paintedPixels(Book::canvas());
        // The crayon is still on the paper when the window is closed.
        book.down(book.onCanvas(0.2F, 0.08F));
        book.frame();
        book.quit();
        kept = Book::canvas();
        // More ink than before shows that the quit took in the unfinished stroke, and not only the
        // dab that was saved earlier.
        EXPECT_GT(paintedPixels(kept), once);
        EXPECT_TRUE(Book::image(painting) == kept);
    }
    Book book(launch);
    book.open();
    EXPECT_TRUE(Book::canvas() == kept);
}

TEST(SavedPaintings, FilesThatAreDamagedOrHaveNoKeyCountAsMissing) {
    constexpr Color red{255, 0, 0};
    const std::string painting = Image(768, 768, red).encode(), thumbnail = Image(180, 180, red).encode();
    // The first case has a painting cut off after 200 bytes and a thumbnail that is plain text.
    // The second has whole pictures of the wrong sizes, 180 where 768 belongs and the reverse. The
    // third has the right files but a key of 0.
    for (const auto& [key, paintingBytes, thumbnailBytes] :
         {std::tuple{1, painting.substr(0, 200), std::string("not a picture")},
          {1, thumbnail, painting},
          {0, painting, thumbnail}}) {
        const Scratch data;
        ASSERT_TRUE(writeFile(data / paintingFile, paintingBytes) && writeFile(data / thumbnailFile, thumbnailBytes));
        Book book({.settings = {{savedKey, key}}, .data = data.path()});
        EXPECT_TRUE(book.shows("lf_04.png"));
        book.open();
        // The pictures are red, so a single pixel taken from a file would break this.
        EXPECT_TRUE(Book::canvas() == Image(768, 768, white));
    }
}

} // namespace
} // namespace app
