// The sound card. A file that cannot be decoded plays nothing.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace engine {

class Speaker {
public:
    /// Null, with one line on stderr, if there is no sound card.
    static std::unique_ptr<Speaker> open();
    ~Speaker();

    void playMusic(const std::filesystem::path& file);
    void stopMusic();
    void pauseMusic(bool paused);
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

    void playEffect(const std::filesystem::path& file);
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
};

} // namespace engine
