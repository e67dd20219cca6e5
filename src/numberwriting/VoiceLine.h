// Voices that take turns, so that a child who taps quickly never hears two words at once.
#pragma once

#include "shell/Basics.h"

namespace app {

class VoiceLine {
public:
    /// The pause between one voice and the next that waited for it.
    static constexpr double breath = 0.1;

    /// The line keeps its timers on `owner`, and ends with it.
    explicit VoiceLine(Node& owner) : owner_(owner) {}

    /// Says a voice on the next frame or, while another is sounding, once it has ended. Of the voices that wait, only
    /// the last one asked for is said. `voice` gives the file when it is said, so that it says what is current then.
    void say(std::function<std::string()> voice);
    /// Takes a voice that something else began `secondsAgo` as the one that is sounding.
    void follow(const std::string& file, double secondsAgo);

private:
    void sayWaiting();
    /// Waits for a voice that lasts that long from now.
    void hold(const std::string& file, double secondsAgo);

    Node& owner_;
    std::function<std::string()> waiting_;
};

} // namespace app
