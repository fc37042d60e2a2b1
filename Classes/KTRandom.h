#pragma once
// Pseudo-random noise for the system models: draws from the C library's
// rand() and holds each draw for a chosen number of calls.
#include <cstdint>

class KTRandom {
public:
    static constexpr int kTableSize = 73;
    static constexpr int kDrawMax = 32767;

    KTRandom();
    ~KTRandom() = default;

    // Draws a new sample and returns a table value.
    double NextSample();
    // The same for a given draw r (0 to 32767).
    double NextSampleFrom(int r);
    // amplitude x the held sample; a new sample every period calls (every
    // call for period 0).
    double Noise(std::uint32_t period, double amplitude);

    double GetSample() const { return sample_; }

private:
    double sample_ = 0.0;
    std::uint32_t counter_ = 0;
};
