#include "bake/sound/Tune.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace bake {
namespace {

/// Each note as key@start+length.
std::string notesOf(const std::string& tune) {
    std::string notes;
    for (const auto& note : readTune("tempo 60\nbeats 2\npart piano hold=1 from=g3\n" + tune).notes)
        notes += fmt::format("{}@{:g}+{:g} ", note.key, note.start, note.length);
    return notes;
}

TEST(Tune, PlaysWhatIsWritten) {
    // At tempo 60 a beat lasts one second. In the first case c4 and f#4 share beat one, "-" holds
    // f#4 to the end of beat two (0.5 + 1 = 1.5), and "." leaves the third second silent.
    const std::pair<const char*, const char*> cases[]{
        {"line a c4,f#4 - | . bb3+d4 |\nplay piano=a", "60@0+0.5 66@0.5+1.5 58@3+1 62@3+1 "},
        {"swing 0.75\nline a c4,d4 . |\nplay piano=a", "60@0+0.75 62@0.75+0.25 "},
        {"line a c4 - |\nplay piano=a\ntempo 120\nplay piano=a", "60@0+2 60@2+1 "},
        // A short line repeats under the chords, and follows them.
        {"chords c C | Am |\nline a R 1 |\nplay c piano=a", "60@0+1 55@1+1 57@2+1 57@3+1 "},
        // In another key, a chord's root still lies in the octave from the part's floor.
        {"transpose -7\nchords c C |\nline a R c4 |\nplay c piano=a", "65@0+1 53@1+1 "},
    };
    for (const auto& [tune, notes] : cases) EXPECT_EQ(notesOf(tune), notes) << tune;
}

TEST(Tune, SaysWhichLineIsWrongAndWhy) {
    // A bad pitch is reported at the line that plays it, 5, and not where it is written, 4. The
    // last reason has no line number because it concerns the tune as a whole.
    const std::pair<const char*, const char*> cases[]{
        {"line a c4 d4 e4 |", "line 4: a bar has 3 beats in place of 2"},
        {"line a c4 d4", "line 4: the last bar has no bar line"},
        {"line a - c4 |", "line 4: there is nothing to hold"},
        {"part kazoo", "line 4: 'kazoo' is no instrument"},
        {"part flute levle=3", "line 4: 'levle=3' means nothing here"},
        {"line a h4 . |\nplay piano=a", "line 5: 'h4' is no pitch"},
        {"chords c C |\nline a R R | R R |\nplay c piano=a", "line 6: the 4 beats of 'a' do not fit 2"},
        {"# Nothing yet", "nothing is played"},
    };
    for (const auto& [tune, reason] : cases)
        EXPECT_THAT([text = tune] { notesOf(text); }, testing::ThrowsMessage<std::runtime_error>(reason));
}

} // namespace
} // namespace bake
