// <picture>, with which any drawing can show one of the word pictures.
#pragma once

#include "bake/core/Studio.h"

namespace bake {

/// Picture n is the drawing in content/pictures whose name starts with n in two digits and a dash.
void definePictures(Studio& studio);

} // namespace bake
