/*
 * Reads whole files, replaces files by way of a temporary one, and locks a folder against a second
 * process. A write fills and syncs the temporary file first, then renames it, then syncs the
 * folder; renaming earlier could put the final name on bytes that a power cut loses. What a killed
 * write leaves behind is known by its name alone, so removeUnfinishedWrites would also take the
 * temporary file of a write still under way.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {

constexpr std::string_view temporaryPrefix = ".", temporarySuffix = ".scribblemoor-part";

bool isTemporary(const std::string& name) {
    // Something must stand between the two: ".a.scribblemoor-part" counts, "..scribblemoor-part"
    // does not.
    return name.size() > temporaryPrefix.size() + temporarySuffix.size() && name.starts_with(temporaryPrefix) &&
           name.ends_with(temporarySuffix);
}

bool writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    // One call may take only part of the bytes, so the rest is offered again, as it is after a
    // signal. Any other failure leaves bytes over, which makes the result false.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(written);
        else if (written == 0 || errno != EINTR)
            break;
    }
    const bool whole = bytes.empty() && ::fsync(file) == 0;
    // Closing comes first in the test, so that the file is closed even when the write has failed.
    return ::close(file) == 0 && whole;
}

/// A rename is only in the folder's entries, which a power cut can take back until they are synced too.
bool syncFolderOf(const std::filesystem::path& path) {
    const auto folder = path.parent_path();
    const int file = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return false;
    // Some file systems cannot sync a folder, and keep their entries safe in their own way.
    const bool synced = ::fsync(file) == 0 || errno == EINVAL;
    return ::close(file) == 0 && synced;
}

bool rename(const std::filesystem::path& from, const std::filesystem::path& to, IfExists ifExists) {
    if (ifExists == IfExists::fail) {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
        // Some file systems do not know the flag; there, looking first is the best that can be done.
        if (errno != EINVAL || ::access(to.c_str(), F_OK) == 0) return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

// It stays in the target's folder, so that the rename does not cross file systems: "a/b.xml"
// becomes "a/.b.xml.scribblemoor-part". Two writes of one path at the same time would share it.
std::filesystem::path temporaryOf(const std::filesystem::path& path) {
    return path.parent_path() /
           (std::string(temporaryPrefix) + path.filename().string() + std::string(temporarySuffix));
}

// An empty file gives an empty string, not nothing. A file that shrinks between the two steps
// gives nothing.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes, IfExists ifExists) {
    const std::filesystem::path temporary = temporaryOf(path);
    // If only the folder's sync fails, the result is false although the new file is already in
    // place.
    if (writeAndSync(temporary, bytes) && rename(temporary, path, ifExists)) return syncFolderOf(path);
    ::unlink(temporary.c_str());
    return false;
}

bool writeFiles(std::span<const FileBytes> files) {
    // Stops at the first file that cannot be written, and then nothing is renamed.
    const auto written = std::ranges::find_if_not(
        files, [](const FileBytes& file) { return writeAndSync(temporaryOf(file.first), file.second); });
    const bool whole = written == files.end() && std::ranges::all_of(files, [](const FileBytes& file) {
                           return rename(temporaryOf(file.first), file.first, IfExists::replace);
                       });
    // Those that were renamed are not there any more.
    for (const auto& file : files) ::unlink(temporaryOf(file.first).c_str());
    return whole && std::ranges::all_of(files, [](const FileBytes& file) { return syncFolderOf(file.first); });
}

void removeUnfinishedWrites(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && isTemporary(entry.path().filename()))
            std::filesystem::remove(entry.path(), error);
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const auto path = folder / ".scribblemoor-lock";
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A lock file that may not be written can still be locked through a descriptor that only
    // reads.
    if (file_ < 0) file_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file_ < 0) return;
    while (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Only a lock held elsewhere counts as taken; any other error leaves the folder counted as
        // held.
        held_ = errno != EWOULDBLOCK;
        break;
    }
}

FolderLock::~FolderLock() {
    if (file_ >= 0) ::close(file_);
}

} // namespace engine
