#include "bake/glyphs/GlyphRecipe.h"

#include "bake/core/Source.h"
#include "bake/glyphs/Checkpoints.h"
#include "bake/glyphs/GlyphElement.h"
#include "bake/glyphs/Outline.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bake {
namespace {

/// The drawing has colours for this many.
constexpr std::size_t mostStrokes = 4;

Variables variablesOf(const Outline& outline) {
    if (outline.strokes.size() > mostStrokes)
        throw std::runtime_error(fmt::format("{}: more than {} strokes", outline.text, mostStrokes));
    Variables variables{{"w", toText(outline.size.x)},
                        {"h", toText(outline.size.y)},
                        {"left", toText(boundsOf(outline.strokes).x)},
                        {"top_line", toText(outline.topLine)},
                        {"middle_line", toText(outline.middleLine)},
                        {"baseline", toText(outline.baseline)},
                        {"strokes", pathOf(outline.strokes)},
                        {"dashes", pathOf(outline.marks.dashes)},
                        {"count", std::to_string(outline.strokes.size())}};
    for (std::size_t i = 0; i < outline.strokes.size(); ++i) {
        const auto n = std::to_string(i + 1);
        const auto start = outline.strokes[i][outline.marks.starts[i]];
        variables["x" + n] = toText(start.x);
        variables["y" + n] = toText(start.y);
        auto& shafts = variables["shafts" + n];
        auto& heads = variables["heads" + n];
        for (const auto& arrow : outline.marks.arrows[i]) {
            shafts += pathOf(arrow.shaft);
            heads += pathOf(arrow.head) + "Z";
        }
    }
    return variables;
}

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

/// An outline as one screen class shows it, in design points.
struct Shown {
    std::string text;
    app::WritingGuide guide;
    Form strokes;
    std::vector<int> starts;
};

Shown shownOn(app::PlatformType platform, const Outline& outline) {
    Shown shown{outline.text, outline.guide(platform), outline.strokes, outline.marks.starts};
    for (auto& stroke : shown.strokes)
        for (auto& point : stroke) point = shown.guide.shownAt(point, outline.size);
    return shown;
}

std::string entryOf(const Shown& shown) try {
    auto entry = fmt::format("  <key>character - {}</key>\n  <array>\n", shown.guide.keyNumber);
    int sequence = 0;
    for (const auto centre : placeCheckpoints(shown.strokes, shown.starts, shown.guide.checkpointSize())) {
        const auto listed = shown.guide.listedPosition(centre);
        entry += fmt::format("    <dict><key>sequence</key><string>{}</string>"
                             "<key>position</key><string>{{{:.2f}, {:.2f}}}</string></dict>\n",
                             ++sequence, listed.x, listed.y);
    }
    return entry + "  </array>\n";
} catch (const std::runtime_error& error) {
    throw std::runtime_error(shown.text + ": " + error.what());
}

Job strokeOrderJob(const std::string& output, const std::filesystem::path& source, const std::vector<Shown>& all) {
    const auto input = [all] {
        std::string geometry;
        for (const auto& shown : all)
            geometry += std::to_string(shown.guide.keyNumber) + pathOf(shown.strokes) +
                        pathOf(Stroke{shown.guide.checkpointOrigin, shown.guide.checkpointSize()});
        return geometry;
    };
    const auto make = [all](const std::string&) {
        std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const auto& shown : all) list += entryOf(shown);
        return std::vector{list + "</dict>\n</plist>\n"};
    };
    return {.outputs = {output}, .source = source, .input = input, .make = make};
}

} // namespace

void planGlyphs(Plan& plan) {
    const auto source = plan.content() / formsFile;
    blaming(source, [&] {
        const auto outlines = layOutOutlines(Forms(readSource(source)));

        // The three smaller classes share their lists: outline and checkpoints move together between them.
        std::map<std::string, std::vector<Shown>> lists;
        for (const auto platform : {app::platform2048, app::platform960})
            for (const auto& outline : outlines)
                lists[outline.guide(platform).strokeOrderFile].push_back(shownOn(platform, outline));
        for (const auto& [file, all] : lists) plan.add(strokeOrderJob(file, source, all));

        for (const auto& outline : outlines) plan.addImage(outline.image(), "glyphs/outline.svg", variablesOf(outline));
        plan.addFile("strokes.json", source, strokesJson(outlines));
    });
}

} // namespace bake
