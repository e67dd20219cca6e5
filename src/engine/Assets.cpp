/*
 * Looks up stock files by name and keeps what it makes of them in maps, except for plain images,
 * which are decoded at each call. A texture that fails to load is not kept and is tried again,
 * while an empty list or an unloaded font stays in its map until a purge. Sheets must be loaded
 * before their frames are asked for.
 */
#include "engine/Assets.h"

#include "engine/Files.h"

#include <malloc.h>
#include <utility>

namespace engine {

std::optional<Image> Assets::image(const std::string& name) {
    auto image = Image::decode(readFile(path(name)).value_or(""));
    if (!image) journal_.noteMissing(name);
    return image;
}

std::shared_ptr<Texture> Assets::texture(const std::string& name) {
    if (const auto cached = textures_.find(name); cached != textures_.end()) return cached->second;
    auto pixels = image(name);
    if (!pixels) return nullptr;
    const auto& texture = textures_[name] = Texture::create(std::move(*pixels));
    texture->mayShrink = !texture->opaque; // Backdrops have no fine lines.
    return texture;
}

std::shared_ptr<const PropertyList> Assets::propertyList(const std::string& name) {
    auto& list = lists_[name];
    if (!list) list = std::make_shared<PropertyList>(PropertyList::parse(readFile(path(name)).value_or("")));
    if (list->isEmpty()) journal_.noteMissing(name);
    return list;
}

const Font& Assets::font(const std::string& name, int size, int outlineWidth) {
    // The font is built only for a new key. The reference points into the map, whose entries do
    // not move, so it holds until purgeIfWanted clears the fonts.
    const Font& font = fonts_.try_emplace({name, size, outlineWidth}, path(name), size, outlineWidth).first->second;
    if (!font.isLoaded()) journal_.noteMissing(name);
    return font;
}

void Assets::loadSheet(const std::string& name) {
    const auto sheet = propertyList(name);
    for (const auto& frame : (*sheet)["frames"].items())
        if (const auto rect = frame.numbers(); rect.size() == 4)
            frames_[frame.key()] = {(*sheet)["image"].text(), {rect[0], rect[1], rect[2], rect[3]}};
}

SheetFrame Assets::frame(const std::string& name) {
    const auto known = frames_.find(name);
    if (known != frames_.end()) return {texture(known->second.first), known->second.second};
    journal_.noteMissing(name);
    return {};
}

void Assets::purgeIfWanted() {
    if (!std::exchange(purgeWanted_, false)) return;
    // A count of 1 means that only this map still holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    lists_.clear();
    fonts_.clear();
    malloc_trim(0);
}

} // namespace engine
