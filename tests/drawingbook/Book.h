// A player in the drawing book, who can also look at the canvas and at the files that the book writes.
#pragma once

#include "drawingbook/PaintCanvas.h"
#include "engine/Files.h"
#include "support/Hand.h"
#include "support/Player.h"

namespace support {

class Book : public Player {
public:
    /// The bee's page. Its sky runs round the whole picture.
    static constexpr int bee = 4;
    static constexpr int beeThumbnail = 201 + 2 * bee;
    static constexpr double flight = 0.4;

    explicit Book(const Launch& launch = {}) : Player(app::sceneDrawingBook, launch) { takeEvents(); }

    engine::Vec2 centreOf(int tag) const { return tagged(tag).value().box.centre(); }
    void tapTag(int tag) { tap(centreOf(tag)); }
    /// Presses a tool button with the second finger, so that the first can stay where it is. No time passes.
    void press(const std::string& button) {
        const auto point = imageNode("btn" + button + "2048.png").box.centre();
        down(point, 1);
        up(point, 1);
    }

    void open() {
        tapTag(beeThumbnail);
        wait(flight);
    }
    void check() {
        press("check");
        wait(flight);
    }

    /// The point of the screen at shares of the canvas's width and height, from its bottom left corner.
    engine::Vec2 onCanvas(float x, float y) const {
        const auto box = tagged(1000).value().box;
        return box.origin() + box.size() * engine::Vec2(x, y);
    }
    /// In the open sky below the bee.
    engine::Vec2 sky() const { return onCanvas(0.5F, 0.08F); }
    /// One mark in the sky, and the time that the crayon takes to dry.
    void dab() {
        tap(sky());
        wait(0.1);
    }

    /// Without the crayon's overlay.
    static engine::Image canvas() {
        return dynamic_cast<engine::RenderTexture&>(*engine::stage().scene()->children()[0]->child(1000)).read();
    }
    static std::filesystem::path file(const std::string& name) { return engine::writablePath() / name; }
    /// Empty if there is no such image.
    static engine::Image image(const std::string& name) {
        return engine::Image::decode(engine::readFile(file(name)).value_or("")).value_or(engine::Image());
    }
    /// What a new launch would read, or -1.
    static int stored(const std::string& key) { return engine::Store(file("settings.xml")).integer(key, -1); }

    /// The bee's thumbnail, as the strip shows it.
    engine::Image thumbnailShown() {
        const engine::Rect box = tagged(beeThumbnail).value().box;
        const glm::ivec2 low(box.origin()), size(box.size());
        const engine::Image screen = shot();
        engine::Image thumbnail(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                thumbnail.at(x, y) = screen.at(low.x + x, screen.height() - low.y - size.y + y);
        return thumbnail;
    }
};

/// How many pixels have any colour, as the paper and the black outline do not.
inline long paintedPixels(const engine::Image& image) {
    return std::ranges::count_if(image.pixels(), [](engine::Color c) { return c.r != c.g || c.g != c.b; });
}

} // namespace support
