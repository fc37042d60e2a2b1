// Landing-gear checks: GEAR UNSAFE, GEAR NOT DOWN, PARK BRK, U/C DOORS NOT
// CLOSED and L/G LGCIU FAULT.
#include <cmath>
#include <cstdint>

#include "BlockField.h"
#include "AfcsFields.h"
#include "AutoThrustFields.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "LandingGearPanelArea.h"
#include "PhaseOfFlightOut.h"
#include "UndercarriageOut.h"

using namespace check_line_style;

namespace {
constexpr std::size_t kGearLeverUp = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);
constexpr std::size_t kParkBrakeSet = undercarriage_fields::kBscuParkBrake;
constexpr std::size_t kThrustLeverDetent[2] = {autothrust_fields::LimitDetent(0), autothrust_fields::LimitDetent(1)};  // i32
constexpr std::size_t kGearDoorsNotClosed = undercarriage_fields::kGearDoorsNotClosed;
constexpr std::size_t kLgciuOk[2] = {LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[0]),
                                     LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[1])};
constexpr std::size_t kFmgsPhase = phase_of_flight::kFmgsPhase;  // i32
constexpr std::size_t kAfcsModeWord = afcs_fields::kPitchModeWord;  // i32
constexpr std::int32_t kFmgsGoAround = 7;
constexpr std::int32_t kAfcsGearWarningSuspended = 10;
// ReadSignal delivers metres, which is why the 800 ft limit below is written as 243.84.
constexpr int kRadioAltitudeSignal = 116;  // metres
constexpr int kDouble = 1;
constexpr double kGearDownAltitude = 243.84000000097535;  // 800 ft
constexpr std::int32_t kIdle = 2, kMct = 4, kToga = 5;
}  // namespace

void CEcamWarningEngine::CheckGearUnsafe() {
    static constexpr CheckSpec kSpec = {"GEAR UNSAFE", kTitle, kAmber, ecam::kAmber, ecam::kPageWheel,
                                        {{"CHECK GEAR LEVER...DOWN", kIndent, kCyan}}};
    BeginCheck(gearUnsafeRecord_, kSpec);
    const bool up = Flag(kGearLeverUp);
    // On the ground the lever alone is enough; the gear's real position is not consulted. In the
    // air the same lever position leaves this check inactive, and CheckGearNotDown takes care of
    // it.
    input_.Active = up && data_->OnGround;
    input_.LineVisible[0] = up;
    EndCheck(gearUnsafeRecord_);
}

// Below 800 ft with the lever up, or with flaps beyond 1 while the radio
// altitude is lost; suspended in go-around, where the record keeps its state.
void CEcamWarningEngine::CheckGearNotDown() {
    static constexpr CheckSpec kSpec = {"GEAR NOT DOWN", kPlain, kRed, ecam::kWarning, ecam::kPageNone, {}};
    BeginCheck(gearNotDownRecord_, kSpec);
    double altitude = 0.0;
    // The tests run from left to right: no bus, a failed read or a NaN all make the altitude
    // invalid. The flag is needed because altitude starts at 0.0, which would otherwise pass for a
    // height below 800 ft.
    const bool valid = bus1_ && bus1_->ReadSignal(kRadioAltitudeSignal, altitude, kDouble) && !std::isnan(altitude);
    // Leaving here skips EndCheck and also the write to GearNotDownCondition, so readers of that
    // field keep seeing the value from before the go-around.
    if (GetField<std::int32_t>(shm_, kFmgsPhase) == kFmgsGoAround ||
        GetField<std::int32_t>(shm_, kAfcsModeWord) == kAfcsGearWarningSuspended)
        return;
    // The conditional splits the whole expression. With a valid 200 m and the lever up the result
    // is true, at 250 m it is false. Without a valid altitude the flaps decide alone and the lever
    // is not asked.
    const bool condition = valid ? altitude < kGearDownAltitude && data_->GearLeverUp : data_->FlapsBeyondFirst;
    data_->GearNotDownCondition = condition;
    input_.Active = condition;
    EndCheck(gearNotDownRecord_);
}

// Take-off thrust against the parking brake.
void CEcamWarningEngine::CheckParkBrk() {
    static constexpr CheckSpec kSpec = {"PARK BRK", kPlain, kRed, ecam::kWarning, ecam::kPageNone,
                                        {{"THR LEVERS.........IDLE", kIndent, kCyan}}};
    BeginCheck(parkBrkRecord_, kSpec);
    const std::int32_t d1 = GetField<std::int32_t>(shm_, kThrustLeverDetent[0]);
    const std::int32_t d2 = GetField<std::int32_t>(shm_, kThrustLeverDetent[1]);
    // Both levers have to be in the same detent, 4 and 4 or 5 and 5. One lever advanced alone does
    // not raise the warning.
    input_.Active = Flag(kParkBrakeSet) && ((d1 == kMct && d2 == kMct) || (d1 == kToga && d2 == kToga));
    // The line goes only when both levers are at idle; with 2 and 4 it still stands.
    input_.LineVisible[0] = !(d1 == kIdle && d2 == kIdle);
    EndCheck(parkBrkRecord_);
}

void CEcamWarningEngine::CheckUCDoorsNotClosed() {
    static constexpr CheckSpec kSpec = {"U/C DOORS NOT CLOSED", kTitle, kAmber, ecam::kAmber, ecam::kPageWheel, {}};
    BeginCheck(ucDoorsRecord_, kSpec);
    input_.Active = Flag(kGearDoorsNotClosed);
    EndCheck(ucDoorsRecord_);
}

// A change from one faulty unit to two presents the caution anew.
void CEcamWarningEngine::CheckLGLgciuFault() {
    static constexpr CheckSpec kSpec = {"L/G XXX", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageWheel,
                                        {{"GPWS...OFF", kIndent, kCyan},
                                         {"L/G NORMAL EXTN...TRY", kIndent, kCyan},
                                         {"IF UNSUCCESSFUL", kIndent, kWhite},
                                         {"FOR L/G GRVTY EXTN", kIndent, kWhite},
                                         {"MAX SPEED...200KTS", kIndent, kCyan}}};
    BeginCheck(lgciuFaultRecord_, kSpec);
    const bool f1 = !Flag(kLgciuOk[0]), f2 = !Flag(kLgciuOk[1]);
    const bool both = f1 && f2;
    // Replaces the spec's placeholder title on every run, so the text follows the units that are
    // faulty now.
    lgciuFaultRecord_.FormatTitle("L/G LGCIU", "FAULT", UnitListText(f1, f2, false));
    input_.Active = f1 || f2;
    lgciuFaultRecord_.SetUnitState(f1, f2);
    input_.LineVisible[0] = f1;
    for (int i = 1; i <= 4; ++i) input_.LineVisible[i] = both;
    // Losing both units is serious enough to be shown in phase 3 as well; a single fault is held
    // back there. The remaining phases are the same in both lists.
    if (both)
        EndCheck(lgciuFaultRecord_, {4, 5, 7, 8});
    else
        EndCheck(lgciuFaultRecord_, {3, 4, 5, 7, 8});
}
