/*
 * Steps one index up and down a ring of 23 note files; between calls the index rests on the next
 * note upwards.
 */
#include "tracing/NoteSeries.h"

#include "shell/Basics.h"

namespace app {
namespace {

constexpr int noteCount = 23;

std::string noteFile(int index) {
    return fmt::format("doremi{:02}.mp3", index + 1);
}

} // namespace

std::vector<std::string> NoteSeries::preloaded() {
    std::vector<std::string> files(noteCount - 1);
    for (int index = 0; auto& file : files) file = noteFile(index++);
    return files;
}

void NoteSeries::setDoremi() {
    playSound(noteFile(noteIndex));
    noteIndex = (noteIndex + 1) % noteCount;
}

void NoteSeries::setDoremi2() {
    // Steps down before playing: after notes 0, 1 and 2 the index is 3, so this plays 2. Adding
    // noteCount - 1 keeps index 0 from going negative and gives 22.
    noteIndex = (noteIndex + noteCount - 1) % noteCount;
    playSound(noteFile(noteIndex));
}

} // namespace app
