/*
 * Plans the pictures for tracing and the lists of dots that go with them. All lines are read and
 * checked once, keyed by picture number, and both the drawings and the lists are made from those
 * same lines, so that they agree. Drawings keep the coordinates of the line, while the dots are
 * moved to their places on the page for each platform.
 */
#include "bake/tracing/TracingRecipe.h"

#include "bake/core/Source.h"
#include "tracing/TracePage.h"

#include <fmt/core.h>

namespace bake {
namespace {

using app::TracePage;
using engine::Vec2;

constexpr auto linesFile = "tracing/lines.txt", lineDrawing = "tracing/line.svg";
/// Room round the centre line for the band, its rim and its shadow.
constexpr float pictureMargin = 52;
constexpr float thumbnailSide = 84, sketchSide = 50;
/// A long, low line is drawn this high on its thumbnail, so that its shape shows.
constexpr float lowestSketch = 24;

TraceLine readLine(const Forms& forms, int number) try {
    const auto& form = forms.named(std::to_string(number));
    if (form.size() != 1) throw std::runtime_error("it must be one stroke");
    return TraceLine(form.front());
} catch (const std::runtime_error& error) {
    // Adds the picture's number to errors from the `TraceLine` constructor as well, since the
    // whole function is the try block.
    throw std::runtime_error(fmt::format("picture {}: {}", number, error.what()));
}

Variables drawingOf(const std::string& part, int picture, Vec2 size, const Form& paths) {
    return {{"part", part},        {"picture", toText(picture)}, {"w", toText(size.x)},
            {"h", toText(size.y)}, {"path", pathOf(paths)},      {"start", pathOf(Stroke{paths.front().front()})}};
}

Variables pictureOf(const std::string& part, int number, const TraceLine& line) {
    const auto bounds = boundsOf({line.path});
    // The middle of the picture must stay the origin of the line, so both sides get the room that
    // the farther one needs. A line from x = -100.5 to 80 reaches 101 + 52 = 153, which makes the
    // picture 306 wide.
    const Vec2 reach = glm::ceil(glm::max(-bounds.origin(), bounds.farCorner())) + pictureMargin;
    auto variables = drawingOf(part, number, 2.0F * reach, {line.path});
    variables.insert({{"arrows", pathOf(line.arrows)},
                      {"dashes", pathOf(line.dashes)},
                      {"end_x", toText(line.path.back().x)},
                      {"end_y", toText(line.path.back().y)}});
    return variables;
}

Variables thumbnailOf(int number, const TraceLine& line) {
    const auto bounds = boundsOf({line.path});
    Vec2 scale(sketchSide / std::max(bounds.width, bounds.height));
    if (bounds.height > 0) scale.y = std::max(scale.y, lowestSketch / bounds.height);
    return drawingOf("thumbnail", number, Vec2(thumbnailSide), placed({line.path}, scale, -bounds.centre() * scale));
}

app::DotLines dotsOf(const TracePage& page, const TraceLines& lines, app::PlatformType platform) {
    app::DotLines dots;
    for (const auto& [number, place] : page.pictures) {
        // The lines have y down; the negative scale turns them to y up before they are placed on
        // the page.
        const Vec2 scale = Vec2(1, -1) * page.pictureScale[platform];
        dots.push_back(placed({lines.at(number).dots}, scale, page.shownAt(place, platform)).front());
        for (auto& dot : dots.back()) dot = page.listedPosition(dot, platform);
    }
    return dots;
}

} // namespace

TraceLines readTraceLines(std::string_view source) {
    const Forms forms(source);
    TraceLines lines;
    // Goes by the pages, not by what the source holds, so that `lines.at` finds each picture that
    // a page shows.
    for (int page = 1; page <= TracePage::count; ++page)
        for (const auto& picture : TracePage::numbered(page).pictures)
            lines.emplace(picture.number, readLine(forms, picture.number));
    return lines;
}

std::string dotList(const TraceLines& lines, app::PlatformType platform) {
    std::vector<app::DotLines> pages;
    for (int page = 1; page <= TracePage::count; ++page) {
        pages.push_back(dotsOf(TracePage::numbered(page), lines, platform));
        // Checks each page before anything is written, so that the error can name the page.
        if (const auto fault = app::TraceDotList::faultOf(pages.back()))
            throw std::runtime_error(fmt::format("page {}: {}", page, *fault));
    }
    return app::TraceDotList::write(pages);
}

void planTracing(Plan& plan) {
    // `dotList` runs during planning, not in a later job, so a page with a fault stops the plan
    // itself and is blamed on the source of the lines.
    const auto source = plan.content() / linesFile;
    blaming(source, [&] {
        const auto lines = readTraceLines(readSource(source));
        for (const auto& [number, line] : lines) {
            plan.addImage(app::backPicture(number), lineDrawing, pictureOf("back", number, line));
            plan.addImage(app::frontPicture(number), lineDrawing, pictureOf("front", number, line));
        }
        for (int page = 1; page <= TracePage::count; ++page) {
            // The first picture stands for its page on the thumbnail, so a page needs at least
            // one.
            const int first = TracePage::numbered(page).pictures.front().number;
            plan.addImage(app::thumbnailImage(page), lineDrawing, thumbnailOf(first, lines.at(first)));
        }
        // The three smaller classes share their list: pictures and dots move together between them.
        for (const auto platform : {app::platform2048, app::platform960})
            plan.addFile(app::TraceDotList::file[platform], source, dotList(lines, platform));
    });
}

} // namespace bake
