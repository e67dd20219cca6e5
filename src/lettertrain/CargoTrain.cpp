// How the train is put together.
#include "lettertrain/CargoTrain.h"

#include "lettertrain/Draws.h"

namespace app {
namespace {

constexpr int carImageCount = 5;
constexpr float pictureLetterScale = 0.2F;
// From back to front, rising by one from 101, so that bars lie behind the cars and letters on top
// of their cargo.
enum Z { behindZ = 101, bodyZ, fixedWheelZ, turningWheelZ, cargoZ, letterZ };

struct Fit {
    /// Of the parts, and of the distances between them.
    float trainScale, trainSpread;
};

constexpr Fit fullSize{1.0F, 1.2F};
// The spread stays about 1.2 times the scale, as in fullSize, so a smaller train keeps its
// proportions: 0.8333 goes with 1.0.
constexpr ByPlatform<Fit> fourCarFit{.p2048 = Fit{0.9166F, 1.099F}, .p1136 = fullSize, .others = {0.8333F, 1.0F}};
constexpr Place threeCarHead = Place::centred(80, 210), fourCarHead{60, 210, 2, 64, 16, 0, 32, 0};

// Any count other than three gets the fit for four cars.
Fit fitOf(int carCount) {
    return carCount == 3 ? fullSize : fourCarFit();
}

} // namespace

float CargoTrain::trainScale() const {
    return fitOf(carCount()).trainScale;
}

// Reads the car count, the cargo and the gap, so these must be set before, with a cargo for every
// car.
void CargoTrain::makeTrain(const std::string& locomotive) {
    const auto carImages = drawDistinctUpTo(carCount(), carImageCount);
    const float spread = fitOf(carCount()).trainSpread;
    const Vec2 head = carCount() == 3 ? threeCarHead() : fourCarHead();
    // Both wheels sit on this one point, the turning one in front. At a spread of 1.2 it lies 72
    // to the right of the head and 61.2 below.
    const Vec2 axle = head + Vec2(60, -51) * spread;
    addPart("gametrainpump.png", head + Vec2(-50, 15) * spread, behindZ, pumpTag);
    addPart("gametrainwheel1.png", axle, fixedWheelZ, fixedWheelTag);
    addPart("gametrainwheel2.png", axle, turningWheelZ, turningWheelTag);
    addPart(locomotive, head, bodyZ, locomotiveTag);

    // Drops the fraction, so distances along the train are whole: at 1.099 a step of 180 becomes
    // 197, not 197.82. It is cut before it is multiplied by the car's number, which keeps all the
    // gaps equal.
    const auto step = [spread](float distance) { return std::trunc(distance * spread); };
    for (int car = 0; car < carCount(); ++car) {
        const Vec2 start = head + Vec2(step(180) * static_cast<float>(car), 0);
        const Vec2 middle = start + Vec2(step(190), -16 * spread);
        addPart("gametrainbar.png", start + Vec2(step(100), -36 * spread), behindZ, barTag + car);
        addPart(fmt::format("gametrain{}.png", carImages[car]), middle, bodyZ, carTag + car);
        addCargo(car, middle + Vec2(0, 18 * spread), spread);
    }
    // The origin goes to the right edge of the design, so parts with a positive x start beyond it.
    position = {designSize().x, 0};
}

void CargoTrain::addPart(const std::string& image, Vec2 place, int z, int tag) {
    add(Sprite::create(image, place), z, tag)->setScale(trainScale());
}

void CargoTrain::addCargo(int car, Vec2 place, float trainSpread) {
    const auto load = [&](const std::string& image, Vec2 point, float itemScale, int z, int firstTag) {
        const auto sprite = add(Sprite::create(image, point), z, firstTag + car);
        sprite->setScale(itemScale);
        // The cargo in the gap is there with its tag but cannot be seen, so it can be found and
        // shown later.
        if (car == gapIndex_) sprite->opacity = 0;
    };
    const Cargo& cargo = cargo_[car];
    load(cargo.image, place, rules_.scale(), cargoZ, cargoTag);
    // A cargo without a letter gets no letter sprite, so nothing carries that car's letter tag.
    if (!cargo.letter.empty())
        load(cargo.letter, place + Vec2(-50, 30) * trainSpread, pictureLetterScale, letterZ, letterTag);
}

} // namespace app
