// What is kept of one picture's painting: the painting itself, its thumbnail, and the stored key that says so.
#pragma once

#include "drawingbook/PaintCanvas.h"

namespace app {

inline constexpr int thumbnailSize = 180;

/// The picture's lines, which lie over its painting.
std::string outlineImage(int picture);

class SavedPainting {
public:
    static constexpr auto blankImage = "whitebg.png";

    explicit SavedPainting(int picture) : picture_(picture) {}

    /// The saved painting, or plain white if there is none or it is damaged. A painting that the disk has not taken
    /// yet counts as saved, and so does one whose key was lost with the settings while its file is whole.
    Ref<Sprite> background() const;
    /// The same for the thumbnail, with the stock one in place of white. One that is missing or older than its
    /// painting is made again from the painting.
    Ref<Sprite> thumbnail() const;

    /// The painting, its thumbnail and the key. Whatever the disk does not take waits in memory, and the older files
    /// and the key on the disk stay as they were; then this is false.
    bool save(const RenderTexture& painting, const Sprite& outline) const;

private:
    /// A save writes the painting first, so a kill before the thumbnail's turn leaves the older thumbnail.
    bool isThumbnailBehind() const;
    std::string key() const;
    std::filesystem::path file(std::string_view stem) const;
    Ref<Sprite> load(std::string_view stem, int side) const;

    int picture_;
};

} // namespace app
