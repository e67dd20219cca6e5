/*
 * Steps the hosted app one fixed frame at a time. The frame count is the clock: frame raises it
 * and time divides it. What the app journals is stamped with that clock and kept in events_ until
 * takeEvents.
 */
#include "drive/Driver.h"

#include "shell/Basics.h"

#include <cmath>
#include <utility>

namespace drive {
namespace {

using namespace engine;

app::HostOptions onDisplay(app::HostOptions options, bool visible) {
    options.headless = !visible;
    return options;
}

} // namespace

Driver::Driver(app::HostOptions options, std::uint32_t seed, bool visible)
    : host_(onDisplay(std::move(options), visible)) {
    // Seed and watcher come before launch, so that launch runs with the given seed and its journal
    // entries are kept, at time 0.
    seedRandom(seed);
    host_.engine().journal.watcher = [this](std::string_view kind, std::string_view name) {
        events_.push_back({time(), std::string(kind), std::string(name)});
    };
    host_.launch();
}

Driver::~Driver() {
    // host_ is destroyed after this body, and must not call back into a driver that is going away.
    host_.engine().journal.watcher = nullptr;
}

void Driver::wait(double seconds) {
    // 0.5 s gives 30 frames; 0.001 s rounds to 0 and is raised to 1.
    for (long left = std::max(1L, std::lround(seconds * framesPerSecond)); left > 0; --left) frame();
}

void Driver::frame() {
    // Counted first, so that events in the first frame are stamped 1/60, not 0.
    ++frames_;
    host_.engine().advance(1.0 / framesPerSecond);
    if (afterEachFrame && !stage().isStopped()) afterEachFrame();
}

void Driver::rasterise() {
    host_.engine().draw();
    renderer().finish();
}

void Driver::touch(TouchPhase phase, int id, Vec2 point) {
    host_.engine().stage.touch(phase, {id, point});
}

void Driver::background() {
    if (!stage().isStopped()) host_.application().onEnterBackground();
}

void Driver::foreground() {
    if (stage().isStopped()) host_.application().onEnterForeground();
}

int Driver::scene() const {
    return app::status().currentScene;
}

std::vector<NodeView> Driver::tree() const {
    std::vector<NodeView> views;
    stage().scene()->forEach([&](const Node& node) {
        views.push_back({node.tag(), node.parent() ? node.parent()->tag() : noTag, node.z(), node.imageName(),
                         node.text(), node.sceneBox(), node.isShown(), node.opacity});
    });
    return views;
}

Image Driver::shot() {
    renderer().forgetWindow(); // The stage, even if something else has drawn into the window since.
    host_.engine().draw();
    return renderer().readWindow(host_.engine().window->size());
}

std::vector<Event> Driver::takeEvents() {
    // Leaves events_ empty, so each event is handed over once.
    return std::exchange(events_, {});
}

} // namespace drive
