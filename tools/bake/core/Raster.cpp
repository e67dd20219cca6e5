/*
 * Renders SVG text with librsvg through a Cairo surface that draws straight into the pixels of the
 * returned image, then converts those pixels in place to the engine's colour order and straight
 * alpha. Failures leave as exceptions.
 */
#include "bake/core/Raster.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

[[noreturn]] void fail(GError* error) {
    // Frees the error once its message has been copied into the exception.
    const std::shared_ptr<GError> owner(error, g_error_free);
    throw std::runtime_error(error->message);
}

} // namespace

engine::Image rasterise(std::string_view svg) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!drawing) fail(error);
    RsvgRectangle page{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &page.width, &page.height) || page.width < 1 ||
        page.height < 1)
        throw std::runtime_error("the drawing needs a width and a height");

    // Rounded to whole pixels, so a width of 100.5 gives 101. The surface below borrows this
    // memory, so the image must be declared before it and outlive it.
    engine::Image image(std::lround(page.width), std::lround(page.height));
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels().data()),
                                            CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.width() * 4),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    if (!rsvg_handle_render_document(drawing.get(), cairo.get(), &page, &error)) fail(error);
    // Cairo may hold back drawing until it is flushed, and the loop below reads the memory
    // directly.
    cairo_surface_flush(surface.get());

    // Cairo's bytes are blue, green, red and alpha, premultiplied.
    for (auto& pixel : image.pixels()) pixel = engine::unpremultiplied({pixel.b, pixel.g, pixel.r, pixel.a});
    return image;
}

} // namespace bake
