// What every scene shares: the screen class, where the child is, the stored settings and the playlist.
#pragma once

#include "shell/Language.h"
#include "shell/PlatformType.h"
#include "shell/SceneId.h"

#include <memory>

namespace engine {
class MenuItem;
}

namespace app {

// The values of the two-state settings, as they are stored.
inline constexpr int switchedOn = 1, switchedOff = 2;
inline constexpr int pageSkipped = 1, pageShown = 2;

/// A stored number. One outside its range counts as the default.
struct Setting {
    const char* key;
    int fallback, least, most;
};

namespace setting {
inline constexpr Setting language{"qzlanguage", languageEnglish, 1, 3};
inline constexpr Setting skipWord{"qzskipword", pageShown, 1, 2};
inline constexpr Setting skipCounting{"qzskipcounting", pageShown, 1, 2};
inline constexpr Setting writingMode{"qzwriting", 2, 1, 2};
inline constexpr Setting sound{"qzmusic", switchedOn, 1, 2};
inline constexpr Setting crayonColor{"qzcolor", 3, 1, 8};
inline constexpr Setting bgm{"qzbgm", switchedOn, 1, 2};
inline constexpr Setting dotSize{"qzdotparam", 3, 1, 3};
inline constexpr Setting drawPage{"qzdrawpage", 0, 0, 8};
inline constexpr Setting drawTool{"qzdrawtool", 2, 1, 3};
} // namespace setting

/// A field that is read from the store when it is made, and written to it, with a flush, whenever it is assigned.
class Stored {
public:
    explicit Stored(const Setting& setting);
    Stored(const Stored&) = delete;
    Stored& operator=(const Stored&) = delete;

    operator int() const { return value_; }
    Stored& operator=(int value);

private:
    const char* key_;
    int value_;
};

class GameStatus {
public:
    /// Made, and the settings read, on first use.
    static GameStatus& sharedInstance();
    static std::unique_ptr<GameStatus> instance;

    PlatformType getPlatformType() const { return platformType; }
    void setPlatformType(PlatformType type) { platformType = type; }
    Language getLanguage() const { return Language{static_cast<int>(language)}; }
    /// Sets `reviewDone`, for good.
    void markReviewDone();

    PlatformType platformType = platform1136;
    int designWidth = 0, designHeight = 0;
    SceneId currentScene = sceneMenu, nextScene = sceneMenu;
    /// Presses of the main menu's game button; its parity picks the transitions around the games.
    int gameSelectCount = 0;

    Stored language{setting::language};
    Stored skipWord{setting::skipWord};
    Stored skipCounting{setting::skipCounting};
    /// 2 selects the second way of writing some letters.
    Stored writingMode{setting::writingMode};
    /// Effects and voices; the key's name notwithstanding, not the music.
    Stored soundSetting{setting::sound};
    Stored crayonColor{setting::crayonColor};
    Stored bgmSetting{setting::bgm};
    Stored dotSize{setting::dotSize};
    Stored drawPage{setting::drawPage};
    /// 1 brush, 2 crayon, 3 spray.
    Stored drawTool{setting::drawTool};

    bool reviewDone = false;
    /// Presses of a home button that may offer the review popup.
    int homeReturnCount = 0;

    int bgmIndex = 0;
    std::array<int, 10> bgmOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    float menuBgmVolume = 0.8F, sceneBgmVolume = 0.4F;

    std::weak_ptr<engine::MenuItem> moreAppsItem, settingItem;

private:
    GameStatus();
};

/// Short for `GameStatus::sharedInstance()`.
inline GameStatus& status() {
    return GameStatus::sharedInstance();
}

} // namespace app
