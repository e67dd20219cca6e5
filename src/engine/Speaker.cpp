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

} // namespace

void fadeOut(std::span<std::int16_t> samples, SampleFade& fade) {
    const auto width = static_cast<std::size_t>(std::max(1, fade.channels));
    for (std::size_t at = 0; at + width <= samples.size(); at += width, ++fade.done) {
        const float gain = fade.done >= fade.frames ? 0 : 1 - static_cast<float>(fade.done) / fade.frames;
        for (std::size_t side = 0; side < width; ++side)
            samples[at + side] = static_cast<std::int16_t>(std::lround(samples[at + side] * gain));
    }
}

void Speaker::fadeChannel(int /*channel*/, void* stream, int bytes, void* fading) {
    auto& [fade, over] = *static_cast<Fading*>(fading);
    fadeOut({static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)}, fade);
    if (fade.done >= fade.frames) over = true;
}

std::unique_ptr<Speaker> Speaker::open(const SoundFormat& wanted) {
    snd_lib_error_set_handler(ignoreAlsa); // SDL loads this same library when it looks for a card.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(wanted.rate, AUDIO_S16SYS, wanted.channels, wanted.bufferFrames) == 0) {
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
    fades_.at(channel).over = false;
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
    int frequency = SoundFormat{}.rate, channels = SoundFormat{}.channels;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Fading& fading = fades_.at(channel);
    // A fade of this play that was begun already. The sound thread leaves the fade alone from here on.
    Mix_UnregisterAllEffects(channel);
    fading.fade = {.frames = std::max(1, static_cast<int>(seconds * frequency)), .channels = channels};
    fading.over = false;
    // The play is not ended here after the fade's time: how far the fade has been mixed by then depends on how long
    // the device's buffers are, and a channel that is ended before it has been mixed stops with a click.
    if (Mix_RegisterEffect(channel, fadeChannel, nullptr, &fading) == 0) Mix_HaltChannel(channel);
}

void Speaker::endFadedEffects() {
    for (int channel = 0; channel < channelCount; ++channel)
        if (fades_.at(channel).over.exchange(false)) Mix_HaltChannel(channel);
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
