// Reading whole files, writing them so that a kill, a power cut or a full disk leaves the old file whole, and keeping a
// folder to one copy of the program.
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

/// The name under which a file is written before it gets its own: hidden, beside it, and unmistakably this program's.
std::filesystem::path temporaryOf(const std::filesystem::path& path);

/// Writes under a temporary name, syncs, gives the file its name and syncs the folder, so that a write that is reported
/// done survives a power cut. False if any step failed.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes,
                             IfExists ifExists = IfExists::replace);

using FileBytes = std::pair<std::filesystem::path, std::string>;

/// Writes files that belong together: every one under its temporary name, synced, and only then all of them renamed,
/// one straight after the other, in their order, and their folders synced. A full disk leaves the old files; a kill, or
/// a rename that fails, between two renames leaves the first files new and the rest old, each of them whole. False if
/// any step failed.
[[nodiscard]] bool writeFiles(std::span<const FileBytes> files);

/// Removes the temporary files that writes which were cut short, by a kill or a crash, left in a folder: only those
/// named by `temporaryOf`. For the start of the program, when no write of its own is under way.
void removeUnfinishedWrites(const std::filesystem::path& folder);

/// Holds a folder for this process for as long as it lives, so that a second copy of the program, which would write
/// its own settings over the first one's, can tell that the folder is taken. The operating system lets go of it when
/// the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False if another process holds the folder. Where no lock can be made at all, in a folder that cannot be written,
    /// nothing can be saved there either, and the folder counts as held.
    bool isHeld() const { return held_; }

private:
    int file_ = -1;
    bool held_ = true;
};

} // namespace engine
