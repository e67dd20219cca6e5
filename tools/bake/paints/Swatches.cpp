/*
 * Plans two pictures for each entry of the colour table, numbered from 0 in table order: entry 3
 * gives pc03.png and c03.png, both in column 1.
 */
#include "bake/paints/Swatches.h"

#include "drawingbook/DrawingColorTable.h"

#include <fmt/core.h>

namespace bake {

void planSwatches(Plan& plan) {
    for (int n = 0; const engine::Color colour : app::DrawingColorTable) {
        for (const bool tall : {true, false})
            plan.addImage(fmt::format("{}{:02}.png", tall ? "pc" : "c", n), "drawingbook/swatch.svg",
                          {{"tall", toText(tall)}, {"column", toText(n % 2)}, {"colour", toText(colour)}});
        ++n;
    }
}

} // namespace bake
