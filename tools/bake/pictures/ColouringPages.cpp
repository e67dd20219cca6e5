/*
 * Plans one job for each picture, which makes three outputs from a single tracing. The job's input
 * is the page drawing expanded to SVG text; its maker rasterises that, traces the lines and seeds
 * the areas.
 */
#include "bake/pictures/ColouringPages.h"

#include "bake/core/Raster.h"
#include "bake/pictures/LineArt.h"
#include "bake/pictures/PageSeeds.h"
#include "drawingbook/PictureWordTable.h"
#include "drawingbook/SavedPainting.h"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr auto pageDrawing = "pictures/page.svg";

std::vector<std::string> makePage(const std::string& svg, engine::Color ink) {
    auto page = traceLines(rasterise(svg), ink);
    // Must come before the encoding: it fills specks in the page itself, and both images have to
    // agree with the seeds.
    const auto seeds = seedAreas(page);
    return {page.encode(), thumbnailOf(page, app::thumbnailSize).encode(), toPropertyList(seeds)};
}

} // namespace

void planColouringPages(Plan& plan) {
    const auto ink = toColor(plan.studio().palette().at("ink"));
    for (int n = 1; n <= app::PictureWordTable::pictureCount; ++n) {
        // The side is 4 times the page's, which the tracing divides out again.
        const Variables variables{
            {"n", toText(n)}, {"side", toText(app::outlineImageSize * tracingDetail)}, {"pen", toText(pageLineWidth)}};
        // In the order in which makePage returns their contents.
        plan.add({.outputs = {fmt::format("abcl_{:02}.png", n), fmt::format("lf_{:02}.png", n),
                              fmt::format("dict{}.plist", n)},
                  .source = plan.content() / pageDrawing,
                  .input = [&studio = plan.studio(), variables] { return studio.expand(pageDrawing, variables); },
                  .make = [ink](const std::string& svg) { return makePage(svg, ink); }});
    }
}

} // namespace bake
