// What the train does, from driving in to driving out.
#include "lettertrain/CargoTrain.h"
#include "lettertrain/Motions.h"
#include "lettertrain/SmokePuff.h"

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
    nameCargo(car, tapGrowth);
}

void CargoTrain::nameCargo(int car, float growth) {
    child(cargoTag + car)->run(swell(rules_.scale(), growth, 0.3F, 0.3F));
    tappedCargo_ = car;
    scheduleOnce("voice", 0, [this] { playSound(cargo_[tappedCargo_].voice); });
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
    float time = 0;
    for (int car = 0; car < carCount(); ++car, time += secondsPerCar)
        scheduleOnce(fmt::format("sucTrain{}", car + 1), time, [this, car] { sucTrain(car); });
    scheduleOnce(&CargoTrain::sucAllTrain, time);
    scheduleOnce(&CargoTrain::endTrain, time + 0.4F);
}

void CargoTrain::sucTrain(int car) {
    nameCargo(car, rules_.pulse);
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
