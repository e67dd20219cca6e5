/*
 * Shows the two game buttons and a home button over a background. Each button's handler names a
 * target scene and passes it to `leaveFor`, which plays the button sound and lets `LoadS` build
 * that scene. The handlers are static, since what they need is in the shared status.
 */
#include "shell/GameSelectS.h"

#include "shell/LoadS.h"

namespace app {
namespace {

constexpr int cardStripZ = 1, buttonZ = 900;
constexpr ByPlatform<float> gameButtonScale{.p2048 = 1.3F, .others = 1.2F};
constexpr ByPlatform<float> gameButtonStretch{.p2048 = 1.4F, .others = 1.3F};

void leaveFor(SceneId target) {
    playButtonSound();
    LoadS::goTo(target);
}

} // namespace

bool GameSelectS::init() {
    if (!CommonS::init()) return false;
    displayBackground();
    displayMainMenu();
    adstatus(1);
    return true;
}

GameSelectS::~GameSelectS() {
    assets().purge();
}

void GameSelectS::displayBackground() {
    add(Sprite::create(screenImage("gameselectbg"), uccp(240, 160)));
    add(Sprite::create(screenImage("cardunder"), upccp(240, 30, 32, 0, 88, 0, 32, 0)), cardStripZ);
}

void GameSelectS::displayMainMenu() {
    const auto gameButton = [](const std::string& stem, float x, MenuItem::Handler handler) {
        auto item = MenuItem::create(stem + "up.png", stem + "down.png", upccp(x, 185, 32, 54, 88, 0, 32, 0),
                                     std::move(handler));
        item->setScale(gameButtonScale());
        MenuAction(*item);
        return item;
    };
    // The games stand at a quarter and three quarters of the 480 base width. On platform1136 that
    // gives 240 + 88 = 328 and 720 + 88 = 808, evenly about the middle, 568.
    buttonMenu = add(Menu::create({sizedButton("btnhome", upccp(31, 288, 16, 112, 10, -10, 10, -10), moveToHome),
                                   gameButton("btn2", 120, moveToWrite), gameButton("btn1", 360, moveToNumber)}),
                     buttonZ);
}

// Each half second the wide and the tall shape change places: on platform2048 between (1.4, 1.3)
// and (1.3, 1.4). The even scale set before is only the starting point.
void GameSelectS::MenuAction(MenuItem& item) {
    const float plain = gameButtonScale(), stretched = gameButtonStretch();
    item.run(repeatForever(sequence(scaleTo(0.5F, Vec2(stretched, plain)), scaleTo(0.5F, Vec2(plain, stretched)))));
}

void GameSelectS::moveToHome() {
    leaveFor(sceneMenu);
}

void GameSelectS::moveToWrite() {
    // The language is read at the press, not when the button is made.
    leaveFor(ByLanguage<SceneId>{sceneGameOne, sceneGameOneS, sceneGameOneF}[status().getLanguage()]);
}

void GameSelectS::moveToNumber() {
    leaveFor(sceneGameTwo);
}

} // namespace app
