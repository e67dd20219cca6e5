// One music track and any number of effects, by their stock names. With no speaker it keeps time all the same.
#pragma once

#include "engine/Assets.h"

#include <future>

namespace engine {

class Speaker;

/// One play of an effect, to cut it short by; 0 for none.
using EffectId = unsigned;

class Audio {
public:
    /// Long enough that a cut voice does not click, short enough that it is not heard under the next one.
    static constexpr double cutFade = 0.03;

    Audio(Assets& assets, Journal& journal);
    ~Audio();

    /// Opens the sound card. If there is none, the app says so once and stays silent.
    void openSpeaker();
    /// The same on a thread of its own, so that the first picture does not wait for the card, which takes a while
    /// to open and longer to find missing. The speaker takes over in the first frame after it is open: a track that
    /// is playing by then starts from its beginning, and effects that were asked for before are not heard.
    void openSpeakerAside();
    bool hasSpeaker() const { return speaker_ != nullptr; }
    /// Lets time pass for a track that no speaker plays.
    void advance(double seconds);

    /// Plays a track once, in place of the one that is playing.
    void playMusic(const std::string& name);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// A paused track counts as playing.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// Effects overlap freely. Gives 0 if the effect has no sound.
    EffectId playEffect(const std::string& name);
    /// Fades out an effect that is still sounding, which then ends with an "effect-stop" in the journal.
    void stopEffect(EffectId effect, double fadeSeconds = cutFade);
    /// Seconds until the effect has sounded to its end, or to the end of its fade; 0 once it is silent.
    double effectLeft(EffectId effect) const;
    /// Seconds that effects have had to sound, which stand still while they are paused: the clock by which an effect
    /// that has ended is told how long ago it did.
    double effectTime() const { return effectTime_; }
    /// Keeps an effect decoded until it is unloaded. Unloading does not cut it short.
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    void setEffectsVolume(float volume);
    void pauseEffects();
    void resumeEffects();

    /// In seconds; 0, with a report, if the file is missing or holds no sound.
    double lengthOf(const std::string& name);

private:
    Assets& assets_;
    Journal& journal_;
    std::unique_ptr<Speaker> speaker_;
    std::future<std::unique_ptr<Speaker>> opening_;
    std::string music_;
    float effectsVolume_ = 1;
    std::map<std::string, double> lengths_;
    struct Sounding {
        std::string name;
        double left;
        bool fading = false;
    };
    std::map<EffectId, Sounding> sounding_;
    bool effectsPaused_ = false;
    double effectTime_ = 0;
    double musicLeft_ = 0;
    float musicVolume_ = 1;
    bool musicPaused_ = false;
};

/// The playing time of an MP3 file's frames, in seconds.
double mp3Length(std::string_view bytes);

} // namespace engine
