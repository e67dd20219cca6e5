// The sheet that the child paints on, and above it the overlay in which a crayon stroke builds up.
#pragma once

#include "drawingbook/PaintStroke.h"
#include "engine/RenderTexture.h"
#include "shell/Basics.h"

namespace app {

/// The canvas is a square as high as the screen, in the middle of it.
inline constexpr ByPlatform<int> canvasSize{.p2048 = 768, .others = 640};
inline constexpr Place canvasCentre = Place::centred(240, 160);

class PaintCanvas {
public:
    /// Adds the two textures to a scene, hidden and blank.
    void addTo(Node& scene);
    void setVisible(bool visible);
    /// Pixel-exact for the crayon, whose grain would blur.
    void setSampling(Tool tool);

    /// A point of the scene in canvas pixels, from the top left corner.
    Vec2 toPixels(Vec2 location) const;

    void clear();
    /// Starts from an earlier painting: the whole of the sprite's texture, stretched to the canvas.
    void lay(const Sprite& background);
    void draw(const Patch& patch, Tool tool);
    /// Moves the crayon's ink from the overlay onto the sheet.
    void bakeCrayon();

    /// The sheet with all its ink.
    const RenderTexture& painting();

private:
    Ref<RenderTexture> canvasTexture_, overlayTexture_;
};

/// White paper of `side` pixels with the sprites' whole textures over it, each stretched to fill it, whatever part of
/// it a sprite shows.
Ref<RenderTexture> compose(int side, std::initializer_list<const Sprite*> layers);

} // namespace app
