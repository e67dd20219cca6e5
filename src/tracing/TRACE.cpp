/*
 * Builds the tracing scene and swaps its contents from page to page. build makes the layers and
 * the parts that stay, such as the home button and the thumbnails. The background, pictures, dots
 * and balloons are replaced in changePage by the same methods that first showed them. These go by
 * currentPage, so it has to be set before they run.
 */
#include "tracing/TRACE.h"

#include "shell/LoadS.h"

namespace app {
namespace {

constexpr int backgroundZ = 0, backgroundTag = 1, backgrounds = 4;
constexpr ByPlatform<const char*> backgroundStem{"tbg2048", "tbg1136", "tbg102464", "tbg"};
constexpr Place homePlace{25, 294, 16, 112, 10, -6, 10, -10};

struct ThumbnailRow {
    float firstX, y, step;
    /// The current page's thumbnail has the scale plus the enlargement.
    float thumbnailScale, enlargement;
};
constexpr ByPlatform<ThumbnailRow> thumbnailRow{.p2048 = ThumbnailRow{80, 318, 40, 0.88F, 0.2F},
                                                .p1136 = ThumbnailRow{48, 296, 43, 0.82F, 0.18F},
                                                .p1024640 = ThumbnailRow{86, 298, 39, 0.77F, 0.18F},
                                                .others = ThumbnailRow{82, 298, 37, 0.77F, 0.12F}};

// The back and front layers get the same pictures at the same places, differing only in the image
// that imageOf names. canvasZ lies between the z of the two layers.
void showPictures(Node& layer, const TracePage& page, std::string (*imageOf)(int)) {
    layer.removeChildren();
    for (int tag = layer.tag(); const auto& [number, place] : page.pictures)
        layer.add(Sprite::create(imageOf(number), page.shownAt(place)), layer.z(), ++tag)
            ->setScale(page.pictureScale());
}

} // namespace

void TRACE::build() {
    // The layers come first because the display methods below fill them.
    const auto layerAt = [this](int z) { return add(Node::create(), z, z); };
    backLayer = layerAt(backZ);
    frontLayer = layerAt(frontZ);
    dotLayer = layerAt(dotZ);
    thumbnailLayer = layerAt(thumbnailZ);
    balloonLayer = add(std::make_shared<Balloons>(), balloonZ, balloonZ);

    displayBackground();
    displayMainMenu();
    setCanvas();
}

void TRACE::displayBackground() {
    removeChild(backgroundTag);
    // Four backgrounds take turns: page 5 gives (5 - 1) % 4 + 1 = 1.
    const auto image = fmt::format("{}{:02}.png", backgroundStem(), (currentPage - 1) % backgrounds + 1);
    add(Sprite::create(image, uccp(240, 160)), backgroundZ, backgroundTag);
}

void TRACE::displayMainMenu() {
    buttonMenu = add(Menu::create({sizedButton("btnhome", homePlace(), moveToHome)}), buttonZ);

    const auto row = thumbnailRow();
    for (int number = 1; number <= TracePage::count; ++number) {
        const Vec2 position = upccp(row.firstX + static_cast<float>(number - 1) * row.step, row.y, 32, 64, 88, 0, 0, 0);
        thumbnailLayer->add(Sprite::create(thumbnailImage(number), position), thumbnailZ, thumbnailZ + number);
    }
    setMenuSize();
    setscLayer();
    setbalLayer();
}

void TRACE::setMenuSize() {
    const auto row = thumbnailRow();
    // All go back to the common scale first, which also shrinks the thumbnail of the page shown
    // before.
    for (const auto& thumbnail : thumbnailLayer->children()) thumbnail->setScale(row.thumbnailScale);
    thumbnailLayer->child(thumbnailZ + currentPage)->setScale(row.thumbnailScale + row.enlargement);
}

void TRACE::setscLayer() {
    showPictures(*backLayer, page(), backPicture);
    showPictures(*frontLayer, page(), frontPicture);
    displaySequence();
}

void TRACE::setbalLayer() {
    // lineCount() decides how many balloons move, so the page's lines must be in place by now:
    // setscLayer goes first.
    balloonLayer->show(page(), lineCount());
}

// The number must be from 1 to TracePage::count, or page() throws. The stroke and the celebration
// end while the old page still stands; then progress and notes start afresh, and only then is the
// new page drawn.
void TRACE::changePage(int number) {
    letGoOfFinger();
    endCelebration();
    currentLine = currentDot = 0;
    notes = {};
    pageFinished = false;
    currentPage = number;

    playChooseSound();
    canvas->clear();
    setMenuSize();
    displayBackground();
    setscLayer();
    setbalLayer();
    assets().purge();
}

void TRACE::moveToHome() {
    playButtonSound();
    LoadS::goTo(sceneMenu);
}

} // namespace app
