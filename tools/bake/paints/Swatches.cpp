#include "bake/paints/Swatches.h"

#include "drawingbook/DrawingColorTable.h"

#include <fmt/core.h>

namespace bake {

void planSwatches(Plan& plan) {
    for (int n = 0; const engine::Color colour : app::DrawingColorTable) {
        for (const char* stem : {"pc", "c"})
            plan.addImage(fmt::format("{}{:02}.png", stem, n), "drawingbook/swatch.svg",
                          {{"stem", stem}, {"colour", toText(colour)}});
        ++n;
    }
}

} // namespace bake
