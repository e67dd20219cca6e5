/*
 * Registers the drawing elements with the studio, then lines up each recipe's jobs, the drawn
 * content and the font in one plan.
 */
#include "bake/Recipes.h"

#include "bake/core/IconsAndLabels.h"
#include "bake/core/Source.h"
#include "bake/glyphs/GlyphElement.h"
#include "bake/glyphs/GlyphRecipe.h"
#include "bake/letterwriting/LetterWritingRecipe.h"
#include "bake/paints/Swatches.h"
#include "bake/pictures/ColouringPages.h"
#include "bake/pictures/PictureElement.h"
#include "bake/shell/SettingsRecipe.h"
#include "bake/sound/SoundRecipe.h"
#include "bake/tracing/TracingRecipe.h"

namespace bake {

void planEverything(Plan& plan, const std::filesystem::path& fontFile) {
    defineIconsAndLabels(plan.studio(), fontFile);
    defineGlyph(plan.studio());
    definePictures(plan.studio());

    // The slowest jobs come first, so that no core is left waiting at the end.
    plan.follow("sound", planSound);
    plan.follow("glyphs", planGlyphs);
    plan.follow("pictures", planColouringPages);
    plan.follow("paints", planSwatches);
    plan.follow("tracing", planTracing);

    // This recipe also needs the font, so a lambda adapts it. It captures plan and fontFile by
    // reference and must run while both exist.
    plan.follow("letterwriting", [&](Plan&) { planLetterWriting(plan, fontFile); });
    plan.follow("shell", planSettings);
    plan.addContent();
    // The font gets this fixed name in the app, whatever fontFile is called.
    plan.addFile("fonts/kgb.ttf", fontFile, readSource(fontFile));
}

} // namespace bake
