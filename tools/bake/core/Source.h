// Reading the bake's sources, and saying which one is at fault.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// Stops the bake with the name of a source and what is wrong with it.
struct BadSource : std::runtime_error {
    BadSource(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

std::string readSource(const std::filesystem::path& file);
nlohmann::json readJson(const std::filesystem::path& file);

/// Runs `work`, and blames `file` for any failure that does not already name a source.
template <class Work>
auto blaming(const std::filesystem::path& file, Work work) {
    try {
        return work();
    } catch (const BadSource&) {
        throw;
    } catch (const std::exception& error) {
        throw BadSource(file, error.what());
    }
}

} // namespace bake
