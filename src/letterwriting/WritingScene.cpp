/*
 * Builds the board, the buttons and the canvas of a writing scene, and swaps the layers that
 * belong to a single page. A scene calls `showOutline` and `displaySequence` and then sets
 * `writingEnabled`; `closeWritingPage` takes these back. Outline and checkpoints each ask
 * `lesson()` when they are made, so the scene must have settled on its letter or number before.
 * The canvas reports to the judging through two callbacks.
 */
#include "letterwriting/WritingScene.h"

#include "shell/VoiceLine.h"

namespace app {
namespace {

constexpr int canvasZ = 1, outlineLayerZ = 500, outlineZ = 600;
constexpr ByPlatform<const char*> dotImage{.p2048 = "dotgray120.png", .others = "dotgray100.png"};

} // namespace

WritingScene::WritingScene(SceneId id, std::vector<std::string> preloadedEffects, const Setup& setup, bool introduces)
    : Activity(id, std::move(preloadedEffects)), introduces(introduces), setup_(setup),
      reviewPopup_(*this, setup.popupBase) {}

void WritingScene::build() {
    displayBackground();
    displayMainMenu();
    setCanvas();
}

void WritingScene::displayBackground() {
    add(Sprite::create(screenImage("board"), uccp(240, 160)));
}

Vec2 WritingScene::columnPlace(int row) {
    // Rows lie 55 units apart: row 0 is at 288 and row 3 at 288 - 165 = 123.
    return upccp(452, static_cast<float>(288 - 55 * row), 48, 112, 166, -10, 54, -10);
}

void WritingScene::displayMainMenu() {
    homeButton_ = sizedButton("btnhome", setup_.homePlace(), [this] { reviewPopup_.moveToHome(); });
    backButton_ = sizedButton("btnback", setup_.backPlace(), [this] { moveWriteMain(); });
    chooserButton_ = buildChooser();
    // Counts just the buttons that exist. With an introduction the crayon is in row 1, below the
    // reset button; without one it moves up to row 0.
    int row = 0;
    if (introduces) resetButton_ = sizedButton("btnreset", columnPlace(row++), [this] { resetBtn(); });
    crayonButton_ = sizedButton("btncrayon", columnPlace(row++), [this] { moveCrayonLayer(); });
    eraserButton_ = sizedButton("btnera", columnPlace(row++), [this] { eraseBtn(); });
    soundButton_ = sizedButton("btnsound", columnPlace(row), [this] { answerWithName(); });

    std::vector items{homeButton_,   backButton_,   chooserButton_, resetButton_,
                      crayonButton_, eraserButton_, soundButton_};
    // A scene may have no chooser button or no reset button, and the menu is to get no null items.
    std::erase(items, nullptr);
    buttonMenu = add(Menu::create(items), setup_.frontZ);
    showButtons(Page::chooser);
}

void WritingScene::showButtons(Page page) {
    // Home and back exclude each other: the chooser leads out of the scene, the other pages lead
    // back to the chooser.
    homeButton_->visible = page == Page::chooser;
    backButton_->visible = page != Page::chooser;
    if (chooserButton_) chooserButton_->visible = page == Page::chooser;
    for (const auto& button : {resetButton_, crayonButton_, eraserButton_, soundButton_})
        if (button) button->visible = page == Page::writing;
}

void WritingScene::setCanvas() {
    canvas_ = add(StrokeCanvas::create(dotImage(), setup_.frontZ), canvasZ, canvasZ);
    canvas_->setColor(status().crayonColor);
    // Points are merely noted as they come. A failure over their order is raised by `judgeBatch`,
    // once the batch is drawn.
    canvas_->onPoint = [this](Vec2 point) { judgePoint(point); };
    canvas_->onBatchDrawn = [this] { judgeBatch(); };
}

void WritingScene::moveCrayonLayer() {
    // Made at the first press on a page, since `closeWritingPage` discards it.
    if (!crayonLayer_) {
        const int base = setup_.crayonBase;
        const auto setColor = [this] { canvas_->setColor(status().crayonColor); };
        crayonLayer_ = add(std::make_shared<CrayonPicker>(base, setColor), base, base);
    }
    crayonLayer_->moveCrayonLayer();
}

void WritingScene::showOutline(int tag, Action appear) {
    flagReset();
    letGoOfFinger();
    discard(outlineLayer_);
    outlineLayer_ = add(Node::create(), outlineLayerZ, outlineLayerZ);
    const WritingGuide guide = lesson().guide;
    const auto outline = outlineLayer_->add(Sprite::create(guide.outlineImage, guide.outlinePosition), outlineZ, tag);
    outline->setScale(guide.outlineScale);
    // Must come before `appear` runs, or the outline would stand at full strength before it fades
    // in.
    outline->opacity = 0;
    outline->run(std::move(appear));
}

void WritingScene::displaySequence() {
    // The judge lives in this layer, so a new layer also forgets the checkpoints reached so far.
    discard(checkpointLayer_);
    checkpointLayer_ =
        add(std::make_shared<CheckpointLayer>(lesson().guide), CheckpointLayer::base, CheckpointLayer::base);
}

void WritingScene::closeWritingPage() {
    writingEnabled = false;
    // A finger that is still down must leave no ink on the next page.
    letGoOfFinger();
    canvas_->clear();
    // Goes after the stroke has ended, because `judgePoint` uses this layer without a test.
    discard(checkpointLayer_);
    discard(crayonLayer_);
    discard(outlineLayer_);
    assets().purge();
}

void WritingScene::eraseBtn() {
    playButtonSound();
    // Also drops the reload that a failure has scheduled, which would otherwise wipe the new
    // strokes a moment later. The reload is done here at once instead.
    cancelVerdict();
    reloadWrite();
}

void WritingScene::moveWriteMain() {
    playButtonSound();
    flagReset();
    // A pending reload would place checkpoints on a closed page, and pending success steps would
    // move on to another lesson.
    cancelVerdict();
    closeWritingPage();
    showButtons(Page::chooser);
}

} // namespace app
