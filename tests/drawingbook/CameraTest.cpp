/*
 * Follows a photograph from the long press on the camera button to the numbered file in the export
 * folder and the call that tells the host its path. The shutter ends the press, and a short delay
 * later the composed picture is exported. The tests step into that gap to leave, to quit or to
 * spoil the files, and check that exports, the stored counter and host calls still agree.
 */
#include "Book.h"
#include "drawingbook/ExportedPicture.h"
#include "shell/HostCalls.h"

namespace app {
namespace {

using namespace support;
using namespace testing;
namespace fs = std::filesystem;

constexpr int camera = 1300, hint = 1601;
constexpr auto composed = "qzscreenshot.png";

/// Up to the shutter. The export follows 0.3 s later.
void hold(Book& book) {
    book.down(book.centreOf(camera));
    // Just long enough: EveryPressMustLastItsOwnTime shows that 2.4 s is still too short.
    book.wait(2.5);
    book.up(book.centreOf(camera));
}

void photograph(Book& book) {
    hold(book);
    book.wait(0.3);
}

std::vector<std::string> exports() {
    // A directory is listed in no particular order, so the set sorts the paths for the tests that
    // compare them by position.
    std::set<std::string> files;
    // With an error code, a folder that does not exist yet gives an empty list in place of an
    // exception.
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(Book::file("pictures/Kitoma"), noFolder))
        files.insert(entry.path());
    return {files.begin(), files.end()};
}

TEST(Camera, NamesAnExportByDateAndNumber) {
    // tm counts months from 0 and years from 1900, so 131 is 2031 and month 0 is January. Month
    // and day are not padded, which gives 2031, 1, 5. The number is padded to four digits, but a
    // longer one such as 12345 is kept whole.
    EXPECT_EQ(exportName({.tm_mday = 5, .tm_mon = 0, .tm_year = 131}, 7), "/Kitoma/qzscreenshot2031150007.png");
    EXPECT_EQ(exportName({.tm_mday = 25, .tm_mon = 11, .tm_year = 131}, 12345),
              "/Kitoma/qzscreenshot2031122512345.png");
}

ON_EVERY_SCREEN(Capture);

TEST_P(Capture, ExportsThePaintingUnderItsOutlineAndSavesItToo) {
    const bool large = GetParam() == platform2048;
    Book book({.platform = GetParam()});
    std::string announced;
    // Stands in for the host and keeps the path that it is told, to be compared with the file
    // found on disk.
    hostBridge().offer(host::getFilePath, [&](HostObject, const HostValue& path) {
        announced = std::get<std::string>(path);
        return HostValue();
    });
    book.open();
    book.takeEvents();
    book.tap(book.sky());
    photograph(book);

    EXPECT_THAT(book.heard(), ElementsAre("shutter.mp3"));
    ASSERT_THAT(exports(), ElementsAre(AllOf(EndsWith("0001.png"), announced)));
    // The counter holds the next number to try, so it is 2 after export 0001.
    EXPECT_EQ(Book::stored("qzsavecount"), 2);
    // The announced path is absolute, so joining it to the writable folder leaves it as it is.
    const Image exported = Book::image(announced), screen = book.shot();
    ASSERT_EQ(exported.width(), canvasSize());
    EXPECT_GT(paintedPixels(exported), 0);
    int differences = 0;
    // The canvas fills the height of the screen, so rows agree, and columns are shifted by the
    // canvas's left edge. Differences of up to 4 in green are let through.
    for (int y = 0, left = static_cast<int>(book.onCanvas(0, 0).x); y < exported.height(); ++y)
        for (int x = 0; x < exported.width(); ++x)
            differences += std::abs(exported.at(x, y).g - screen.at(left + x, y).g) > 4;
    EXPECT_EQ(differences, 0);

    // The painting is saved as it lies on the canvas, while the export also has the outline on
    // top.
    EXPECT_TRUE(Book::image(large ? "bigl_04.png" : "bigs_04.png") == Book::canvas());
    book.check();
    EXPECT_TRUE(book.shows(large ? "savel_04.png" : "saves_04.png"));
}

TEST_P(Capture, APictureWhoseShutterWasHeardIsExportedWhateverFollows) {
    const std::map<std::string, std::function<void(Book&)>> whatFollows{
        {"home during the fly-back",
         [](Book& book) {
             // The shutter has been heard but the export is still to come. Home is ignored during
             // the flight, so it is tapped again afterwards to leave the scene.
             book.press("check");
             book.wait(0.1);
             book.tapImage(sizedImage("btnhome"));
             book.wait(Book::flight);
             book.tapImage(sizedImage("btnhome"));
             book.waitForScene();
         }},
        {"the window closed at once", [](Book& book) { book.quit(); }},
    };
    for (const auto& [name, follow] : whatFollows) {
        SCOPED_TRACE(name);
        Book book({.platform = GetParam()});
        book.open();
        book.dab();
        hold(book);
        // Clears what happened up to the shutter, so the host call found below must come from the
        // steps that follow it.
        book.takeEvents();
        follow(book);
        EXPECT_THAT(book.take("host"), Contains("Native_getFilePath"));
        EXPECT_THAT(exports(), ElementsAre(EndsWith("0001.png")));
    }
}

TEST(Camera, EveryPressMustLastItsOwnTime) {
    Book book;
    book.open();
    const Vec2 button = book.centreOf(camera);
    // Moving off the button comes last because it leaves the finger down.
    const std::array<std::function<void()>, 3> waysToLetGo{[&] { book.up(button); }, [&] { book.cancel(button); },
                                                           [&] { book.move(book.sky()); }};
    book.takeEvents();
    for (const auto& letGo : waysToLetGo) {
        book.down(button);
        // Three presses of 2.4 s add up to 7.2 s, so a timer that carried on from one press to the
        // next would set off the shutter.
        book.wait(2.4);
        EXPECT_EQ(book.tagged(hint).value().opacity, 255);
        letGo();
        EXPECT_FALSE(book.tagged(hint));
    }
    book.wait(3);
    EXPECT_THAT(book.takeEvents(), IsEmpty());

    book.down(button);
    // Closing the page with the second finger must end the press, although the first finger still
    // rests on the button.
    book.press("check");
    book.wait(3);
    EXPECT_FALSE(book.tagged(hint));
    EXPECT_FALSE(fs::exists(Book::file(composed)));
}

TEST(Camera, NeverExportsOverAnEarlierPicture) {
    Book book;
    book.open();
    photograph(book);
    EXPECT_EQ(Book::stored("__qzsavedimagepadf04"), -1) << "An untouched page is exported, but not saved.";

    // Puts the counter back to 1 although 0001 exists. The next export has to pass over it to
    // 0002, which leaves 3 in the store.
    store().write("qzsavecount", 1);
    book.goTo(sceneDrawingBook);
    book.open();
    book.dab();
    photograph(book);
    ASSERT_THAT(exports(), ElementsAre(EndsWith("0001.png"), EndsWith("0002.png")));
    // The first export was of an unpainted page, so any colour in it would mean that it was
    // overwritten.
    EXPECT_EQ(paintedPixels(Book::image(exports()[0])), 0);
    EXPECT_EQ(Book::stored("qzsavecount"), 3);
}

TEST(Camera, AnnouncesNothingButAWholeNewPicture) {
    struct Trouble {
        const char* name;
        std::function<void()> beforeShutter, afterShutter;
        int countAfter;
    };
    const auto nothing = [] {};
    const auto offerRoot = [](HostValue root) { hostBridge().offer(host::getPath, [=](auto, auto&) { return root; }); };
    // Each case starts after one good export, so there is an older composed picture that could be
    // announced by mistake. Cutting or removing the new one happens between shutter and export. A
    // folder in the place of the temporary file keeps the new picture from being written, so the
    // earlier one stays.
    for (const auto& trouble : std::initializer_list<Trouble>{
             {"cut short", nothing, [] { fs::resize_file(Book::file(composed), 500); }, 2},
             {"gone", nothing, [] { fs::remove(Book::file(composed)); }, 2},
             {"still the earlier one", [] { fs::create_directory(engine::temporaryOf(Book::file(composed))); }, nothing,
              2},
             {"no storage root", nothing, [&] { offerRoot({}); }, 2},
             {"no folder", nothing, [&] { offerRoot(Book::file("nowhere").string()); }, 3},
         }) {
        SCOPED_TRACE(trouble.name);
        Book book;
        book.open();
        photograph(book);
        book.takeEvents();

        trouble.beforeShutter();
        hold(book);
        trouble.afterShutter();
        book.wait(1);
        EXPECT_THAT(book.take("host"), Not(Contains("Native_getFilePath")));
        EXPECT_THAT(exports(), SizeIs(1));
        // Most failures leave the number free for the next try. With a root that does not exist,
        // the counter has already moved on to 3.
        EXPECT_EQ(Book::stored("qzsavecount"), trouble.countAfter);
    }
}

} // namespace
} // namespace app
