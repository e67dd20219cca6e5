// The stock files, by name, and the caches of what is made from them. What cannot be loaded is reported as missing.
#pragma once

#include "engine/Font.h"
#include "engine/Journal.h"
#include "engine/PropertyList.h"
#include "engine/Texture.h"

#include <map>
#include <tuple>

namespace engine {

struct SheetFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;
};

class Assets {
public:
    Assets(std::filesystem::path folder, Journal& journal) : folder_(std::move(folder)), journal_(journal) {}

    std::filesystem::path path(const std::string& name) const { return folder_ / name; }

    /// The file's own pixels, read afresh.
    std::optional<Image> image(const std::string& name);
    /// Null if the image is missing.
    std::shared_ptr<Texture> texture(const std::string& name);
    /// Empty if the file is missing or malformed.
    std::shared_ptr<const PropertyList> propertyList(const std::string& name);
    const Font& font(const std::string& name, int size, int outlineWidth);

    /// Learns the frames of a sheet: a property list with the name of an "image", and "frames" that give each name's
    /// "{x, y, width, height}" in that image, y running down.
    void loadSheet(const std::string& name);
    SheetFrame frame(const std::string& name);

    /// Drops what nothing holds any more. That happens once the running handler has returned, so the nodes that it
    /// has removed, or the scene that it is the destructor of, no longer count. The memory that is then free goes
    /// back to the system, so that a scene which plays round after round does not keep the most it ever needed.
    void purge() { purgeWanted_ = true; }
    void purgeIfWanted();
    bool isCached(const std::string& image) const { return textures_.contains(image); }

private:
    std::filesystem::path folder_;
    Journal& journal_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<const PropertyList>> lists_;
    std::map<std::tuple<std::string, int, int>, Font> fonts_;
    /// A frame names its image and does not hold it, so that an unused sheet is purged like any texture.
    std::map<std::string, std::pair<std::string, Rect>> frames_;
    bool purgeWanted_ = false;
};

} // namespace engine
