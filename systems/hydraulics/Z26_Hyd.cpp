#include "Z26_Hyd.h"

#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "HydDistributionRecord.h"
#include "LimitFunctions.h"

namespace {
constexpr std::size_t kDcEssSupply = 56929;
constexpr double kMaxPressure = 300.0;
int System(int system) { return LimitInt(0, system, 2); }
}  // namespace

Z26_Hyd::Z26_Hyd(void* block) : BaseModel(block) { Reset(); }

Z26_Hyd::~Z26_Hyd() = default;

bool Z26_Hyd::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Hyd",
                        {"%Z% KT-P-0001-08 KT-P-0001-08-HYD Z26_Hyd $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-08 KT-P-0001-08-HYD Z26_Hyd $Revision: 1.1 $ "});
    WriteOutputs();
    return true;
}

void Z26_Hyd::Reset() {
    for (double& p : pressure_) p = kNormalPressure;
}

void Z26_Hyd::SetSystemPressure(int system, double pressure) {
    if (std::isfinite(pressure)) pressure_[System(system)] = Limit(0.0, pressure, kMaxPressure);
}

double Z26_Hyd::GetSystemPressure(int system) const { return pressure_[System(system)]; }

void Z26_Hyd::Iterate(double) {
    if (!block_ || GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    WriteOutputs();
}

void Z26_Hyd::WriteOutputs() {
    if (!block_) return;
    HydDistributionArea& area = *GenericBlock::AreaAt<HydDistributionArea>(block_);
    const bool indicated = GetField<std::uint8_t>(block_, kDcEssSupply) != 0;
    for (int s = 0; s < HydDistributionArea::kSystemCount; ++s) {
        HydDistributionRecord& r = area.system[s];
        const double p = pressure_[s];
        const bool pressurised = p > kPressurisedThreshold;
        // Only green carries heavy users; the byte of the others is a constant.
        r.heavyUsersPressurised = s == HydDistributionArea::kGreen ? pressurised : 1;
        r.heavyUsersPressure = s == HydDistributionArea::kGreen ? p : 0.0;
        r.standardUsersPressurised = pressurised;
        r.standardUsersPressure = p;
        r.pressurised = pressurised;
        r.priorityUsersPressure = p;
        r.lowPressure = !pressurised;
        r.indicatedPressure = indicated ? p : 0.0;
        r.pressure = p;
        r.fluidTemperature = kFluidTemperature;
    }
    SetField<double>(block_, hyd_fields::kGreenConsumerPressure, pressure_[HydDistributionArea::kGreen]);
    SetField<double>(block_, hyd_fields::kYellowConsumerPressure, pressure_[HydDistributionArea::kYellow]);
    SetField<double>(block_, hyd_fields::kBlueConsumerPressure, pressure_[HydDistributionArea::kBlue]);
}
