// Where things are kept on a desktop.
#pragma once

#include "host/Options.h"

namespace app {

/// Throws std::runtime_error if there is none.
std::filesystem::path findAssets(const HostOptions& options);
/// For settings and paintings. It is made if it can be; if not, the app runs without saving.
std::filesystem::path makeDataFolder(const HostOptions& options);
/// For exported pictures: an absolute path with no slash at the end.
std::filesystem::path picturesFolder(const HostOptions& options);

} // namespace app
