// The drawing book's swatches, one for each colour that it paints with.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

void planSwatches(Plan& plan);

} // namespace bake
