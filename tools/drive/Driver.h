// Runs the real app with no display, on a simulated clock, and tells what it shows and does.
#pragma once

#include "host/DesktopHost.h"

namespace drive {

struct Event {
    double time = 0;
    std::string kind, name;
};

/// A node as it is at one moment.
struct NodeView {
    int tag = engine::noTag;
    /// The parent's tag.
    int parent = engine::noTag;
    int z = 0;
    std::string image, text;
    /// In design points.
    engine::Rect box;
    /// It and all above it are visible.
    bool shown = false;
    int opacity = 255;
};

class Driver {
public:
    static constexpr int framesPerSecond = 60;

    /// Launches the app, with no display unless it is asked for one.
    Driver(app::HostOptions options, std::uint32_t seed, bool visible = false);
    ~Driver();

    std::function<void()> afterEachFrame;
    /// Draws what has changed in the window, as the frame loop would, and waits until it is drawn. Otherwise the
    /// window is drawn only for a shot.
    void rasterise();

    /// Runs whole frames, at least one.
    void wait(double seconds);
    void frame();

    // Touches arrive at once; no time passes.
    void touch(engine::TouchPhase phase, int id, engine::Vec2 point);
    void down(engine::Vec2 point, int id = 0) { touch(engine::TouchPhase::began, id, point); }
    void move(engine::Vec2 point, int id = 0) { touch(engine::TouchPhase::moved, id, point); }
    void up(engine::Vec2 point, int id = 0) { touch(engine::TouchPhase::ended, id, point); }
    void cancel(engine::Vec2 point, int id = 0) { touch(engine::TouchPhase::cancelled, id, point); }

    void background();
    void foreground();
    /// What the host does when its window is closed. Nothing should be asked of the app afterwards.
    void quit() { host_.quit(); }

    /// Seconds since launch.
    double time() const { return static_cast<double>(frames_) / framesPerSecond; }
    int scene() const;
    /// Every node of the running scene in drawing order, hidden ones too.
    std::vector<NodeView> tree() const;
    /// The screen as it is now.
    engine::Image shot();
    /// What has happened since the last call.
    std::vector<Event> takeEvents();

    app::DesktopHost& host() { return host_; }

private:
    std::vector<Event> events_;
    app::DesktopHost host_;
    long frames_ = 0;
};

} // namespace drive
