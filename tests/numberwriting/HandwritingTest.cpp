// Every letter and number, written many times over against its baked checkpoints, on the rules alone: whole, and
// stopped where the dashes of its outline stop.
#include "letterwriting/LetterGuide.h"
#include "letterwriting/Smoothing.h"
#include "letterwriting/StrokeJudge.h"
#include "letterwriting/StrokeOrderList.h"
#include "numberwriting/NumberGuide.h"
#include "support/Writing.h"

#include "engine/Files.h"

namespace app {
namespace {

using namespace support;
using engine::Vec2;

// Speeds are in points a second, and hurried is one more speed beside the two that Hand names.
constexpr float wobble = 18, shortStop = 20, hurried = 1800;
// Right writings get 100 tries because one refusal in a hundred is allowed; wrong ones are allowed
// no acceptance at all.
constexpr int rightTries = 100, wrongTries = 10;

// One outline as it stands on a given screen, with the writing to try on it and the checkpoints to
// judge it by. The writing and the boxes must come from the same guide, or strokes and checkpoints
// would not line up.
struct Page {
    std::string image;
    Writing writing;
    std::optional<Writing> otherStyle;
    std::vector<engine::Rect> boxes;
    /// Where the outline is shown.
    engine::Rect outline;
};

// The guide gives the outline's centre, so half the scaled size is taken off to reach the corner.
// Both styles of writing are laid into this same box.
Page pageOf(const WritingGuide& guide) {
    const Vec2 size = sizeOfOutline(guide.outlineImage) * guide.outlineScale,
               corner = guide.outlinePosition - size / 2.0F;
    const engine::Rect box{corner.x, corner.y, size.x, size.y};
    Page page{guide.outlineImage, writingOf(guide.outlineImage, box), otherStyleOf(guide.outlineImage, box), {}, box};
    const auto list =
        engine::PropertyList::parse(engine::readFile(BINARY_DIR "/assets/" + guide.strokeOrderFile).value());
    // The boxes keep the order of the list, and StrokeJudge receives them in that order.
    for (const auto listed : StrokeOrderList::positions(list, guide.keyNumber))
        page.boxes.push_back(guide.checkpointBox(listed));
    return page;
}

std::vector<Page> everyPage(PlatformType platform) {
    std::vector<Page> pages;
    const auto add = [&](const WritingGuide& guide) {
        // Styles and cases can share an outline. The 27 × 2 × 2 = 108 letter guides come down to
        // 62 images, and the first guide with an image is the one kept.
        if (std::ranges::count(pages, guide.outlineImage, &Page::image) == 0) pages.push_back(pageOf(guide));
    };
    for (int image = 1; image <= 27; ++image)
        for (const bool upperCase : {true, false})
            for (const int style : {1, 2}) add(letterGuide(image, upperCase, style, platform));
    for (int number = 0; number <= 20; ++number) add(numberGuide(number, platform));
    EXPECT_EQ(pages.size(), 62U + 21U);
    return pages;
}

/// The canvas smooths at least every other frame, which is when it misses the most of a stroke's end.
bool isAccepted(const Page& page, const Writing& writing, Hand& hand) {
    // A new judge for each writing, so no progress is carried over from the try before.
    StrokeJudge judge(page.boxes);
    for (const auto& stroke : writing) {
        const auto touches = hand.follow(stroke);
        // The first touch goes in twice, so there are three points to smooth by frame 2: the first
        // touch two times and touch 1.
        Path pending(2, touches.front());
        judge.strokeStart(touches.front());
        // Smoothing comes before the new touch is added. With six touches it last runs at frame 4,
        // when touches 4 and 5 are not yet pending; touch 5 reaches the judge through touchEnd
        // alone, and touch 4 not at all.
        for (std::size_t frame = 1; frame < touches.size(); ++frame) {
            if (frame % 2 == 0)
                for (const auto point : calcSmoothPoints(pending)) judge.strokePoint(point);
            pending.push_back(touches[frame]);
        }
        // Success after any stroke ends the try, so a mistaken writing counts as accepted even if
        // strokes were still to come. After another verdict the same judge goes on to the next
        // stroke.
        if (judge.touchEnd(touches.back()) == StrokeJudge::Verdict::success) return true;
    }
    return false;
}

// The hand is passed by reference and serves all the tries, instead of starting again from its
// seed for each one.
int timesAccepted(const Page& page, const Writing& writing, Hand& hand, int tries) {
    int accepted = 0;
    for (int i = 0; i < tries; ++i) accepted += isAccepted(page, writing, hand);
    return accepted;
}

TEST(Handwritings, EveryScreenClassJudgesByTheSameCheckpoints) {
    const auto onTablet = everyPage(platform2048);
    for (const auto platform : allPlatforms) {
        const auto pages = everyPage(platform);
        // Pages are matched by index, which relies on everyPage adding them in the same order for
        // each platform.
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // This has to stop the test, because the loop below uses the same index in both lists
            // of boxes.
            ASSERT_EQ(pages[i].boxes.size(), onTablet[i].boxes.size()) << pages[i].image << " on " << platform;
            EXPECT_FALSE(pages[i].boxes.empty()) << pages[i].image;
            // As parts of the outline.
            for (std::size_t box = 0; box < pages[i].boxes.size(); ++box) {
                // Taking off the corner and dividing by the size makes the centre a fraction of
                // the outline, so screens of different sizes compare directly. The tolerance of
                // 0.001 is half a point on an outline 500 points wide.
                EXPECT_THAT((pages[i].boxes[box].centre() - pages[i].outline.origin()) / pages[i].outline.size(),
                            IsNear((onTablet[i].boxes[box].centre() - onTablet[i].outline.origin()) /
                                       onTablet[i].outline.size(),
                                   0.001))
                    << pages[i].image << " checkpoint " << box + 1 << " on " << platform;
            }
        }
    }
}

ON_EVERY_SCREEN(Handwriting);

TEST_P(Handwriting, AWobblyHandIsAcceptedAndAMistakeNever) {
    const auto pages = everyPage(GetParam());
    for (const float speed : {Hand::slow, Hand::quick, hurried}) {
        Hand hand(speed, wobble, GetParam());
        for (const auto& page : pages) {
            SCOPED_TRACE(fmt::format("{} at {} points a second", page.image, speed));
            // 100 * 99 / 100 is 99, so a single refusal passes and a second one fails.
            EXPECT_GE(timesAccepted(page, page.writing, hand, rightTries), rightTries * 99 / 100);
            // A hurried hand is not asked to stop short as well.
            if (speed != hurried) {
                EXPECT_GE(timesAccepted(page, stoppedShort(page.writing, shortStop), hand, rightTries),
                          rightTries * 99 / 100)
                    << "stopped short";
            }
            const auto mistakes = mistakesOf(page.writing, page.otherStyle);
            // Without this check, an outline with no mistakes to try would pass the loop below
            // unnoticed.
            EXPECT_FALSE(mistakes.empty());
            for (const auto& mistake : mistakes)
                EXPECT_EQ(timesAccepted(page, mistake.writing, hand, wrongTries), 0) << mistake.name;
        }
    }
}

} // namespace
} // namespace app
