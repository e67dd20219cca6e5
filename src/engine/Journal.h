// What the app does that cannot be seen on the screen, for whoever watches from outside.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Journal {
public:
    /// Kinds: effect, effect-stop, music, music-stop, music-pause, music-resume, host, missing.
    std::function<void(std::string_view kind, std::string_view name)> watcher;

    void note(std::string_view kind, std::string_view name = {}) const;
    /// A stock asset could not be loaded. The first time, it is named on stderr too.
    void noteMissing(const std::string& asset);

private:
    std::set<std::string> named_;
};

} // namespace engine
