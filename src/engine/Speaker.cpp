#include "engine/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace engine {
namespace {

constexpr int everyChannel = -1;

/// ALSA writes every step of a failed search for a card to stderr, eight lines for the one fault that SDL reports too.
void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

int level(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

constexpr int rate = 44100, channelsPerFrame = 2;

/// Runs on the sound thread, on one channel's samples before they are mixed.
void fadeChannel(int /*channel*/, void* stream, int bytes, void* fade) {
    fadeOut({static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)},
            *static_cast<SampleFade*>(fade));
}

} // namespace

void fadeOut(std::span<std::int16_t> samples, SampleFade& fade) {
    const auto width = static_cast<std::size_t>(std::max(1, fade.channels));
    for (std::size_t at = 0; at + width <= samples.size(); at += width, ++fade.done) {
        const float gain = fade.done >= fade.frames ? 0 : 1 - static_cast<float>(fade.done) / fade.frames;
        for (std::size_t side = 0; side < width; ++side)
            samples[at + side] = static_cast<std::int16_t>(std::lround(samples[at + side] * gain));
    }
}

std::unique_ptr<Speaker> Speaker::open() {
    snd_lib_error_set_handler(ignoreAlsa); // SDL loads this same library when it looks for a card.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(rate, AUDIO_S16SYS, channelsPerFrame, 1024) == 0) {
        Mix_AllocateChannels(channelCount);
        return std::make_unique<Speaker>();
    }
    std::cerr << "There is no sound card, so the app plays silently (" << SDL_GetError() << ")\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Speaker::~Speaker() {
    music_.reset();
    kept_.clear();
    channels_ = {};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::playMusic(const std::filesystem::path& file) {
    stopMusic();
    if (Mix_Music* track = Mix_LoadMUSType_RW(SDL_RWFromFile(file.c_str(), "rb"), MUS_MP3, SDL_TRUE)) {
        music_.reset(track, Mix_FreeMusic);
        Mix_PlayMusic(track, 1);
    }
}

void Speaker::stopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

void Speaker::pauseMusic(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Speaker::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}

void Speaker::setMusicVolume(float volume) {
    Mix_VolumeMusic(level(volume));
}

std::shared_ptr<Mix_Chunk> Speaker::decoded(const std::filesystem::path& file) {
    auto effect = known_[file].lock();
    if (!effect) known_[file] = effect = {Mix_LoadWAV(file.c_str()), Mix_FreeChunk};
    return effect;
}

void Speaker::playEffect(const std::filesystem::path& file, unsigned id) {
    auto effect = decoded(file);
    if (!effect) return;
    int channel = Mix_GroupAvailable(everyChannel);
    if (channel < 0) channel = Mix_GroupOldest(everyChannel);
    Mix_UnregisterAllEffects(channel); // The fade of whatever the channel played before.
    if (Mix_PlayChannel(channel, effect.get(), 0) < 0) return;
    channels_.at(channel) = std::move(effect);
    plays_.at(channel) = id;
}

void Speaker::fadeOutEffect(unsigned id, double seconds) {
    const auto found = std::ranges::find(plays_, id);
    if (found == plays_.end()) return;
    const int channel = static_cast<int>(found - plays_.begin());
    if (Mix_Playing(channel) == 0) return;
    // The device may have given another rate or number of channels than were asked for.
    int frequency = rate, channels = channelsPerFrame;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    SampleFade& fade = fades_.at(channel);
    Mix_UnregisterAllEffects(channel); // A fade of this play that was begun already.
    fade = {.frames = std::max(1, static_cast<int>(seconds * frequency)), .channels = channels};
    if (Mix_RegisterEffect(channel, fadeChannel, nullptr, &fade) == 0) {
        Mix_HaltChannel(channel);
        return;
    }
    // The fade is counted in samples as they are mixed, which runs ahead of this thread by up to two buffers.
    constexpr int mixingAhead = 50;
    Mix_ExpireChannel(channel, static_cast<int>(seconds * 1000) + mixingAhead);
}

void Speaker::keepEffect(const std::filesystem::path& file) {
    kept_[file] = decoded(file);
}

void Speaker::releaseEffect(const std::filesystem::path& file) {
    kept_.erase(file);
}

void Speaker::setEffectsVolume(float volume) {
    Mix_Volume(everyChannel, level(volume));
}

void Speaker::pauseEffects(bool paused) {
    paused ? Mix_Pause(everyChannel) : Mix_Resume(everyChannel);
}

int Speaker::playingEffects() const {
    return Mix_Playing(everyChannel);
}

} // namespace engine
