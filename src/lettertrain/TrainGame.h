// What the letter game and the number game share: an endless cycle of rounds on a changing backdrop, four cards to
// choose from, and the train. A game says which round comes next and what follows an answer.
#pragma once

#include "lettertrain/BackdropCanvas.h"
#include "lettertrain/CargoTrain.h"
#include "lettertrain/Draws.h"
#include "shell/Activity.h"
#include "shell/Cues.h"

namespace app {

/// The middle of the shelf, where an answer is spelt out.
inline constexpr Place shelfCentre{240, 30, 32, 0, 88, 0, 32, 0};

class TrainGame : public Activity {
protected:
    struct Setup {
        /// The round's layer has its z-order for a tag.
        int roundZ, smokeZ;
        const char* locomotive;
        BackdropCanvas::Order backdropOrder;
    };

    /// Seconds from showing the answer.
    struct Timeline {
        float firstVoice;
        std::optional<float> secondVoice;
        float nextRound;
    };

    enum Verdict { chosenRight, revealed };
    using ImageOf = std::function<std::string(int item)>;

    static constexpr int overlayZ = 900;
    /// When the answer is said twice, at the start of a round and again at its end.
    static constexpr float firstPrompt = 0.5F, secondPrompt = 2.3F;

    TrainGame(SceneId id, const Setup& setup) : Activity(id), setup_(setup), backdropCanvas_(setup.backdropOrder) {}

    /// Fills the new, empty `roundLayer` with round number `roundCounter`.
    virtual void buildRound() = 0;
    /// A finger was lifted in an open round without a train.
    virtual void judge(Vec2 point) = 0;
    /// The round is over. A card or memory round must schedule the next one (`scheduleNextRound`, or through
    /// `concludeCards`); a train round is ended by its train when it has left.
    virtual void showAnswer(Verdict verdict) = 0;

    // Building a round

    void dealCards(const CardDraw& draw, const CardRules& rules, const ImageOf& imageOf);
    /// Deals the cards too.
    void sendTrain(const TrainDraw& draw, const CargoRules& rules, const std::function<Cargo(int item)>& cargoOf);
    /// Asks for the answer by saying it twice.
    void prompt(const std::string& voice);

    // Judging

    /// Decides the round by the card under the point. False if there is none.
    bool pickCard(Vec2 point);
    void setParticle4(Vec2 point, int kind);
    /// The card game's own pick sound, not the shell's choosing click.
    static void playCardSound();

    // Ending a round

    void isSuccess();
    /// Stamps the right card, says the answer, does the `more` that the game adds, and goes on to the next round, all
    /// on one timeline: where a voice waits for the one before it, all that follows moves with it.
    void concludeCards(const Timeline& timeline, std::vector<Cue> more = {});
    void scheduleNextRound(float seconds);

    bool onTouchBegan(const Touch& touch) override { return isFirstFinger(touch); }

    int roundCounter = 1;
    Ref<Node> roundLayer;
    CardDraw cards;
    /// What a card round says for its answer.
    std::string firstVoice, secondVoice;

private:
    void build() final;
    void displayBackground();
    void displayMainMenu();
    static void moveToHome();

    /// The timeline of a round's spoken prompt, or of what follows its answer.
    static constexpr auto spokenTimeline = "spokenTimeline";

    void setGame();
    /// Says the voices at their seconds from now, each when the voice before it has been said, and a breath more;
    /// the rest of the cues move with them. A new timeline, or the answer, drops what is left of this one.
    void scheduleVoices(float first, std::optional<float> second, std::vector<Cue> rest = {});

    void onTouchEnded(const Touch& touch) final;
    /// The slot of the card under the point, which shows that it was touched.
    std::optional<int> touchCard(Vec2 point);
    void judgeTrain(Vec2 point);
    void lockAnswer();
    void isFailure();
    void afterFail();

    Setup setup_;
    BackdropCanvas backdropCanvas_;
    Ref<CargoTrain> trainLayer_;
    CardRules cardRules_{};
    bool answerLocked_ = false;
};

} // namespace app
