/*
 * Times work by the steady clock or by processor time, films a Player's frames, and reads the
 * process's memory from Linux's /proc. Floor paints one fixed picture in full, as a unit for the
 * other times. It takes its size from the stage, so the stage must be there before a Floor is
 * made.
 */
#include "bench/Measure.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

namespace bench {
namespace {

using namespace engine;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double memoryFigure(const std::string& name) {
    std::ifstream status("/proc/self/status");
    // Words are split at white space, so the name must include its colon. The number after it is
    // in kilobytes.
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == name && status >> kilobytes) return kilobytes / 1024;
    throw std::runtime_error("the system does not tell " + name);
}

} // namespace

double percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    // The nearest rank: 0.99 of 150 samples gives ceil(148.5) - 1, index 148, and the median of
    // four is the second. With no samples, or a share of 0, the index wraps round and at() throws.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

double secondsFor(const std::function<void()>& work) {
    const double start = now();
    work();
    return now() - start;
}

double processorSecondsFor(const std::function<void()>& work) {
    const auto used = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = used();
    work();
    return used() - start;
}

Samples film(support::Player& player, const std::function<void()>& play) {
    Samples frames;
    player.rasterise();
    // Each sample runs from the end of one frame's drawing to the end of the next, which is how
    // touches in between are counted. The drawing before this line keeps earlier work out of the
    // first sample.
    player.afterEachFrame = [&, last = now()]() mutable {
        player.rasterise();
        const double start = std::exchange(last, now());
        frames.push_back(last - start);
    };
    play();
    // The hook refers to the local `frames`, so it must not outlive this call. Films cannot be
    // nested either, as the inner one would remove the outer one's hook.
    player.afterEachFrame = nullptr;
    player.takeEvents();
    return frames;
}

double residentMemory() {
    return memoryFigure("VmRSS:");
}

double peakMemory() {
    return memoryFigure("VmHWM:");
}

Floor::Floor() {
    const glm::ivec2 size = stage().designSize;
    for (const Color color : {Color{200, 0, 0, 128}, Color{0, 200, 0, 128}, Color{0, 0, 200, 128}})
        layers_.push_back(Sprite::ofTexture(Texture::create(Image(size.x, size.y, color)), Vec2(size) / 2.0F));
}

double Floor::sample(Timer timer) {
    return timer([&] {
        const Vec2 size = stage().designSize;
        renderer().forgetWindow(); // The same picture each time, painted in full.
        renderer().paintWindow(size, Rect::between(Vec2(0), size), size, black, [&] {
            for (const auto& layer : layers_) layer->render(renderer(), {});
        });
        renderer().finish();
    });
}

double Floor::measure() {
    Samples samples(400);
    std::ranges::generate(samples, [this] { return sample(); });
    return median(samples);
}

} // namespace bench
