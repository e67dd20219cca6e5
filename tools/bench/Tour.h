// The app's busiest moments, played by touch on the large tablet. Each gives the times of its frames or deeds.
#pragma once

#include "bench/Measure.h"

namespace bench {

Samples writing(support::Player& player);
Samples tracing(support::Player& player);
Samples painting(support::Player& player);
Samples twentyBursts(support::Player& player);
Samples transitions(support::Player& player);
Samples draggingTheStrip(support::Player& player);
Samples trainGames(support::Player& player);

/// One sample for each page or scene: its tap or its loading, and the first frame that shows it.
Samples openingPages(support::Player& player);
Samples savingPaintings(support::Player& player);
Samples buildingScenes(support::Player& player);

/// The page strip, where it shows the picture.
void openBookAt(support::Player& player, int picture);
/// The letter b, before its first stroke.
void openWritingPage(support::Player& player);
/// Writes the letter on the writing page, and waits for the next page.
void writeOneLetter(support::Player& player);

} // namespace bench
