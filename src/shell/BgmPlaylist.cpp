/*
 * Shuffles the tracks, plays them in a circle and polls for the end of each. The order and index
 * live in `status()`, not in the playlist.
 */
#include "shell/BgmPlaylist.h"

#include "shell/Basics.h"

#include <numeric>

namespace app {

constexpr int trackCount = std::tuple_size_v<decltype(GameStatus::bgmOrder)>;

void BgmPlaylist::start() {
    // With music off no timer is set either, so switching it on later takes another `start`.
    if (status().bgmSetting != switchedOn) return;
    constexpr int swaps = 30;
    auto& order = status().bgmOrder;
    std::iota(order.begin(), order.end(), 1);
    // The menu keeps track 1 in front, by drawing swaps from index 1 up.
    const int kept = variant_ == menuVariant ? 1 : 0;
    for (int i = 0; i < swaps; ++i) {
        const int a = kept + randomBelow(trackCount - kept);
        const int b = kept + randomBelow(trackCount - kept);
        std::swap(order[a], order[b]);
    }
    status().bgmIndex = 0;
    play();
}

void BgmPlaylist::advance() {
    status().bgmIndex = (status().bgmIndex + 1) % trackCount;
    play();
}

void BgmPlaylist::bgmTimer() {
    if (status().bgmSetting == switchedOn && !audio().isMusicPlaying()) advance();
}

void BgmPlaylist::play() {
    constexpr float firstCheck = 3.0F, checkInterval = 2.5F;
    audio().setMusicVolume(variant_ == menuVariant ? status().menuBgmVolume : status().sceneBgmVolume);
    audio().playMusic(fmt::format("bgm{:02}.mp3", status().bgmOrder[status().bgmIndex]));
    // `advance` comes back through here, so the old timer is dropped before a new one is set.
    scene_.unschedule(&BgmPlaylist::bgmTimer);
    scene_.scheduleAfter(&BgmPlaylist::bgmTimer, firstCheck, checkInterval, [this] { bgmTimer(); });
}

} // namespace app
