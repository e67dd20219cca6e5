// The first page of letter writing: a balloon for each letter, as capitals or as small letters.
#pragma once

#include "letterwriting/AlphabetTable.h"
#include "shell/Basics.h"

namespace app {

/// Where the balloon of an alphabet position stands.
Vec2 balloonPlace(const AlphabetTable& alphabet, int position, bool upperCase, PlatformType platform);

class LetterChooser {
public:
    /// Adds a layer for each case to the scene, and shows the capitals.
    LetterChooser(Node& scene, const AlphabetTable& alphabet);

    bool upperCase() const { return upperCase_; }
    /// Does nothing once a letter has been taken.
    void changeCase();
    /// Takes the letter whose balloon is at a point of the scene, and gives its position. No other can be taken until
    /// the chooser is shown again.
    std::optional<int> take(Vec2 location);
    void hide() { layer().visible = false; }
    void show();

private:
    Node& layer() const { return upperCase_ ? *capitalChooserLayer_ : *smallChooserLayer_; }
    void setuppercase() { addBalloons(*capitalChooserLayer_, true); }
    void setdowncase() { addBalloons(*smallChooserLayer_, false); }
    void addBalloons(Node& grid, bool capitals) const;

    const AlphabetTable& alphabet_;
    Ref<Node> capitalChooserLayer_, smallChooserLayer_;
    bool upperCase_ = true;
    bool chooserTapsOpen_ = true;
};

} // namespace app
