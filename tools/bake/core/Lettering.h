// Turns text into an SVG path in the app's font, so that no picture depends on the fonts of the building machine.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct hb_font_t;

namespace bake {

class Lettering {
public:
    /// Coordinates are in thousandths of the font size, from the left end of the baseline, y downwards.
    static constexpr int unitsPerEm = 1000;

    struct Line {
        std::string path;
        double width = 0;
    };

    explicit Lettering(const std::filesystem::path& fontFile);

    /// `spacing` is added between letters.
    Line set(std::string_view text, double spacing) const;

private:
    std::shared_ptr<hb_font_t> font_;
};

} // namespace bake
