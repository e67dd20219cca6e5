// An engine with an empty scene, a small offscreen window, and an assets folder that the test fills itself.
#pragma once

#include "engine/Files.h"
#include "support/Player.h"

namespace engine {

inline constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

class Rig : public testing::Test {
protected:
    explicit Rig(glm::ivec2 window = {200, 100}) {
        engine.openWindow({.size = window, .offscreen = true}, {8, 8, 8, 8, 0, 0});
        engine.journal.watcher = [this](auto kind, auto name) { events.push_back(fmt::format("{} {}", kind, name)); };
        // The design area stays 200 by 100 whatever window a test asks for; at the default size
        // one unit is one pixel.
        stage().designSize = {200, 100};
        stage().replaceScene(scene);
    }

    // Each step is a sixtieth of a second, so frames(30) is half a second. Nothing is drawn here.
    void frames(int count) {
        while (count-- > 0) engine.advance(1.0 / 60);
    }
    // A failed assertion leaves put() alone: the test is marked as failed, but its caller goes on.
    void put(const std::string& name, std::string_view bytes) { ASSERT_TRUE(writeFile(folder / name, bytes)); }
    void putBaked(const std::string& from, const std::string& name) {
        put(name, readFile(BINARY_DIR "/assets/" + from).value());
    }
    // One pixel per unit, placed by its centre: {20, 20, 20, 20} gives a 20 by 20 picture at
    // 30,30.
    static Ref<Sprite> block(Color color, Rect place) {
        const glm::ivec2 size = place.size();
        return Sprite::ofTexture(Texture::create(Image(size.x, size.y, color)), place.centre());
    }
    Image shot() {
        engine.draw();
        return renderer().readWindow(engine.window->size());
    }
    /// With y upwards, as the scene has it.
    Color pixel(int x, int y) {
        // Image rows count from the top: in a window 100 high, y 0 is row 99.
        const Image image = shot();
        return image.at(x, image.height() - 1 - y);
    }
    static void touch(TouchPhase phase, Vec2 point, int id = 0) { stage().touch(phase, {id, point}); }

    // The folder and the events come before the engine, which uses the folder's path and writes to
    // the events through its watcher. They are built before it and destroyed after it.
    support::Scratch folder;
    std::vector<std::string> events;
    Engine engine{folder.path(), folder.path()};
    // The fixture shares the scene with the stage, so a test that waits for the scene to be freed
    // must reset this too.
    Ref<Node> scene = Node::create();
};

MATCHER_P(IsAbout, color, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b) && near(arg.a, color.a);
}

/// Writes down the touches that it gets, and claims those inside its box.
class Listener : public Node {
public:
    std::vector<std::string> log;

private:
    // The comma yields true after the note, so a touch outside the box is neither logged nor
    // claimed.
    bool onTouchBegan(const Touch& touch) override { return isAt(touch.location) && (note("began", touch), true); }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { note("cancelled", touch); }
    void note(const char* what, const Touch& touch) {
        log.push_back(fmt::format("{} {} at {:.0f},{:.0f}", what, touch.id, touch.location.x, touch.location.y));
    }
};

inline Ref<Listener> listenerOver(Rect area) {
    auto listener = std::make_shared<Listener>();
    listener->size = area.size();
    listener->position = area.centre();
    return listener;
}

} // namespace engine
