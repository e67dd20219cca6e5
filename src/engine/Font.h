// A TrueType font at one size, filled or stroked.
#pragma once

#include "engine/Image.h"

#include <filesystem>
#include <memory>

namespace engine {

class Font {
public:
    /// With an outline width above 0 the glyphs' edges are stroked that far to either side.
    Font(const std::filesystem::path& file, int size, int outlineWidth);

    bool isLoaded() const { return face_ != nullptr; }
    /// An image whose alpha is the text. It is empty if the text is, or if the font is not loaded.
    Image shape(const std::string& text) const;

private:
    std::shared_ptr<void> face_;
};

} // namespace engine
