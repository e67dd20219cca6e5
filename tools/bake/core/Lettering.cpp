/*
 * Shapes a line of text with HarfBuzz and returns its outline as SVG path data together with its
 * width. The constructor loads the font once; set then shapes the text and has HarfBuzz call draw
 * for each outline command, which appends to a shared Pen.
 */
#include "bake/core/Lettering.h"

#include "bake/core/Source.h"

#include <fmt/core.h>
#include <hb.h>

namespace bake {
namespace {

// The path grows across all glyphs of a line, and left is where the current glyph starts.
struct Pen {
    std::string path;
    double left = 0;
};

/// One path command; HarfBuzz passes its coordinates as x, y, x, y and so on.
template <char command, class... Coordinates>
void draw(hb_draw_funcs_t*, void* data, hb_draw_state_t*, Coordinates... coordinates, void*) {
    Pen& pen = *static_cast<Pen*>(data);
    pen.path += command;
    [[maybe_unused]] bool isX = false;
    ((pen.path += fmt::format("{:.0f} ", (isX = !isX) ? pen.left + coordinates : -coordinates)), ...);
}

} // namespace

Lettering::Lettering(const std::filesystem::path& fontFile) {
    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(fontFile.c_str()), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    // HarfBuzz returns an empty face instead of null for an unreadable file, so the glyph count is
    // what reveals it.
    if (hb_face_get_glyph_count(face.get()) == 0) throw BadSource(fontFile, "is not a font");
    // The font keeps its own reference to the face, and the face to the blob, so both locals may
    // go.
    font_.reset(hb_font_create(face.get()), hb_font_destroy);
    hb_font_set_scale(font_.get(), unitsPerEm, unitsPerEm);
    hb_font_make_immutable(font_.get());
}

Lettering::Line Lettering::set(std::string_view text, double spacing) const {
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), text.size(), 0, -1);
    // Set before guessing, which would otherwise take the language from the machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    // A child who is learning to spell should see f and i as two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font_.get(), buffer.get(), &noLigatures, 1);

    const std::shared_ptr<hb_draw_funcs_t> funcs(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(funcs.get(), draw<'M', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(funcs.get(), draw<'L', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(funcs.get(), draw<'Q', float, float, float, float>, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(funcs.get(), draw<'Z'>, nullptr, nullptr);

    unsigned count = 0;
    const auto* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const auto* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    Pen pen;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, and 0 means that the font has no such
        // glyph.
        if (glyphs[i].codepoint == 0) throw std::runtime_error(fmt::format("the font lacks a letter of '{}'", text));
        hb_font_get_glyph_shape(font_.get(), glyphs[i].codepoint, funcs.get(), &pen);
        // Spacing goes between glyphs, not after the last: three advances of 600 with spacing -70
        // make 1660.
        pen.left += places[i].x_advance + (i + 1 < count ? spacing : 0);
    }
    return {std::move(pen.path), pen.left};
}

} // namespace bake
