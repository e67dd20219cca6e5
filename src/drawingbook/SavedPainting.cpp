#include "drawingbook/SavedPainting.h"

#include "engine/Files.h"
#include "shell/UnsavedWork.h"

namespace app {
namespace {

// The two canvas sizes keep their paintings apart.
constexpr ByPlatform<const char*> keyStem{.p2048 = "__qzsavedimagepadf", .others = "__qzsavedimagef"};
constexpr ByPlatform<const char*> paintingStem{.p2048 = "bigl", .others = "bigs"};
constexpr ByPlatform<const char*> thumbnailStem{.p2048 = "savel", .others = "saves"};

constexpr int saved = 1;

Ref<RenderTexture> shrink(const Sprite& painting, const Sprite& outline) {
    // Filtering mixes only neighbouring pixels, so shrinking by more than half at once would fray the lines.
    auto thumbnail = compose(4 * thumbnailSize, {&painting, &outline});
    for (const int side : {2 * thumbnailSize, thumbnailSize}) thumbnail = compose(side, {thumbnail.get()});
    return thumbnail;
}

} // namespace

std::string outlineImage(int picture) {
    return fmt::format("abcl_{:02}.png", picture);
}

Ref<Sprite> SavedPainting::background() const {
    if (auto painting = load(paintingStem(), canvasSize())) return painting;
    return Sprite::cut(blankImage, Rect::between(Vec2(0), Vec2(static_cast<float>(canvasSize()))));
}

Ref<Sprite> SavedPainting::thumbnail() const {
    if (auto thumbnail = load(thumbnailStem(), thumbnailSize); thumbnail && !isThumbnailBehind()) return thumbnail;
    // Made again from the painting, which is the one that counts.
    if (const auto painting = load(paintingStem(), canvasSize())) {
        const auto thumbnail = shrink(*painting, *Sprite::create(outlineImage(picture_)));
        unsavedWork().save({.files = {{file(thumbnailStem()), thumbnail->png()}}, .key = key(), .value = saved});
        if (auto remade = load(thumbnailStem(), thumbnailSize)) return remade;
    }
    return Sprite::create(fmt::format("lf_{:02}.png", picture_));
}

bool SavedPainting::save(const RenderTexture& painting, const Sprite& outline) const {
    return unsavedWork().save(
        {.files = {{file(paintingStem()), painting.png()}, {file(thumbnailStem()), shrink(painting, outline)->png()}},
         .key = key(),
         .value = saved});
}

bool SavedPainting::isThumbnailBehind() const {
    if (unsavedWork().waiting(file(thumbnailStem()))) return false;
    std::error_code noPainting, noThumbnail;
    const auto painted = std::filesystem::last_write_time(file(paintingStem()), noPainting);
    const auto shrunk = std::filesystem::last_write_time(file(thumbnailStem()), noThumbnail);
    return !noPainting && !noThumbnail && painted > shrunk;
}

std::string SavedPainting::key() const {
    return fmt::format("{}{:02}", keyStem(), picture_);
}

std::filesystem::path SavedPainting::file(std::string_view stem) const {
    return writablePath() / fmt::format("{}_{:02}.png", stem, picture_);
}

Ref<Sprite> SavedPainting::load(std::string_view stem, int side) const {
    const auto path = file(stem);
    std::optional<Image> image;
    // With no key at all, as after the settings were damaged, the files decide: a whole one of the right size counts.
    if (const std::string* waiting = unsavedWork().waiting(path))
        image = Image::decode(*waiting);
    else if (store().integer(key(), saved) == saved)
        image = Image::decode(readFile(path).value_or(""));
    if (!image || image->width() != side || image->height() != side) return nullptr;
    return Sprite::ofImage(std::move(*image), path.filename());
}

} // namespace app
