/*
 * Defines an element that places a numbered drawing from the pictures directory inside another
 * drawing. The directory is listed once, when the element is defined, and the handler keeps the
 * resulting map. Each use looks up its number, expands that drawing with a look and a pen width,
 * and wraps it in a group that puts it in place.
 */
#include "bake/pictures/PictureElement.h"

#include "bake/core/Source.h"
#include "bake/pictures/LineArt.h"

#include <fmt/core.h>

#include <regex>

namespace bake {
namespace {

constexpr double drawingSide = 100;
/// Of mouths, whiskers and the like: in a drawing's own units.
constexpr double fineLineWidth = 1.6;

std::map<int, std::string> drawingsByNumber(const std::filesystem::path& content) {
    const std::regex numbered(R"(\d\d-.*\.svg)");
    std::map<int, std::string> drawings;
    for (const auto& file : std::filesystem::directory_iterator(content / "pictures")) {
        const auto name = file.path().filename().string();
        // stoi stops at the hyphen, so 07-cat.svg gives 7. If the number is taken, emplace changes
        // nothing and returns false, and the second file is reported.
        if (std::regex_match(name, numbered) && !drawings.emplace(std::stoi(name), "pictures/" + name).second)
            throw BadSource(file, "another picture has this number");
    }
    return drawings;
}

} // namespace

void definePictures(Studio& studio) {
    studio.define("picture", [&studio, drawings = drawingsByNumber(studio.content())](const Variables& attributes) {
        const auto number = [&](std::string_view name) { return numberOr(attributes, name, 0); };
        const auto drawing = drawings.find(static_cast<int>(number("n")));
        if (drawing == drawings.end())
            throw std::runtime_error("there is no picture '" + attributeOr(attributes, "n", "") + "'");
        const double size = numberOr(attributes, "size", drawingSide);
        const int mirror = isTrue(attributeOr(attributes, "flip", "0")) ? -1 : 1;
        const auto look = attributeOr(attributes, "look", "plain");
        // Page lines must not grow or shrink with the picture. At size 200 the pen is 6.5 * 100 /
        // 200 = 3.25 units, which the doubling brings back to 6.5.
        const double pen = look == "lines" ? pageLineWidth * drawingSide / size : fineLineWidth;
        // Transforms apply from right to left: mirror, turn, move. The picture is centred on the
        // origin, so it turns about its own middle, and x and y say where that middle goes.
        return fmt::format(R"svg(<g transform="translate({0} {1}) rotate({2}) scale({3} 1)" fill="none" )svg"
                           R"(stroke-linecap="round" stroke-linejoin="round">)"
                           R"(<svg x="{4}" y="{4}" width="{5}" height="{5}">{6}</svg></g>)",
                           number("x"), number("y"), number("rotate"), mirror, -size / 2, size,
                           studio.expand(drawing->second, {{"look", look}, {"pen", toText(pen)}}));
    });
}

} // namespace bake
