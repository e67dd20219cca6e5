// Owns every service of the 2D layer, and makes them reachable from anywhere. One exists at a time.
#pragma once

#include "engine/Audio.h"
#include "engine/HostBridge.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/Window.h"

namespace engine {

/// What the engine asks of the program that stands on it.
class Application {
public:
    virtual ~Application() = default;

    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    virtual ContextAttributes contextAttributes() const = 0;
};

class Engine {
    /// First to come and last to go, so that a scene's destructor still finds the engine.
    struct Registration {
        explicit Registration(Engine* engine);
        ~Registration();
    } registration_{this};

public:
    Engine(const std::filesystem::path& assetsFolder, const std::filesystem::path& writableFolder);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    void openWindow(const WindowOptions& options, const ContextAttributes& attributes);
    /// Runs one frame of everything but drawing.
    void advance(double seconds);
    /// Draws the stage into the window, which shows it once it is presented. Gives false, having drawn nothing, if
    /// nothing that the window shows has changed since it was last drawn.
    bool draw();

    // In this order, so that scenes go before the caches and the caches before the GL context.
    const std::filesystem::path writablePath;
    Journal journal;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Assets assets;
    Audio audio;
    Store store;
    HostBridge hostBridge;
    Stage stage;
};

inline Assets& assets() {
    return Engine::current().assets;
}
inline Audio& audio() {
    return Engine::current().audio;
}
inline HostBridge& hostBridge() {
    return Engine::current().hostBridge;
}
inline Renderer& renderer() {
    return *Engine::current().renderer;
}
inline Stage& stage() {
    return Engine::current().stage;
}
inline Store& store() {
    return Engine::current().store;
}
/// The folder for the files that the app writes.
inline const std::filesystem::path& writablePath() {
    return Engine::current().writablePath;
}

} // namespace engine
