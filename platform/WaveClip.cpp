/*
 * Turns the bytes of a RIFF file into 16-bit mono samples. Load reads the whole file into memory
 * and hands it to Parse, which walks the chunks and stops at the first data chunk. Both drop the
 * previous sound first, so a refused file leaves the clip empty with rate 0.
 */
#include "WaveClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Built byte by byte, lowest first, so neither the host's byte order nor the pointer's alignment
// matters.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

bool Fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

constexpr std::size_t kMaxSamples = 48000u * 600u;  // ten minutes at 48 kHz

}  // namespace

bool WaveClip::Parse(const std::uint8_t* data, std::size_t size, std::string* error) {
    samples_.clear();
    rate_ = 0;
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(error, "not a WAVE file");
    std::size_t pos = 12;
    int channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    // A whole 8-byte chunk header must remain, which also keeps size - body from wrapping below
    // zero.
    while (pos + 8 <= size) {
        const std::uint8_t* chunk = data + pos;
        const std::uint32_t length = U32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || available < 16) return Fail(error, "truncated format chunk");
            if (U16(data + body) != 1) return Fail(error, "not PCM samples");
            channels = U16(data + body + 2);
            rate = U32(data + body + 4);
            bits = U16(data + body + 14);
            if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < 1000 || rate > 192000)
                return Fail(error, "unsupported sample format");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without a format, channels and bits are still 0 and the division by frameBytes would
            // be by zero.
            if (!haveFormat) return Fail(error, "data before the format chunk");
            if (length > available) return Fail(error, "truncated data chunk");
            const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
            // Rounds down: 7 bytes of 16-bit stereo, 4 bytes a frame, give 1 frame. Longer sounds
            // are cut at kMaxSamples, not refused.
            std::size_t frames = length / frameBytes;
            if (frames > kMaxSamples) frames = kMaxSamples;
            samples_.resize(frames);
            const std::uint8_t* s = data + body;
            for (std::size_t i = 0; i < frames; ++i) {
                int sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const std::uint8_t* p = s + i * frameBytes + static_cast<std::size_t>(c) * (bits / 8);
                    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                    // 255 becomes 32512.
                    sum += bits == 8 ? (static_cast<int>(p[0]) - 128) * 256 : static_cast<std::int16_t>(U16(p));
                }
                samples_[i] = static_cast<std::int16_t>(sum / channels);
            }
            rate_ = static_cast<int>(rate);
            return true;
        }
        // Chunks start at even offsets, so a chunk of 5 bytes takes 6.
        const std::size_t padded = static_cast<std::size_t>(length) + (length & 1u);
        if (padded > available) break;
        pos = body + padded;
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

bool WaveClip::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Parse is not reached here, so the old sound is dropped by hand.
        samples_.clear();
        rate_ = 0;
        return Fail(error, "cannot be opened");
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes.data(), bytes.size(), error);
}

}  // namespace platform
