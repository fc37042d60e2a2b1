// Written by KTP0001_02_Fms and CPhaseOfFlight.
#pragma once
// The FMS words of the FMGS interface model (51024 to 51263): FMGC health and
// mode, the fuel system's trim-tank transfer demands, the autopilot's copies
// of flight-management results, the radio tuning records of the navigation
// receivers and the thrust limit of the engines and the autothrust.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"
#include "RadioTuningArea.h"
#include "ThrustLimitFields.h"

#pragma pack(push, 1)
struct FmsOutputArea {
    static constexpr std::size_t kOffset = 51024;

    // FMGC mode word values.
    enum Mode : std::uint32_t { kDual = 1, kFmgc1Only = 2, kFmgc2Only = 3, kNeither = 5 };

    std::uint8_t fmgc1Healthy;  // 51024
    std::uint8_t fmgc2Healthy;  // 51025
    std::uint8_t directToUpdate;  // 51026
    std::uint8_t above22500ft;    // 51027: standard altitude above 6858 m
    std::uint8_t aftTransfer;     // 51028: trim-tank transfer demand
    std::uint8_t forwardTransfer; // 51029
    std::uint8_t descentPath;     // 51030
    std::uint8_t ilsIntercept;    // 51031
    std::uint8_t approachActive;  // 51032
    std::uint8_t fromIsIntercept; // 51033
    std::uint8_t spare51034[2];
    std::uint32_t fmgcMode;  // 51036
    double v1;  // 51040: m/s, -1.0 when not available
    double vr;  // 51048
    double v2;  // 51056
    float greenDot[3];  // 51064
    std::uint8_t spare51076[4];
    RadioTuningRecord tuning[2];  // 51080: left, right
    double thrustLimit;         // 51208: EPR or N1
    double maximumThrustLimit;  // 51216
    char modeText[10];          // 51224
    std::uint8_t thrustLimitValid;  // 51234
    std::uint8_t derateClimb1;  // 51235
    std::uint8_t derateClimb2;  // 51236
    std::uint8_t flexMode;      // 51237
    std::uint8_t spare51238[2];
    double flexTemperature;  // 51240
    double course;           // 51248: desired course as put on the bus
    double deviation;        // 51256: cross-track deviation as put on the bus
};
#pragma pack(pop)

namespace fms_output_layout {
constexpr std::size_t At(std::size_t member) { return FmsOutputArea::kOffset + member; }
static_assert(At(offsetof(FmsOutputArea, fmgcMode)) == 51036 && At(offsetof(FmsOutputArea, v1)) == 51040);
static_assert(At(offsetof(FmsOutputArea, greenDot)) == 51064 && At(offsetof(FmsOutputArea, tuning)) == RadioTuningArea::kOffset);
static_assert(At(offsetof(FmsOutputArea, thrustLimit)) == thrust_limit_fields::kThrustLimit);
static_assert(At(offsetof(FmsOutputArea, maximumThrustLimit)) == 51216 && At(offsetof(FmsOutputArea, modeText)) == 51224);
static_assert(At(offsetof(FmsOutputArea, thrustLimitValid)) == thrust_limit_fields::kThrustLimitValid);
static_assert(At(offsetof(FmsOutputArea, derateClimb1)) == thrust_limit_fields::kDerateClimb1);
static_assert(At(offsetof(FmsOutputArea, flexMode)) == thrust_limit_fields::kShowFlex);
static_assert(At(offsetof(FmsOutputArea, flexTemperature)) == 51240 && At(offsetof(FmsOutputArea, course)) == 51248);
static_assert(At(sizeof(FmsOutputArea)) == 51264);
static_assert(FmsOutputArea::kOffset >= GenericBlock::kAircraftArea && At(sizeof(FmsOutputArea)) <= GenericBlock::kAircraftAreaEnd);
}  // namespace fms_output_layout
