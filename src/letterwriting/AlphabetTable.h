// A language's letters and the words that introduce them, with the numbers and names of their images and voices.
#pragma once

#include "shell/Language.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Alphabet positions count from 0; image, word and picture numbers count from 1.
class AlphabetTable {
public:
    static const AlphabetTable& of(Language language);

    Language language() const { return language_; }
    int letterCount() const { return static_cast<int>(imageTable_.size()); }
    int wordTotal() const { return static_cast<int>(pictureTable_.size()); }

    /// The letter itself, in UTF-8.
    std::string_view capital(int position) const;
    std::string_view small(int position) const;

    /// The number of the letter's own images and strokes: 1 to 26 for A to Z in every language, 27 for Ñ.
    int imageNumber(int position) const { return imageTable_.at(position); }
    /// The alphabet position of the letter with that image number.
    int imagePosition(int imageNumber) const;

    /// One or two; the second word follows the first.
    int wordCount(int position) const { return wordCountTable_.at(position); }
    int firstWord(int position) const { return firstWordTable_.at(position); }
    /// The alphabet position of the letter that the word introduces.
    int wordPosition(int word) const;
    int pictureNumber(int word) const { return pictureTable_.at(word - 1); }

    /// Numbered by position, not by image: the Spanish Ñ says "sa15.mp3".
    std::string letterVoice(int position) const;
    std::string wordVoice(int word) const;
    /// The word's label in capital-letter mode, which is also the one that the letter train shows.
    std::string capitalWordLabel(int word) const;
    std::string smallWordLabel(int word) const;

private:
    /// Takes the picture numbers of each letter's words.
    AlphabetTable(Language language, const std::vector<std::vector<int>>& picturesByLetter);

    Language language_;
    /// By alphabet position.
    std::vector<int> imageTable_, wordCountTable_, firstWordTable_;
    /// By word number, less one.
    std::vector<int> pictureTable_;
};

} // namespace app
