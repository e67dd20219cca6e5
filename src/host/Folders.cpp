/*
 * Decides where assets, data and exported pictures live. A folder given in the options comes
 * first; data and pictures then look to the XDG variables and end at a default under the home
 * folder. The three treat trouble differently: missing assets throw, a data folder that cannot be
 * made is only reported, and the pictures folder is worked out without being made.
 */
#include "host/Folders.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

/// A variable that is not set, or is no absolute path, does not count.
fs::path folderFrom(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

fs::path home() {
    // Without a usable HOME, the current folder stands in for it.
    return folderFrom("HOME", fs::absolute("."));
}

/// The desktop names it in the user's language, on a line such as XDG_PICTURES_DIR="$HOME/Images".
fs::path usersPictures() {
    constexpr std::string_view opening = "XDG_PICTURES_DIR=\"", atHome = "$HOME/";
    // A file that cannot be opened gives no lines, which leads to the default at the end.
    std::ifstream file(folderFrom("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(opening) || !line.ends_with('"')) continue;
        // Cuts off the opening and the closing quote, so the example above leaves $HOME/Images,
        // which becomes Images under home(). A value that is neither under $HOME/ nor absolute is
        // passed over.
        const auto value = line.substr(opening.size(), line.size() - opening.size() - 1);
        if (value.starts_with(atHome)) return home() / value.substr(atHome.size());
        if (value.starts_with('/')) return value;
    }
    return home() / "Pictures";
}

} // namespace

fs::path findAssets(const HostOptions& options) {
    std::error_code ignored;
    // The link leads to the program's real file, so the assets are found from any working folder
    // and through a symlink to the program.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // A folder named by the user is the only one tried, so a mistake in it is reported instead of
    // hidden by the usual places.
    const auto places = options.assets.empty() ? std::vector{programFolder / "assets", programFolder / INSTALLED_ASSETS}
                                               : std::vector{options.assets};
    for (const auto& place : places)
        if (fs::is_directory(place, ignored) && !fs::is_empty(place, ignored)) return fs::absolute(place);
    throw std::runtime_error("there are no assets in " + places.front().string() + " (--assets names their folder)");
}

fs::path makeDataFolder(const HostOptions& options) {
    // A folder from the options is used as it is, with no scribblemoor folder inside it.
    fs::path folder = options.data.empty() ? folderFrom("XDG_DATA_HOME", home() / ".local/share") / "scribblemoor"
                                           : fs::absolute(options.data);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) std::cerr << "Nothing will be saved: cannot make " << folder.string() << ": " << error.message() << '\n';
    return folder;
}

fs::path picturesFolder(const HostOptions& options) {
    const fs::path folder = options.data.empty() ? folderFrom("XDG_PICTURES_DIR", usersPictures())
                                                 : fs::absolute(options.data) / "pictures";
    // Joining an empty name makes sure of one slash at the end, and parent_path takes it off: /a/b
    // and /a/b/ both give /a/b.
    return (folder / "").lexically_normal().parent_path();
}

} // namespace app
