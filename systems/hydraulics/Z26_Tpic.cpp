/*
 * Rates each wheel's tyre pressure against a fraction of its nominal value and publishes the
 * result for the WHEEL page. SetActive stores whether the computer has supply and no failure;
 * Update and the WHL PRESS item work from that stored flag, not from the supply itself.
 * UpdateWheelPage reaches Update only with at least one LGCIU powered.
 */
#include "Z26_Tpic.h"

#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "ElecConsumerPower.h"
#include "LndGearData.h"
#include "UndercarriageOut.h"

namespace {
constexpr std::size_t kTpicSupply = ElecConsumerPower::kOffset + 1;
// The brake control's code of each main wheel (nose wheels none).
constexpr int kStateCodeOf[8] = {0, 0, 2, 2, 1, 0, 2, 2};
}  // namespace

void Z26_Tpic::ReportVersion() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Tpic", {"%Z% KT-P-0032-LNDGEAR Z26_Tpic $Revision: 1.1 $ "});
}

void Z26_Tpic::SetActive() { active_ = GetField<std::uint8_t>(block_, kTpicSupply) && !data_->tpicFail; }

void Z26_Tpic::Update() {
    LandingGearOutputArea& out = *GenericBlock::AreaAt<LandingGearOutputArea>(block_);
    const WheelBlockArea& wheels = *GenericBlock::AreaAt<WheelBlockArea>(block_);
    bool low = false;
    for (int w = 0; w < WheelBlockArea::kWheelCount; ++w) {
        double p = wheels.wheel[w].tyrePressure;
        // A non-finite pressure counts as 0, so an active computer reports it as low.
        if (!std::isfinite(p)) p = 0.0;
        std::int32_t code = 6;
        if (active_) {
            const double nominal = w < 8 ? kMainNominal : kNoseNominal;
            // The limit is about 1475715 Pa for wheels 0 to 7 and 1101614 Pa for the others.
            code = p >= kLowFraction * nominal ? 1 : 5;
            if (code == 5) low = true;
        }
        LandingGearOutputArea::WheelRecord& r = out.wheel[w];
        r.stateCode = w < 8 ? data_->wheelStateCode[kStateCodeOf[w]] : 0;
        r.low = low;
        r.pressure = static_cast<float>(p);
        r.pressureCode = code;
    }
    out.tpicActive = active_;
    out.tyreLow = low;
}
