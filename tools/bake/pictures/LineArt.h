// From a drawing in flat colours to the lines of a colouring page.
#pragma once

#include "engine/Image.h"

namespace bake {

/// In pixels of the page.
inline constexpr double pageLineWidth = 6.5;
/// How many times finer than the page a drawing is rendered for tracing, which is what makes the lines smooth.
inline constexpr int tracingDetail = 4;

/// Draws a line wherever two colours meet, and keeps what is drawn in `ink` as it is. The drawing must not be
/// anti-aliased. The page is clear between the lines, whose cores have the outline colour and whose edges are soft.
engine::Image traceLines(const engine::Image& drawing, engine::Color ink);

/// The page made smaller, on white.
engine::Image thumbnailOf(const engine::Image& page, int size);

} // namespace bake
