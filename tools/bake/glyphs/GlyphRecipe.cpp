/*
 * Plans what the bake makes from the forms file: an image for each outline, the stroke-order lists
 * and strokes.json. planGlyphs lays out the outlines at once, while checkpoints are placed only
 * when the job's make runs. There checkpointsOf works in image pixels, shownOn maps strokes and
 * checkpoints to the design points of one screen class and checks them, and entryOf writes the
 * list entry. The threads share the outlines as const.
 */
#include "bake/glyphs/GlyphRecipe.h"

#include "bake/core/Source.h"
#include "bake/glyphs/Checkpoints.h"
#include "bake/glyphs/GlyphElement.h"
#include "bake/glyphs/Outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

/// The drawing has colours for this many.
constexpr std::size_t mostStrokes = 4;

/// The radius of a stroke's numbered disc, in pixels.
constexpr float numberDiscRadius = 21.5F;

bool isDot(const Stroke& stroke) {
    return stroke.size() == 1;
}

// Strokes are numbered from 1 in the names, as x1 and y1, while the marks hold starts and arrows
// under the stroke's index from 0. Strokes that the outline lacks get no variables.
Variables variablesOf(const Outline& outline) {
    if (outline.strokes.size() > mostStrokes)
        throw std::runtime_error(fmt::format("{}: more than {} strokes", outline.text, mostStrokes));
    Form lines, dots;
    // Strokes that satisfy isDot go to the first output, the others to the second, and both keep
    // their order.
    std::ranges::partition_copy(outline.strokes, std::back_inserter(dots), std::back_inserter(lines), isDot);
    Variables variables{{"w", toText(outline.size.x)},
                        {"h", toText(outline.size.y)},
                        {"left", toText(boundsOf(outline.strokes).x)},
                        {"top_line", toText(outline.topLine)},
                        {"middle_line", toText(outline.middleLine)},
                        {"baseline", toText(outline.baseline)},
                        {"strokes", pathOf(lines)},
                        {"dots", pathOf(dots)},
                        // The outline draws a dot as large as a tap on it may land from its centre.
                        {"dot_reach", toText(dotReach)},
                        {"dashes", pathOf(outline.marks.dashes)},
                        {"count", std::to_string(outline.strokes.size())}};
    for (std::size_t i = 0; i < outline.strokes.size(); ++i) {
        const auto n = std::to_string(i + 1);
        const auto start = outline.strokes[i][outline.marks.starts[i]];
        variables["x" + n] = toText(start.x);
        variables["y" + n] = toText(start.y);
        variables["r" + n] = toText(numberDiscRadius);
        variables["dot" + n] = isDot(outline.strokes[i]) ? "1" : "0";
        // Looking the names up creates both variables, so a stroke without arrows still has them,
        // as empty strings.
        auto& shafts = variables["shafts" + n];
        auto& heads = variables["heads" + n];
        for (const auto& arrow : outline.marks.arrows[i]) {
            shafts += pathOf(arrow.shaft);
            heads += pathOf(arrow.head) + "Z";
        }
    }
    return variables;
}

// Gives one entry per outline, keyed by its image: the strokes in writing order, each a list of
// points such as [12.3,40.0].
std::string strokesJson(const std::vector<Outline>& outlines) {
    std::vector<std::string> entries;
    for (const auto& outline : outlines) {
        std::vector<std::string> strokes;
        for (const auto& stroke : outline.strokes) {
            std::vector<std::string> points;
            points.reserve(stroke.size());
            for (const auto point : stroke) points.push_back(fmt::format("[{:.1f},{:.1f}]", point.x, point.y));
            strokes.push_back(fmt::format("[{}]", fmt::join(points, ",")));
        }
        entries.push_back(fmt::format(R"("{}": [{}])", outline.image(), fmt::join(strokes, ", ")));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n"));
}

/// The checkpoints of an outline, in the pixels of its image. They are placed once, so that every screen class judges
/// alike: with the largest box of any class, and tolerances kept on the smallest outline.
std::vector<engine::Vec2> checkpointsOf(const Outline& outline) {
    engine::Vec2 box(0);
    float smallest = std::numeric_limits<float>::max();
    for (const auto platform : app::allPlatforms) {
        const auto guide = outline.guide(platform);
        // Design points become pixels by division: 30 points at a scale of 0.5 cover 60 pixels.
        // Width and height are maximised separately.
        box = glm::max(box, guide.checkpointSize() / guide.outlineScale);
        smallest = std::min(smallest, guide.outlineScale);
    }
    // The smallest scale gives the widest tolerances in pixels: 20 points are 40 pixels at 0.5 but
    // only 20 at 1, so what is kept there is kept at larger scales too.
    return placeCheckpoints(outline.strokes, outline.marks.starts, box, tolerances.in(smallest), outline.otherStyle);
}

/// An outline as one screen class shows it, in design points.
struct Shown {
    std::string text;
    app::WritingGuide guide;
    Form strokes;
    std::vector<engine::Vec2> checkpoints;
};

// Copies the strokes and checkpoints, then maps the copies in place. The check has to come after
// both, since it compares them in design points; the reach of a dot is in pixels and is scaled to
// match.
Shown shownOn(app::PlatformType platform, const Outline& outline, const std::vector<engine::Vec2>& checkpoints) {
    Shown shown{outline.text, outline.guide(platform), outline.strokes, checkpoints};
    const auto show = [&](engine::Vec2& point) { point = shown.guide.shownAt(point, outline.size); };
    for (auto& stroke : shown.strokes) std::ranges::for_each(stroke, show);
    std::ranges::for_each(shown.checkpoints, show);
    checkCheckpoints(shown.strokes, shown.checkpoints, shown.guide.checkpointSize(),
                     dotReach * shown.guide.outlineScale);
    return shown;
}

std::string entryOf(const Shown& shown) {
    auto entry = fmt::format("  <key>character - {}</key>\n  <array>\n", shown.guide.keyNumber);
    int sequence = 0;
    for (const auto centre : shown.checkpoints) {
        // The list counts from 1 and has its own coordinates, printed as {12.50, 30.00}; doubled
        // braces in the format stand for single ones.
        const auto listed = shown.guide.listedPosition(centre);
        entry += fmt::format("    <dict><key>sequence</key><string>{}</string>"
                             "<key>position</key><string>{{{:.2f}, {:.2f}}}</string></dict>\n",
                             ++sequence, listed.x, listed.y);
    }
    return entry + "  </array>\n";
}

/// The outline shown on every screen class whose stroke-order list is its own; the three smaller share theirs, as
/// outline and checkpoints move together between them.
constexpr std::array listedPlatforms{app::platform2048, app::platform960};

/// Each outline as every listed class shows it. Placing the checkpoints is the slow part of the bake, so that each
/// outline has a thread.
std::vector<Shown> shownEverywhere(const std::vector<Outline>& outlines) {
    std::vector<std::future<std::vector<Shown>>> placing;
    for (const auto& outline : outlines) {
        // The thread holds a reference into outlines. A future from std::async waits for its
        // thread when destroyed, so even if one result throws below, the others end before this
        // function returns.
        placing.push_back(std::async(std::launch::async, [&outline] {
            try {
                const auto checkpoints = checkpointsOf(outline);
                std::vector<Shown> shown;
                // shownOn checks every class, although only the listed ones are kept for writing.
                for (const auto platform : app::allPlatforms) {
                    auto each = shownOn(platform, outline, checkpoints);
                    if (std::ranges::count(listedPlatforms, platform) > 0) shown.push_back(std::move(each));
                }
                return shown;
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(fmt::format("{} ({}): {}", outline.text, outline.image(), error.what()));
            }
        }));
    }
    std::vector<Shown> all;
    // Collected in the order of the outlines, whichever thread ends first, so that the order of
    // the entries does not vary. get also rethrows what its thread threw.
    for (auto& each : placing) std::ranges::move(each.get(), std::back_inserter(all));
    return all;
}

/// Every stroke-order list, in one job, since each outline's checkpoints go into several.
Job strokeOrderJob(const std::filesystem::path& source, std::shared_ptr<const std::vector<Outline>> outlines) {
    // Several outlines can name the same file; each is kept once, in order of first appearance,
    // and make returns the contents in that same order.
    std::vector<std::string> files;
    for (const auto& outline : *outlines)
        for (const auto platform : listedPlatforms)
            if (const auto file = outline.guide(platform).strokeOrderFile; std::ranges::count(files, file) == 0)
                files.push_back(file);
    const auto input = [outlines] {
        std::string geometry;
        for (const auto& outline : *outlines) {
            geometry += outline.image() + pathOf(outline.strokes) + pathOf(outline.otherStyle) +
                        fmt::format("{}", fmt::join(outline.marks.starts, " "));
            // Takes in the unlisted classes too, because checkpointsOf uses them for the largest
            // box and the smallest scale.
            for (const auto platform : app::allPlatforms) {
                const auto guide = outline.guide(platform);
                // pathOf serves here only to print three pairs of numbers; no such line is drawn.
                geometry += fmt::format("{} {}", guide.keyNumber, guide.outlineScale) +
                            pathOf(Stroke{guide.outlinePosition, guide.checkpointOrigin, guide.checkpointSize()});
            }
        }
        return geometry;
    };
    const auto make = [outlines, files](const std::string&) {
        std::map<std::string, std::string> lists;
        for (const auto& shown : shownEverywhere(*outlines)) lists[shown.guide.strokeOrderFile] += entryOf(shown);
        std::vector<std::string> contents;
        for (const auto& file : files)
            contents.push_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" +
                               lists[file] + "</dict>\n</plist>\n");
        return contents;
    };
    return {.outputs = files, .source = source, .input = input, .make = make};
}

} // namespace

void planGlyphs(Plan& plan) {
    const auto source = plan.content() / formsFile;
    blaming(source, [&] {
        // The job's functions each hold a share, so the outlines live as long as they do.
        const auto outlines = std::make_shared<const std::vector<Outline>>(layOutOutlines(Forms(readSource(source))));
        plan.add(strokeOrderJob(source, outlines));
        for (const auto& outline : *outlines)
            plan.addImage(outline.image(), "glyphs/outline.svg", variablesOf(outline));
        plan.addFile("strokes.json", source, strokesJson(*outlines));
    });
}

} // namespace bake
