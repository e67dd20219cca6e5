/*
 * Builds small scenes, draws them and reads single pixels back. Places in a scene count upwards
 * from the bottom left corner, while the rows of an image count downwards from its top, so one
 * spot has two different heights in some of these tests. Nodes, sprites, labels, render textures
 * and particles come first, then the changes from one scene to another, and last the fitting of
 * the design area into a window of another shape.
 */
#include "Rig.h"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;

using Drawing = Rig;

TEST_F(Drawing, ChildrenDrawByZThenByAgeAndMoveWithTheirLayer) {
    const auto layer = scene->add(Node::create());
    layer->add(block(red, {0, 0, 20, 20}), 2);
    layer->add(block(green, {10, 0, 30, 20}), 1);
    layer->add(block(blue, {30, 0, 20, 20}), 1);
    layer->add(block(white, {0, 0, 60, 20}), 3)->visible = false;
    layer->position = {100, 50};
    // At 115 red lies over green by its higher z. At 135 green and blue share a z, and the younger
    // blue wins. The last pixel is where red would be if the layer had not moved.
    EXPECT_THAT((std::array{pixel(115, 55), pixel(125, 55), pixel(135, 55), pixel(15, 5)}),
                ElementsAre(red, green, blue, black));
}

TEST_F(Drawing, TheBoxFollowsAnchorScaleAndAClockwiseTurnEvenWhenHidden) {
    const auto bar = scene->add(block(red, {0, 0, 20, 10}));
    bar->anchor = {0, 0};
    bar->position = {100, 50};
    bar->setScale(2);
    bar->rotation = 90;
    // Scaled, the bar is 40 by 20. Turned clockwise about its bottom left corner it hangs down
    // from (100, 50), over x 100 to 120 and y 10 to 50.
    EXPECT_EQ(pixel(110, 20), red);
    bar->visible = false;
    EXPECT_THAT(bar->boundingBox().origin(), IsAt({100, 10}));
    EXPECT_THAT(bar->boundingBox().size(), IsAt({20, 40}));
    bar->rotation = 0;
    // Unturned, the box reaches from (100, 50) to (140, 70), and its edge still belongs to it.
    EXPECT_TRUE(bar->isAt({140, 70}));
    EXPECT_FALSE(bar->isAt({140.1F, 70}));
}

TEST_F(Drawing, CutsAndFramesShowTheirRectangleUprightAndKeepTheirSize) {
    // The lower half stays a blue of half opacity and the upper half becomes red and green, so a
    // frame that is upside down or cut from the wrong side shows another colour.
    Image image(8, 8, {0, 0, 255, 128});
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) image.at(x, y) = x < 4 ? red : green;
    put("sheet.png", image.encode());
    put("sheet.plist", "<plist><dict><key>image</key><string>sheet.png</string><key>frames</key><dict>"
                       "<key>right</key><string>{4, 0, 4, 8}</string></dict></dict></plist>");
    assets().loadSheet("sheet.plist");
    scene->add(block(white, {0, 0, 20, 20}));
    EXPECT_EQ(scene->add(Sprite::ofFrame("right", {2, 4}))->imageName(), "right");
    EXPECT_EQ(pixel(1, 6), green);
    // Half blue over the white block: red and green fall to 127 and blue stays full.
    EXPECT_THAT(pixel(1, 1), IsAbout(Color{127, 127, 255}));
    // The cut reaches far beyond the sheet of 8 by 8, and the sprite still has the size that was
    // asked for.
    EXPECT_EQ(Sprite::cut("sheet.png", {0, 60, 28, 60})->size, Vec2(28, 60));
    EXPECT_EQ(assets().image("sheet.png"), image);
}

TEST_F(Drawing, ALabelHasItsAccentsAndAnOutlineThatFadesWithIt) {
    putBaked("fonts/kgb.ttf", "font.ttf");
    const TextStyle style{"font.ttf", 50, red, green, 4};
    // Clears the scene first, so each count is the ink of one label alone.
    const auto inkOf = [&](const std::string& text, Color color, int opacity) {
        scene->removeChildren();
        scene->add(Label::create(text, style, {100, 50}))->opacity = opacity;
        const Image image = shot();
        return std::ranges::count_if(image.pixels(), testing::Matches(IsAbout(color)));
    };
    EXPECT_GT(inkOf("ñ", red, 255), inkOf("n", red, 255) + 30);
    EXPECT_GT(inkOf("n", green, 255), 200);
    // At half opacity over black the outline's green of 255 becomes 128. No pixel of full green
    // may be left, as there would be if only the letter faded.
    EXPECT_GT(inkOf("n", {0, 128, 0}, 128), 200);
    EXPECT_EQ(inkOf("n", green, 128), 0);
    // Six spaces against one: a run of spaces keeps its width and is not drawn together.
    EXPECT_GT(Label::create("a      ?", style)->size.x, Label::create("a ?", style)->size.x + 50);
}

TEST_F(Drawing, ARenderTextureIsPaintedAtOnceAndSavedWithStraightAlpha) {
    const auto canvas = RenderTexture::create(20, 10);
    // The block covers the four topmost rows of the canvas, which are rows 0 to 3 of the image
    // read back.
    canvas->paint(*block({255, 0, 0, 128}, {0, 6, 4, 4}));
    // The canvas holds colours multiplied by their alpha, so red 255 at alpha 128 is read as 128.
    EXPECT_THAT(canvas->read().at(0, 0), IsAbout(Color{128, 0, 0, 128}));
    EXPECT_EQ(canvas->read().at(0, 9), transparent);
    // Column 1 of this part is column 4 of the canvas, one past the block.
    EXPECT_EQ(canvas->read({3, 3, 2, 2}).at(1, 1), transparent);

    ASSERT_TRUE(canvas->save(folder / "saved.png"));
    // The file has to hold 255 again. With the multiplied 128 in it, the paint would be darkened a
    // second time when the file is loaded and drawn.
    EXPECT_THAT(assets().image("saved.png")->at(3, 3), IsAbout(Color{255, 0, 0, 128}));
    EXPECT_FALSE(canvas->save(folder / "nowhere/saved.png"));

    scene->add(canvas)->anchor = {0, 0};
    EXPECT_THAT(pixel(1, 8), IsAbout(Color{128, 0, 0}));
    canvas->clear(blue);
    EXPECT_EQ(pixel(15, 2), blue);
}

TEST_F(Drawing, AlphaSaturateFillsOnlyWhatIsStillClear) {
    const auto canvas = RenderTexture::create(2, 2);
    for (const Color ink : {Color{255, 0, 0, 200}, Color{0, 255, 0, 200}}) {
        const auto stamp = Sprite::ofTexture(Texture::createRaw(Image(2, 2, ink)), {1, 1});
        stamp->blend = Blend::alphaSaturate;
        canvas->paint(*stamp);
    }
    // The first ink adds 200 of red and brings alpha to 200. The second is let in only by the 55
    // still clear, so green gets 55 and alpha ends at 255. The ink must be raw: with its red
    // already multiplied by alpha, the first would give 157.
    EXPECT_THAT(canvas->read().at(0, 0), IsAbout(Color{200, 55, 0, 255}));
}

TEST_F(Drawing, FiftyParticleSystemsAreOneDrawCallAndRemoveThemselves) {
    put("dot.png", Image(4, 4, {255, 255, 255, 254}).encode());
    put("burst.plist", "<plist><dict><key>image</key><string>dot.png</string><key>count</key><integer>5</integer>"
                       "<key>duration</key><real>0.1</real><key>life</key><real>0.5</real>"
                       "<key>speed</key><real>100</real><key>angleVariance</key><real>0</real></dict></plist>");
    for (int i = 0; i < 50; ++i) {
        auto& settings = scene->add(Particles::create("burst.plist", {100, 20}))->settings;
        settings.startColor = settings.endColor = {0, 1, 0, 1};
    }
    // After 18 frames, 0.3 s, the particles born in the first 0.1 s have risen 20 to 30 points
    // from y 20. They cover the pixel at 48 and have left the one at 20.
    frames(18);
    const long before = renderer().drawCalls();
    EXPECT_THAT(pixel(100, 48), IsAbout(green));
    EXPECT_EQ(renderer().drawCalls() - before, 1);
    EXPECT_EQ(pixel(100, 20), black);
    // Together 38 frames, just past the 0.6 s at which the last particle dies, 0.1 of emission and
    // 0.5 of life.
    frames(20);
    EXPECT_THAT(scene->children(), testing::IsEmpty());
}

struct Changing : Rig {
    /// From a scene that is red above and white below, to one that is green above and blue below.
    void start(TransitionKind kind) {
        const auto filled = [](Color top, Color bottom) {
            auto root = Node::create();
            root->add(block(top, {0, 50, 200, 50}));
            root->add(block(bottom, {0, 0, 200, 50}));
            return root;
        };
        // The first scene comes without a transition and gets a frame of its own, so that there is
        // something to change from. The frame after the second call gets the transition under way.
        stage().replaceScene(filled(red, white));
        frames(1);
        stage().replaceScene(filled(green, blue), kind, 0.4F);
        frames(1);
    }
};

TEST_F(Changing, TilesUncoverTheNewSceneFromOneCornerToTheOther) {
    start(TransitionKind::tilesToTopRight);
    // Half of the 0.4 s, which is 24 frames. The two pixels lie near opposite corners, so one
    // shows the new scene and the other still the old.
    frames(12);
    EXPECT_THAT((std::array{pixel(20, 20), pixel(196, 90)}), ElementsAre(blue, red));
    start(TransitionKind::tilesToBottomLeft);
    frames(12);
    EXPECT_THAT((std::array{pixel(20, 20), pixel(196, 90)}), ElementsAre(white, green));
    frames(12);
    EXPECT_EQ(stage().transition(), nullptr);
}

TEST_F(Changing, TheFlipTurnsTheOldSceneAwayAndTheNewOneInUpright) {
    // Two pixels near the edges and two near the middle: a scene turned partly away is squeezed
    // towards the middle and leaves the edges black, and the colours above and below tell whether
    // it is upright.
    const auto column = [&] { return std::array{pixel(100, 97), pixel(100, 58), pixel(100, 42), pixel(100, 3)}; };
    start(TransitionKind::verticalFlip);
    // A third of the way the old scene is still turning away; at two thirds the new one is turning
    // in.
    frames(8);
    EXPECT_THAT(column(), ElementsAre(black, red, white, black));
    frames(8);
    EXPECT_THAT(column(), ElementsAre(black, green, blue, black));
}

struct Letterbox : Rig {
    Letterbox() : Rig({400, 400}) {}
};

TEST_F(Letterbox, TheDesignAreaIsShownWholeBetweenEmptyBands) {
    // The block reaches 50 points past the design area on each side, so black bands mean that the
    // drawing was cut off there. The area of 200 by 100 is doubled to 400 by 200, which leaves 100
    // rows above and below.
    scene->add(block(red, {-50, -50, 300, 200}));
    EXPECT_THAT((std::array{pixel(0, 99), pixel(0, 100), pixel(399, 299), pixel(399, 300)}),
                ElementsAre(black, red, red, black));
    // The touch is a share of the window, counted from the top. A quarter down is pixel 100, the
    // upper edge of the area, which is y 100 in the design.
    EXPECT_THAT(stage().toDesign({0.25F, 0.25F}, {400, 400}), IsAt({50, 100}));
}

} // namespace
} // namespace engine
