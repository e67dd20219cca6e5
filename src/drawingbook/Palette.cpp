// The drawing book's two palettes, its tool and size buttons, and the pictures that show what is chosen.
#include "drawingbook/DrawingBook.h"
#include "drawingbook/DrawingColorTable.h"

#include <algorithm>

namespace app {
namespace {

constexpr int markerZ = 1201;
constexpr int colorMarkerTag = 1410, sizePreviewTag = 1420, toolPreviewTag = 1430;
constexpr std::array toolImages{"brush.png", "crayon.png", "spray.png"};
constexpr float toolScale = 0.5F;

// Half the colour table goes to each side, so the table needs an even number of colours to show
// them all.
constexpr int swatchesPerPalette = DrawingColorTable.size() / 2;

/// The numbers are in base space.
struct Layout {
    float xLeft, xRight, yTop, xStep, yStep;
    const char* panelImage;
    float panelScaleX, panelScaleY;
    const char* sideImage;
    const char* swatchStem;
    float swatchScale;
};
constexpr ByPlatform<Layout> layouts{
    .p2048 = Layout{0, 450, 244, 32, 43, "p15361280.png", 1, 1, "side256.png", "pc", 0.8F},
    .p1136 = Layout{-11, 443, 206, 53, 36, "p1136520.png", 0.9F, 0.84F, "side248.png", "c", 1.1F},
    .p1024640 = Layout{7, 427, 206, 49, 36, "p1136520.png", 0.76F, 0.84F, "side248.png", "c", 1.1F},
    .others = {23, 423, 206, 37, 36, "p960520.png", 0.99F, 0.84F, "side160.png", "c", 1.1F}};

/// A palette where it waits, beyond the edge of the screen. Its children's z-orders and tags count up from its own.
struct Side {
    int z;
    Place panel, backing;
    // Picks the layout's xLeft or xRight, so that one function can build both palettes.
    float Layout::*firstColumn;
    // Added to the x of each swatch, but not to the panel and backing, whose places already lie
    // outside.
    float offScreen;
};
constexpr Side leftSide{
    800, {-120, 117, -18, 74, 34, 0, 12, 0}, {-120, 160, -16, 74, 44, 0, 16, 0}, &Layout::xLeft, -160};
constexpr Side rightSide{
    900, {600, 117, 82, 74, 142, 0, 52, 0}, {600, 160, 80, 74, 132, 0, 48, 0}, &Layout::xRight, 160};

/// Takes the next twelve colours after those in `swatches`.
Ref<Node> addPalette(Node& scene, const Side& side, std::vector<Ref<Sprite>>& swatches) {
    const Layout layout = layouts();
    auto layer = scene.add(Node::create(), side.z, side.z);
    layer->add(Sprite::create(layout.panelImage, side.panel()), side.z + 1, side.z + 1)->scale = {layout.panelScaleX,
                                                                                                  layout.panelScaleY};
    layer->add(Sprite::create(layout.sideImage, side.backing()), side.z, side.z + 2);
    for (int i = 0; i < swatchesPerPalette; ++i) {
        const auto [row, column] = std::div(i, 2);
        // Two swatches to a row, filled from the top: i = 5 is row 2, column 1. On the left with
        // the .p1136 layout that gives x = -11 - 160 + 53 = -118 and y = 206 - 2 * 36 = 134.
        const float x = layout.*side.firstColumn + side.offScreen + static_cast<float>(column) * layout.xStep;
        const float y = layout.yTop - static_cast<float>(row) * layout.yStep;
        // The picture's number is the count of swatches made so far on both sides, not i, so the
        // right palette goes on where the left one stopped.
        const auto swatch = Sprite::create(fmt::format("{}{:02}.png", layout.swatchStem, swatches.size()),
                                           CommonS::upccp(x, y, 32, 35, 88, 0, 32, 0));
        swatch->setScale(layout.swatchScale);
        // The place in this list is the colour's index in DrawingColorTable, so the order of
        // adding must stay the table's order. Tags start at side.z + 3 because the panel and the
        // backing have the two before.
        swatches.push_back(layer->add(swatch, side.z + 2, side.z + 3 + i));
    }
    return layer;
}

/// Tools and sizes both go round 1, 2, 3.
void stepOn(Stored& choice) {
    // 1 becomes 2, 2 becomes 3, and 3 % 3 + 1 brings 3 back to 1.
    choice = choice % 3 + 1;
}

} // namespace

void DrawingBook::setCrayon() {
    // The left side must come first, since the swatches are numbered in the order they are made.
    paletteLayerLeft = addPalette(*this, leftSide, swatches);
    paletteLayerRight = addPalette(*this, rightSide, swatches);
    showToolPicture(markerZ, colorMarkerTag);
    setMenuDot();
    setDotSize(status().dotSize);
    showToolPicture(markerZ, toolPreviewTag);
    // This comes last because it looks up all three markers by tag and needs the swatches in
    // place.
    placeMarkers();
}

bool DrawingBook::tapSwatch(Vec2 location) {
    const auto hit = std::ranges::find_if(swatches, [&](const auto& swatch) { return swatch->isAt(location); });
    if (hit == swatches.end()) return false;
    // A tap on the colour already chosen changes nothing and makes no sound, but still returns
    // true, as it did hit a swatch.
    if (const auto index = static_cast<int>(hit - swatches.begin()); index != colorIndex) {
        playSound(colorSound);
        colorIndex = index;
        // The new disc takes its colour from pen(), so colorIndex has to be set before this. The
        // disc is a new sprite, which placeMarkers then puts in its place.
        setMenuDot();
        placeMarkers();
    }
    return true;
}

void DrawingBook::checkTool() {
    playButtonSound();
    // What the crayon has drawn is baked while the crayon is still the current tool, before the
    // step to the next one.
    canvas.bakeCrayon();
    stepOn(status().drawTool);
    canvas.setSampling(pen().tool);
    showToolPicture(buttonZ, colorMarkerTag);
    showToolPicture(markerZ, toolPreviewTag);
    placeMarkers();
}

void DrawingBook::checkDotSize() {
    playButtonSound();
    stepOn(status().dotSize);
    setMenuDot();
    setDotSize(status().dotSize);
    placeMarkers();
}

void DrawingBook::showToolPicture(int z, int tag) {
    removeChild(tag);
    // Tools count from 1 and the pictures from 0. A stored tool outside 1 to 3 makes at() throw.
    add(Sprite::create(toolImages.at(status().drawTool - 1)), z, tag)->setScale(toolScale);
}

void DrawingBook::setMenuDot() {
    const auto disc = Footprint::disc(DotSize::of(status().dotSize).previewRadius);
    removeChild(sizePreviewTag);
    add(Sprite::ofImage(disc.image(pen().color)), markerZ, sizePreviewTag);
}

// They are pinned to what they mark, so that a choice made while the tools slide leaves none of them behind.
void DrawingBook::placeMarkers() {
    // A swatch's position is relative to its palette layer, while the marker is a child of the
    // scene, so the layer's own position is added: a swatch at x 100 in a layer moved by 160 is
    // marked at 260. This holds as long as the layer is only moved, not scaled or turned.
    child(colorMarkerTag)->position = swatches[colorIndex]->position + swatches[colorIndex]->parent()->position;
    child(sizePreviewTag)->position = sizeItem->position;
    child(toolPreviewTag)->position = toolItem->position;
}

} // namespace app
