/*
 * Reads the words of the tune notation into numbers: names go through fixed tables, while pitches
 * and chords share one reader for the note at their front. A chord keeps its notes without an
 * octave until it is asked for a key above some floor. Bars become entries with a start and a
 * length in beats, whose texts are stored unread, so a wrong pitch in a bar is not noticed here.
 */
#include "bake/sound/Notation.h"

#include "bake/sound/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

const std::map<std::string_view, int> instruments{
    {"piano", 0},        {"electric-piano", 4}, {"celesta", 8},          {"glockenspiel", 9},
    {"music-box", 10},   {"vibraphone", 11},    {"marimba", 12},         {"xylophone", 13},
    {"accordion", 21},   {"guitar", 24},        {"double-bass", 32},     {"cello", 42},
    {"pizzicato", 45},   {"harp", 46},          {"strings", 49},         {"horn", 60},
    {"oboe", 68},        {"bassoon", 70},       {"clarinet", 71},        {"flute", 73},
    {"recorder", 74},    {"pan-flute", 75},     {"ocarina", 79},         {"kalimba", 108},
    {"steel-drum", 114}, {"applause", 126},     {"drums", Score::drums},
};

const std::map<std::string_view, int> drumKeys{
    {"tambourine", 54}, {"bongo", 60},     {"conga", 63},    {"maracas", 70}, {"claves", 75},
    {"high-block", 76}, {"low-block", 77}, {"triangle", 81}, {"shaker", 82},
};

// Semitones above the root, in the order root, third, fifth, which Chord::key relies on. "sus" has
// a fourth in the third's place.
const std::map<std::string_view, std::vector<int>> chordShapes{
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"sus", {0, 5, 7}},
};

[[noreturn]] void reject(std::string_view text, std::string_view what) {
    throw std::runtime_error(fmt::format("'{}' is no {}", text, what));
}

int lookUp(const std::map<std::string_view, int>& table, std::string_view name, std::string_view what) {
    if (!table.contains(name)) reject(name, what);
    return table.at(name);
}

/// Takes a note's name off the front of `text`. `scale` has each letter at its semitones above C.
std::optional<int> takeNote(std::string_view& text, std::string_view scale) {
    // The place in `scale` is the semitone itself, with spaces for the black keys: in "c d ef g a
    // b" the f stands at 5, so "f#" gives 6. Only the first b of "bb" is the note, and the second
    // lowers it from 11 to 10.
    const auto place = text.empty() ? std::string_view::npos : scale.find(text[0]);
    if (place == std::string_view::npos) return {};
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(place) + accidental;
}

} // namespace

// Gives one piece more than there are separators, so an empty text still yields one empty piece
// and append never divides by zero.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

int readPitch(std::string_view text) {
    auto rest = text;
    const auto note = takeNote(rest, "c d ef g a b");
    if (!note || rest.size() != 1 || rest[0] < '1' || rest[0] > '7') reject(text, "pitch");
    // MIDI counts middle C, "c4", as 60: (4 + 1) * 12 + 0. "bb3" is 4 * 12 + 10 = 58.
    return (rest[0] - '0' + 1) * octave + *note;
}

int readInstrument(std::string_view name) {
    return lookUp(instruments, name, "instrument");
}

int readDrum(std::string_view name) {
    return lookUp(drumKeys, name, "drum");
}

Chord::Chord(std::string_view name) {
    auto shape = name;
    const auto root = takeNote(shape, "C D EF G A B");
    if (!root || !chordShapes.contains(shape)) reject(name, "chord");
    // The added octave keeps "Cb", whose root is -1, from going below zero. "F#m" becomes 6, 9, 1.
    for (const int step : chordShapes.at(shape)) notes_.push_back((*root + step + octave) % octave);
}

std::optional<int> Chord::key(std::string_view tone, int floor) const {
    if (tone.size() != 1) return {};
    std::vector<int> keys;
    // Each note moves to its first key at or above the floor. For "C" and a floor of 55 the keys
    // are 60, 64 and 55.
    for (const int note : notes_) keys.push_back(floor + (note - floor % octave + octave) % octave);
    // Must come before the sorting, while the root is still first.
    if (const auto place = std::string_view("RTF").find(tone); place != std::string_view::npos) return keys[place];
    if (tone[0] < '1' || tone[0] > '9') return {};
    std::ranges::sort(keys);
    // Past the last note the count goes on an octave higher: with 55, 60, 64 the tone "4" is 55 +
    // 12 = 67.
    const auto [octaves, place] = std::div(tone[0] - '1', static_cast<int>(keys.size()));
    return keys[place] + octaves * octave;
}

void Line::append(const std::vector<std::string>& words, int beatsInBar, bool spread) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        const auto barLine = std::find(word, words.end(), "|");
        const auto count = barLine - word;
        if (barLine == words.end()) throw std::runtime_error("the last bar has no bar line");
        // With `spread`, a bar of four beats takes one, two or four words; three would not divide
        // it evenly.
        if (count == 0 || (spread ? beatsInBar % count != 0 : count != beatsInBar))
            throw std::runtime_error(fmt::format("a bar has {} beats in place of {}", count, beatsInBar));

        const auto beats = static_cast<double>(beatsInBar) / static_cast<double>(count);
        // Leaves `word` on the bar line, which the outer loop then steps over. `length` is also
        // the start of the word being read, so a further call carries on where the last one
        // stopped.
        for (; word != barLine; ++word, length += beats) {
            const auto pieces = split(*word, ',');
            const double share = beats / pieces.size();
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                // In "c4,d4 -" the d4 starts at 0.5 and grows from 0.5 to 1.5 beats. A hold may
                // cross a bar line, and after "." it prolongs the rest, which is an entry too.
                if (pieces[i] != "-")
                    entries.push_back({length + i * share, share, pieces[i]});
                else if (entries.empty())
                    throw std::runtime_error("there is nothing to hold");
                else
                    entries.back().length += share;
            }
        }
    }
}

} // namespace bake
