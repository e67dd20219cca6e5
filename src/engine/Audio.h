// One music track and any number of effects, by their stock names. With no speaker it keeps time all the same.
#pragma once

#include "engine/Assets.h"

namespace engine {

class Speaker;

class Audio {
public:
    Audio(Assets& assets, Journal& journal);
    ~Audio();

    /// Opens the sound card. If there is none, the app says so once and stays silent.
    void openSpeaker();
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

    /// Effects overlap freely.
    void playEffect(const std::string& name);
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
    std::map<std::string, double> lengths_;
    double musicLeft_ = 0;
    float musicVolume_ = 1;
    bool musicPaused_ = false;
};

/// The playing time of an MP3 file's frames, in seconds.
double mp3Length(std::string_view bytes);

} // namespace engine
