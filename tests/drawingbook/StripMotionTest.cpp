#include "drawingbook/StripMotion.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Gesture = StripMotion::Gesture;

constexpr float frame = 1.0F / 60;

Gesture dragBy(StripMotion& strip, float travel) {
    strip.press(500);
    strip.drag(500 + travel);
    strip.touchAnimated(frame);
    return strip.release(500 + travel);
}

TEST(StripMotion, TheFingersTravelMakesASwipeATapOrNothing) {
    struct Case {
        PlatformType platform;
        int page;
        float travel;
        Gesture gesture;
        int pageAfter;
    };
    for (const auto& [platform, page, travel, gesture, pageAfter] : std::initializer_list<Case>{
             {platform2048, 3, -130, Gesture::swipe, 4},
             {platform2048, 3, -129, Gesture::none, 3},
             {platform1024640, 3, 130, Gesture::swipe, 2},
             {platform1024640, 3, 129, Gesture::none, 3},
             {platform1136, 3, -140, Gesture::swipe, 4},
             {platform1136, 3, 139, Gesture::none, 3},
             {platform960, 3, 120, Gesture::swipe, 2},
             {platform960, 3, -119, Gesture::none, 3},
             {platform960, 0, 300, Gesture::swipe, 0},
             {platform960, 8, -300, Gesture::swipe, 8},
             {platform960, 3, 19, Gesture::tap, 3},
             {platform960, 3, -20, Gesture::none, 3},
         }) {
        SCOPED_TRACE(testing::Message() << "platform " << platform << ", page " << page << ", travel " << travel);
        StripMotion strip(platform, page);
        EXPECT_EQ(dragBy(strip, travel), gesture);
        for (int i = 0; i < 60; ++i) strip.touchAnimated(frame);
        EXPECT_EQ(strip.state(), stripIdle);
        EXPECT_EQ(strip.stripX(), -pageAfter * designSize(platform).x);
    }
}

TEST(StripMotion, FollowsByWholePointsAndResistsBeyondEitherEnd) {
    StripMotion first(platform960, 0), last(platform960, 8);
    first.press(0);
    for (const float x : {10.75F, 111.5F}) {
        first.drag(x);
        first.touchAnimated(frame);
    }
    EXPECT_FLOAT_EQ(first.stripX(), 10 + 33);
    dragBy(last, -100);
    EXPECT_FLOAT_EQ(last.stripX(), -8 * 960 - 33);
}

TEST(StripMotion, AFingerStopsTheSettlingAndItsLiftIsNoTap) {
    for (const auto& [platform, firstStep] : {std::pair{platform2048, 0.18F * 1024}, {platform960, 0.15F * 960}}) {
        StripMotion strip(platform, 0);
        strip.turn(1);
        strip.touchAnimated(frame);
        strip.press(500);
        strip.touchAnimated(frame);
        EXPECT_NEAR(strip.stripX(), -firstStep, 0.01);
        EXPECT_EQ(strip.release(500), Gesture::none);
        EXPECT_EQ(strip.state(), stripSettling);
    }
}

TEST(StripMotion, SettlesAsFastAt144HertzAsAt60) {
    const auto afterAQuarterSecond = [](int rate) {
        StripMotion strip(platform2048, 2);
        strip.turn(1);
        for (int i = 0; i < rate / 4; ++i) strip.touchAnimated(1 / static_cast<float>(rate));
        return strip.stripX();
    };
    EXPECT_NEAR(afterAQuarterSecond(144), afterAQuarterSecond(60), 0.1);
}

} // namespace
} // namespace app
