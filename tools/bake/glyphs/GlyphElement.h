// The <glyph> element of the drawings: letters and numbers in the very forms that the child learns to write.
#pragma once

#include "bake/core/Studio.h"

namespace bake {

/// The source of the forms, under content/.
inline constexpr auto formsFile = "glyphs/forms.txt";

void defineGlyph(Studio& studio);

} // namespace bake
