/*
 * Lays out the dots of a page line by line and moves a cursor, currentLine and currentDot, along
 * them as the finger reaches them. A touch is tested against the dot under the cursor alone, so
 * the dots are taken in list order. Passing the last one sets pageFinished and schedules
 * isSuccess.
 */
#include "tracing/TRACE.h"

#include "tracing/TraceDotList.h"

namespace app {

void TRACE::displaySequence() {
    dotLayer->removeChildren();
    lines.clear();
    for (const auto& positions : TraceDotList::read(*assets().propertyList(TraceDotList::file()), currentPage)) {
        // Reckoned before this line is added: with five dots to a line, the third starts at slot
        // 10.
        int slot = lineCount() * static_cast<int>(positions.size());
        auto& line = lines.emplace_back();
        for (const auto listed : positions)
            line.emplace_back(*dotLayer, slot++, dotImageIndex, page().dotShownAt(listed), line.empty());
        dotImageIndex = dotImageIndex % dotImages + 1;
    }
    if (!lines.empty()) offerCurrentDot();
}

void TRACE::offerCurrentDot() {
    auto& line = lines[currentLine];
    if (currentDot == 0)
        for (auto& dot : line) dot.setWaiting();
    line[currentDot].setAni();
}

bool TRACE::hitsCurrentDot(Vec2 point) const {
    // Once the page is finished currentLine equals lineCount(), so the bound must be tested before
    // indexing.
    return currentLine < lineCount() && lines[currentLine][currentDot].isAt(point);
}

void TRACE::reachDot(Vec2 finger) {
    setParticle2(finger);
    lines[currentLine][currentDot].setWaiting();
    notes.setDoremi();

    if (++currentDot == std::ssize(lines[currentLine])) {
        currentDot = 0;
        ++currentLine;
    }
    pageFinished = currentLine == lineCount();
    if (pageFinished)
        scheduleOnce(&TRACE::isSuccess, 0.1F);
    else
        offerCurrentDot();
}

Particles& TRACE::setParticle2(Vec2 position) {
    return *add(Particles::create(tabletVariant("star4", ".plist"), position), particleZ);
}

} // namespace app
