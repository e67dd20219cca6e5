// The page on which the child counts a number's animals before writing it; for zero, an empty box.
// Its finale and its exit are its own timers and actions, so they end when the page is removed: the callback that
// `leave` is given runs only while the page is still in the scene.
#pragma once

#include "numberwriting/AnimalKind.h"
#include "shell/Basics.h"

namespace app {

class CountingPage : public Node {
public:
    /// The page's z and tag in the scene.
    static constexpr int level = 1000;

    /// `number` is 0 to 20.
    CountingPage(int number, AnimalKind kind);

    bool isComplete() const { return countedCount_ == number_; }
    /// Counts the animals at a point of the scene, or says a word again. The last animal starts the finale.
    void tap(Vec2 location);
    /// From the count that completes the page until it may leave. The longer the number's voice, the longer it takes.
    float finaleSeconds() const;
    /// Leaves in one of four ways, and calls back once nothing of it is in sight.
    void leave(std::function<void()> onGone);

private:
    struct Animal {
        Ref<Node> body, face, badge;
        /// The count that the animal was given, or 0.
        int order = 0;
    };

    void showEmptyBox();

    void count(Animal& animal, Vec2 point);
    void showWords();
    void tapWords(Vec2 point);
    void setParticle4(Vec2 point);
    void burst(const Animal& animal, Vec2 point, float lifeVariance);

    // The finale
    void setParticle3();
    void animationone();
    void animationtwo();

    /// Says the count, as it is counted aloud.
    void playSound3();
    /// Says the number's word as it stands before the animal's name: "una", where the count is "uno".
    void sayNumberWord();
    void playSound4();
    std::string numberWordVoice() const;

    int number_;
    AnimalKind kind_;
    int countedCount_ = 0;
    std::vector<Animal> animals_;
    /// Made by the first count.
    Ref<Label> numberWord_, animalName_;
    /// By which the animal's name and the end of the finale wait for a long number.
    float nameDelay_ = 0;
};

} // namespace app
