#include "shell/UnsavedWork.h"

#include "engine/Engine.h"
#include "engine/Files.h"

#include <algorithm>

namespace app {

bool UnsavedWork::save(Keepsake keepsake) {
    // A file that could not even be made would only stand, empty, in the place of the one on the disk.
    if (!isMade(keepsake)) return false;
    const std::string key = keepsake.key;
    waiting_.insert_or_assign(key, std::move(keepsake));
    retry();
    return !waiting_.contains(key);
}

bool UnsavedWork::retry() {
    std::erase_if(waiting_, [](const auto& entry) { return write(entry.second); });
    return waiting_.empty();
}

const std::string* UnsavedWork::waiting(const std::filesystem::path& file) const {
    for (const auto& [key, keepsake] : waiting_)
        for (const auto& [path, bytes] : keepsake.files)
            if (path == file) return &bytes;
    return nullptr;
}

bool UnsavedWork::isMade(const Keepsake& keepsake) {
    return std::ranges::none_of(keepsake.files, [](const auto& file) { return file.second.empty(); });
}

bool UnsavedWork::write(const Keepsake& keepsake) {
    // Until the key is on the disk, files there count for nothing, so they go first.
    return engine::writeFiles(keepsake.files) && engine::store().write(keepsake.key, keepsake.value);
}

UnsavedWork& unsavedWork() {
    static UnsavedWork work;
    return work;
}

} // namespace app
