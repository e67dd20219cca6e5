// The marks that the three tools leave at one size, and how far apart they are laid.
#pragma once

#include "engine/Image.h"
#include "shell/PlatformType.h"

namespace app {

/// The values are the stored ones.
enum Tool : int { toolBrush = 1, toolCrayon = 2, toolSpray = 3 };

struct DotSize {
    int radius;
    /// Of the disc on the size button.
    int previewRadius;
    /// A crayon's next mark is at least the minimum away, plus a random share of the range.
    int crayonSpacingRange, crayonSpacingMin;
    ByPlatform<int> spraySpacing;

    /// Size 1, 2 or 3.
    static const DotSize& of(int size);
};

/// How much ink each pixel of a square around a centre pixel gets, from 0 to 255.
class Footprint {
public:
    explicit Footprint(int radius = 0) : radius_(radius), ink_(static_cast<std::size_t>(diameter()) * diameter()) {}

    /// Full ink in the pixels that are nearer to the centre than the radius.
    static Footprint disc(int radius);

    int radius() const { return radius_; }
    int diameter() const { return 2 * radius_ + 1; }
    std::uint8_t& at(int column, int row) { return ink_[row * diameter() + column]; }
    std::uint8_t at(int column, int row) const { return ink_[row * diameter() + column]; }

    /// In one colour, with straight alpha.
    engine::Image image(engine::Color color) const;

private:
    int radius_;
    std::vector<std::uint8_t> ink_;
};

struct DotBuffers {
    DotBuffers() = default;
    /// The spray paints where its image is dark, the crayon as strongly as its image is opaque. The images start at
    /// the footprint's top left corner; what they have beyond it is left out.
    DotBuffers(const DotSize& size, PlatformType platform, const engine::Image& spray, const engine::Image& crayon);

    Footprint discMask, sprayPattern, crayonAlpha;
    /// The part of the spray's pattern that lies in the disc, for a stroke's first mark.
    Footprint sprayDisc;
    int spraySpacing = 0, crayonSpacingRange = 1, crayonSpacingMin = 0;
};

} // namespace app
