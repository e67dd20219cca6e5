// One line of UTF-8 text with an outline. Text and outline are one picture, so they fade as one.
#pragma once

#include "engine/Sprite.h"

namespace engine {

struct TextStyle {
    /// A stock TrueType file.
    std::string font;
    /// The height of the em, in points.
    int size = 20;
    Color color = white;
    Color outline = white;
    int outlineWidth = 0;
};

class Label : public Sprite {
public:
    /// The label's size takes in the outline.
    static Ref<Label> create(std::string text, const TextStyle& style, Vec2 position = Vec2(0));

    std::string text() const override { return text_; }

private:
    std::string text_;
};

} // namespace engine
