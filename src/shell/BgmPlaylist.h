// Plays the ten background tracks one after another, for as long as its scene runs and music is on.
#pragma once

#include "engine/Node.h"

namespace app {

class BgmPlaylist {
public:
    enum Variant {
        /// Louder, and always opening with track 1.
        menuVariant,
        sceneVariant,
    };

    /// The playlist's timer runs on `scene`, and ends with it.
    BgmPlaylist(engine::Node& scene, Variant variant) : scene_(scene), variant_(variant) {}

    /// Shuffles the tracks and plays the first, if music is on.
    void start();
    /// Goes on to the next track at once.
    void advance();

private:
    void bgmTimer();
    void play();

    engine::Node& scene_;
    Variant variant_;
};

} // namespace app
