/*
 * Opens a TrueType face and renders text in white, so that a caller can use the alpha as a stencil
 * for whatever colour it likes.
 */
#include "engine/Font.h"

#include <SDL_ttf.h>

namespace engine {

Font::Font(const std::filesystem::path& file, int size, int outlineWidth) {
    // The library counts its users, so each font keeps it open for itself.
    if (TTF_Init() != 0) return;
    TTF_Font* face = TTF_OpenFont(file.c_str(), size);
    if (!face) {
        TTF_Quit();
        return;
    }
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    TTF_SetFontOutline(face, outlineWidth);
    // The last copy of the font to go runs this. The face must be closed before the TTF_Quit that
    // answers the constructor's TTF_Init.
    face_.reset(face, [](TTF_Font* done) {
        TTF_CloseFont(done);
        TTF_Quit();
    });
}

Image Font::shape(const std::string& text) const {
    if (!face_) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(face_.get()), text.c_str(), {255, 255, 255, 255}),
        SDL_FreeSurface);
    if (!surface) return {};
    Image image(surface->w, surface->h);
    // The surface's rows may be padded, hence its pitch, while the image's rows are packed at 4
    // bytes a pixel.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels().data(), surface->w * 4);
    return image;
}

} // namespace engine
