// The small words of the tune notation: pitches, chords, instruments and bars. All throw on a mistake.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// In semitones.
inline constexpr int octave = 12;

std::vector<std::string> split(std::string_view text, char separator);

/// The MIDI key of "c4" (middle C), "f#5" or "bb3".
int readPitch(std::string_view text);
/// The General MIDI program of an instrument, or Score::drums.
int readInstrument(std::string_view name);
int readDrum(std::string_view name);

/// "C", "F#m", "G7", "Dm7" or "Gsus".
class Chord {
public:
    explicit Chord(std::string_view name);

    /// The key of "R", "T" or "F" (root, third, fifth) in the octave from `floor`, or of "1" to "9", the chord's notes
    /// counted upwards from `floor`. Nothing for any other text.
    std::optional<int> key(std::string_view tone, int floor) const;

private:
    /// Semitones above C, root first.
    std::vector<int> notes_;
};

/// Something written in bars, with its times in beats.
struct Line {
    struct Entry {
        double start, length;
        std::string text;
    };

    std::vector<Entry> entries;
    double length = 0;

    /// Adds bars, each closed by "|". A word is a beat, which commas divide; "-" holds and "." rests. With `spread`, a
    /// bar may have fewer words than beats, and they share it equally.
    void append(const std::vector<std::string>& words, int beatsInBar, bool spread);
};

} // namespace bake
