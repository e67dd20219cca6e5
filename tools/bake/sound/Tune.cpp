/*
 * Turns the text of a tune into a Score by carrying out its statements from top to bottom.
 * Settings such as tempo, swing and transposition hold until a later line replaces them, while
 * parts, chords and lines are stored under names that must exist before a `play` uses them. Each
 * `play` lays its lines over one section, turns them into notes timed in seconds and moves the
 * clock on, so that sections follow one another as written. A failing statement is reported with
 * the number of its line.
 */
#include "bake/sound/Tune.h"

#include "bake/core/Expression.h"
#include "bake/sound/Notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

using Words = std::vector<std::string>;

constexpr int plainVelocity = 74, barAccent = 8, offbeatEase = 8;
/// FluidSynth's sixteen channels.
constexpr std::size_t mostParts = 16;
/// In beats: allows for rounding where a note starts together with its chord.
constexpr double hair = 1e-6;

// Refers into `table`, which must outlive the result. `what` only serves the message, as in "there
// is no part named 'x'".
template <class Value>
const Value& named(const std::map<std::string, Value>& table, const std::string& name, std::string_view what) {
    if (!table.contains(name)) throw std::runtime_error(fmt::format("there is no {} named '{}'", what, name));
    return table.at(name);
}

double numberWithin(std::string_view text, double least, double most) {
    const double number = toNumber(text);
    if (number < least || number > most)
        throw std::runtime_error(fmt::format("{} is not between {} and {}", text, least, most));
    return number;
}

std::string takeFirst(Words& words) {
    if (words.empty()) throw std::runtime_error("the line ends too soon");
    auto first = std::move(words.front());
    words.erase(words.begin());
    return first;
}

/// Takes "name=value" out of the words.
std::string takeOption(Words& words, const std::string& name, std::string fallback) {
    // The equals sign belongs to the match, so that "pan" does not find "pan-to=30". Only the
    // first match is taken; a repeated option stays among the words, where `read` refuses it.
    const auto word = std::ranges::find_if(words, [&](const auto& each) { return each.starts_with(name + "="); });
    if (word == words.end()) return fallback;
    auto value = word->substr(name.size() + 1);
    words.erase(word);
    return value;
}

// The fallback goes through the same limits as a written value, so it must lie within them.
double takeNumber(Words& words, const std::string& name, double fallback, double least, double most) {
    return numberWithin(takeOption(words, name, toText(fallback)), least, most);
}

class Reader {
public:
    Score score;

    void read(Words words) {
        const auto verb = takeFirst(words);
        const auto number = [&](double least, double most) { return numberWithin(takeFirst(words), least, most); };
        // Each entry runs only when it is called, so `number` takes its word from the line then,
        // not while the table is built.
        const std::map<std::string, std::function<void()>> statements{
            {"tempo", [&] { tempo_ = number(20, 600); }},
            {"beats", [&] { beatsInBar_ = static_cast<int>(number(1, 32)); }},
            {"swing", [&] { swing_ = number(0.5, 0.75); }},
            {"transpose", [&] { transposition_ = static_cast<int>(number(-12, 12)); }},
            {"loudness", [&] { score.loudness = number(-50, -15); }},
            {"tail", [&] { score.tail = number(0, 10); }},
            {"series", [&] { score.series = true; }},
            {"part", [&] { addPart(words); }},
            {"chords", [&] { addBars(chords_, words, true); }},
            {"line", [&] { addBars(lines_, words, false); }},
            {"play", [&] { play(words); }},
            {"tone", [&] { addSweep(false, words); }},
            {"noise", [&] { addSweep(true, words); }},
        };
        named(statements, verb, "statement")();
        // Each statement removes the words it understands, so a misspelt option such as "levle=50"
        // is still here and does not pass unnoticed.
        if (!words.empty()) throw std::runtime_error(fmt::format("'{}' means nothing here", words.front()));
    }

private:
    // `part` is an index into `score.parts`. Chord tones are looked for from `floor`, while
    // `shift` moves only notes written as pitches. `hold` scales a note's length: 0.95 leaves a
    // small gap, and more than 1 overlaps what follows.
    struct Player {
        int part, floor, shift;
        double hold;
    };

    void addPart(Words& words) {
        if (score.parts.size() == mostParts) throw std::runtime_error("there are too many parts");
        const auto name = takeFirst(words);
        // The index is the number of parts so far, so this must come before the `push_back` below.
        // A name used again gets a new part, while notes already made keep the old one.
        players_[name] = {.part = static_cast<int>(score.parts.size()),
                          .floor = readPitch(takeOption(words, "from", "c4")),
                          .shift = octave * static_cast<int>(takeNumber(words, "octave", 0, -2, 2)),
                          .hold = takeNumber(words, "hold", 0.95, 0.1, 16)};
        score.parts.push_back({.program = readInstrument(name),
                               .level = takeNumber(words, "level", 70, 0, 100),
                               .pan = takeNumber(words, "pan", 0, -100, 100),
                               .room = takeNumber(words, "room", 40, 0, 100)});
    }

    // Adds to what already has the name, so a long line can be spread over several statements. Its
    // bars follow the `beats` in force here, not those at `play`.
    void addBars(std::map<std::string, Line>& lines, Words& words, bool spread) const {
        auto& line = lines[takeFirst(words)];
        line.append(words, beatsInBar_, spread);
        if (line.entries.empty()) throw std::runtime_error("there are no bars");
        words.clear();
    }

    // The start is taken as written, without the clock that `play` moves and without regard to the
    // tempo. A value left out does not follow its partner: "from=880" alone glides to 440.
    void addSweep(bool noisy, Words& words) {
        score.sweeps.push_back({.noisy = noisy,
                                .start = takeNumber(words, "at", 0, 0, 100),
                                .length = takeNumber(words, "for", 0.5, 0.005, 10),
                                .fromHertz = takeNumber(words, "from", 440, 20, 10000),
                                .toHertz = takeNumber(words, "to", 440, 20, 10000),
                                .crest = takeNumber(words, "crest", 0.1, 0.01, 0.99),
                                .level = takeNumber(words, "level", 70, 0, 100),
                                .fromPan = takeNumber(words, "pan", 0, -100, 100),
                                .toPan = takeNumber(words, "pan-to", 0, -100, 100)});
    }

    // The section is as long as its chords or, without any, as its first line. Each line is
    // repeated to fill it: over 16 beats, one of 4 beats runs four times, while one of 6 leaves a
    // remainder of 4 and is refused, as is one of 32.
    void play(Words& words) {
        const bool harmonised = !words.empty() && words.front().find('=') == std::string::npos;
        const Line chords = harmonised ? named(chords_, takeFirst(words), "set of chords") : Line();
        double beats = chords.length;
        while (!words.empty()) {
            const auto cue = split(takeFirst(words), '=');
            if (cue.size() != 2) throw std::runtime_error(fmt::format("'{}' is not part=line", cue[0]));
            const auto& player = named(players_, cue[0], "part");
            const auto& line = named(lines_, cue[1], "line");
            if (beats == 0) beats = line.length;
            if (std::fmod(beats, line.length) != 0)
                throw std::runtime_error(fmt::format("the {} beats of '{}' do not fit {}", line.length, cue[1], beats));
            for (int round = 0; round * line.length < beats; ++round)
                for (const auto& [start, length, text] : line.entries)
                    if (text != ".") addNotes(player, {round * line.length + start, length, text}, chords);
        }
        // Comes last, because `secondsAt` counts from `now_` for the notes above. Chords without
        // any parts still move the clock, which makes a pause.
        now_ = secondsAt(beats);
    }

    void addNotes(const Player& player, const Line::Entry& entry, const Line& chords) {
        std::optional<Chord> chord;
        // The last chord to have begun by the note's start wins, and serves for the whole note
        // even if the chord changes under it.
        for (const auto& each : chords.entries)
            if (each.start < entry.start + hair) chord.emplace(each.text);
        const double start = secondsAt(entry.start);
        const double length = (secondsAt(entry.start + entry.length) - start) * player.hold;
        // In bars of 4, a note on beat 4 gets 74 + 8 = 82, on beat 5 it gets 74, and on beat 5.5
        // it gets 74 - 8 = 66. Beats count from 0 at the start of the section.
        const int velocity = plainVelocity + (std::fmod(entry.start, beatsInBar_) == 0 ? barAccent : 0) -
                             (std::fmod(entry.start, 1) != 0 ? offbeatEase : 0);
        for (const auto& name : split(entry.text, '+'))
            score.notes.push_back({player.part, start, length, keyOf(name, player, chord), velocity});
    }

    // With a floor of 60 and a transposition of 5, the chord is asked for a key from 55, and the 5
    // added at the end brings the floor back to 60. A name that yields no chord tone is read as a
    // pitch. Drums are neither shifted nor transposed, since their keys choose instruments.
    int keyOf(const std::string& name, const Player& player, const std::optional<Chord>& chord) const {
        if (score.parts[player.part].program == Score::drums) return readDrum(name);
        // A part's floor stays where it is in any key, so that a bass never sinks out of its range.
        const auto tone = chord ? chord->key(name, player.floor - transposition_) : std::nullopt;
        return (tone ? *tone : readPitch(name) + player.shift) + transposition_;
    }

    /// Counts beats from the start of the section being played.
    double secondsAt(double beat) const {
        // Swing moves the middle of a beat and leaves whole beats in place. With swing at 0.6 and
        // a tempo of 120, beat 2.5 becomes 2.6, which is 1.3 s; at 0.5 nothing moves.
        const double whole = std::floor(beat), share = beat - whole;
        const double swung = share < 0.5 ? std::lerp(0, swing_, 2 * share) : std::lerp(swing_, 1, 2 * share - 1);
        return now_ + (whole + swung) * 60 / tempo_;
    }

    std::map<std::string, Player> players_;
    std::map<std::string, Line> chords_, lines_;
    // `now_` is in seconds, so a new tempo leaves the sections already played where they are.
    double tempo_ = 100, swing_ = 0.5, now_ = 0;
    int beatsInBar_ = 4, transposition_ = 0;
};

} // namespace

Score readTune(std::string_view text) {
    Reader reader;
    int number = 0;
    for (const auto& line : split(text, '\n')) {
        // Blank lines and comments count too, so that the number matches the one in an editor.
        ++number;
        auto words = split(line, ' ');
        std::erase(words, "");
        if (words.empty() || words.front().starts_with('#')) continue;
        try {
            reader.read(std::move(words));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    if (reader.score.notes.empty() && reader.score.sweeps.empty()) throw std::runtime_error("nothing is played");
    return reader.score;
}

} // namespace bake
