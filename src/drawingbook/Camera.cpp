// The drawing book's camera. It has to be held, so that a child does not fill the album by accident.
#include "drawingbook/DrawingBook.h"
#include "drawingbook/ExportedPicture.h"

namespace app {
namespace {

constexpr ByPlatform<const char*> hintImage{.p2048 = "capturetextpad1536.png", .others = "capturetext640.png"};
constexpr int hintZ = 1600, hintTag = 1601;
constexpr float hintFade = 0.1F, holdTime = 2.5F, exportDelay = 0.3F;

std::filesystem::path composedPicture() {
    return writablePath() / "qzscreenshot.png";
}

} // namespace

bool DrawingBook::pressCamera(Vec2 location) {
    if (!camera->isAt(location)) return false;
    const auto hint = add(Sprite::create(hintImage(), canvasCentre()), hintZ, hintTag);
    hint->opacity = 0;
    hint->run(fadeIn(hintFade));
    captureArmed = true;
    scheduleOnce(&DrawingBook::captureImage, holdTime);
    return true;
}

void DrawingBook::releaseCamera() {
    captureArmed = false;
    removeChild(hintTag);
    unschedule(&DrawingBook::captureImage);
}

void DrawingBook::playShutterSound() {
    playSound(shutterSound);
}

void DrawingBook::captureImage() {
    playShutterSound();
    savePainting();
    // If this fails, the file still holds an earlier capture, which must not be exported in this one's place.
    if (compose(canvasSize(), {background.get(), outline.get()})->save(composedPicture()))
        scheduleOnce(&DrawingBook::takepic, exportDelay);
}

void DrawingBook::takepic() {
    exportPicture(composedPicture(), saveCount);
}

} // namespace app
