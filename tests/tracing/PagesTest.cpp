/*
 * Plays the tracing pages through a Tracer and holds what the screen shows against the content
 * sources. linesOnScreen places each source line where its picture stands, and the tests use the
 * result both as paths for a hand and as geometry that dots and balloons must respect. The page
 * tests run on each screen class and go through the pages in order; the scene tests at the end
 * check colours, backgrounds and broken data on one screen.
 */
#include "Tracer.h"

#include "bake/core/Source.h"
#include "bake/tracing/TracingRecipe.h"
#include "tracing/TracePage.h"

namespace app {
namespace {

using namespace support;
using testing::ElementsAre;

float scaleOf(const drive::NodeView& picture) {
    return picture.box.width / Sprite::create(picture.image)->size.x;
}

/// The centre line of each picture, from its source, wherever the scene has put the picture.
std::vector<Path> linesOnScreen(const Tracer& tracer) {
    static const auto sources = bake::readTraceLines(bake::readSource(SOURCE_DIR "/content/tracing/lines.txt"));
    std::vector<Path> lines;
    for (const auto& picture : tracer.childrenOf(Tracer::backLayer)) {
        const float scale = scaleOf(picture);
        const auto& source = sources.at(std::stoi(picture.image.substr(std::strlen("trace"))));
        lines.push_back(bake::placed({source.path}, {scale, -scale}, picture.box.centre()).front());
    }
    return lines;
}

std::vector<std::string> imagesOf(const std::vector<drive::NodeView>& nodes) {
    std::vector<std::string> images;
    // Only neighbours are merged: t01b, t01b, t02b gives two names, but an image that comes back
    // later is listed again.
    for (const auto& node : nodes)
        if (images.empty() || images.back() != node.image) images.push_back(node.image);
    return images;
}

ON_EVERY_SCREEN(TracingPages);

TEST_P(TracingPages, AWobblyHandFinishesEveryPageAndComesRoundToTheFirst) {
    constexpr std::array lineCounts{2U, 3U, 3U, 3U, 2U, 2U, 4U, 2U, 2U, 1U};
    Tracer tracer({.platform = GetParam()});
    // The same tracer serves both speeds: the last page leads round to page 1, where the second
    // round's first check expects it.
    for (const float speed : {Hand::slow, Hand::quick}) {
        Hand hand(speed, 15, GetParam());
        for (int page = 1; page <= TracePage::count; ++page) {
            SCOPED_TRACE(fmt::format("page {} at speed {}", page, speed));
            ASSERT_EQ(tracer.page(), page);
            const auto lines = linesOnScreen(tracer);
            ASSERT_EQ(lines.size(), lineCounts[page - 1]);

            std::vector<std::string> tune{"btnok.mp3", "btnchoose.mp3"};
            // Built from the last dot outwards: three dots give notes 0, 1, 2, 2, 1, 0 and then
            // the two button sounds, which the insertion at end() - 2 keeps last.
            for (auto dot = tracer.dots().size(); dot-- > 0;) {
                tune.insert(tune.begin(), note(dot));
                tune.insert(tune.end() - 2, note(dot));
            }
            for (const auto& line : lines) hand.draw(tracer, line);
            tracer.waitUntil([&] { return tracer.page() != page; }, 10);
            auto heard = tracer.heard();
            std::erase(heard, "effect05.mp3");
            ASSERT_EQ(heard, tune);
        }
    }
    EXPECT_EQ(tracer.page(), 1);
}

TEST_P(TracingPages, EveryDotLiesOnItsLineAndClearOfButtons) {
    Tracer tracer({.platform = GetParam()});
    for (int page = 1; page <= TracePage::count; ++page) {
        tracer.openPage(page);
        Path onLines;
        for (const auto& line : linesOnScreen(tracer))
            std::ranges::copy(bake::resampled(line, 1), std::back_inserter(onLines));
        auto buttons = tracer.childrenOf(Tracer::thumbnailLayer);
        buttons.push_back(tracer.imageNode(sizedImage("btnhome")));

        const auto dots = tracer.dots();
        EXPECT_FALSE(dots.empty()) << "page " << page;
        for (const auto& dot : dots) {
            SCOPED_TRACE(fmt::format("page {}, dot {}", page, dot.tag));
            EXPECT_THAT(onLines, testing::Contains(IsNear(dot.box.centre(), 1)));
            // Shrinking the screen by half a dot's width keeps the whole dot on it; a button need
            // only miss the dot's centre.
            EXPECT_TRUE(Rect::between(Vec2(0), designSize()).grown(-dot.box.width / 2).contains(dot.box.centre()));
            for (const auto& button : buttons) EXPECT_FALSE(button.box.contains(dot.box.centre())) << button.tag;
        }
    }
}

/// A balloon as `tracing/balloon.svg` draws it in its 88 by 140: a round body, and a knot and a string below.
struct Balloon {
    Rect drawn;
    Vec2 centre, radii;

    explicit Balloon(const Rect& box) {
        // In a box of 88 by 140 the unit is 1, so the body reaches from 5 to 83 across and from 4
        // to 96 down.
        const Vec2 unit = box.size() / Vec2(88, 140);
        drawn = box.grown(-3 * unit.x);
        centre = {box.x + 44 * unit.x, box.top() - 50 * unit.y};
        radii = Vec2(39, 46) * unit;
    }
    /// Whether a disc round the point would reach the body.
    bool bodyMeets(Vec2 point, float radius) const {
        // Measured in the body's radii, each lengthened by the disc's, so that 1 is the edge: with
        // 39 and a disc of 42, a point 80 to the side gives 80/81 and meets it.
        const Vec2 along = (point - centre) / (radii + radius);
        return glm::dot(along, along) < 1;
    }
    /// Whether a disc round the point would reach any of it.
    bool meets(Vec2 point, float radius) const {
        // Clamping gives the nearest point of the rectangle; a point inside is its own nearest, at
        // distance 0.
        return glm::distance(point, glm::clamp(point, drawn.origin(), drawn.farCorner())) < radius;
    }
};

// A balloon is drawn over the lines, so one in the way hides where to go. Only its string may cross a line.
TEST_P(TracingPages, NoDotOrLineLiesUnderABalloon) {
    // Half the width of a line's band at scale 1, with its white edge.
    constexpr float halfBand = 42;
    Tracer tracer({.platform = GetParam()});
    for (int page = 1; page <= TracePage::count; ++page) {
        tracer.openPage(page);
        // linesOnScreen goes through this same layer, so pictures[line] is the picture of
        // lines[line].
        const auto pictures = tracer.childrenOf(Tracer::backLayer);
        const auto lines = linesOnScreen(tracer);
        const auto balloons = tracer.childrenOf(Tracer::balloonLayer);
        EXPECT_EQ(balloons.size(), TracePage::numbered(page).balloons.size()) << "page " << page;
        for (const auto& node : balloons) {
            SCOPED_TRACE(fmt::format("page {}, balloon {}", page, node.tag));
            const Balloon balloon(node.box);
            for (const auto& dot : tracer.dots())
                EXPECT_FALSE(balloon.meets(dot.box.centre(), dot.box.width / 2)) << "dot " << dot.tag;
            for (std::size_t line = 0; line < lines.size(); ++line) {
                const float scale = scaleOf(pictures[line]);
                EXPECT_FALSE(
                    std::ranges::any_of(bake::resampled(lines[line], 2),
                                        [&](Vec2 point) { return balloon.bodyMeets(point, halfBand * scale); }))
                    << "line " << line;
            }
        }
    }
}

TEST(TracingScene, ColoursRunOnFromPageToPageAndBackgroundsTakeTurns) {
    struct Visit {
        int page;
        std::string background;
        std::vector<std::string> dots, balloons;
    };
    Tracer tracer({.platform = platform1024640});
    // The order of visits matters: colours run on from the page shown before, with 1 again after
    // 7, while backgrounds follow the page number in fours, so page 10 gets 2 and page 9 gets 1.
    for (const auto& [page, background, dots, balloons] : std::vector<Visit>{
             {1, "tbg10246401.png", {"t01b.png", "t02b.png"}, {"b1.png", "b2.png"}},
             {4, "tbg10246404.png", {"t03b.png", "t04b.png", "t05b.png"}, {"b3.png", "b4.png", "b5.png"}},
             {10, "tbg10246402.png", {"t06b.png"}, {"b6.png"}},
             {9, "tbg10246401.png", {"t07b.png", "t01b.png"}, {"b7.png", "b1.png"}},
         }) {
        tracer.openPage(page);
        // Taking the sounds uses them up, so each count covers one opening.
        EXPECT_EQ(tracer.heard().size(), page == 1 ? 0U : 1U) << "the page already shown is not opened again";
        EXPECT_EQ(tracer.tagged(1)->image, background);
        EXPECT_EQ(imagesOf(tracer.dots()), dots);
        EXPECT_EQ(imagesOf(tracer.childrenOf(Tracer::balloonLayer)), balloons);
    }
    EXPECT_THAT(tracer.boxOf(701).centre(), IsAt({272, 300})) << "page 9 is raised";
    EXPECT_THAT(tracer.boxOf(1101).centre(), IsAt({96, 140}));
    EXPECT_FALSE(assets().isCached("trace11b.png"));

    tracer.tapImage("btnhome960.png");
    tracer.waitForScene();
    EXPECT_EQ(tracer.scene(), sceneMenu);
}

TEST(TracingScene, ABrokenDotListGivesAPageWithoutDots) {
    const Scratch folder;
    const DotLines shrinking{{{100, 100}, {200, 100}}, {{100, 200}}};
    // Three broken lists: no file, a plist left unclosed, and one whose second row has fewer
    // points than its first. The tracer of one turn is gone before assetsWith empties the folder
    // for the next.
    for (const auto& list : {std::optional<std::string>(), {"<plist><dict>"}, {TraceDotList::write({shrinking})}}) {
        Tracer tracer({.assets = assetsWith(folder, {{"trace2048.plist", list}})});
        EXPECT_TRUE(tracer.dots().empty());
        Hand(Hand::quick, 0, 1).draw(tracer, {{200, 264}, {700, 264}});
        tracer.wait(6);
        EXPECT_EQ(tracer.page(), 1);
        tracer.openPage(2);
        // Just this one sound since launch: neither the stroke nor the six seconds made any.
        EXPECT_THAT(tracer.heard(), ElementsAre("btnchoose.mp3"));
    }
}

} // namespace
} // namespace app
