#include "Z26_FlapSys.h"

#include <algorithm>
#include <cmath>

#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"

using namespace GenericBlock;
using namespace flight_control_fields;

namespace {
constexpr std::size_t kCalibratedAirspeed = kAirDataRecord + offsetof(AirDataRecord, calibratedAirspeed);
constexpr double kKnots = 0.5144456333854638;  // m/s per knot
constexpr double kLowSpeedOn = 100.0 * kKnots;
constexpr double kLowSpeedOff = 200.0 * kKnots;

struct Angles {
    double flap;
    double slat;
};

Angles AnglesOf(std::int32_t configuration) {
    switch (configuration) {
        case Z26_FlapSys::kOne: return {0.0, 16.0};
        case Z26_FlapSys::kOnePlusF: return {8.0, 16.0};
        case Z26_FlapSys::kTwo: return {14.0, 20.0};
        case Z26_FlapSys::kThree: return {22.0, 23.0};
        case Z26_FlapSys::kFull: return {32.0, 23.0};
        default: return {0.0, 0.0};
    }
}

double MoveTowards(double position, double target, double step) {
    if (position < target) return std::min(target, position + step);
    return std::max(target, position - step);
}
}  // namespace

Z26_FlapSys::Z26_FlapSys(void* block) : BaseModel(block) {}

Z26_FlapSys::~Z26_FlapSys() = default;

bool Z26_FlapSys::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_FlapSys",
                        {"%Z% KT-P-0032 KT-P-0032-FLAPSYS Z26_FlapSys $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLAPSYS Z26_FlapSys $Revision: 1.1 $ "});
    return true;
}

void Z26_FlapSys::Reset() {}

int Z26_FlapSys::ReadLever() const {
    int lever = 0;
    for (int i = 0; i < kFlapLeverDetentCount; ++i)
        if (GetField<std::uint8_t>(block_, kFlapLeverDetents + static_cast<std::size_t>(i))) lever = i;
    return lever;
}

void Z26_FlapSys::Iterate(double dt) {
    if (!block_ || GetField<std::uint8_t>(block_, kTotalFreeze)) return;

    double cas = GetField<double>(block_, kCalibratedAirspeed);
    if (!std::isfinite(cas)) cas = 0.0;
    if (cas < kLowSpeedOn) lowSpeed_ = true;
    if (cas > kLowSpeedOff) lowSpeed_ = false;

    switch (ReadLever()) {
        case 1: configuration_ = lowSpeed_ ? kOnePlusF : kOne; break;
        case 2: configuration_ = kTwo; break;
        case 3: configuration_ = kThree; break;
        case 4: configuration_ = kFull; break;
        default: configuration_ = kClean; break;
    }

    const Angles target = AnglesOf(configuration_);
    const double step = dt > 0.0 && std::isfinite(dt) ? dt : 0.0;
    slat_ = Limit(0.0, MoveTowards(slat_, target.slat, kSlatRate * step), kMaxSlat);
    flap_ = Limit(0.0, MoveTowards(flap_, target.flap, kFlapRate * step), kMaxFlap);

    FlightControlSurfaceArea& out = *AreaAt<FlightControlSurfaceArea>(block_);
    out.slatLeft = out.slatRight = slat_;
    out.flapLeft = out.flapRight = flap_;
    SetField<std::int32_t>(block_, kFlapConfiguration, configuration_);
    SetField<std::uint8_t>(block_, kFlapsUp, configuration_ == kClean);
}
