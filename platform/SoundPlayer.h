#pragma once
// The sound player over SDL2 audio: one channel on one device, opened once
// by Open. Without a device (no audio driver, or it failed) the player keeps
// the same answers: a clip "plays" for its length on the monotonic clock.
#include <atomic>
#include <cstdint>
#include <string>

#include "SoundSink.h"

namespace platform {

class SoundPlayer : public SoundSink {
public:
    static constexpr int kRate = 22050;

    SoundPlayer() = default;
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Opens the audio device once (later calls answer the first result);
    // false, with the reason in GetErrorText, when there is none: the
    // player then stays silent.
    bool Open();
    bool HasDevice() const { return device_ != 0; }
    const std::string& GetErrorText() const { return error_; }

    bool Play(const WaveClip* clip, bool loop) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    static void Callback(void* self, std::uint8_t* stream, int length);
    void Fill(std::int16_t* out, int count);

    std::uint32_t device_ = 0;
    bool opened_ = false;
    bool ownsSubsystem_ = false;
    std::string error_;
    int deviceRate_ = kRate;
    // Shared with the audio thread.
    std::atomic<const WaveClip*> clip_{nullptr};
    std::atomic<bool> loop_{false};
    std::atomic<bool> playing_{false};
    std::atomic<std::uint64_t> generation_{0};
    std::uint64_t playedGeneration_ = 0;  // audio thread only
    double position_ = 0.0;               // audio thread only, in clip samples
    // Without a device: when the one-shot clip ends (monotonic seconds).
    double silentEnd_ = 0.0;
};

}  // namespace platform
