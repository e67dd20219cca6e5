/*
 * Plays music and effects through a speaker if there is one, and counts down the seconds left of
 * each on its own either way. Those lengths come from walking a file's MP3 frames, once for each
 * name. Time moves only in advance, which also takes over a speaker opened on another thread and
 * drops the effects that have run out. The volumes and the pause of the music are stored as well
 * as passed on, so that a speaker that comes late can be given them.
 */
#include "engine/Audio.h"

#include "engine/Files.h"
#include "engine/Speaker.h"

#include <SDL_thread.h>

#include <array>

namespace engine {

double mp3Length(std::string_view bytes) {
    constexpr std::array<int, 16> kilobits1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<int, 16> kilobits2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array<int, 4> rates1{44100, 48000, 32000, 0};
    constexpr std::array<int, 4> rateShiftByVersion{2, 31, 1, 0};

    double seconds = 0;
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        const auto byte = [&](int offset) { return static_cast<unsigned char>(bytes[at + offset]); };
        const int version = byte(1) >> 3 & 3;
        // A version of 1 shifts by 31, which turns any rate into 0, so that the test below rejects
        // it like the zeros in the tables.
        const int rate = rates1[byte(2) >> 2 & 3] >> rateShiftByVersion[version];
        const int kilobits = (version == 3 ? kilobits1 : kilobits2)[byte(2) >> 4];
        // The mask leaves out the version and checksum bits: it asks for the rest of the sync bits
        // and for layer 3.
        const bool startsLayer3Frame = byte(0) == 0xFF && (byte(1) & 0xE6) == 0xE2 && rate > 0 && kilobits > 0;
        if (!startsLayer3Frame) {
            // Tags and other bytes between frames are stepped over one at a time until a header
            // fits.
            ++at;
            continue;
        }
        const int samples = version == 3 ? 1152 : 576, padding = byte(2) >> 1 & 1;
        seconds += static_cast<double>(samples) / rate;
        // Whole bytes, rounded down: 1152 samples at 128 kilobits and 44100 Hz give 417, or 418
        // with padding, and last about 0.026 seconds.
        at += samples * 125 * kilobits / rate + padding;
    }
    return seconds;
}

Audio::Audio(Assets& assets, Journal& journal) : assets_(assets), journal_(journal) {}

// Defined here because the header only declares Speaker, and deleting one needs its full type.
Audio::~Audio() = default;

void Audio::openSpeaker() {
    speaker_ = Speaker::open();
}

void Audio::openSpeakerAside() {
    // The thread captures nothing of this object. The future waits for it when destroyed, so an
    // Audio that goes while the card is opening is held up until that is done.
    opening_ = std::async(std::launch::async, [] {
        auto speaker = Speaker::open();
        SDL_TLSCleanup(); // What SDL keeps for a thread that is not one of its own stays until it is told.
        return speaker;
    });
}

void Audio::advance(double seconds) {
    // Asks without waiting, so no frame stalls. Once get has been called the future is no longer
    // valid, and this branch does not run again.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        speaker_ = opening_.get();
        if (speaker_) {
            speaker_->setMusicVolume(musicVolume_);
            speaker_->setEffectsVolume(effectsVolume_);
            if (musicLeft_ > 0) speaker_->playMusic(assets_.path(music_));
            if (musicPaused_) speaker_->pauseMusic(true);
        }
    }
    if (speaker_) speaker_->endFadedEffects();
    if (!musicPaused_) musicLeft_ -= seconds;
    if (effectsPaused_) return;
    effectTime_ += seconds;
    // What is left of a frame's length after many frames is not quite 0.
    constexpr double ended = 1e-9;
    for (auto it = sounding_.begin(); it != sounding_.end();) {
        Sounding& effect = it->second;
        effect.left -= seconds;
        if (effect.left > ended) {
            ++it;
            continue;
        }
        // Only an effect that was cut short is noted; one that plays out leaves the journal alone.
        if (effect.fading) journal_.note("effect-stop", effect.name);
        it = sounding_.erase(it);
    }
}

// A length of 0 is kept too, so a missing file is not read again, but it is reported at each
// request.
double Audio::lengthOf(const std::string& name) {
    const auto [entry, isNew] = lengths_.try_emplace(name);
    if (isNew) entry->second = mp3Length(readFile(assets_.path(name)).value_or(""));
    if (entry->second == 0) journal_.noteMissing(name);
    return entry->second;
}

void Audio::playMusic(const std::string& name) {
    musicPaused_ = false;
    musicLeft_ = lengthOf(name);
    music_ = name;
    if (speaker_) speaker_->playMusic(assets_.path(name));
    if (musicLeft_ > 0) journal_.note("music", name);
}

void Audio::stopMusic() {
    musicLeft_ = 0;
    if (speaker_) speaker_->stopMusic();
    journal_.note("music-stop");
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (speaker_) speaker_->pauseMusic(true);
    journal_.note("music-pause");
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (speaker_) speaker_->pauseMusic(false);
    journal_.note("music-resume");
}

bool Audio::isMusicPlaying() const {
    return speaker_ ? speaker_->isMusicPlaying() : musicLeft_ > 0;
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (speaker_) speaker_->setMusicVolume(volume);
}

EffectId Audio::playEffect(const std::string& name) {
    const double length = lengthOf(name);
    if (length == 0) return 0;
    // Counted over every Audio of the process, so that an id kept from an earlier one never names a new play.
    static EffectId lastEffect = 0;
    // Ids start at 1, which leaves 0 free to mean that nothing was played.
    const EffectId effect = ++lastEffect;
    sounding_.emplace(effect, Sounding{name, length});
    if (speaker_) speaker_->playEffect(assets_.path(name), effect);
    journal_.note("effect", name);
    return effect;
}

void Audio::stopEffect(EffectId effect, double fadeSeconds) {
    const auto found = sounding_.find(effect);
    // One that would end within the fade ends by itself.
    if (found == sounding_.end() || found->second.fading || found->second.left <= fadeSeconds) return;
    // An effect with 2 seconds left and a fade of 0.03 now has 0.03 left, and advance drops it
    // after that. A second stop finds it fading and cannot draw the fade out.
    found->second = {found->second.name, fadeSeconds, true};
    if (speaker_) speaker_->fadeOutEffect(effect, fadeSeconds);
}

double Audio::effectLeft(EffectId effect) const {
    const auto found = sounding_.find(effect);
    return found == sounding_.end() ? 0 : found->second.left;
}

void Audio::preloadEffect(const std::string& name) {
    // The length is asked for first, so that a missing file is reported even without a speaker.
    if (lengthOf(name) > 0 && speaker_) speaker_->keepEffect(assets_.path(name));
}

void Audio::unloadEffect(const std::string& name) {
    if (speaker_) speaker_->releaseEffect(assets_.path(name));
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (speaker_) speaker_->setEffectsVolume(volume);
}

void Audio::pauseEffects() {
    effectsPaused_ = true;
    if (speaker_) speaker_->pauseEffects(true);
}

void Audio::resumeEffects() {
    effectsPaused_ = false;
    if (speaker_) speaker_->pauseEffects(false);
}

} // namespace engine
