/*
 * Sets up the drawing book's scene and shares out its frames and touches according to the mode.
 * While browsing, the finger drives the strip, and each frame carries the strip's computed
 * position over to its layer. Once a picture is open, a press is offered to the swatches, then to
 * the camera, and at last becomes a stroke. Lifting the finger and losing it end in the same
 * clean-up, so that no press, armed capture or stroke outlives its touch.
 */
#include "drawingbook/DrawingBook.h"

#include "drawingbook/DrawingColorTable.h"
#include "drawingbook/SavedPainting.h"

namespace app {
namespace {

// The last value is the highest index of the 24 paints, 23, and follows the table if it grows.
constexpr Setting colorSetting{"qzcrayoncolor", 1, 0, DrawingColorTable.size() - 1};
constexpr Setting saveCountSetting{"qzsavecount", 1, 0, 1'000'000'000};

constexpr int tableZ = 100, cameraTag = 1300;

constexpr Place homePlace{26, 294, 12, 116, 44, 0, 16, 0};
constexpr Place nextPlace{456, 160, 52, 64, 132, 0, 48, 0};
constexpr Place prevPlace{24, 160, 12, 64, 44, 0, 16, 0};
constexpr ByPlatform<float> pageButtonScale{.p2048 = 0.85F, .p1136 = 1, .p1024640 = 1, .others = 0.8F};

// The camera and the four tool buttons wait above the screen until a picture is opened.
constexpr Place cameraPlace{40, 396, -16, 110, 44, 0, 16, 0};
// The x of two columns and the y of two rows, which together place the four tool buttons, and the
// scale they share.
struct ToolGrid {
    float left, right, top, bottom, scale;
};
constexpr ByPlatform<ToolGrid> toolGrid{.p2048 = ToolGrid{928, 993, 978, 892, 0.5F},
                                        .p1136 = ToolGrid{966, 1074, 844, 750, 0.65F},
                                        .p1024640 = ToolGrid{886, 974, 844, 750, 0.65F},
                                        .others = {840, 922, 844, 752, 0.625F}};

} // namespace

DrawingBook::DrawingBook()
    : Activity(sceneDrawingBook, {shutterSound, nextSound, prevSound, colorSound}), colorIndex(colorSetting),
      saveCount(saveCountSetting) {}

// setMode comes last because it reaches into the buttons, the table, the strip layer and the
// canvas, which the calls before it create.
void DrawingBook::build() {
    blankPage = assets().texture(SavedPainting::blankImage);
    setCanvas();
    displayBackground();
    displayMainMenu();
    setCrayon();
    displayImageLayer();
    setMode(Mode::browsing);
}

void DrawingBook::displayBackground() {
    table = add(Sprite::cut("drawbg.png", Rect::between(Vec2(0), designSize())), tableZ, tableZ);
    table->position = uccp(240, 160);
}

void DrawingBook::displayMainMenu() {
    homeItem = sizedButton("btnhome", homePlace(), [this] { popup.moveToHome(); });
    nextItem = sizedButton("btnnext", nextPlace(), [this] { moveToNext(); });
    prevItem = sizedButton("btnprev", prevPlace(), [this] { moveToPrev(); });
    nextItem->scale = prevItem->scale = Vec2(pageButtonScale());

    const ToolGrid grid = toolGrid();
    const auto toolButton = [&](const std::string& stem, Vec2 place, MenuItem::Handler handler) {
        auto item = MenuItem::create(stem + "2048.png", stem + "down2048.png", place, std::move(handler));
        item->setScale(grid.scale);
        return item;
    };
    checkItem = toolButton("btncheck", {grid.left, grid.top}, [this] { checked(); });
    eraserItem = toolButton("btneraser", {grid.right, grid.top}, [this] { doErase(); });
    sizeItem = toolButton("btnsize", {grid.left, grid.bottom}, [this] { checkDotSize(); });
    toolItem = toolButton("btntool", {grid.right, grid.bottom}, [this] { checkTool(); });

    buttonMenu = add(Menu::create({homeItem, nextItem, prevItem, checkItem, eraserItem, sizeItem, toolItem}), buttonZ);
    // A plain sprite outside the menu, because a menu item would act on a tap. The touch handlers
    // test it themselves and time how long it is held.
    camera = add(Sprite::create(tabletVariant("btncamera"), cameraPlace()), buttonZ, cameraTag);
}

void DrawingBook::onFrame(float seconds) {
    placeMarkers();
    // Outside browsing the strip layer stands still, while the markers above are still placed on
    // every frame.
    if (mode != Mode::browsing) return;
    strip.touchAnimated(seconds);
    stripLayer->position.x = strip.stripX();
}

// Further fingers are turned away here. With the popup open, the first finger is still claimed but
// starts nothing.
bool DrawingBook::onTouchBegan(const Touch& touch) {
    if (!isFirstFinger(touch)) return false;
    if (popup.isOpen()) return true;
    // The order of the tests decides who gets the press. A swatch answers even during a flight,
    // but the camera and the canvas wait until the picture has landed.
    if (mode == Mode::browsing)
        strip.press(touch.location);
    else if (!tapSwatch(touch.location) && mode == Mode::painting && !pressCamera(touch.location))
        startStroke(touch.location);
    return true;
}

// While the camera is held, moves paint nothing, and sliding off it calls the capture off. Later
// moves of that finger reach continueStroke although it began no stroke.
void DrawingBook::onTouchMoved(const Touch& touch) {
    if (popup.isOpen()) return;
    if (mode == Mode::browsing)
        strip.drag(touch.location);
    else if (!captureArmed)
        continueStroke(touch.location);
    else if (!camera->isAt(touch.location))
        releaseCamera();
}

// The strip must judge the gesture before the clean-up lets go of it. A tap may open a picture
// here, so the mode can differ by the time the clean-up runs.
void DrawingBook::onTouchEnded(const Touch& touch) {
    if (mode == Mode::browsing && !popup.isOpen()) releaseStrip(touch.location);
    onTouchCancelled(touch);
}

// Runs in every mode, whether or not anything was begun. Releasing the camera drops a capture that
// is still waiting out its hold time, but not an export that a finished capture has already
// scheduled.
void DrawingBook::onTouchCancelled(const Touch& /*touch*/) {
    strip.letGo();
    releaseCamera();
    endStroke();
}

} // namespace app
