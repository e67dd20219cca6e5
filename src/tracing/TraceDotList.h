// The property list that says where the dots of every tracing page are, and what the scene needs of it.
#pragma once

#include "engine/PropertyList.h"
#include "shell/PlatformType.h"

#include <optional>
#include <vector>

namespace app {

/// The dots of one page in the base space: line by line, in the order in which they are reached.
using DotLines = std::vector<std::vector<engine::Vec2>>;

struct TraceDotList {
    static constexpr int mostLines = 4;
    static constexpr ByPlatform<const char*> file{.p2048 = "trace2048.plist", .others = "trace.plist"};

    /// Why the scene could not use these lines, if it could not.
    static std::optional<std::string> faultOf(const DotLines& lines);
    /// No lines if the page is missing, incomplete or at fault. Pages count from 1.
    static DotLines read(const engine::PropertyList& list, int page);
    /// The text of a list of these pages.
    static std::string write(const std::vector<DotLines>& pages);
};

} // namespace app
