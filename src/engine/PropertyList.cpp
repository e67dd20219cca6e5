/*
 * Turns XML into a tree of values that keep their text, and converts that text only when a caller
 * asks for a number or a point. The reader copies what it needs, so the XML document can go once
 * `parse` returns.
 */
#include "engine/PropertyList.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr auto blanks = " \t\r\n";
    // For blank text both searches give `npos`: the first is cut to the size, the second wraps to
    // 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<float> toNumber(std::string_view text) {
    text = trimmed(text);
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12px" is no number; "inf" and "nan" do parse, and are
    // refused here.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

struct PropertyListReader {
    static PropertyList read(pugi::xml_node element, int depth) {
        // Bounds the recursion, and with it the stack: a container nested deeper stays empty.
        constexpr int deepest = 32;
        PropertyList value;
        const std::string_view kind = element.name();
        if (kind != "dict" && kind != "array") {
            value.text_ = kind == "true" ? "1" : element.text().get();
        } else if (depth < deepest) {
            std::string key;
            for (const auto child : element.children()) {
                if (child.type() != pugi::node_element) continue;
                if (std::string_view(child.name()) == "key")
                    key = child.text().get();
                else
                    value.items_.emplace_back(read(child, depth + 1)).key_.swap(key);
            }
        }
        return value;
    }
};

PropertyList PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    return PropertyListReader::read(document.child("plist").first_child(), 0);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList nothing;
    // With duplicate keys the first one wins.
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return found == items_.end() ? nothing : *found;
}

int PropertyList::integer() const {
    auto digits = trimmed(text_);
    // `from_chars` does not accept a plus sign. A number too large for an int leaves `value` at 0.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    int value = 0;
    std::from_chars(digits.begin(), digits.end(), value);
    return value;
}

float PropertyList::number(float fallback) const {
    return toNumber(text_).value_or(fallback);
}

std::vector<float> PropertyList::numbers() const {
    auto list = trimmed(text_);
    if (!list.starts_with('{') || !list.ends_with('}')) return {};
    std::vector<float> numbers;
    for (list.remove_prefix(1); !list.empty();) {
        // Stops at the next comma or the closing brace: "1, 2.5}" gives "1", then " 2.5".
        const auto end = std::min(list.find(','), list.size() - 1);
        const auto number = toNumber(list.substr(0, end));
        // One bad or empty entry voids the whole list.
        if (!number) return {};
        numbers.push_back(*number);
        list.remove_prefix(end + 1);
    }
    return numbers;
}

Vec2 PropertyList::point() const {
    const auto pair = numbers();
    return pair.size() == 2 ? Vec2(pair[0], pair[1]) : Vec2(0);
}

} // namespace engine
