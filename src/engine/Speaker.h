// The sound card. A file that cannot be decoded plays nothing.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

struct Mix_Chunk;

namespace engine {

/// How far a fade has come, in frames of samples (one sample for each of the device's channels).
struct SampleFade {
    int frames = 0, done = 0, channels = 2;
};

/// Scales samples, as the mixer hands them over a buffer at a time, by a gain that falls in a straight line
/// from 1 to 0 over the fade and then stays 0. The mixer's own fade changes the gain only once a buffer, which clicks
/// when the fade is short.
void fadeOut(std::span<std::int16_t> samples, SampleFade& fade);

/// What is asked of the sound card. It may give another rate or number of channels.
struct SoundFormat {
    int rate = 44100;
    int channels = 2;
    /// Frames of samples that the mixer fills at a time.
    int bufferFrames = 1024;
};

class Speaker {
public:
    /// Null, with one line on stderr, if there is no sound card.
    static std::unique_ptr<Speaker> open(const SoundFormat& wanted = {});
    ~Speaker();

    void playMusic(const std::filesystem::path& file);
    void stopMusic();
    void pauseMusic(bool paused);
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

    /// `id` names this play of it, for `fadeOutEffect`.
    void playEffect(const std::filesystem::path& file, unsigned id);
    /// Fades out a play that is still sounding, sample by sample. It ends at `endFadedEffects` after its fade.
    void fadeOutEffect(unsigned id, double seconds);
    /// Ends the plays whose fade has been mixed to silence. Called every frame; until then they sound silence.
    void endFadedEffects();
    void keepEffect(const std::filesystem::path& file);
    void releaseEffect(const std::filesystem::path& file);
    void setEffectsVolume(float volume);
    void pauseEffects(bool paused);
    int playingEffects() const;

private:
    static constexpr int channelCount = 48;

    std::shared_ptr<Mix_Chunk> decoded(const std::filesystem::path& file);

    std::shared_ptr<void> music_;
    // An effect stays decoded for as long as it is kept, or is the last that some channel played.
    std::map<std::filesystem::path, std::weak_ptr<Mix_Chunk>> known_;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> kept_;
    std::array<std::shared_ptr<Mix_Chunk>, channelCount> channels_;
    /// The play on each channel.
    std::array<unsigned, channelCount> plays_{};
    struct Fading {
        SampleFade fade;
        /// Set by the sound thread once the fade has been mixed through to silence.
        std::atomic<bool> over = false;
    };
    /// Runs on the sound thread, on one channel's samples before they are mixed.
    static void fadeChannel(int channel, void* stream, int bytes, void* fading);

    /// Advanced by the sound thread.
    std::array<Fading, channelCount> fades_{};
};

} // namespace engine
