// The layer that introduces a letter by its one or two words. A tap on a picture reveals its word; once all are
// revealed the page leaves, and its pictures and labels settle as the WordColumn beside the writing.
#pragma once

#include "letterwriting/AlphabetTable.h"
#include "letterwriting/WordLayout.h"
#include "shell/Basics.h"

#include <algorithm>
#include <array>

namespace app {

class WordPage : public Node {
public:
    /// The z of the layer and of all in it, and the layer's tag.
    static constexpr int base = 300;

    /// Empty, until it is shown as a page or as a column.
    WordPage(const AlphabetTable& alphabet, int letterIndex, bool upperCase);

    std::function<void()> onLetterTapped;
    /// Runs when the page has left and the column stands.
    std::function<void()> onLeft;

    void showPage();
    void tapPage(Vec2 location);

    /// The column at once, with no page before it.
    void showColumn();
    bool columnIsAt(Vec2 location) const;
    void tapColumn(Vec2 location);
    /// The column pulses until it is put at rest.
    void celebrate();
    /// Puts the column at rest.
    void movePicLayer3();

private:
    struct Word {
        int index, number;
        WordLayout::Places places;
        /// On the page.
        float labelScale;
        /// Null until shown; the label until the word is revealed.
        Ref<Node> picture, label;

        // In the column.
        float columnLabelScale() const { return labelScale / 2; }
        /// Of what the word shows so far.
        bool isAt(Vec2 location) const {
            return std::ranges::any_of(std::array{picture.get(), label.get()},
                                       [&](const Node* node) { return node && node->isAt(location); });
        }
        void pop() const;
    };

    static constexpr int captionTag = 301, letterTag = 302, firstPictureTag = 303, firstLabelTag = 305;

    void showHeading();
    void addPicture(Word& word);
    void addLabel(Word& word);
    void reveal(Word& word);
    void popLabel(const Word& word, Vec2 location);
    void playWord(const Word& word);
    void setParticle4(Vec2 point, int kind);

    void moveWrite();
    void movePicLayer();
    void movePicLayer2();

    const AlphabetTable& alphabet_;
    const int letterIndex_;
    const bool upperCase_;
    std::vector<Word> words_;
    Ref<Node> caption_, letter_;
    /// The page answers taps: it is shown, and has not begun to leave.
    bool pictureTapsOpen_ = false;
};

} // namespace app
