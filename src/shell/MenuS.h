// The main menu: the buttons to every activity, and a landscape that blinks, bubbles and honks.
#pragma once

#include "shell/BgmPlaylist.h"
#include "shell/CommonS.h"

namespace app {

// The three groups of methods work on the same fields. Touches arrive in the first group, which
// passes them to the train in the second and, while `settingsOpen` is set, to the panel in the
// third.
class MenuS : public CommonS {
public:
    MenuS() : CommonS(sceneMenu) {}
    ~MenuS() override;
    bool init() override;

private:
    // MenuS.cpp
    void displayBackground();
    void displayMainMenu();
    static void MenuAction(MenuItem& item);
    static void leaveFor(SceneId target);
    static void moveTrace();
    static void moveWriteABC();
    static void moveWrite123();
    static void moveGameSelectS();
    static void moveDrawing();
    static void moveToMoreApps();
    static void moreApps();
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // MenuScenery.cpp
    void displayScenery();
    void eyeChange();
    void seeback();
    void seefront();
    void showSecondImage(bool second);
    static void pongAni(Node& bubble);
    void pressTrain(Vec2 location);
    void releaseTrain(bool inside);
    void startImageAction();
    void endImageAction();
    void endTrainAction();

    // SettingsPanel.cpp
    void openSetting();
    void closeSetting();
    void tapSettings(Vec2 location);
    void checkSetting(int index);
    void placeCheckBox(int index);
    void holdMenu(bool held);

    static constexpr auto trainSound = "train01.mp3";

    // Made while the layer is still under construction, so its constructor does no more than keep
    // the reference; `init` calls `start` once the base is set up.
    BgmPlaylist playlist{*this, BgmPlaylist::menuVariant};
    Ref<Node> settingsLayer;
    // While this is set, no new blink starts and a lifted finger is also reported to
    // `tapSettings`.
    bool settingsOpen = false;
    // Filled by `displayScenery` during `init`; the touch handlers use it without a check for
    // null.
    Ref<Sprite> train;
    /// The character, 1 to 3, that blinked last.
    int eyeIndex = 0;
    /// The honk is running.
    bool trainBusy = false;
    bool trainPressed = false, trainReleasedInside = false;
};

} // namespace app
