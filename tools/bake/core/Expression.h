// The arithmetic inside a drawing's braces: "{w / 2 - 40}". content/README.md describes the language.
#pragma once

#include "engine/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Every value is text; text that spells a number can be calculated with.
using Variables = std::map<std::string, std::string, std::less<>>;

std::string evaluate(std::string_view expression, const Variables& variables);
/// Replaces every {expression} in `text` by its value.
std::string interpolate(std::string_view text, const Variables& variables);

double toNumber(std::string_view value);
engine::Color toColor(std::string_view text);
bool isTrue(std::string_view value);
/// "#rrggbb"
std::string toText(engine::Color color);
std::string toText(double number);

} // namespace bake
