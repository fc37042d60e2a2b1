/*
 * Plays one clip at a time through an SDL audio device that pulls samples by callback. Play and
 * Stop pass their wishes through atomic fields, and Fill picks them up on SDL's audio thread.
 * Without a device Play still succeeds, and the clock decides when the clip is over.
 */
#include "SoundPlayer.h"

#include <SDL.h>

#include <cstring>

#include "Clock.h"
#include "WaveClip.h"

namespace platform {

SoundPlayer::~SoundPlayer() {
    // Closing the device first ends the callbacks, which use this object.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::Open() {
    // The first call settles the outcome; later calls just repeat it.
    if (opened_) return device_ != 0;
    opened_ = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error_ = std::string("No audio: ") + SDL_GetError();
            return false;
        }
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SoundPlayer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        error_ = std::string("No audio device: ") + SDL_GetError();
        // No second try is made: the subsystem goes, and with it the thread
        // in which some drivers look for new devices every few seconds.
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    // SDL may choose another rate than kRate, but converts format and channels itself, so Fill can
    // rely on mono 16-bit samples. The rate is stored before unpausing, as Fill divides by it.
    deviceRate_ = have.freq > 0 ? have.freq : kRate;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SoundPlayer::IsPlaying() const {
    if (!playing_.load()) return false;
    // With a device, Fill clears playing_ at the clip's end. Without one nothing does, so the end
    // time computed in Play counts, and a loop lasts until Stop.
    if (device_ != 0 || loop_.load()) return true;
    return MonotonicSeconds() < silentEnd_;
}

bool SoundPlayer::Play(const WaveClip* clip, bool loop) {
    if (IsPlaying()) return false;
    if (!clip || clip->Empty()) return false;
    silentEnd_ = MonotonicSeconds() + clip->Seconds();
    clip_.store(clip);
    loop_.store(loop);
    // A new number makes Fill rewind, even for the same clip again; position_ is left to Fill.
    // playing_ is set last, so a callback that sees it also sees the new clip.
    generation_.fetch_add(1);
    playing_.store(true);
    return true;
}

void SoundPlayer::Stop() {
    playing_.store(false);
    clip_.store(nullptr);
    // Waits out a callback that may still read the clip, so its owner may
    // free it once Stop returns.
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
        SDL_UnlockAudioDevice(device_);
    }
}

void SoundPlayer::Callback(void* self, std::uint8_t* stream, int length) {
    static_cast<SoundPlayer*>(self)->Fill(reinterpret_cast<std::int16_t*>(stream),
                                          length / static_cast<int>(sizeof(std::int16_t)));
}

void SoundPlayer::Fill(std::int16_t* out, int count) {
    // Silence first: each early return below then leaves no stale data in the buffer.
    std::memset(out, 0, static_cast<std::size_t>(count) * sizeof(std::int16_t));
    if (!playing_.load()) return;
    const WaveClip* clip = clip_.load();
    if (!clip || clip->Empty()) return;
    const std::uint64_t generation = generation_.load();
    if (generation != playedGeneration_) {
        playedGeneration_ = generation;
        position_ = 0.0;
    }
    const auto& samples = clip->Samples();
    const double size = static_cast<double>(samples.size());
    // Clip samples per output sample: a 22050 Hz clip on a 44100 Hz device gives 0.5, so each
    // sample is put out twice.
    const double step = static_cast<double>(clip->Rate()) / deviceRate_;
    const bool loop = loop_.load();
    for (int i = 0; i < count; ++i) {
        if (position_ >= size) {
            if (!loop) {
                playing_.store(false);
                return;
            }
            position_ = 0.0;
        }
        out[i] = samples[static_cast<std::size_t>(position_)];
        position_ += step;
    }
}

}  // namespace platform
