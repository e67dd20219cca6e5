/*
 * Turns the attributes of <icon> and <label> into SVG groups. Both elements are registered with
 * the studio as functions that own their data, the icon table or the lettering, so each source is
 * loaded once, when it is defined. Missing attributes fall back to defaults, while an unknown icon
 * name throws.
 */
#include "bake/core/IconsAndLabels.h"

#include "bake/core/Lettering.h"
#include "bake/core/Source.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

std::string icon(const nlohmann::json& icons, const Variables& attributes) {
    constexpr double side = 32;
    const auto name = attributeOr(attributes, "name", "");
    if (!icons.contains(name)) throw std::runtime_error("there is no icon '" + name + "'");
    const double scale = numberOr(attributes, "size", side) / side;
    const double mirror = isTrue(attributeOr(attributes, "flip", "0")) ? -1 : 1;
    // SVG applies transforms from right to left: the 32 unit picture is first centred on the
    // origin, then scaled, turned and moved to x, y. Size 64 gives scale 2. Flipping negates only
    // the horizontal scale, so it mirrors the picture about its own centre.
    return fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {}) translate({} {})">{}</g>)svg",
                       numberOr(attributes, "x", 0), numberOr(attributes, "y", 0), numberOr(attributes, "rotate", 0),
                       scale * mirror, scale, -side / 2, -side / 2, icons[name].at("body").get<std::string>());
}

std::string label(const Lettering& lettering, const Variables& attributes) {
    constexpr double capitalHeight = 700;
    const auto line = lettering.set(attributeOr(attributes, "text", ""),
                                    numberOr(attributes, "spacing", -0.07) * Lettering::unitsPerEm);
    double scale = numberOr(attributes, "size", 32) / Lettering::unitsPerEm;
    if (attributes.contains("max-width")) scale = std::min(scale, numberOr(attributes, "max-width", 0) / line.width);
    const auto anchor = attributeOr(attributes, "anchor", "middle");
    // Any anchor other than start or end centres the line. Lowering the baseline by half the
    // capital height puts y at the middle of the capitals.
    const double left = anchor == "start" ? 0 : anchor == "end" ? -line.width : -line.width / 2;

    std::string svg =
        fmt::format(R"svg(<g transform="translate({} {}) scale({}) translate({} {})">)svg",
                    numberOr(attributes, "x", 0), numberOr(attributes, "y", 0), scale, left, capitalHeight / 2);
    // Half of a stroke falls inside the letters and is covered by the fill drawn later, hence the
    // doubling. Dividing by scale undoes the group's scaling: width 4 at scale 0.05 needs 160
    // units.
    if (attributes.contains("outline"))
        svg += fmt::format(R"(<path d="{0}" fill="{1}" stroke="{1}" stroke-width="{2}" stroke-linejoin="round"/>)",
                           line.path, attributes.at("outline"), 2 * numberOr(attributes, "outline-width", 4) / scale);
    return svg + fmt::format(R"(<path d="{}" fill="{}"/></g>)", line.path, attributeOr(attributes, "fill", "#000000"));
}

} // namespace

void defineIconsAndLabels(Studio& studio, const std::filesystem::path& fontFile) {
    const auto iconFile = studio.content() / "node_modules/@iconify-json/fluent-emoji-flat/icons.json";
    auto icons = std::move(readJson(iconFile)["icons"]);
    studio.define("icon", [icons = std::move(icons)](const Variables& attributes) { return icon(icons, attributes); });
    studio.define("label", [lettering = Lettering(fontFile)](const Variables& attributes) {
        return label(lettering, attributes);
    });
}

} // namespace bake
