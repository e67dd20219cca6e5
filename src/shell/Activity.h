// What the ten activity scenes do alike: keep the music going, hold their effects ready, and clear up when they go.
#pragma once

#include "shell/BgmPlaylist.h"
#include "shell/CommonS.h"

namespace app {

class Activity : public CommonS {
public:
    /// Unloads the effects, stops the music if it is switched on (when it is off, none plays) and purges the textures.
    ~Activity() override;

    /// Starts the playlist, preloads the effects, builds the scene and tells the host.
    bool init() final;

protected:
    explicit Activity(SceneId id, std::vector<std::string> preloadedEffects = {})
        : CommonS(id), preloadedEffects_(std::move(preloadedEffects)) {}

    /// Makes the scene's own nodes.
    virtual void build() = 0;

private:
    BgmPlaylist playlist_{*this, BgmPlaylist::sceneVariant};
    std::vector<std::string> preloadedEffects_;
};

} // namespace app
