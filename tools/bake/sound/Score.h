// A piece of music or an effect as timed events, ready to be played.
#pragma once

#include <vector>

namespace bake {

struct Score {
    /// The General MIDI number of no instrument: a part with it plays the drum kit.
    static constexpr int drums = -1;

    struct Part {
        int program;
        /// From 0 to 100, but for `pan`, which runs from -100 on the left to 100 on the right.
        double level, pan, room;
    };

    /// Times are in seconds; keys and velocities are MIDI's.
    struct Note {
        int part;
        double start, length;
        int key, velocity;
    };

    /// A tone or a band of noise that slides from one frequency to another: what no instrument plays.
    struct Sweep {
        bool noisy;
        double start, length;
        double fromHertz, toHertz;
        /// The share of the length at which it is loudest.
        double crest;
        double level, fromPan, toPan;
    };

    std::vector<Part> parts;
    std::vector<Note> notes;
    std::vector<Sweep> sweeps;
    /// In decibels of full scale.
    double loudness = -32;
    /// How long the sound rings on after its last event, fading.
    double tail = 2.5;
    /// Each note is a sound of its own.
    bool series = false;
};

} // namespace bake
