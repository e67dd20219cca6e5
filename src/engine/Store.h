// The settings that outlive the process, as keys and values in one XML file.
#pragma once

#include <climits>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Store {
public:
    /// A file that is missing or damaged gives an empty store. A damaged one is kept beside under another name before
    /// anything is written in its place, so that what it held can still be found.
    explicit Store(std::filesystem::path file);

    /// `fallback` if the key is absent, or holds anything but a whole number from `least` to `most`.
    int integer(const std::string& key, int fallback, int least = INT_MIN, int most = INT_MAX) const;
    bool boolean(const std::string& key, bool fallback) const;

    /// Sets a value and flushes the store. If that fails the value still holds for this run, and the file is as it was.
    bool write(const std::string& key, int value);
    bool write(const std::string& key, bool value);

private:
    bool flush();
    /// Moves the damaged file out of the way, under a name that no earlier one has.
    bool keepDamaged();

    std::filesystem::path file_;
    bool damaged_ = false;
    std::map<std::string, std::string> values_;
};

} // namespace engine
