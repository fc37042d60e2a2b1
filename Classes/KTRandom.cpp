#include "KTRandom.h"

#include <cstdlib>

#include "ConfigControl.h"

namespace {
constexpr double kTable[KTRandom::kTableSize] = {
    0.05,  0.951, 0.765, 0.212, 0.875, 0.312, 0.452, 0.157, 0.687, 0.317, 0.07,  0.919, 0.565, 0.674, 0.443,
    0.456, 0.89,  0.246, 0.756, 0.456, 0.198, 0.619, 0.243, 0.174, 0.578, 0.486, 0.39,  0.276, 0.956, 0.256,
    0.298, 0.591, 0.343, 0.401, 0.876, 0.991, 0.221, 0.457, 0.672, 0.706, 0.388, 0.419, 0.565, 0.974, 0.234,
    0.456, 0.89,  0.246, 0.756, 0.556, 0.498, 0.319, 0.143, 0.324, 0.978, 0.565, 0.79,  0.446, 0.356, 0.346,
    0.898, 0.291, 0.543, 0.474, 0.576, 0.908, 0.321, 0.757, 0.046, 0.756, 0.658, 0.08,  0.059,
};
}  // namespace

KTRandom::KTRandom() {
    static bool registered = false;
    RegisterClassIdents(registered, "KTRandom",
                        {"%Z% KT_Remember KT2XXXX KTRandom $Revision: 1.1 $ ",
                         "%Z% KT_Remember KT2XXXX KTRandom $Revision: 1.0 $ "});
}

// The generator's range here is wider than 0..32767; the low 15 bits keep the
// draws in the range the noise is scaled for.
double KTRandom::NextSample() { return NextSampleFrom(std::rand() & kDrawMax); }

double KTRandom::NextSampleFrom(int r) {
    if (r < 0) r = 0;
    if (r > kDrawMax) r = kDrawMax;
    sample_ = r / static_cast<double>(kDrawMax);
    int k = kDrawMax / (r + 1);
    if (k >= kTableSize) k %= kTableSize;
    return kTable[k];
}

double KTRandom::Noise(std::uint32_t period, double amplitude) {
    ++counter_;
    // A period made shorter than the count draws at once instead of never.
    if (period == 0 || counter_ >= period) {
        NextSample();
        counter_ = 0;
    }
    return amplitude * sample_;
}
