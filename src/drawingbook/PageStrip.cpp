// The drawing book's browsing mode: nine pages of six pictures side by side, and a banner on the last.
#include "drawingbook/DrawingBook.h"
#include "drawingbook/PictureWordTable.h"
#include "drawingbook/SavedPainting.h"
#include "shell/HostCalls.h"

namespace app {
namespace {

constexpr int stripZ = 200, stripTag = 201;
constexpr int frameZ = 201, thumbnailZ = 202, labelZ = 400;
constexpr int bannerZ = 600, bannerTag = 601;

// Frames take the even tags and thumbnails the odd ones after them: picture 1 has 202 and 203,
// picture 52 has 304 and 305. That keeps them clear of the labels, which start at 401, and of the
// banner at 601.
constexpr int frameTag(int picture) {
    return 200 + 2 * picture;
}
constexpr int thumbnailTag(int picture) {
    return frameTag(picture) + 1;
}

constexpr int columns = 3, picturesPerPage = 6;
// In base space.
constexpr float firstColumnX = 106, columnStep = 134, bottomRowY = 90;
constexpr ByPlatform<float> topRowY{.p2048 = 240, .others = 230};
constexpr ByPlatform<float> thumbnailDrop{.p2048 = 2, .others = 4};
constexpr ByPlatform<float> labelDrop{.p2048 = 72, .others = 70};

constexpr int labelFontSize = 20, labelOutline = 4;

// As shares of the last page.
constexpr ByPlatform<float> bannerX{.p1136 = 0.61F, .others = 0.625F};
constexpr ByPlatform<float> bannerY{.p2048 = 0.3F, .others = 0.25F};

/// The point of the strip that lies `drop` base units below the middle of a picture's frame.
Vec2 slotOf(int picture, float drop = 0) {
    // Pictures count from 1, pages and slots from 0. Picture 11 gives page 1 and slot 4, which is
    // column 1 of the bottom row: x = 106 + 134 = 240, y = 90.
    const int page = (picture - 1) / picturesPerPage, slot = (picture - 1) % picturesPerPage;
    const float x = firstColumnX + columnStep * static_cast<float>(slot % columns);
    const float y = slot < columns ? topRowY() : bottomRowY;
    // The page's offset is added after the conversion, because it is measured in screen widths and
    // not in base units.
    return CommonS::uccp(x, y - drop) + Vec2(static_cast<float>(page) * designSize().x, 0);
}

} // namespace

// The layer starts where the strip's motion stands, which was set up from the stored page, so the
// book opens where it was left.
void DrawingBook::displayImageLayer() {
    stripLayer = add(Node::create(), stripZ, stripTag);
    stripLayer->position.x = strip.stripX();
    for (int picture = 1; picture <= PictureWordTable::pictureCount; ++picture) displayPicture(picture);
    displaySiblingAppBanner();
}

// Frame, thumbnail and word are separate children of the strip layer, so the thumbnail can be
// replaced later without touching the other two.
void DrawingBook::displayPicture(int picture) {
    stripLayer->add(Sprite::create(tabletVariant("frame"), slotOf(picture)), frameZ, frameTag(picture));
    reloadThumbnail(picture);
    const std::string word(PictureWordTable::word(picture, status().getLanguage()));
    stripLayer->add(outlinedLabel(word, labelFontSize, black, labelOutline, slotOf(picture, labelDrop())), labelZ,
                    labelZ + picture);
}

void DrawingBook::displaySiblingAppBanner() {
    constexpr float small = 0.6F, large = 0.605F, beat = 0.4F;
    // The last page's index plus a share of its width gives x in screen widths. The height is a
    // plain share of the screen.
    const Vec2 place = designSize() * Vec2(StripMotion::lastPage + bannerX(), bannerY());
    const auto banner = stripLayer->add(Sprite::create("adbanner.png", place), bannerZ, bannerTag);
    banner->setScale(small);
    // Width and height take turns at being the larger, so the banner wobbles in a loop of 0.8
    // seconds.
    banner->run(repeatForever(sequence(scaleTo(beat, {large, small}), scaleTo(beat, {small, large}))));
}

// The child must exist, which holds once displayImageLayer has run. Fetch it anew after
// reloadThumbnail, which puts another node in its place.
Node& DrawingBook::thumbnailOf(int picture) const {
    return *stripLayer->child(thumbnailTag(picture));
}

// The old node goes first, so that the tag finds only the new one. On the first call, from
// displayPicture, there is none to remove.
void DrawingBook::reloadThumbnail(int picture) {
    stripLayer->removeChild(thumbnailTag(picture));
    stripLayer->add(SavedPainting(picture).thumbnail(), thumbnailZ, thumbnailTag(picture))->position =
        slotOf(picture, thumbnailDrop());
}

void DrawingBook::moveToNext() {
    playSound(nextSound);
    turnPage(1);
}

void DrawingBook::moveToPrev() {
    playSound(prevSound);
    turnPage(-1);
}

void DrawingBook::turnPage(int pages) {
    strip.turn(pages);
    // The page is read back from the strip rather than added up here, so the stored page agrees
    // with the strip's own.
    status().drawPage = strip.page();
}

// A swipe has already changed the strip's page and only needs storing. A tap is passed on, and any
// other gesture does nothing more.
void DrawingBook::releaseStrip(Vec2 location) {
    const auto gesture = strip.release(location);
    if (gesture == StripMotion::Gesture::swipe) status().drawPage = strip.page();
    if (gesture == StripMotion::Gesture::tap) tapStrip(location);
}

void DrawingBook::tapStrip(Vec2 location) {
    for (int picture = 1; picture <= PictureWordTable::pictureCount; ++picture) {
        if (!stripLayer->child(frameTag(picture))->isAt(location)) continue;
        playButtonSound();
        // Ends the search at the first frame hit, since the call has already left browsing mode.
        // The banner is tested only when no frame was hit.
        return setDrawingMode(picture);
    }
    if (!stripLayer->child(bannerTag)->isAt(location)) return;
    playButtonSound();
    openSiblingApp();
}

void DrawingBook::openSiblingApp() {
    playButtonSound();
    host::callActivity(host::showZoopalette);
}

} // namespace app
