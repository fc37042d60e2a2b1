#pragma once
// A sound held in memory: 16-bit mono samples at the file's rate, read from
// a RIFF WAVE file of PCM samples (8 or 16 bits, mono or stereo; stereo is
// mixed down). Anything else is refused with the reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class WaveClip {
public:
    // Parses a whole WAVE file; false, with the reason, for a file that is
    // not a PCM WAVE or is cut short.
    bool Parse(const std::uint8_t* data, std::size_t size, std::string* error);
    bool Load(const std::string& path, std::string* error);

    const std::vector<std::int16_t>& Samples() const { return samples_; }
    int Rate() const { return rate_; }
    // The clip's length in seconds (0 for an empty clip).
    double Seconds() const { return rate_ > 0 ? static_cast<double>(samples_.size()) / rate_ : 0.0; }
    bool Empty() const { return samples_.empty(); }

private:
    std::vector<std::int16_t> samples_;
    int rate_ = 0;
};

}  // namespace platform
