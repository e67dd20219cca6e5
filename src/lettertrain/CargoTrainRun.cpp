// What the train does, from driving in to driving out.
#include "lettertrain/CargoTrain.h"
#include "lettertrain/Motions.h"
#include "lettertrain/SmokePuff.h"
#include "shell/Cues.h"
#include "shell/VoiceLine.h"

namespace app {
namespace {

constexpr float driveSeconds = 3.0F;
/// The wheel is 90 points across, and rolls without slipping.
constexpr float wheelCircumference = 282.74337F;
constexpr float tapGrowth = 0.15F;
constexpr float secondsPerCar = 1.0F;

} // namespace

void CargoTrain::startTrain(Node& smokeLayer, int smokeZ) {
    playSound("train01.mp3");
    trainBusy_ = true;
    drive(aniEnd());
    Node& pump = *child(pumpTag);
    pump.run(repeatForever(sequence(moveBy(0.2F, {0, -10}), moveBy(0.2F, {0, 10}))));
    SmokePuff::start(smokeLayer, smokeZ, pump);
}

void CargoTrain::drive(Action afterwards) {
    const float distance = designSize().x;
    child(turningWheelTag)->run(rotateBy(driveSeconds, -360 * distance / (trainScale() * wheelCircumference)));
    run(sequence(moveBy(driveSeconds, {-distance, 0}), delay(0.2F), std::move(afterwards)));
}

Action CargoTrain::aniEnd() {
    return call([this] { trainBusy_ = false; });
}

std::vector<int> CargoTrain::cargoAt(Vec2 point) const {
    std::vector<int> cars;
    for (int car = 0; car < carCount(); ++car) {
        if (!child(cargoTag + car)->isAt(point)) continue;
        if (car == gapIndex_) break;
        cars.push_back(car);
    }
    return cars;
}

void CargoTrain::tapCargo(int car) {
    swellCargo(car, tapGrowth);
    voices().answer(cargo_[car].voice);
}

void CargoTrain::swellCargo(int car, float growth) {
    child(cargoTag + car)->run(swell(rules_.scale(), growth, 0.3F, 0.3F));
}

ItemFlight CargoTrain::launch(const ChoiceCard& card) {
    trainBusy_ = true;
    // The train stands at the origin by now, so its points are the card's too.
    return {card.frame.position, child(cargoTag + gapIndex_)->position, rules_.scale(),
            randomBelow(ItemFlight::flourishCount)};
}

void CargoTrain::accept(const ChoiceCard& card) {
    for (const int firstTag : {cargoTag, letterTag})
        if (Node* missing = child(firstTag + gapIndex_))
            missing->run(sequence(delay(ItemFlight::arrivalSeconds), fadeIn(0)));
    card.item.run(
        sequence(launch(card).toGap(), delay(0.1F), fadeOut(0), aniEnd(), delay(0.5F), call([this] { successCh(); })));
}

void CargoTrain::refuse(const ChoiceCard& card) {
    child(carTag + gapIndex_)
        ->run(sequence(delay(ItemFlight::arrivalSeconds + 0.2F), call(failCh), shake(8, 3, 0.05F)));
    const ItemFlight flight = launch(card);
    card.item.run(sequence(flight.toGap(), delay(0.5F), flight.back(), delay(0.1F), aniEnd()));
}

void CargoTrain::failCh() {
    playSound("wrong.mp3");
}

void CargoTrain::successCh() {
    // Each car is named when the name before it has been said, and the cheer and the drive-out wait with it.
    std::vector<Cue> run;
    float time = 0;
    for (int car = 0; car < carCount(); ++car, time += secondsPerCar)
        run.push_back({time, [this, car] { sucTrain(car); }, true});
    // The cheer is no voice, but it comes after the last name, as it comes after each of the others.
    run.push_back({time, [this] { sucAllTrain(); }, true});
    run.push_back({time + 0.4F, [this] { endTrain(); }});
    runCues(*this, "successRun", std::move(run));
}

void CargoTrain::sucTrain(int car) {
    // The cargo swells as it is named.
    swellCargo(car, rules_.pulse);
    voices().say(cargo_[car].voice);
}

void CargoTrain::sucAllTrain() {
    playSound("correct.mp3");
    for (int car = 0; car < carCount(); ++car) {
        Node& cargo = *child(cargoTag + car);
        cargo.stopActions();
        cargo.run(itemWobble(rules_.scale(), rules_.wobble));
    }
}

void CargoTrain::endTrain() {
    drive(sequence(aniEnd(), delay(0.2F), call(onGone_)));
}

} // namespace app
