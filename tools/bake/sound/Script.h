// What each voice file says, drawn from the app's own tables.
#pragma once

#include "shell/Language.h"

#include <map>
#include <string>

namespace bake {

struct Utterance {
    /// A plural is an animal's name for several, which no train says and so need not keep to a train's pace.
    enum Kind { letter, number, word, plural };

    app::Language language;
    Kind kind;
    /// A small letter, a number as the recordings name it ("7", or "1F" for one before a feminine noun), or a word in
    /// small letters.
    std::string text;

    bool operator==(const Utterance&) const = default;
};

/// By file name. Throws if two tables would have one file say different things.
std::map<std::string, Utterance> voiceScript();

} // namespace bake
