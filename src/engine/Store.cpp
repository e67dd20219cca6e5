/*
 * Loads the settings into a map once, at construction, and answers reads from that map. Each write
 * changes the map and then saves the whole of it through `flush`. A file that was found damaged
 * sets `damaged_`, which makes `flush` move it aside before it saves.
 */
#include "engine/Store.h"

#include "engine/Files.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace engine {

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    const auto xml = readFile(file_);
    pugi::xml_document document;
    // A file that cannot be read counts as damaged too, as does well-formed XML without a
    // `settings` root.
    damaged_ = !xml || !document.load_buffer(xml->data(), xml->size()) || !document.child("settings");
    if (damaged_) return;
    // If a key occurs twice, the later value wins.
    for (const auto setting : document.child("settings").children("setting"))
        values_[setting.attribute("key").value()] = setting.attribute("value").value();
}

int Store::integer(const std::string& key, int fallback, int least, int most) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const std::string_view text = found->second;
    int value = 0;
    // The number must fill the text, so "12px" gives the fallback, as does one too big for an int.
    // A value out of range is not clamped: 150 with a `most` of 100 gives the fallback, not 100.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() && value >= least && value <= most ? value : fallback;
}

bool Store::boolean(const std::string& key, bool fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // Text that is neither "true" nor "false" gives the fallback.
    return found->second == "true" || (fallback && found->second != "false");
}

bool Store::write(const std::string& key, int value) {
    values_[key] = std::to_string(value);
    return flush();
}

bool Store::write(const std::string& key, bool value) {
    values_[key] = value ? "true" : "false";
    return flush();
}

bool Store::flush() {
    // If the damaged file cannot be moved, nothing is written over it.
    if (damaged_ && !keepDamaged()) return false;
    pugi::xml_document document;
    auto settings = document.append_child("settings");
    for (const auto& [key, value] : values_) {
        auto setting = settings.append_child("setting");
        setting.append_attribute("key") = key.c_str();
        setting.append_attribute("value") = value.c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return writeFile(file_, xml.view());
}

bool Store::keepDamaged() {
    std::error_code error;
    // The names tried end in ".damaged", ".damaged2" and so on up to ".damaged999"; once all are
    // taken, the store is no longer saved.
    for (int count = 1; count < 1000; ++count) {
        const std::filesystem::path kept = file_.string() + ".damaged" + (count > 1 ? std::to_string(count) : "");
        if (std::filesystem::exists(kept, error)) continue;
        if (error) return false; // The folder cannot be looked into, and no other name would do better.
        std::filesystem::rename(file_, kept, error);
        // A failed rename leaves the flag set, so the next write tries again.
        damaged_ = static_cast<bool>(error);
        return !damaged_;
    }
    return false;
}

} // namespace engine
