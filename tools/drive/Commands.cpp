/*
 * Carries out one text command on a Driver and answers with one line of JSON. perform reads the
 * verb and leaves the rest of the stream to a helper, which checks its arguments before it calls
 * the driver. A BadCommand thrown on the way becomes the answer's error. Time, scene and waiting
 * events are gathered afterwards, so they reflect the command and accompany errors too.
 */
#include "drive/Commands.h"

#include "engine/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace drive {
namespace {

using engine::TouchPhase;
using Json = nlohmann::ordered_json;

struct BadCommand : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Reads all that is left of a line into the given values.
void readAll(std::istream& words, const std::string& usage, auto&... values) {
    std::string extra;
    // The read into extra must fail, so "wait 2 x" is refused. With no values the fold is just the
    // stream, and only leftover text is an error.
    if (!(words >> ... >> values) || words >> extra) throw BadCommand("usage: " + usage);
}

/// Without the noise that a float's last digits would print.
double rounded(double value) {
    // 0.1F widens to about 0.1000000015, which scales and rounds to 1000 and comes back as 0.1.
    return std::round(value * 1e4) / 1e4;
}

Json describe(const NodeView& node) {
    const auto& box = node.box;
    return {{"tag", node.tag},     {"parent", node.parent},
            {"z", node.z},         {"image", node.image},
            {"text", node.text},   {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
            {"shown", node.shown}, {"opacity", node.opacity}};
}

void wait(Driver& driver, std::istream& words) {
    constexpr double longestWait = 1e6;
    double seconds = 0;
    readAll(words, "wait SECONDS", seconds);
    if (seconds < 0 || seconds > longestWait) throw BadCommand("the seconds are out of range");
    driver.wait(seconds);
}

void touch(Driver& driver, std::istream& words, const std::string& verb, TouchPhase phase) {
    constexpr float farthest = 1e5F;
    int id = 0;
    engine::Vec2 point{0};
    readAll(words, verb + " ID X Y", id, point.x, point.y);
    // The length is measured from the origin, so 80000 80000 is refused, at about 113137, though
    // each coordinate is below the limit.
    if (id < 0 || glm::length(point) > farthest) throw BadCommand("the id or the point is out of range");
    driver.touch(phase, id, point);
}

void shot(Driver& driver, std::istream& words) {
    std::string file;
    std::getline(words >> std::ws, file);
    // The name may hold spaces, so only its end is trimmed. If it is empty, npos + 1 wraps to 0, a
    // valid place to erase from.
    file.erase(file.find_last_not_of(" \t\r") + 1);
    if (file.empty()) throw BadCommand("usage: shot FILE");
    if (!engine::writeFile(file, driver.shot().encode())) throw BadCommand("cannot write " + file);
}

/// Gives what the command adds to its answer.
Json perform(Driver& driver, const std::string& line) {
    static const std::map<std::string, TouchPhase> touches{{"down", TouchPhase::began},
                                                           {"move", TouchPhase::moved},
                                                           {"up", TouchPhase::ended},
                                                           {"cancel", TouchPhase::cancelled}};
    std::istringstream words(line);
    std::string verb;
    words >> verb;

    // An object even when nothing is added, because update in answer throws on null.
    auto extras = Json::object();
    if (verb == "wait") {
        wait(driver, words);
    } else if (touches.contains(verb)) {
        touch(driver, words, verb, touches.at(verb));
    } else if (verb == "shot") {
        shot(driver, words);
    } else if (verb == "background" || verb == "foreground") {
        readAll(words, verb);
        verb == "background" ? driver.background() : driver.foreground();
    } else if (verb == "tree") {
        readAll(words, verb);
        for (const auto& node : driver.tree()) extras["nodes"].push_back(describe(node));
    } else {
        throw BadCommand("unknown command '" + verb + "'");
    }
    return extras;
}

} // namespace

std::string answer(Driver& driver, const std::string& line) {
    Json extras;
    // Other exceptions pass through to main, which ends the run.
    try {
        extras = perform(driver, line);
    } catch (const BadCommand& error) {
        extras = {{"error", error.what()}};
    }
    Json reply{{"time", driver.time()}, {"scene", driver.scene()}, {"events", Json::array()}};
    for (const auto& [time, kind, name] : driver.takeEvents())
        reply["events"].push_back({{"time", time}, {"kind", kind}, {"name", name}});
    reply.update(extras);
    // Invalid UTF-8 gets replacement characters, where dump would otherwise throw. The indent of
    // -1 keeps the reply on one line.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace drive
