// How the desktop host is to run the app, and the command-line options that say so.
#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

namespace app {

struct HostOptions {
    glm::ivec2 screen{1024, 768};
    bool phone = false;
    bool fullscreen = false;
    /// For the tools and tests: no window that can be seen, no sound, and no browser.
    bool headless = false;
    /// Empty for the user's own folders.
    std::filesystem::path data;
    /// Empty for those that came with the program.
    std::filesystem::path assets;
};

/// The options that the app and its tools have in common.
void addHostOptions(CLI::App& command, HostOptions& options);

/// Gives the exit code if the program is to end here: after the help text, or after one line about a bad option.
std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv);

} // namespace app
