// The layer that every scene is built on, and the way in which a scene is made.
#pragma once

#include "shell/Basics.h"

namespace app {

class CommonS : public Node {
public:
    /// The second step of making a scene, after construction. An override calls its base first.
    virtual bool init() { return true; }
    /// The app has gone to the background or is quitting, and may be ended without another word: the scene writes
    /// whatever would otherwise be lost.
    virtual void keepWork() {}

    /// A point of the 480 x 320 base space, doubled, plus the offset of the screen class. `Place` holds the same eight
    /// numbers as a constant.
    static Vec2 upccp(float x, float y, float dx2048, float dy2048, float dx1136, float dy1136, float dx1024640,
                      float dy1024640);
    /// With the offsets that centre the doubled base space on the screen.
    static Vec2 uccp(float x, float y);
    /// A point that is in design units already, plus the offset of the screen class.
    static Vec2 sccp(float x, float y, float dx2048, float dy2048, float dx1136, float dy1136, float dx1024640,
                     float dy1024640);

    /// The host is told 0 whatever the scene asks for: the app shows no advertising.
    static void adstatus(unsigned value);

    /// The buttons that a popup disables while it is open.
    Ref<Menu> buttonMenu;
    /// The buttons that the settings panel disables.
    Ref<Menu> mainMenu;

protected:
    /// For the intro and the loading scene, which have no id.
    CommonS() = default;
    explicit CommonS(SceneId id) { status().currentScene = id; }

    /// Scenes serve the first finger only.
    static bool isFirstFinger(const Touch& touch) { return touch.id == 0; }
};

/// Null if the set-up fails.
template <class Layer>
Ref<Layer> create() {
    const auto layer = std::make_shared<Layer>();
    return static_cast<CommonS&>(*layer).init() ? layer : nullptr;
}

/// A scene whose only child is a new layer of that class.
template <class Layer>
Ref<Node> scene() {
    auto root = Node::create();
    root->add(create<Layer>());
    return root;
}

} // namespace app
