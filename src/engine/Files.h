// Reading whole files, and writing them so that a kill or a full disk leaves the old file whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path);

enum class IfExists { replace, fail };

/// Writes under a temporary name, syncs, and then gives the file its name. False if any step failed.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes,
                             IfExists ifExists = IfExists::replace);

/// Removes the temporary files that writes which were cut short, by a kill or a crash, left in a folder. For the start
/// of the program, when no write of its own is under way.
void removeUnfinishedWrites(const std::filesystem::path& folder);

} // namespace engine
