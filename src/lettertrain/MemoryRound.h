// The game of pairs: twelve cards face down, of which the child turns two at a time.
#pragma once

#include "lettertrain/LetterRounds.h"
#include "shell/Basics.h"

#include <bitset>

namespace app {

class MemoryRound {
public:
    /// Lays the cards out in the layer, which runs the round's timers and must leave the stage before the round goes.
    MemoryRound(Node& roundLayer, const AlphabetTable& alphabet, const MemoryDraw& deal, std::function<void()> onDone);
    MemoryRound(const MemoryRound&) = delete;
    MemoryRound& operator=(const MemoryRound&) = delete;

    /// A finger comes down. True if that picks a card.
    bool pick(Vec2 point);
    /// The finger lifts, wherever it is by now, and the picked card turns over.
    void openPick();
    /// The touch is cancelled, and the picked card stays as it was.
    void dropPick();

    /// Sets every picture wobbling, and tells where they are.
    std::vector<Vec2> celebrate();

private:
    /// One of the nodes of a card, and its resting scale.
    struct Layer {
        Node* node;
        float scale;
    };
    using Side = std::vector<Layer>;

    Side back(int card) const;
    Side face(int card) const;
    /// The card narrows to its edge, and widens again with its other side showing.
    static void cardFlip(const Side& from, const Side& to, float squashSeconds, const std::function<void()>& onTurned);

    void firstOpen(int card);
    void secondOpen(int card);
    void checkTouched();
    void showMatch(int matchedFirst, int matchedSecond);
    void firstClose();
    void secondClose();
    void resetTouched();

    Node& roundLayer_;
    const AlphabetTable& alphabet_;
    std::array<int, memoryCardCount> memoryWords_;
    std::function<void()> onDone_;
    /// Face up, or turning.
    std::bitset<memoryCardCount> memoryOpen_;
    /// The card under the finger.
    std::optional<int> held_;
    std::optional<int> firstPick_, secondPick_;
};

} // namespace app
