/*
 * Sets up the main menu with its music, pictures and buttons, and sends the child on from there.
 * Buttons that lead to an activity go through `leaveFor`, which ends the music before `LoadS`
 * takes over; the settings and more-apps buttons start no change of scene. Touches on the layer
 * itself go to the train and, while the settings panel is open, to the panel as well.
 */
#include "shell/MenuS.h"

#include "shell/HostCalls.h"
#include "shell/LoadS.h"

namespace app {

bool MenuS::init() {
    if (!CommonS::init()) return false;
    playlist.start();
    audio().setEffectsVolume(1);
    // The destructor unloads this sound whether or not it was loaded here.
    if (status().soundSetting == switchedOn) audio().preloadEffect(trainSound);
    displayBackground();
    displayMainMenu();
    adstatus(0);
    return true;
}

MenuS::~MenuS() {
    assets().purge();
    audio().unloadEffect(trainSound);
}

void MenuS::displayBackground() {
    add(Sprite::create(screenImage("mainbg"), uccp(240, 160)));
}

void MenuS::displayMainMenu() {
    const auto button = [](const std::string& stem, Place place, MenuItem::Handler handler) {
        return MenuItem::create(stem + "960.png", stem + "down960.png", place(), std::move(handler));
    };
    const auto more = button("btnmoreapp", {40, 286, 32, 104, 84, 0, 32, 0}, moveToMoreApps);
    const auto settings = button("btnsetting", {95, 286, 42, 104, 84, 0, 32, 0}, [this] { openSetting(); });
    const auto trace = button("btntrace", {390, 240, 32, 96, 118, 0, 32, 0}, moveTrace);
    const auto letters = button("btnabc", {390, 180, 32, 72, 118, 0, 32, 0}, moveWriteABC);
    const auto numbers = button("btn123", {390, 120, 32, 52, 118, 0, 32, 0}, moveWrite123);
    const auto games = button("btngame", {390, 60, 32, 32, 118, 0, 32, 0}, moveGameSelectS);
    const auto drawing =
        MenuItem::create("btndrawing.png", "btndrawingdown.png", upccp(245, 135, 32, 64, 108, 10, 32, 0), moveDrawing);
    drawing->setScale(ByPlatform<float>{.p2048 = 1, .others = 0.85F}());
    MenuAction(*drawing);

    // The status holds both items weakly, so it does not keep them alive once the menu has gone.
    status().moreAppsItem = more;
    status().settingItem = settings;
    mainMenu = add(Menu::create({more, settings, trace, letters, numbers, games, drawing}), 1);
    displayScenery();
}

// A round takes 3 seconds, and the two turns of 30 degrees cancel out, so no tilt builds up.
// Outside platform2048 the button starts at the high scale already, and its first 1.5 seconds only
// turn it.
void MenuS::MenuAction(MenuItem& item) {
    constexpr ByPlatform<float> high{.p2048 = 1.05F, .others = 0.85F}, low{.p2048 = 1, .others = 0.8F};
    item.run(repeatForever(sequence(together(scaleTo(1.5F, high()), rotateBy(1.5F, 30)),
                                    together(scaleTo(1.5F, low()), rotateBy(1.5F, -30)))));
}

void MenuS::leaveFor(SceneId target) {
    playButtonSound();
    audio().stopMusic();
    LoadS::goTo(target);
}

void MenuS::moveTrace() {
    leaveFor(sceneTrace);
}

void MenuS::moveWriteABC() {
    // Read at the press, so a language changed while the menu is up counts.
    leaveFor(ByLanguage<SceneId>{sceneWriteABC, sceneWriteSABC, sceneWriteABCF}[status().getLanguage()]);
}

void MenuS::moveWrite123() {
    leaveFor(sceneWrite123);
}

void MenuS::moveGameSelectS() {
    // Counted before leaving, because `LoadS` reads the number when it chooses the transition: the
    // first visit makes it 1, which is odd and gives tiles, and the second makes it 2, which
    // flips.
    ++status().gameSelectCount;
    leaveFor(sceneGameSelect);
}

void MenuS::moveDrawing() {
    leaveFor(sceneDrawingBook);
}

void MenuS::moveToMoreApps() {
    playButtonSound();
    moreApps();
}

void MenuS::moreApps() {
    host::callActivity(host::moreApps);
}

bool MenuS::onTouchBegan(const Touch& touch) {
    if (!isFirstFinger(touch)) return false;
    pressTrain(touch.location);
    return true;
}

void MenuS::onTouchEnded(const Touch& touch) {
    releaseTrain(train->isAt(touch.location));
    if (settingsOpen) tapSettings(touch.location);
}

// Treated as a lift outside the train, so there is no honk, and the settings panel is not told of
// a tap.
void MenuS::onTouchCancelled(const Touch& /*touch*/) {
    releaseTrain(false);
}

} // namespace app
