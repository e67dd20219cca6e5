/*
 * Builds the services as one object, which registers itself as the running engine, and passes each
 * frame on to them. openWindow must come before draw, which uses both the window and the renderer.
 */
#include "engine/Engine.h"

#include <stdexcept>

namespace engine {
namespace {

Engine* running = nullptr;

} // namespace

Engine::Registration::Registration(Engine* engine) {
    // Throws before the new engine has built any service, and leaves the first one registered,
    // since the destructor of a half-built Registration does not run.
    if (running) throw std::logic_error("an engine is already running");
    running = engine;
}

Engine::Registration::~Registration() {
    running = nullptr;
}

Engine::Engine(const std::filesystem::path& assetsFolder, const std::filesystem::path& writableFolder)
    : writablePath(writableFolder), assets(assetsFolder, journal), audio(assets, journal),
      store(writableFolder / "settings.xml"), hostBridge(journal) {}

Engine& Engine::current() {
    return *running;
}

void Engine::openWindow(const WindowOptions& options, const ContextAttributes& attributes) {
    window = std::make_unique<Window>(options, attributes);
    renderer = std::make_unique<Renderer>();
}

void Engine::advance(double seconds) {
    audio.advance(seconds);
    stage.advance(seconds);
}

bool Engine::draw() {
    return stage.draw(*renderer, window->size());
}

} // namespace engine
