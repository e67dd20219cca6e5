// A picture's flight from the strip to the canvas, and back again once it is saved.
#include "drawingbook/DrawingBook.h"
#include "drawingbook/SavedPainting.h"

namespace app {
namespace {

constexpr int backgroundZ = 1100, backgroundTag = 1102, outlineZ = 1101, outlineTag = 1101;
constexpr float flightTime = 0.35F;
constexpr float toolsIn = 1, toolsOut = -1;

/// The scale at which a square picture is `side` points wide.
float scaleFor(int side, int pixels) {
    return static_cast<float>(side) / static_cast<float>(pixels);
}

} // namespace

void DrawingBook::setDrawingMode(int picture) {
    pictureNumber = picture;
    changed = unsaved = false;
    setMode(Mode::flying);

    const std::string outlineName = outlineImage(picture);
    Image lines = assets().image(outlineName).value_or(Image());
    const auto seeds = readRegionSeeds(*assets().propertyList(fmt::format("dict{}.plist", picture)));
    regionMap = RegionMap(lines, seeds, canvasSize());

    outline = add(Sprite::ofImage(std::move(lines), outlineName), outlineZ, outlineTag);
    outline->position = thumbnailPoint();
    outline->setScale(scaleFor(thumbnailSize, outlineImageSize));
    showBackground(SavedPainting(picture).background(), thumbnailPoint());
    background->setScale(scaleFor(thumbnailSize, canvasSize()));
    thumbnailOf(picture).visible = false;

    fly(canvasCentre(), canvasSize(), &DrawingBook::drawingModeAfter);
    slideButtons(toolsIn);
}

void DrawingBook::drawingModeAfter() {
    canvas.lay(*background);
    background->visible = false;
    setMode(Mode::painting);
}

void DrawingBook::checked() {
    playButtonSound();
    // Another finger may still be on the canvas or on the camera.
    endStroke();
    releaseCamera();
    setMode(Mode::flying);
    savePainting();
    background->visible = true;
    fly(thumbnailPoint(), thumbnailSize, &DrawingBook::checkedAfter);
    slideButtons(toolsOut);
}

void DrawingBook::checkedAfter() {
    canvas.clear();
    if (changed) reloadThumbnail(pictureNumber);
    thumbnailOf(pictureNumber).visible = true;
    discard(outline);
    discard(background);
    assets().purge();
    changed = false;
    setMode(Mode::browsing);
}

void DrawingBook::setMode(Mode next) {
    mode = next;
    const bool landed = mode == Mode::painting;
    checkItem->enabled = eraserItem->enabled = landed;
    // A page that turned under a flying picture would send it off the screen.
    homeItem->enabled = nextItem->enabled = prevItem->enabled = mode == Mode::browsing;
    canvas.setVisible(landed);
    table->covered = stripLayer->covered = landed;
}

void DrawingBook::fly(Vec2 destination, int side, void (DrawingBook::*after)()) {
    const auto flight = [&](int pixels) {
        return together(scaleTo(flightTime, scaleFor(side, pixels)), moveTo(flightTime, destination));
    };
    background->run(flight(canvasSize()));
    outline->run(sequence(flight(outlineImageSize), call(std::bind_front(after, this))));
}

void DrawingBook::slideButtons(float direction) {
    const auto slide = [&](Vec2 offset, std::initializer_list<Ref<Node>> nodes) {
        for (const auto& node : nodes) node->run(moveBy(flightTime, offset * direction));
    };
    slide({0, -240}, {camera, checkItem, eraserItem, sizeItem, toolItem});
    slide({-200, 0}, {prevItem});
    slide({200, 0}, {nextItem});
    slide({0, 240}, {homeItem});
    slide({320, 0}, {paletteLayerLeft});
    slide({-320, 0}, {paletteLayerRight});
}

Vec2 DrawingBook::thumbnailPoint() const {
    return thumbnailOf(pictureNumber).position + Vec2(strip.stripTargetX(), 0);
}

void DrawingBook::showBackground(Ref<Sprite> sprite, Vec2 position) {
    discard(background);
    background = add(std::move(sprite), backgroundZ, backgroundTag);
    background->position = position;
}

/// A copy of the painting takes the background's place, hidden. What the disk does not take waits for the next chance.
void DrawingBook::savePainting() {
    if (!unsaved) return;
    const RenderTexture& painting = canvas.painting();
    showBackground(Sprite::ofTexture(compose(canvasSize(), {&painting})->texture()), background->position);
    background->visible = false;
    SavedPainting(pictureNumber).save(painting, *outline);
    unsaved = false;
}

/// The app may be ended from the background without a word: the open painting is saved as it stands, and the child
/// goes on painting it on the way back.
void DrawingBook::keepWork() {
    if (isScheduled(&DrawingBook::takepic)) {
        unschedule(&DrawingBook::takepic);
        takepic();
    }
    if (mode == Mode::painting) savePainting();
}

} // namespace app
