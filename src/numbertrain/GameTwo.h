// The number train game: find the spoken number, complete a train of numbers, tell how many of ten animals are of one
// kind, and count a box of animals.
#pragma once

#include "lettertrain/TrainGame.h"
#include "numbertrain/CountingBox.h"
#include "numbertrain/NumberRounds.h"

namespace app {

class GameTwo : public TrainGame {
public:
    GameTwo();

private:
    /// Seconds from showing the answer of a round with animals.
    struct AnimalTimeline {
        float number, animalWord;
        std::optional<float> cheer;
        float nextRound;
    };

    NumberRoundCycle roundKind() const { return numberRoundKind(roundCounter); }
    void buildRound() override;
    void dealNumbers(const CardDraw& draw, const CardRules& rules);
    void setAnimal(int count);

    void judge(Vec2 point) override;

    void showAnswer(Verdict verdict) override;
    void showNumberWord();
    void concludeAnimals(const AnimalTimeline& timeline);
    void playSound4();
    void sucSound();

    // The how-many round
    void makeAnimals(const HowManyDraw& draw);
    void askHowMany();
    static void animalActions(Node& icon, float scale);
    bool tapIcon(Vec2 point);
    bool tapAnimal(Vec2 point);
    /// The icon's name: always the singular.
    std::string iconWord() const;
    void soundLetterPronunciation3();
    void celebrateTargets();
    static void playGameOKSound();
    static void playGameNoSound();

    Ref<Node> animalLayer_;
    /// The animal layer, in a round that has a box.
    Ref<CountingBox> countingBox_;
    std::array<AnimalKind, howManyAnimalCount> howManyKinds_{};
    /// The animal that the round is about, and that of the last box, which the next box avoids.
    AnimalKind roundAnimalKind_ = 0, boxAnimalKind_ = 0;
};

} // namespace app
