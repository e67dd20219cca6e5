#include "engine/Store.h"

#include "engine/Files.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace engine {

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    const std::string xml = readFile(file_).value_or("");
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return;
    for (const auto setting : document.child("settings").children("setting"))
        values_[setting.attribute("key").value()] = setting.attribute("value").value();
}

int Store::integer(const std::string& key, int fallback, int least, int most) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const std::string_view text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() && value >= least && value <= most ? value : fallback;
}

bool Store::boolean(const std::string& key, bool fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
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

bool Store::flush() const {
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

} // namespace engine
