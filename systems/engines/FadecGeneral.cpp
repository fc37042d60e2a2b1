/*
 * Turns lever detents and reverser positions in the generic block into limit words, thrust
 * commands and display states. The reverser record goes out to the block through
 * WriteReverserOutputs, and the later functions read the stowed and deployed bytes back from
 * there. The timers and the step counter live in the object, so these functions depend on being
 * called step by step. SelectEngineDisplayState comes last, as it only publishes what the two
 * timer functions have decided.
 */
#include "FadecGeneral.h"

#include "EngineBlock.h"
#include "JoystickLeverFields.h"
#include "LimitFunctions.h"
#include "ReverserArea.h"
#include "ThrottleBoxOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
using namespace lever_fields;
constexpr int kLateReverserSteps = 20;  // steps without the reverse switch before the failure bytes count
}  // namespace

// The index is forced to 0 or 1 because it selects areas in the block. The block is not owned and
// must outlive this object.
FadecGeneral::FadecGeneral(int engine, void* block)
    : engine_(LimitInt(0, engine, 1)), block_(static_cast<unsigned char*>(block)) {}

std::int32_t FadecGeneral::LeverDetent() const { return Int(block_, lever_fields::Detent(engine_)); }

void FadecGeneral::WriteReverserOutputs(int engine, const ReverserRecord& r) {
    const int e = LimitInt(0, engine, 1);
    ReverserOutputArea* a = ReverserArea::Area(block_, e);
    a->active = r.angle > 30.0 && r.deployConfirmed;
    a->deployed = r.deployed;
    a->stowed = r.stowed;
    a->angle = r.angle;
    a->pressureUsable = r.pressureUsable;
    // Counts calls since the reverse switch was last on, stopping at the largest value so that it
    // cannot overflow. The failure bytes can be set from the 21st such call.
    if (Byte(block_, joystick_lever_fields::ReverseSwitch(e))) stepsWithoutReverse_ = 0;
    else if (stepsWithoutReverse_ < INT32_MAX) ++stepsWithoutReverse_;
    const bool late = stepsWithoutReverse_ > kLateReverserSteps;
    // A reverser out of its stowed position while the reverse lever has long
    // been let go moved without command; a stowed one is sound.
    a->failUncommanded = late && r.angle >= 0.9;
    a->failNotOpen = 0;
    a->failPressure = late && r.pressureUsable && !onGround_;
    // The fault byte is clear only with hydraulic pressure present and the engine running.
    a->fault = r.pressure && engines_out::OutputArea(block_, e)->running ? 0 : 1;
}

void FadecGeneral::UpdateLimitDetent() {
    const double raw0 = Area(block_, 0)->rawInput;
    const double raw1 = Area(block_, 1)->rawInput;
    // A raw input that is not a number makes the comparison false, so engine 2's lever decides
    // then too.
    switch (Int(block_, Detent(raw0 > raw1 ? 0 : 1))) {
        case kFullReverse:
        case kReverseIdle: leverLimitDetent_ = 5; break;
        case kIdle: leverLimitDetent_ = 4; break;
        case kIdleToClimb:
        case kClimb: leverLimitDetent_ = 3; break;
        case kMct:
        case kClimbToMct: leverLimitDetent_ = 1; break;
        // Between MCT and TOGA the lever runs towards TOGA: the TOGA upper limit.
        case kToga:
        case kMctToToga: leverLimitDetent_ = 0; break;
        default: leverLimitDetent_ = 4; break;
    }
    switch (leverLimitDetent_) {
        case 0: upperLimit_ = kUpperToga; break;
        case 1: upperLimit_ = kUpperMct; break;
        case 3: upperLimit_ = kUpperClimb; break;
        // Limit detents 4 and 5 both end here, so reverse has the same upper limit as idle.
        default: upperLimit_ = kUpperIdle; break;
    }
}

// With climb 1.4, mct 1.5 and toga 1.6, an angle of 30 gives 1.2, 70 gives 1.45 and 90 gives 1.55.
// The angle is not limited here, so it must agree with the detent.
double FadecGeneral::GetDetentEprCommand(double tla, double climb, double mct, double toga) {
    switch (LeverDetent()) {
        case kIdleToClimb:
        case kClimb: return tla / 60.0 * (climb - 1.0) + 1.0;
        case kMct:
        case kToga:
        case kMctToToga: return (tla - 80.0) / 20.0 * (toga - mct) + mct;
        case kClimbToMct: return (tla - 60.0) / 20.0 * (mct - climb) + climb;
        default: return 1.0;
    }
}

double FadecGeneral::GetReverseCommand() {
    switch (LeverDetent()) {
        case kFullReverse:
        case kReverseIdle:
        case kIdle:
        case kReverseRange:
            if (Byte(block_, ReverserArea::AreaOffset(engine_) + ReverserArea::kDeployed))
                return FiniteOr(Area(block_, engine_)->rawInput, 0.0);
            return 0.0;
        default: return 0.0;
    }
}

// State 2 is the settled one. On the ground state 0 holds for the first 10 s of the request, in
// the air state 1 for the first 60 s. Losing the request or the power clears timer and latch, so
// the next request starts afresh.
void FadecGeneral::UpdateAfterStartTimer(double dt, bool request) {
    afterStartState_ = 2;
    if (!request || !powered_) {
        afterStartLatch_ = 0;
        afterStartTimer_ = 0.0;
        return;
    }
    afterStartTimer_ += dt;
    if (onGround_) afterStartState_ = afterStartTimer_ >= 10.0 ? 2 : 0;
    else afterStartState_ = afterStartTimer_ >= 60.0 ? 2 : 1;
    // Once the lever has left idle the state stays 2, even if the lever returns to idle before the
    // time is up.
    if (LeverDetent() != kIdle) afterStartLatch_ = 1;
    if (afterStartLatch_) afterStartState_ = 2;
}

// State 6 means stowed. On the ground an unstowed reverser gives 3, or 5 once deployed; in the air
// it gives 4 for the first 9 s out of stow and 3 after that.
void FadecGeneral::UpdateReverserState(double dt) {
    const bool stowed = Byte(block_, ReverserArea::AreaOffset(engine_) + ReverserArea::kStowed);
    const bool deployed = Byte(block_, ReverserArea::AreaOffset(engine_) + ReverserArea::kDeployed);
    reverserStateTimer_ = stowed ? 0.0 : reverserStateTimer_ + dt;
    reverserState_ = 6;
    if (onGround_) {
        if (!stowed) reverserState_ = 3;
        if (deployed) reverserState_ = 5;
    } else if (!stowed) {
        reverserState_ = reverserStateTimer_ >= 9.0 ? 3 : 4;
    }
}

void FadecGeneral::SelectEngineDisplayState(FadecOutputArea& area) {
    area.afterStartState = afterStartState_;
    area.reverserState = reverserState_;
    // A reverser that is not stowed takes the display; the after-start state shows only with
    // reverser state 6.
    area.displayState = reverserState_ == 6 ? afterStartState_ : reverserState_;
}
