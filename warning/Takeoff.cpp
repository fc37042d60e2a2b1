// The take-off group: flight phases 3, 4 and 5; its four lists run three
// times per cycle.
#include <cmath>
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"

using namespace check_line_style;

namespace {
using E = EcamCheck;
constexpr E kConfig[] = {E::CheckConfig, E::CheckEngThrLeverNotSet};
constexpr E kFlaps[] = {E::CheckFlapsTONotSet};
constexpr E kParkBrake[] = {E::CheckParkBrk};
constexpr E kMemo[] = {E::RunTakeoffMemo, E::CheckGearUnsafe};
// The four lists fill slots 0 to 3, then repeat from slots 4 and 8, so CONFIG comes round in slots
// 0, 4 and 8.
constexpr std::span<const E> kSteps[12] = {kConfig, kFlaps, kParkBrake, kMemo, kConfig, kFlaps,
                                           kParkBrake, kMemo, kConfig, kFlaps, kParkBrake, kMemo};
// Not the union of the step lists: the park brake check and the memo are absent, so
// RunTakeoffGroupAll leaves both alone.
constexpr E kAll[] = {E::CheckEngThrLeverNotSet, E::CheckFlapsTONotSet, E::CheckGearUnsafe, E::CheckConfig};
}  // namespace

void CEcamWarningEngine::RunTakeoffGroup() { RunSpreadGroup(kSteps, &CEcamWarningEngine::RunTakeoffGroupAll); }

void CEcamWarningEngine::RunTakeoffGroupAll() { RunList(kAll); }

// The take-off memo and the CONFIG warning of the take-off configuration test.
namespace {
constexpr std::size_t kSeatBeltsSignOn = ecam_inputs::kSeatBeltsSignOn;
constexpr std::size_t kGroundSpoilersArmed = flight_control_fields::kGroundSpoilersArmed;
constexpr std::size_t kSpeedBrakesExtended = flight_control_fields::kSpeedBrakesExtended;
constexpr std::size_t kFlapAngle[2] = {flight_control_surfaces::kFlapLeftPosition, flight_control_surfaces::kFlapRightPosition};  // f64, degrees
// f64
constexpr std::size_t kPitchTrim = FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, stabiliser);
constexpr std::size_t kRudderTrim = flight_control_fields::kRudderTrimFloat;  // f32
constexpr std::size_t kThrustLeverAngle[2] = {lever_fields::Field(0, offsetof(LeverArea, angle)),  // f64
                                              lever_fields::Field(1, offsetof(LeverArea, angle))};
// i32: 0 MIN, 1 MED, 2 MAX, other none
constexpr std::size_t kAutoBrakeMode = undercarriage_fields::kBscuAutoBrakeMode;
constexpr double kMemoEngineTime = 120.0;              // s both engines above 40
constexpr double kTakeoffSlat = 0.1;
constexpr double kTakeoffFlapMax = 16.0;
// Strict lower limit used by CheckConfig on either flap: 0.4 is a reason, 0.5 is not. The memo
// tests slats and an upper flap limit instead, so the two can judge the same setting differently.
constexpr double kFlapOutOfConfig = 0.5;
constexpr double kPitchTrimMin = -7.0;
constexpr double kPitchTrimMax = 4.0;
// The f suffix matters: 0.1f widened to double is slightly above 0.1, so against a double limit a
// field holding exactly 0.1f would count as out of range.
constexpr float kRudderTrimMax = 0.1f;  // compared in the field's own precision
constexpr double kThrustLeverConfig = 60.0;
constexpr const char* kNormal = "      T.O.CONFIG NORMAL";
constexpr const char* kTest = "      T.O.CONFIG...TEST";
constexpr const char* kPlaceholder = "Modifed";
}  // namespace

void CEcamWarningEngine::RunTakeoffMemo() { UpdateTakeoffMemo(Flag(kSeatBeltsSignOn)); }

// Signs, slats and flaps, and on the ground the auto brake, decide itemOpen, which in turn decides
// the T.O.CONFIG line. The texts and ToConfigNormal are updated on every run, even while the memo
// is not active.
void CEcamWarningEngine::UpdateTakeoffMemo(bool signsOn) {
    static constexpr CheckSpec kSpec = {kPlaceholder, kTitle, kGreen, ecam::kTakeoffConfig, ecam::kPageNone,
                                        {{kPlaceholder, kIndent, kGreen},
                                         {kPlaceholder, kIndent, kGreen},
                                         {kPlaceholder, kIndent, kGreen},
                                         {kPlaceholder, kIndent, kGreen},
                                         {kPlaceholder, kIndent, kGreen},
                                         {kPlaceholder, kIndent, kGreen}}};
    CEcamWarningRecord& memo = takeoffMemoRecord_;
    BeginCheck(memo, kSpec);
    bool itemOpen = !signsOn;
    memo.SetTitle(signsOn ? "T.O : SIGNS ON" : "T.O : SIGNS ... ON");
    // Changes the text only: itemOpen is untouched, so unarmed spoilers do not hold back
    // T.O.CONFIG NORMAL.
    memo.SetActionLine(0, Flag(kGroundSpoilersArmed) ? "      SPLRS ARMED" : "      SPLRS ... ARM");
    // Both limits are inclusive: slats at 0.1 with flaps at 16.0 pass, one flap at 16.1 fails. A
    // NaN slat fails its test, while a NaN flap passes because its comparison is negated.
    const bool flapsTakeoff = data_->SlatLeftPosition >= kTakeoffSlat && data_->SlatRightPosition >= kTakeoffSlat &&
                              !(data_->FlapLeftPosition > kTakeoffFlapMax) && !(data_->FlapRightPosition > kTakeoffFlapMax);
    memo.SetActionLine(1, flapsTakeoff ? "      FLAPS TO" : "      FLAPS ...TO");
    itemOpen = itemOpen || !flapsTakeoff;
    memo.SetActionLine(2, "      CABIN READY");
    switch (GetField<std::int32_t>(shm_, kAutoBrakeMode)) {
    case 0: memo.SetActionLine(3, "      AUTO BRK MIN"); break;
    case 1: memo.SetActionLine(3, "      AUTO BRK MED"); break;
    case 2: memo.SetActionLine(3, "      AUTO BRK MAX"); break;
    default:
        if (data_->OnGround) {
            memo.SetActionLine(3, "      AUTO BRK ... SET");
            itemOpen = true;
        }
        break;
    }
    if (data_->ToConfigKey && !data_->ToConfigNormal) {
        memo.SetActionLine(4, itemOpen ? kTest : kNormal);
        if (!itemOpen) data_->ToConfigNormal = true;
    } else if (itemOpen) {
        memo.SetActionLine(4, kTest);
        data_->ToConfigNormal = false;
    } else if (data_->ToConfigNormal) {
        memo.SetActionLine(4, kNormal);
    } else if (data_->OnGround) {
        memo.SetActionLine(4, kTest);
    }
    input_.Active = IsTakeoffMemoActive();
    // Five of the six action lines are switched on; the sixth keeps its placeholder text and is
    // not made visible here.
    for (int i = 0; i < 5; ++i) input_.LineVisible[i] = true;
    EndCheck(memo);
}

// Besides answering, this moves the latch. A key press with an engine running sets it, and
// take-off thrust clears it even when both come in the same call. Without a press, 120.0 s is not
// yet enough but 120.1 s is. The time condition can bring the memo back once thrust is no longer
// set; the latch needs another press.
bool CEcamWarningEngine::IsTakeoffMemoActive() {
    if (data_->ToConfigKey && data_->AnyEngineRunning) takeoffMemoLatch_ = true;
    if (data_->TakeoffThrustSet) {
        takeoffMemoLatch_ = false;
        return false;
    }
    return takeoffMemoLatch_ || data_->BothEnginesAbove40Time > kMemoEngineTime;
}

// A press of T.O CONFIG with an engine running latches the warning while a
// reason holds; the next press takes it off. A NaN input holds no reason.
void CEcamWarningEngine::CheckConfig() {
    static constexpr CheckSpec kSpec = {"CONFIG", kTitle, EcamLineRecord::kRed, ecam::kWarning, ecam::kPageFltCtl,
                                        {{"SLATS/FLAPS OUT OF CNFG", kIndent, kAmber},
                                         {"SPD BRK NOT RETRACTED", kIndent, kAmber},
                                         {"PITCH TRIM NOT IN RANGE", kIndent, kAmber},
                                         {"RUD TRIM NOT IN RANGE", kIndent, kAmber}}};
    BeginCheck(configRecord_, kSpec);
    const double pitch = GetField<double>(shm_, kPitchTrim);
    const float rudder = GetField<float>(shm_, kRudderTrim);
    // The order must match the action lines of kSpec, since reasons[i] directly switches line i
    // below.
    const bool reasons[4] = {
        GetField<double>(shm_, kFlapAngle[0]) < kFlapOutOfConfig || GetField<double>(shm_, kFlapAngle[1]) < kFlapOutOfConfig,
        Flag(kSpeedBrakesExtended),
        pitch < kPitchTrimMin || pitch > kPitchTrimMax,
        std::fabs(rudder) > kRudderTrimMax,
    };
    const bool fault = reasons[0] || reasons[1] || reasons[2] || reasons[3];
    const bool thrust = GetField<double>(shm_, kThrustLeverAngle[0]) > kThrustLeverConfig ||
                        GetField<double>(shm_, kThrustLeverAngle[1]) > kThrustLeverConfig;
    // The edge is taken on key and engine together and is fed on every run, so a held key counts
    // as one press.
    configTestEdge_.SetBool(data_->ToConfigKey && data_->AnyEngineRunning);
    // With a fault present, the first press sets the latch and the second clears it. With no
    // fault, a press leaves it off.
    if (configTestEdge_.Rose()) configLatch_ = configLatch_ ? false : fault;
    // Comes after the toggle so that a latch cannot outlive its reason. If flaps at 0 latched the
    // warning and then reach 8 with no other reason, the latch drops, and retracting them again
    // needs a new press.
    if (!data_->OnGround || !fault) configLatch_ = false;
    // The thrust path does not use the latch, so a press cannot take the warning off while a lever
    // is beyond 60 and a reason holds.
    const bool show = (thrust && fault && data_->AnyEngineRunning) || configLatch_;
    input_.Active = data_->OnGround && show;
    for (int i = 0; i < 4; ++i) input_.LineVisible[i] = reasons[i];
    EndCheck(configRecord_);
}
