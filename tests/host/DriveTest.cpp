/*
 * Sends command lines to a driver and checks the JSON that comes back, once through a working
 * session and once over lines that must be refused. The commands of the first test share one
 * player, so each reply depends on the waits and touches before it.
 */
#include "drive/Commands.h"
#include "engine/Files.h"
#include "support/Player.h"

#include <nlohmann/json.hpp>

namespace drive {
namespace {

using nlohmann::json;
using namespace support;
using namespace testing;

// The reply must be one valid JSON text: parse throws on anything else, which fails the test.
json ask(Driver& driver, const std::string& line) {
    return json::parse(answer(driver, line));
}

TEST(Drive, AnswersTellTheTimeTheSceneTheEventsAndTheTree) {
    Player driver;
    EXPECT_THAT(ask(driver, "wait 4")["events"],
                Contains(json{{"time", 3.5}, {"kind", "music"}, {"name", "bgm01.mp3"}}));
    // The time is still the 4 seconds waited, so a press takes no time, and what the wait reported
    // is not reported again.
    EXPECT_EQ(ask(driver, "down 0 812 152"), (json{{"time", 4.0}, {"scene", 0}, {"events", json::array()}}));
    EXPECT_THAT(ask(driver, "tree")["nodes"], Contains(json::parse(R"({"tag": -1, "parent": -1, "z": 0, "text": "",
        "image": "btngamedown960.png", "box": [662, 98, 300, 108], "shown": true, "opacity": 255})")));
    ask(driver, "up 0 812 152");
    EXPECT_EQ(ask(driver, "wait 1")["scene"], 7);

    const Scratch folder;
    // The space in the name shows that the path runs on to the end of the line.
    ask(driver, "shot " + (folder / "a shot.png").string());
    EXPECT_EQ(engine::Image::decode(engine::readFile(folder / "a shot.png").value()), driver.shot());
}

TEST(Drive, ABadCommandIsAnErrorThatChangesNothing) {
    Player driver;
    for (const auto* line : {"", "fly", "\xFF\xFE", "wait", "wait soon", "wait -1", "wait 1 2", "wait 1e30", "down 0 1",
                             "up -1 2 3", "move 0 nan 3", "tree now", "shot", "shot /no/such/folder/a.png"}) {
        // One player serves the whole list, so time let pass by one bad line would show in the
        // later replies too.
        const auto reply = ask(driver, line);
        EXPECT_TRUE(reply.contains("error")) << line;
        EXPECT_EQ(reply["time"], 0) << line;
    }
}

} // namespace
} // namespace drive
