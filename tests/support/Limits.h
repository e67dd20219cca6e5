// Conditions that a test sets up for a while: a disk that fills up, and a window drawn as the frame loop draws it.
#pragma once

#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace support {

/// Lets no file that the process writes grow beyond a size, while it lasts: a full disk that needs no root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tight{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

/// Draws the window as the frame loop does, only if its picture has changed. Either way the window must then hold the
/// whole picture, as a full redraw paints it. True if it drew.
inline bool drawAsTheFrameLoopDoes() {
    auto& engine = engine::Engine::current();
    const auto window = [&] { return engine::renderer().readWindow(engine.window->size()); };
    const bool drew = engine.draw();
    const engine::Image held = window();
    engine::renderer().forgetWindow();
    engine.draw();
    EXPECT_EQ(held, window()) << "the window shows an older picture";
    return drew;
}

} // namespace support
