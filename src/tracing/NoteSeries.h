// The scale that rises by a note with every dot reached, and falls again in the celebration.
#pragma once

#include <string>
#include <vector>

namespace app {

class NoteSeries {
public:
    /// All but the last note, which is loaded when it is first played.
    static std::vector<std::string> preloaded();

    /// The next note upwards; after the highest comes the lowest.
    void setDoremi();
    /// The next note downwards, starting with the one that `setDoremi` played last.
    void setDoremi2();

private:
    int noteIndex = 0;
};

} // namespace app
