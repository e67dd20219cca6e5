#include "shell/SettingsPanel.h"

#include "shell/MenuS.h"

namespace app {
namespace {

constexpr int panelZ = 1000, panelTag = 1000;
constexpr int boxCount = checkBoxes.size();

const CheckBox& checkBox(int index) {
    return checkBoxes.at(index - 1);
}

} // namespace

void MenuS::openSetting() {
    playButtonSound();
    settingsLayer = add(Node::create(), panelZ, panelTag);
    mainMenu->enabled = false;
    settingsOpen = true;

    settingsLayer->add(Sprite::create(screenImage("setting"), uccp(240, 160)), panelZ);
    const auto cancel = sizedButton("btncancel", upccp(444, 286, 52, 98, 120, 0, 32, 0), [this] { closeSetting(); });
    settingsLayer->add(Menu::create({cancel}), panelZ);
    for (int index = 1; index <= boxCount; ++index) placeCheckBox(index);
    holdMenu(true);
}

void MenuS::closeSetting() {
    playButtonSound();
    settingsOpen = false;
    settingsLayer->remove();
    settingsLayer = nullptr;
    mainMenu->enabled = true;
    holdMenu(false);
}

void MenuS::holdMenu(bool held) {
    // The panel hides the whole menu, which therefore is not drawn, and stands still so as to go on where it stood once
    // the panel closes. Only the train answers a touch meanwhile, unseen, and settles by itself.
    for (const auto& node : children()) {
        if (node == settingsLayer) continue;
        node->covered = held;
        node->paused = held && node != train;
    }
}

void MenuS::placeCheckBox(int index) {
    const auto& [field, value, place] = checkBox(index);
    settingsLayer->removeChild(panelTag + index);
    settingsLayer->add(Sprite::create(status().*field == value ? "checked.png" : "nochesk.png", place()), panelZ,
                       panelTag + index);
}

void MenuS::tapSettings(Vec2 location) {
    for (int index = 1; index <= boxCount; ++index)
        if (settingsLayer->child(panelTag + index)->isAt(location)) return checkSetting(index);
}

void MenuS::checkSetting(int index) {
    const CheckBox& chosen = checkBox(index);
    status().*chosen.field = chosen.value;
    if (chosen.field == &GameStatus::bgmSetting) chosen.value == switchedOn ? playlist.advance() : audio().stopMusic();
    for (int other = 1; other <= boxCount; ++other)
        if (checkBox(other).field == chosen.field) placeCheckBox(other);
    playChooseSound();
}

} // namespace app
