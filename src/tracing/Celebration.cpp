/*
 * Runs the celebration of a finished page as a chain of timers: isSuccess starts the sweep, whose
 * last step schedules the burst of stars and the change of page. changePage calls endCelebration,
 * which can break the chain at any point.
 */
#include "tracing/TRACE.h"

namespace app {
namespace {

constexpr float sweepInterval = 0.15F;
/// Both count from the end of the sweep.
constexpr float burstDelay = 1.0F, nextPageDelay = 3.6F;
constexpr float burstLifeVariance = 0.8F;

} // namespace

void TRACE::isSuccess() {
    balloonLayer->successbalAction();
    // The dots go in from first to last and are taken from the back, so the sweep runs backwards
    // over the page while the notes fall.
    for (const auto& line : lines) unswept.insert(unswept.end(), line.begin(), line.end());
    schedule(&TRACE::dotAction, sweepInterval);
}

void TRACE::dotAction() {
    unswept.back().setAni2();
    unswept.pop_back();
    notes.setDoremi2();
    if (!unswept.empty()) return;

    // back() needs a dot, so the timer has to stop with the last one.
    unschedule(&TRACE::dotAction);
    scheduleOnce(&TRACE::doLastPong, burstDelay);
    scheduleOnce(&TRACE::successAfter, nextPageDelay);
}

void TRACE::doLastPong() {
    playParticleSound();
    for (const auto& line : lines)
        for (const auto& dot : line) setParticle2(dot.position()).settings.lifeVariance = burstLifeVariance;
}

void TRACE::successAfter() {
    changePage(currentPage % TracePage::count + 1);
}

void TRACE::endCelebration() {
    for (const auto timer : {&TRACE::isSuccess, &TRACE::dotAction, &TRACE::doLastPong, &TRACE::successAfter})
        unschedule(timer);
    unswept.clear();
    // Stars that are still in the air would fall over the next page.
    for (const auto& node : std::vector(children()))
        if (dynamic_cast<Particles*>(node.get())) node->remove();
}

} // namespace app
