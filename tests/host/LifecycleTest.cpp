/*
 * Prepares a scratch data folder as a killed or damaged earlier run would leave it, starts a
 * player on it and checks the files by name and content. What the start has to cope with must be
 * in place before that player is constructed.
 */
#include "engine/Files.h"
#include "support/Player.h"

namespace app {
namespace {

using namespace support;
using namespace testing;
namespace fs = std::filesystem;

// Folders are listed as well as files, and a missing folder throws, which fails the test.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(Lifecycle, WhatAKillLeftHalfWrittenIsGoneAtTheNextStartAndNothingElse) {
    const Scratch data;
    const fs::path exports = data / "pictures/Kitoma";
    fs::create_directories(exports);
    // The engine names these temporary files itself, so they match what its own interrupted writes
    // would leave, in the data folder and among the exports.
    for (const fs::path& file : {data / "settings.xml", data / "bigl_04.png", exports / "qzscreenshot2031150007.png"})
        ASSERT_TRUE(engine::writeFile(engine::temporaryOf(file), "half"));
    // The user's own, in a folder that --data may name.
    const std::vector<fs::path> theirs{data / "settings.xml.tmp", data / "notes.tmp", data / ".notes.tmp",
                                       exports / "holiday.png.tmp", data / "saves_17.png"};
    for (const auto& file : theirs) ASSERT_TRUE(engine::writeFile(file, "theirs"));
    // A folder with a temporary-looking name must be spared as well.
    fs::create_directory(data / "someone else's.tmp");

    Player player({.data = data.path()});
    EXPECT_THAT(namesIn(data.path()), IsSupersetOf({"someone else's.tmp"}));
    EXPECT_THAT(namesIn(data.path()), Not(Contains(EndsWith(".scribblemoor-part"))));
    // The match is exact here: the half-written export is gone and the user's file is the only
    // thing left.
    EXPECT_THAT(namesIn(exports), UnorderedElementsAre("holiday.png.tmp"));
    for (const auto& file : theirs) EXPECT_EQ(engine::readFile(file), "theirs") << file;
}

TEST(Lifecycle, ADamagedSettingsFileIsKeptBesideAndWholePaintingsStayInTheBook) {
    const Scratch data;
    fs::path painting, thumbnail;
    {
        // This player ends with its block, before the settings are overwritten, so nothing it may
        // still write can replace the damaged text.
        Player player(sceneDrawingBook, {.data = data.path()});
        // Saved as the drawing book saves, with the key that the damage will take away.
        painting = engine::writablePath() / "bigl_04.png";
        thumbnail = engine::writablePath() / "savel_04.png";
        ASSERT_TRUE(engine::writeFile(painting, engine::Image(768, 768, {200, 30, 30, 255}).encode()));
        ASSERT_TRUE(engine::writeFile(thumbnail, engine::Image(180, 180, {200, 30, 30, 255}).encode()));
        ASSERT_TRUE(engine::store().write("__qzsavedimagepadf04", 1));
    }
    // The text breaks off inside its second element and has no key for the painting, so the book
    // can only go by the image files.
    const std::string damaged = "<settings><setting key=\"qzlanguage\" value=\"2\" /><sett";
    ASSERT_TRUE(engine::writeFile(data / "settings.xml", damaged));

    Player player(sceneDrawingBook, {.data = data.path()});
    EXPECT_TRUE(player.shows("savel_04.png"));
    EXPECT_EQ(engine::readFile(data / "settings.xml"), damaged) << "Nothing is written yet.";
    player.tapImage("btnnext2048.png"); // The strip's page is stored.
    player.wait(1);
    EXPECT_EQ(engine::readFile(data / "settings.xml.damaged"), damaged);
    // A new Store reads the file from disk, which proves that the page was written there; the
    // fallback of -1 would show a missing key.
    EXPECT_EQ(engine::Store(data / "settings.xml").integer("qzdrawpage", -1), 1);
    EXPECT_TRUE(player.shows("savel_04.png"));
}
} // namespace
} // namespace app
