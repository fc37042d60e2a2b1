// The four APU panel lamps, gated by their annunciator supplies.
#include "BlockField.h"
#include "Z26_Apu.h"
#include "Z26_ApuOut.h"

namespace {
constexpr int kLampBank = 2;  // "2LP3 XFMR STINV"
constexpr int kLampUnit = 6;  // 1LP3 A2
}  // namespace

void Z26_Apu::WriteLamps() {
    for (int i = 0; i < 4; ++i)
        SetField<std::uint8_t>(block_, apu_out::kLamps + static_cast<std::size_t>(i),
                               CheckMalfunction(ecbOut_.lamp[i] != 0, kLampBank, kLampUnit));
}
