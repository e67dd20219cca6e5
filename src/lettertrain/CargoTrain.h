// A train with one cargo missing, as a layer of its own. It drives in, takes items into its gap until one fits, names
// its cargo and drives out.
#pragma once

#include "lettertrain/ChoiceCard.h"
#include "lettertrain/ItemFlight.h"

namespace app {

struct Cargo {
    std::string image, voice;
    /// The image of a letter to show beside a picture, if any.
    std::string letter;
};

/// The resting scale of the cargo, and what its movements add to it once the train is complete.
struct CargoRules {
    ByPlatform<float> scale;
    float pulse, wobble;
};

inline constexpr ByPlatform<float> trainLetterScale{.p2048 = 0.54F, .p1136 = 0.56F, .others = 0.5F};
inline constexpr ByPlatform<float> trainPictureScale{.p2048 = 0.27F, .p1136 = 0.28F, .others = 0.26F};

/// For letters and numbers.
inline constexpr CargoRules glyphCargo{.scale = trainLetterScale, .pulse = 0.15F, .wobble = 0.1F};
inline constexpr CargoRules pictureCargo{.scale = trainPictureScale, .pulse = 0.1F, .wobble = 0.06F};

class CargoTrain : public Node {
public:
    /// `onGone` runs when the completed train has left the screen.
    CargoTrain(std::vector<Cargo> cargo, int gapIndex, const CargoRules& rules, std::function<void()> onGone)
        : cargo_(std::move(cargo)), gapIndex_(gapIndex), rules_(rules), onGone_(std::move(onGone)) {}

    /// Puts the train together beyond the right edge of the screen.
    void makeTrain(const std::string& locomotive);
    /// Drives in. The smoke goes into another layer, so that it hangs in the air behind the moving train.
    void startTrain(Node& smokeLayer, int smokeZ);

    /// While the train drives in, or an item is in the air.
    bool trainBusy() const { return trainBusy_; }
    /// The cars whose visible cargo is under a point of the scene.
    std::vector<int> cargoAt(Vec2 point) const;
    /// Swells the cargo and names it on the next frame, in place of the voice being said, which fades out.
    void tapCargo(int car);

    /// The card's item flies into the gap and completes the train.
    void accept(const ChoiceCard& card);
    /// The card's item flies into the gap, is shaken off and flies back.
    void refuse(const ChoiceCard& card);

private:
    enum Tag {
        pumpTag = 101,
        fixedWheelTag,
        turningWheelTag,
        locomotiveTag,
        barTag = 110,
        carTag = 120,
        cargoTag = 130,
        letterTag = 140
    };

    int carCount() const { return static_cast<int>(cargo_.size()); }
    float trainScale() const;
    void addPart(const std::string& image, Vec2 place, int z, int tag);
    void addCargo(int car, Vec2 place, float trainSpread);

    /// Moves on by the width of the screen, and then does the rest.
    void drive(Action afterwards);
    Action aniEnd();
    ItemFlight launch(const ChoiceCard& card);
    void swellCargo(int car, float growth);

    void successCh();
    void sucTrain(int car);
    void sucAllTrain();
    void endTrain();
    static void failCh();

    std::vector<Cargo> cargo_;
    int gapIndex_;
    CargoRules rules_;
    std::function<void()> onGone_;
    bool trainBusy_ = false;
};

} // namespace app
