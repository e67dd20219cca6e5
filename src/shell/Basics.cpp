/*
 * Wraps the engine's sounds, labels and buttons in the app's own defaults. The named sounds all go
 * through `playSound`, so the sound setting is tested in one place, and callers need not test it
 * themselves.
 */
#include "shell/Basics.h"

namespace app {

EffectId playSound(const std::string& file) {
    return status().soundSetting == switchedOn ? audio().playEffect(file) : 0;
}

void playButtonSound() {
    playSound("button.mp3");
}

void playChooseSound() {
    playSound("btnchoose.mp3");
}

void playParticleSound() {
    playSound("btnok.mp3");
}

Ref<Label> outlinedLabel(std::string text, int size, Color color, int outlineWidth, Vec2 position) {
    return Label::create(std::move(text), {"fonts/kgb.ttf", size, color, white, outlineWidth}, position);
}

Ref<MenuItem> sizedButton(const std::string& stem, Vec2 position, MenuItem::Handler handler) {
    return MenuItem::create(sizedImage(stem), sizedImage(stem + "down"), position, std::move(handler));
}

} // namespace app
