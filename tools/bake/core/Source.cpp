/*
 * Reads a source file as raw bytes or as JSON, turning an unreadable file or malformed JSON into a
 * BadSource that names it.
 */
#include "bake/core/Source.h"

#include "engine/Files.h"

#include <nlohmann/json.hpp>

namespace bake {

std::string readSource(const std::filesystem::path& file) {
    auto bytes = engine::readFile(file);
    if (!bytes) throw BadSource(file, "cannot be read");
    return std::move(*bytes);
}

nlohmann::json readJson(const std::filesystem::path& file) {
    return blaming(file, [&] { return nlohmann::json::parse(readSource(file)); });
}

} // namespace bake
