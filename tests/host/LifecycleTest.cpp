#include "engine/Files.h"
#include "support/Player.h"

namespace app {
namespace {

using namespace support;
using namespace testing;
namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(Lifecycle, WhatAKillLeftHalfWrittenIsGoneAtTheNextStart) {
    const Scratch data;
    const fs::path exports = data / "pictures/Kitoma";
    fs::create_directories(exports);
    for (const fs::path& file : {data / "settings.xml.tmp", data / "bigl_04.png.tmp", data / "saves_17.png",
                                 exports / "qzscreenshot2031150007.png.tmp", exports / "qzscreenshot2031150006.png"})
        ASSERT_TRUE(engine::writeFile(file, "half"));
    fs::create_directory(data / "someone else's.tmp");

    Player player({.data = data.path()});
    EXPECT_THAT(namesIn(data.path()), IsSupersetOf({"saves_17.png", "someone else's.tmp"}));
    EXPECT_THAT(namesIn(data.path()), Not(Contains(EndsWith(".png.tmp"))));
    EXPECT_THAT(namesIn(data.path()), Not(Contains("settings.xml.tmp")));
    EXPECT_THAT(namesIn(exports), ElementsAre("qzscreenshot2031150006.png"));
}

} // namespace
} // namespace app
