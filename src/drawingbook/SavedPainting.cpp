#include "drawingbook/SavedPainting.h"

namespace app {
namespace {

// The two canvas sizes keep their paintings apart.
constexpr ByPlatform<const char*> keyStem{.p2048 = "__qzsavedimagepadf", .others = "__qzsavedimagef"};
constexpr ByPlatform<const char*> paintingStem{.p2048 = "bigl", .others = "bigs"};
constexpr ByPlatform<const char*> thumbnailStem{.p2048 = "savel", .others = "saves"};

constexpr int saved = 1;

} // namespace

Ref<Sprite> SavedPainting::background() const {
    if (auto painting = load(paintingStem(), canvasSize())) return painting;
    return Sprite::cut(blankImage, Rect::between(Vec2(0), Vec2(static_cast<float>(canvasSize()))));
}

Ref<Sprite> SavedPainting::thumbnail() const {
    if (auto thumbnail = load(thumbnailStem(), thumbnailSize)) return thumbnail;
    return Sprite::create(fmt::format("lf_{:02}.png", picture_));
}

bool SavedPainting::save(const RenderTexture& painting) const {
    if (!painting.save(file(paintingStem()))) return false;
    store().write(key(), saved);
    return true;
}

bool SavedPainting::saveThumbnail(const Sprite& painting, const Sprite& outline) const {
    // Filtering mixes only neighbouring pixels, so shrinking by more than half at once would fray the lines.
    auto picture = compose(4 * thumbnailSize, {&painting, &outline});
    for (const int side : {2 * thumbnailSize, thumbnailSize}) picture = compose(side, {picture.get()});
    return picture->save(file(thumbnailStem()));
}

std::string SavedPainting::key() const {
    return fmt::format("{}{:02}", keyStem(), picture_);
}

std::filesystem::path SavedPainting::file(std::string_view stem) const {
    return writablePath() / fmt::format("{}_{:02}.png", stem, picture_);
}

Ref<Sprite> SavedPainting::load(std::string_view stem, int side) const {
    if (store().integer(key(), 0) != saved) return nullptr;
    const auto sprite = Sprite::load(file(stem));
    return sprite && glm::ivec2(sprite->size) == glm::ivec2(side) ? sprite : nullptr;
}

} // namespace app
