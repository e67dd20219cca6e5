// The colouring book. The child browses a strip of 52 pictures, and paints one of them in drawing mode.
#pragma once

#include "drawingbook/PaintCanvas.h"
#include "drawingbook/StripMotion.h"
#include "letterwriting/ReviewPopup.h"
#include "shell/Activity.h"

namespace app {

class DrawingBook : public Activity {
public:
    DrawingBook();

private:
    /// Drawing mode is all but the first. Only a picture that has landed can be painted, erased, saved or captured.
    enum class Mode { browsing, flying, painting };

    static constexpr auto shutterSound = "shutter.mp3", nextSound = "nextbutton.mp3", prevSound = "prebutton.mp3",
                          colorSound = "selectcolor.mp3";
    static constexpr int buttonZ = 1200, popupZ = 1700;

    // DrawingBook.cpp
    void build() override;
    void displayBackground();
    void displayMainMenu();
    void onFrame(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // PageStrip.cpp
    void displayImageLayer();
    void displayPicture(int picture);
    void displaySiblingAppBanner();
    Node& thumbnailOf(int picture) const;
    void reloadThumbnail(int picture);
    void moveToNext();
    void moveToPrev();
    void turnPage(int pages);
    void releaseStrip(Vec2 location);
    void tapStrip(Vec2 location);
    static void openSiblingApp();

    // Palette.cpp
    void setCrayon();
    bool tapSwatch(Vec2 location);
    void checkTool();
    void checkDotSize();
    void showToolPicture(int z, int tag);
    void setMenuDot();
    void placeMarkers();

    // Painting.cpp
    void setCanvas();
    void setDotSize(int size);
    Pen pen() const;
    RegionId regionAt(Vec2 location) const;
    void startStroke(Vec2 location);
    void continueStroke(Vec2 location);
    void endStroke();
    void drawsch();
    void setParticle();
    void makeBackAndRenderClear();
    void doErase();

    // DrawingMode.cpp
    void setDrawingMode(int picture);
    void drawingModeAfter();
    void checked();
    void checkedAfter();
    void setMode(Mode next);
    void fly(Vec2 destination, int side, void (DrawingBook::*after)());
    void slideButtons(float direction);
    Vec2 thumbnailPoint() const;
    void showBackground(Ref<Sprite> sprite, Vec2 position);
    void savePainting();
    void keepWork() override;

    // Camera.cpp
    bool pressCamera(Vec2 location);
    void releaseCamera();
    static void playShutterSound();
    void captureImage();
    void takepic();

    Mode mode = Mode::browsing;
    Ref<MenuItem> homeItem, nextItem, prevItem, checkItem, eraserItem, sizeItem, toolItem;
    ReviewPopup popup{*this, popupZ};

    Ref<Node> table, stripLayer;
    StripMotion strip{currentPlatform(), status().drawPage};

    Ref<Node> paletteLayerLeft, paletteLayerRight;
    std::vector<Ref<Sprite>> swatches;
    Stored colorIndex;

    int pictureNumber = 0;
    Ref<Sprite> outline, background;
    /// Held through every purge, so that opening a new picture need not load it again.
    Ref<engine::Texture> blankPage;
    RegionMap regionMap;
    PaintCanvas canvas;
    /// The open picture has been painted on or erased,
    bool changed = false;
    /// and that since it was last saved.
    bool unsaved = false;

    DotBuffers dotBuffers;
    /// While the finger that began it is down.
    std::optional<PaintStroke> stroke;
    /// Points of the scene that wait to be smoothed. The last one always stays.
    std::vector<Vec2> strokePoints;
    Vec2 fingerPoint{0};

    Ref<Sprite> camera;
    bool captureArmed = false;
    Stored saveCount;
};

} // namespace app
