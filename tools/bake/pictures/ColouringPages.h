// The recipe for the drawing book's pages.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

/// For each picture of the book: its outline image, its thumbnail and its seed list.
void planColouringPages(Plan& plan);

} // namespace bake
