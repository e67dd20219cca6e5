// Files that the app has made but the disk has not yet taken. While the app runs they stand in for the files on the
// disk, which stay as they were, and they are offered to the disk again at every chance: at the next save, when the
// app goes to the background and when it quits.
#pragma once

#include "engine/Files.h"

#include <map>
#include <vector>

namespace app {

/// Files that belong together, and the stored key that is set to a value once all of them are written.
struct Keepsake {
    std::vector<engine::FileBytes> files;
    std::string key;
    int value = 1;
};

class UnsavedWork {
public:
    /// Writes the files together and then the key, after whatever waits already. False if any of it failed: then the
    /// keepsake waits, in the place of any older one with the same key. A keepsake with a file that is empty, because
    /// it could not be made, is not kept at all.
    bool save(Keepsake keepsake);
    /// Tries again every keepsake that waits. False if some still wait.
    bool retry();
    /// The bytes of a file that waits, or null.
    const std::string* waiting(const std::filesystem::path& file) const;
    /// For a new run of the app.
    void forget() { waiting_.clear(); }

private:
    static bool isMade(const Keepsake& keepsake);
    static bool write(const Keepsake& keepsake);

    std::map<std::string, Keepsake> waiting_;
};

/// This run's.
UnsavedWork& unsavedWork();

} // namespace app
