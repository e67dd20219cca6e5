// What writing letters and writing numbers have in common: the board and its buttons, the strokes and their judging,
// and the verdicts. A scene adds its chooser, and the page that introduces what is to be written.
#pragma once

#include "letterwriting/CheckpointLayer.h"
#include "letterwriting/CrayonPicker.h"
#include "letterwriting/ReviewPopup.h"
#include "letterwriting/StrokeCanvas.h"
#include "shell/Activity.h"

namespace app {

class WritingScene : public Activity {
protected:
    struct Setup {
        /// The z of the buttons, the sparkles and the stamps; the success burst lies just behind.
        int frontZ;
        int crayonBase, popupBase;
        int successStampTag, failureStampTag;
        Place homePlace, backPlace, successBurstPlace;
        /// Seconds from a failure to the clean page.
        float reloadDelay;
    };

    /// What is being written.
    struct Lesson {
        WritingGuide guide;
        std::string voice;
        /// Seconds from a success to the second saying of the name, and to the next lesson, where no voice that a
        /// touch asked for holds them back.
        float secondVoiceDelay, nextDelay;
        Place failureStampPlace = Place::centred(240, 160);
    };

    enum class Page { chooser, introduction, writing };

    /// `introduces` says whether a page comes between the chooser and the writing; the reset button leads back to it.
    WritingScene(SceneId id, std::vector<std::string> preloadedEffects, const Setup& setup, bool introduces);

    // What a scene supplies.

    virtual Lesson lesson() const = 0;
    /// Builds the chooser, and gives the button that goes with it, if there is one.
    virtual Ref<MenuItem> buildChooser() = 0;
    /// A touch has ended while writing is off.
    virtual void tapPage(Vec2 location) = 0;
    /// Whether something beside the outline lies there, on which no stroke begins and whose tap is not judged.
    virtual bool isAside(Vec2 /*location*/) const { return false; }
    virtual void tapAside(Vec2 /*location*/) {}
    /// Runs with the success verdict.
    virtual void celebrate() {}
    /// Moves on to the next lesson and says its name with `playSound1`, or, after the last, goes back to the chooser.
    virtual void afterSuccess() = 0;
    virtual void resetBtn() = 0;
    /// An override calls its base.
    virtual void eraseBtn();
    /// The back button. An override calls its base, and brings its chooser back.
    virtual void moveWriteMain();

    // What a scene builds its pages with.

    /// The place of a button in the right-hand column, from the top.
    static Vec2 columnPlace(int row);
    void showButtons(Page page);
    /// Replaces the outline, which is transparent until `appear` shows it.
    void showOutline(int tag, Action appear);
    /// Places the checkpoints afresh.
    void displaySequence();
    /// Takes down the ink, the outline, the checkpoints and the crayon case, and switches writing off.
    void closeWritingPage();
    /// Removes the stamps, and cancels all that a verdict has set going.
    void cancelVerdict();
    /// Allows a verdict again.
    void flagReset() { resultShown_ = false; }
    /// The page changes under the finger that is down: its stroke ends here, and its lift acts on nothing.
    void letGoOfFinger();
    /// Says the lesson's name in answer to a touch, on the next frame, fading out the voice before it.
    void answerWithName();
    /// Says the lesson's name now, in a step that has waited for the voice before it.
    void playSound1();

    const bool introduces;
    /// Strokes are drawn and judged.
    bool writingEnabled = false;

private:
    void build() final;
    void displayBackground();
    void displayMainMenu();
    void setCanvas();
    void moveCrayonLayer();
    bool crayonOpen() const { return crayonLayer_ && crayonLayer_->isOpen(); }
    bool popupOpen() const { return reviewPopup_.isOpen(); }

    /// What the finger that is down began on this page.
    enum class Finger { none, tap, stroke };

    bool onTouchBegan(const Touch& touch) final;
    void onTouchMoved(const Touch& touch) final;
    void onTouchEnded(const Touch& touch) final;
    void onTouchCancelled(const Touch& touch) final;
    bool takesStrokes() const;
    void judgePoint(Vec2 point);
    void judgeBatch();
    void judgeTouchEnd(Vec2 location);

    void isSuccess();
    void isFailure();
    void removeSuccessStamp() { removeChild(setup_.successStampTag); }
    void removeFailStamp();
    void setParticle2();
    void reloadWrite();

    const Setup setup_;
    ReviewPopup reviewPopup_;
    Ref<StrokeCanvas> canvas_;
    Ref<Node> outlineLayer_;
    Ref<CheckpointLayer> checkpointLayer_;
    Ref<CrayonPicker> crayonLayer_;
    Ref<MenuItem> homeButton_, backButton_, crayonButton_, eraserButton_, soundButton_;
    /// Null in a scene that has no such button.
    Ref<MenuItem> chooserButton_, resetButton_;
    /// A verdict is under way, which blocks a second one.
    bool resultShown_ = false;
    Finger finger_ = Finger::none;
};

} // namespace app
