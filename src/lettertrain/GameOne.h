// The letter train game: find the spoken letter, a picture's first letter or the spoken word, complete a train of
// letters or pictures, and match pairs.
#pragma once

#include "lettertrain/MemoryRound.h"
#include "lettertrain/TrainGame.h"

namespace app {

class GameOne : public TrainGame {
public:
    GameOne() : GameOne(sceneGameOne, AlphabetTable::of(languageEnglish)) {}

protected:
    GameOne(SceneId id, const AlphabetTable& alphabet);

private:
    enum LetterCase { capitalLetters, smallLetters };

    static LetterCase drawLetterCase();
    RoundCycle roundKind() const { return letterRoundKind(roundCounter); }
    std::string letterImage(int letter, LetterCase letterCase) const;
    std::string pictureImage(int word) const;

    void buildRound() override;
    void buildLetterCards();
    void buildPictureLetter();
    void buildWordPicture();
    void buildLetterTrain();
    void buildPictureTrain();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void judge(Vec2 point) override;
    bool tapPicture(Vec2 point);

    void showAnswer(Verdict verdict) override;
    void namePicture();
    void celebrateMemory();

    const AlphabetTable& alphabet_;
    /// The word whose first letter is asked for.
    int picturedWord_ = 0;
    std::optional<MemoryRound> memoryRound_;
};

class GameOneS : public GameOne {
public:
    GameOneS() : GameOne(sceneGameOneS, AlphabetTable::of(languageSpanish)) {}
};

class GameOneF : public GameOne {
public:
    GameOneF() : GameOne(sceneGameOneF, AlphabetTable::of(languageFrench)) {}
};

} // namespace app
