// Reading whole files, and writing them so that a kill or a full disk leaves the old file whole.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path);

enum class IfExists { replace, fail };

/// Writes under a temporary name, syncs, and then gives the file its name. False if any step failed.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes,
                             IfExists ifExists = IfExists::replace);

using FileBytes = std::pair<std::filesystem::path, std::string>;

/// Writes files that belong together: every one under its temporary name, synced, and only then all of them renamed,
/// one straight after the other, in their order. A full disk leaves the old files; a kill, or a rename that fails,
/// between two renames leaves the first files new and the rest old, each of them whole. False if any step failed.
[[nodiscard]] bool writeFiles(std::span<const FileBytes> files);

/// Removes the temporary files that writes which were cut short, by a kill or a crash, left in a folder. For the start
/// of the program, when no write of its own is under way.
void removeUnfinishedWrites(const std::filesystem::path& folder);

} // namespace engine
