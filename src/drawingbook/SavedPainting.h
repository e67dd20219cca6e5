// What is kept of one picture's painting: the painting itself, its thumbnail, and the stored key that says so.
#pragma once

#include "drawingbook/PaintCanvas.h"

namespace app {

inline constexpr int thumbnailSize = 180;

class SavedPainting {
public:
    static constexpr auto blankImage = "whitebg.png";

    explicit SavedPainting(int picture) : picture_(picture) {}

    /// The saved painting, or plain white if there is none or it is damaged.
    Ref<Sprite> background() const;
    /// The saved thumbnail, or the stock one if there is none or it is damaged.
    Ref<Sprite> thumbnail() const;

    /// On failure the older painting and the key stay as they were.
    bool save(const RenderTexture& painting) const;
    bool saveThumbnail(const Sprite& painting, const Sprite& outline) const;

private:
    std::string key() const;
    std::filesystem::path file(std::string_view stem) const;
    Ref<Sprite> load(std::string_view stem, int side) const;

    int picture_;
};

} // namespace app
