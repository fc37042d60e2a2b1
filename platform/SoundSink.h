#pragma once
// What plays sounds for the simulation: one channel. Play starts a clip
// asynchronously and never waits; it is refused (false) while anything
// plays. A looped clip plays until Stop, which purges whatever plays; a
// one-shot clip stops playing at its end. A null or empty clip plays nothing
// (false).
namespace platform {

class WaveClip;

class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual bool Play(const WaveClip* clip, bool loop) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

}  // namespace platform
