// Where the parts of a word page and of the word column stand, and how large the words' labels are.
#pragma once

#include "shell/Language.h"
#include "shell/PlatformType.h"

namespace app::WordLayout {

/// The scale of the caption and the letter, and that of the pictures.
inline constexpr ByPlatform<float> headingScale{.p2048 = 1.0F, .others = 0.86F};
inline constexpr ByPlatform<float> pictureScale{.p2048 = 1.0F, .others = 0.96F};

struct Heading {
    engine::Vec2 letter, caption;
};

/// English has fixed places. The other languages centre the row, by the widths of its two images.
Heading heading(Language language, bool upperCase, float letterWidth, float captionWidth,
                PlatformType platform = currentPlatform());

struct Places {
    Place pagePicture, columnPicture, columnLabel;
};

/// Of a letter's first or second word, `index` 0 or 1.
Places places(int index, int wordCount);

/// The scale of a word's label on the page, which is smaller for a long word. The column shows it at half that.
float labelScale(Language language, int word, bool upperCase);

} // namespace app::WordLayout
