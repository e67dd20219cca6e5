// An empty folder of a test's own, which goes when the test is done.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

class Scratch {
public:
    Scratch() {
        std::string name = std::filesystem::temp_directory_path() / "scribblemoor-XXXXXX";
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = name;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace support
