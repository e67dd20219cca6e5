// The question of the how-many round, in whose blanks the picture of the animal asked for stands.
#pragma once

#include "engine/Image.h"
#include "numberwriting/AnimalKind.h"

namespace app {

/// "¿Cuántas      ?": the words, the blanks and the mark. The Spanish words agree with the animal's name.
std::string howManyQuestion(AnimalKind kind, Language language);

/// Where the middle of the widest run of empty columns lies in a drawn text, as a share of its width from the left.
float middleOfBlanks(const engine::Image& text);

} // namespace app
