// A value of an XML property list: a dictionary, an array or a text. Whatever is absent reads as an empty value.
#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PropertyList {
public:
    /// A malformed list gives an empty value.
    static PropertyList parse(std::string_view xml);

    bool isEmpty() const { return items_.empty() && text_.empty(); }

    /// The entry of a dictionary.
    const PropertyList& operator[](std::string_view key) const;
    /// The elements of an array, or the values of a dictionary, in the file's order.
    const std::vector<PropertyList>& items() const { return items_; }
    /// The key under which a dictionary holds this value.
    const std::string& key() const { return key_; }

    /// The text of a string or a number.
    const std::string& text() const { return text_; }
    /// Leading blanks are skipped and trailing text is ignored; 0 if there is no number.
    int integer() const;
    /// `fallback` unless the text is a finite number.
    float number(float fallback = 0) const;
    /// The numbers of a text such as "{1, 2.5, 3}"; none if it is not of that form.
    std::vector<float> numbers() const;
    /// (0, 0) unless the text is "{x, y}".
    Vec2 point() const;

private:
    friend struct PropertyListReader;

    std::string key_, text_;
    std::vector<PropertyList> items_;
};

} // namespace engine
