#include "Book.h"
#include "support/Limits.h"

namespace support {
namespace {

using namespace engine;

/// Runs a frame and draws it as the frame loop does.
bool frameDrawn(Book& book) {
    book.frame();
    return drawAsTheFrameLoopDoes();
}

/// Runs frames until one has nothing new to draw.
void settle(Book& book) {
    while (frameDrawn(book)) continue;
}

TEST(Showing, TheStripAndTheCrayonAreDrawnInTheFrameThatMovesThem) {
    Book book;
    book.wait(2);
    frameDrawn(book);
    EXPECT_FALSE(frameDrawn(book)) << "a still strip";
    book.down({850, 400});
    for (float x = 830; x > 600; x -= 20) {
        book.move({x, 400});
        EXPECT_TRUE(frameDrawn(book)) << "the strip follows the finger";
    }
    book.up({600, 400});
    settle(book);

    book.open();
    settle(book);
    const Vec2 sky = book.sky();
    book.down(sky);
    for (int step = 1; step <= 10; ++step) {
        book.move(sky + Vec2(4 * step, 0));
        EXPECT_TRUE(frameDrawn(book)) << "the crayon's ink";
    }
    book.up(sky + Vec2(40, 0));
}

} // namespace
} // namespace support
