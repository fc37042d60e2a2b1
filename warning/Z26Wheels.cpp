// Wheel and steering checks: L/G SYS DISAGREE, WHEEL TIRE LO PR and
// NW STEER FAULT.
#include <cstdint>

#include "CEcamWarningEngine.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "UndercarriageOut.h"

namespace {
constexpr std::size_t kGearSysDisagree[2] = {LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, zero59864), LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, gearDisagree)};
constexpr std::size_t kGearSysDisagreeEnable =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPoweredAny);
// Unlike the disagree pair above, these two are ANDed: the second flag gates the first, so they
// are not a left and right side.
constexpr std::size_t kTireLoPr[2] = {LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, tyreLow), LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, tpicActive)};
constexpr std::size_t kNoseWheelSteeringFault =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, nwsFault);
constexpr std::uint8_t kTitle = EcamLineRecord::kUnderline;
constexpr std::int32_t kAmber = EcamLineRecord::kAmber;
}  // namespace

void CEcamWarningEngine::CheckLGSysDisagree() {
    // The empty braces give the caution no action lines, so the check sets Active and leaves
    // LineVisible alone.
    static constexpr CheckSpec kSpec = {"L/G SYS DISAGREE", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageWheel, {}};
    BeginCheck(lgSysDisagreeRecord_, kSpec);
    // Either disagree flag is enough, but with lgciuPoweredAny at zero the caution stays inactive
    // whatever they hold. input_ is shared with the other checks, so Active has to be set again
    // here before EndCheck.
    input_.Active = (Flag(kGearSysDisagree[0]) || Flag(kGearSysDisagree[1])) && Flag(kGearSysDisagreeEnable);
    EndCheck(lgSysDisagreeRecord_, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckWheelTireLoPr() {
    static constexpr CheckSpec kSpec = {"WHEEL TIRE LO PR", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageWheel, {}};
    BeginCheck(tireLoPrRecord_, kSpec);
    // A low tyre flag alone does not raise the caution; tpicActive must be set as well.
    input_.Active = Flag(kTireLoPr[0]) && Flag(kTireLoPr[1]);
    EndCheck(tireLoPrRecord_, {4, 5, 8});
}

void CEcamWarningEngine::CheckNwSteerFault() {
    static constexpr CheckSpec kSpec = {"NW STEER FAULT", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageWheel, {}};
    BeginCheck(nwSteerFaultRecord_, kSpec);
    // A steering fault with no engine running is held back, and the condition becomes true as soon
    // as one runs with the fault still set.
    input_.Active = Flag(kNoseWheelSteeringFault) && data_->AnyEngineRunning;
    EndCheck(nwSteerFaultRecord_, {3, 4, 5, 8});
}

// The steering disconnect caution belongs to the narrow-body fit, which this
// aircraft never has.
void CEcamWarningEngine::CheckNWheelSteergDisc() {}
