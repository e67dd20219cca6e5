/*
 * Moves a strip of pages by hand, with presses, drags, lifts and steps of time, and checks where
 * it stands and what the lift was taken for. A drag only says where the finger is; the strip moves
 * when touchAnimated is given the time that has passed. The lift names the gesture and lets the
 * strip settle on a page, which takes further steps. A strip at rest on page n stands at minus n
 * design widths.
 */
#include "drawingbook/StripMotion.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::Vec2;
using Gesture = StripMotion::Gesture;

constexpr float frame = 1.0F / 60;

// Makes the whole travel in a single drag and a single frame, in the order that the frame loop
// keeps: the finger first, then the time, then the lift.
Gesture dragBy(StripMotion& strip, float travel) {
    strip.press({500, 300});
    strip.drag({500 + travel, 300});
    strip.touchAnimated(frame);
    return strip.release({500 + travel, 300});
}

TEST(StripMotion, TheFingersTravelMakesASwipeATapOrNothing) {
    struct Case {
        PlatformType platform;
        int page;
        float travel;
        Gesture gesture;
        int pageAfter;
    };
    // The pairs hold each limit from both sides: a swipe takes 130 points on two of the platforms,
    // 140 on platform1136 and 120 on platform960, and a tap allows 10. At pages 0 and 8 the lift
    // is still a swipe, but the page stays.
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
             {platform960, 3, 10, Gesture::tap, 3},
             {platform960, 3, -11, Gesture::none, 3},
         }) {
        SCOPED_TRACE(testing::Message() << "platform " << platform << ", page " << page << ", travel " << travel);
        StripMotion strip(platform, page);
        EXPECT_EQ(dragBy(strip, travel), gesture);
        // A second of frames, enough for the slowest settling to end.
        for (int i = 0; i < 60; ++i) strip.touchAnimated(frame);
        EXPECT_EQ(strip.state(), stripIdle);
        // Compared exactly: the strip must land on the page and not merely come close. Page 4 on
        // platform960 would be -3840.
        EXPECT_EQ(strip.stripX(), -pageAfter * designSize(platform).x);
    }
}

TEST(StripMotion, ResistsBeyondEitherEnd) {
    StripMotion first(platform960, 0), last(platform960, 8);
    first.press({0, 0});
    for (const float x : {10.75F, 110.75F}) {
        first.drag({x, 0});
        first.touchAnimated(frame);
    }
    // The first 10.75 points past the end count as 10, and the 100 that follow as 33.
    EXPECT_FLOAT_EQ(first.stripX(), 10 + 33);
    dragBy(last, -100);
    EXPECT_FLOAT_EQ(last.stripX(), -8 * 960 - 33);
}

TEST(StripMotion, FollowsASlowFingerWithinAPointAtAnyFrameRate) {
    for (const int rate : {60, 120, 144}) {
        SCOPED_TRACE(testing::Message() << rate << " Hz");
        StripMotion strip(platform2048, 3);
        const float start = strip.stripX();
        strip.press({700, 300});
        float worst = 0;
        // 200 points in 2 s.
        for (int step = 1; step <= 2 * rate; ++step) {
            // At 144 Hz each step is only 0.69 of a point. A strip that dropped the fractions
            // would fall behind a little more with each frame, so the worst gap is kept and not
            // just the last.
            const float travel = -100.0F * static_cast<float>(step) / static_cast<float>(rate);
            strip.drag({700 + travel, 300});
            strip.touchAnimated(1 / static_cast<float>(rate));
            worst = std::max(worst, std::abs(strip.stripX() - start - travel));
        }
        EXPECT_LT(worst, 1);
    }
}

TEST(StripMotion, AFingerThatStraysFromWhereItCameDownMakesNoTap) {
    struct Case {
        const char* name;
        std::vector<Vec2> way;
        Gesture gesture;
    };
    // The strip moves sideways, but distance up the screen counts too, and so does the farthest
    // point: a finger that went 40 points away and came back to 5 makes no tap.
    for (const auto& [name, way, gesture] : std::initializer_list<Case>{
             {"still", {{500, 300}}, Gesture::tap},
             {"a wobble", {{506, 306}, {497, 304}, {503, 298}}, Gesture::tap},
             {"up the screen", {{500, 360}, {500, 305}}, Gesture::none},
             {"away and back", {{520, 300}, {540, 300}, {505, 300}}, Gesture::none},
             {"100 points slowly", {}, Gesture::none},
         }) {
        SCOPED_TRACE(name);
        StripMotion strip(platform1024640, 2);
        strip.press({500, 300});
        // The empty way stands for 120 steps of 0.83 points each. No single step is beyond a
        // wobble, but their sum of 100 is, and it is still too short for a swipe.
        std::vector<Vec2> points = way;
        if (points.empty())
            for (int step = 1; step <= 120; ++step) points.push_back({500 + 100.0F * step / 120, 300});
        for (const Vec2 point : points) {
            strip.drag(point);
            strip.touchAnimated(frame);
        }
        EXPECT_EQ(strip.release(points.back()), gesture);
    }
}

TEST(StripMotion, AFingerStopsTheSettlingAndItsLiftIsNoTap) {
    // One frame of settling covers 0.18 of a 1024 page, 184.32 points, or 0.15 of a 960 page, 144
    // points.
    for (const auto& [platform, firstStep] : {std::pair{platform2048, 0.18F * 1024}, {platform960, 0.15F * 960}}) {
        StripMotion strip(platform, 0);
        strip.turn(1);
        strip.touchAnimated(frame);
        strip.press({500, 300});
        strip.touchAnimated(frame);
        // The frame after the press adds nothing, so the strip stands where the first step left
        // it.
        EXPECT_NEAR(strip.stripX(), -firstStep, 0.01);
        EXPECT_EQ(strip.release({500, 300}), Gesture::none);
        // The lift is no tap, but it must set the strip going again, or it would stay between two
        // pages.
        EXPECT_EQ(strip.state(), stripSettling);
    }
}

TEST(StripMotion, SettlesAsFastAt144HertzAsAt60) {
    const auto afterAQuarterSecond = [](int rate) {
        StripMotion strip(platform2048, 2);
        strip.turn(1);
        // 36 steps at 144 Hz and 15 at 60 Hz both make a quarter of a second. With a fixed share
        // of 0.18 per step, some 52 points of 1024 would be left after 15 steps and less than one
        // after 36.
        for (int i = 0; i < rate / 4; ++i) strip.touchAnimated(1 / static_cast<float>(rate));
        return strip.stripX();
    };
    EXPECT_NEAR(afterAQuarterSecond(144), afterAQuarterSecond(60), 0.1);
}

} // namespace
} // namespace app
