// Thrust and autothrust commands of the Z26 FADEC: the command between the
// limit detents, the lever servo on the reference core, the lever command
// for the running core, the Trent idle schedule, the autothrust command
// values, and the reverse permission and command.
#include <cmath>

#include "AirDataArea.h"
#include "AutoThrustFields.h"
#include "Cf6Engine.h"
#include "EngineBlock.h"
#include "EngineSupplyFields.h"
#include "EngineTypeWord.h"
#include "FlightModelOutputArea.h"
#include "JoystickLeverFields.h"
#include "LimitFunctions.h"
#include "Pw4000Engine.h"
#include "ReverserArea.h"
#include "TextFunctions.h"
#include "ThrottleBoxOut.h"
#include "ThrustLimitFields.h"
#include "Trent700Engine.h"
#include "Z26_EnginesOut.h"
#include "Z26_Eiu.h"
#include "Z26_Fadec.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
constexpr std::size_t kLeverSource = GenericBlock::kFlightModelOutputArea + offsetof(FlightModelOutputArea, throttleTrim);
constexpr double kN1Gain = 0.1;    // lever position per percent N1, per step
constexpr double kEprGain = 10.0;  // lever position per unit EPR, per step
constexpr double kReverseRampTime = 5.0;  // s
constexpr double kReverseRampRate = 14.0;  // command per second of the ramp
constexpr double kDeployedPosition = -0.7;  // reverser position past which the ramp runs
}  // namespace

// Collects the lever inputs and passes the chosen angle on. Non-finite inputs become zero here, so
// the servo state does not pick them up.
void Z26_Fadec::UpdateThrustCommand() {
    rawInputs_[0] = FiniteOr(lever_fields::Area(block_, 0)->rawInput, 0.0);
    rawInputs_[1] = FiniteOr(lever_fields::Area(block_, 1)->rawInput, 0.0);
    const LeverArea* lever = lever_fields::Area(block_, engine_);
    leverRate_ = FiniteOr(lever->rate, 0.0);
    const double angle = Byte(block_, kLeverSource) ? lever->angle : lever->rawInput;
    ComputeCommand(FiniteOr(angle, 0.0));
}

// Turns the lever angle into a thrust target between the limits, then lets ServoLever find the
// lever position that gives it on the reference core. It uses the limits without the bleed
// deduction and needs limitIndex_ from UpdateThrustLimits.
void Z26_Fadec::ComputeCommand(double leverAngle) {
    const ThrustLimitRecord& r = current_;
    const bool epr = !n1Mode_;
    const double toga = epr ? r.togaEpr : r.togaN1;
    // The same detent stands for MCT or flex, so its value follows the selected limit; the climb
    // value follows the derates in the same way.
    const double mct = limitIndex_ == kFlex ? (epr ? r.flexEpr : r.flexN1) : (epr ? r.mctEpr : r.mctN1);
    double climb = epr ? r.climbEpr : r.climbN1;
    if (limitIndex_ == kDerate1) climb = epr ? r.derate1Epr : r.derate1N1;
    else if (limitIndex_ == kDerate2) climb = epr ? r.derate2Epr : r.derate2N1;
    UpdateLimitDetent();
    eprCommand_ = GetDetentEprCommand(leverAngle, climb, mct, toga);
    // The limits above are already in the unit of the rating, so eprCommand_ holds percent N1 in
    // N1 mode. Both commands are set and ServoLever picks the one for its form.
    n1Command_ = eprCommand_;
    if (Byte(block_, joystick_lever_fields::ReverseSwitch(engine_))) {
        UpdateReverseCommand();
        // Reverse is commanded in N1 whatever the rating, so the forward EPR target is not used
        // for the servo.
        n1Command_ = 2.5 * reverseCommand_;
        ServoLever(true);
    } else {
        ServoLever(n1Mode_ != 0);
    }
}

// Inverts the engine model step by step: predict the thrust at the present lever position, then
// move the position by a share of the error. An N1 error of 5% or an EPR error of 0.05 moves it by
// 0.5. The step does not depend on dt, so the speed of approach depends on how often this is
// called.
void Z26_Fadec::ServoLever(bool n1Form) {
    const double density = GetFiniteField<double>(block_, AirDataArea::kDensity, 1.225);
    const double temperature = GetFiniteField<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, staticTemperatureC), 15.0);
    // leverEquivalent_ is both the starting point and the result, so the position builds up over
    // calls. A non-finite value restarts from zero.
    double position = FiniteOr(leverEquivalent_, 0.0);
    double n1 = 0.0;
    double epr = 0.0;
    switch (Type()) {
        case EngineTypeWord::kTrent700:
            predictedFuelFlow_ = trent_->GetPredictedFuelFlow();
            trent_->SetEngineSelector(idleMode_);
            if (n1Form) {
                n1 = trent_->PredictN1(position, density, temperature);
                position += kN1Gain * (n1Command_ - n1);
            } else {
                epr = trent_->PredictEpr(position, density, temperature);
                n1 = corePredictedN1_ = trent_->GetPredictedN1();
                position += kEprGain * (eprCommand_ - epr);
            }
            break;
        case EngineTypeWord::kPw4000:
            // The PW4000 servoes on its rating, whatever form is asked for.
            predictedFuelFlow_ = pw4000_->GetPredictedFuelFlow();
            n1Form = n1Mode_ != 0;
            epr = pw4000_->PredictEpr(position, density, temperature);
            n1 = corePredictedN1_ = pw4000_->GetPredictedN1();
            if (n1Form) {
                position += kN1Gain * (n1Command_ - n1);
                epr = 0.0;
            } else {
                position += kEprGain * (eprCommand_ - epr);
            }
            break;
        case EngineTypeWord::kCf6:
            predictedFuelFlow_ = cf6_->GetPredictedFuelFlow();
            n1Form = true;
            n1 = cf6_->PredictN1(position, density, temperature);
            position += kN1Gain * (n1Command_ - n1);
            break;
        default:
            break;
    }
    // The lower bound is 1 and not 0, and a non-finite prediction falls back to it, so the next
    // call begins from a usable position. For an unknown type the position is merely held within
    // the range.
    leverEquivalent_ = Limit(1.0, FiniteOr(position, 1.0), 100.0);
    thrustCommandLever_ = leverEquivalent_;
    displayCommand_ = n1Form ? n1Command_ : eprCommand_;
    predictedN1_ = n1;
    predictedEpr_ = n1Form ? 0.0 : epr;
}

// Gives the lever command for the running core. The priority is full thrust, permitted reverse,
// autothrust, then the manual lever.
double Z26_Fadec::GetThrustLeverCommand(bool autothrustEngaged) {
    // IsReversePermitted stands first so that it runs on each call, because it also refreshes the
    // permission text.
    const bool reversePermitted = IsReversePermitted() && Byte(block_, Z26_Eiu::Field(engine_, Z26_Eiu::kReverseSwitch));
    fullThrust_ = Byte(block_, autothrust_fields::kFullThrust2) || Byte(block_, autothrust_fields::kFullThrust1);
    const double tla = FiniteOr(lever_fields::Area(block_, engine_)->angle, 0.0);
    double command;
    if (fullThrust_) {
        command = 100.0;
    } else if (reversePermitted) {
        command = thrustCommandLever_;
    } else if (autothrustEngaged) {
        // Autothrust may use the lever range up to the servoed limit: a lever at 80 with a limit
        // position of 65 gives 65.
        command = Limit(0.0, tla, thrustCommandLever_);
    } else {
        const ReverserOutputArea* reverser = ReverserArea::Area(block_, engine_);
        if (reverser->active) command = FiniteOr(reverser->angle, 0.0);
        else if (Byte(block_, autothrust_fields::kLeverPositionSelect)) command = tla;
        else command = thrustCommandLever_;
    }
    // A reverser that is out while reverse is not permitted takes the thrust away.
    if (!reversePermitted && reverserPosition_ < -0.05) command = 0.0;
    return command;
}

// Only the Trent writes the idle speeds; for other types the caller's values stay. The additions
// start from fixed base values on each call and do not build up. In flight at 10 degrees with
// engine anti-ice only, N1 idle is 21.7 + 0.4 + 0.75 + 0.12 = 22.97.
void Z26_Fadec::UpdateIdleSetting(double& idleN1, double& idleN2, double& idleN3, std::int32_t& idleMode) {
    if (Type() == EngineTypeWord::kTrent700) {
        idleN1 = 21.7;
        idleN2 = 50.2;
        idleN3 = 59.8;
        if (Byte(block_, engine_supply_fields::kEngineAntiIce + static_cast<std::size_t>(engine_))) {
            idleN3 += 0.3;
            idleN2 += 0.25;
            idleN1 += 0.4;
        }
        if (Byte(block_, engine_supply_fields::kWingAntiIce + static_cast<std::size_t>(engine_))) {
            idleN3 += 0.1;
            idleN2 += 0.15;
            idleN1 += 0.1;
        }
        if (!onGround_) {
            idleN3 += 0.2;
            idleN2 += 0.15;
            idleN1 += 0.75;
        }
        const double t = GetFiniteField<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, staticTemperatureC), 15.0);
        if (t > 0.0) {
            const double tc = Limit(0.0, t, 100.0);
            idleN3 += 0.015 * tc;
            idleN2 += 0.011 * tc;
            idleN1 += 0.012 * tc;
        }
    }
    // Ground comes before the flight phase, and the phase before the reverse switch. The Trent
    // model gets this mode in ServoLever and in UpdateAutothrustCommand before it predicts.
    if (onGround_) idleMode_ = 0;
    else if (Int(block_, thrust_limit_fields::kFlightPhase) == 6) idleMode_ = 3;
    else idleMode_ = Byte(block_, joystick_lever_fields::ReverseSwitch(engine_)) ? 1 : 2;
    idleMode = idleMode_;
}

// ---- Autothrust command -----------------------------------------------------------

void Z26_Fadec::UpdateAutothrustCommand() {
    const std::size_t display = fadec_fields::PerEngine(fadec_fields::kEprDelta, 8, engine_);
    const std::size_t displayN1 = fadec_fields::PerEngine(fadec_fields::kN1Delta, 8, engine_);
    AutothrustCommandRecord& out = *reinterpret_cast<AutothrustCommandRecord*>(
        block_ + fadec_fields::PerEngine(fadec_fields::kAutothrustCommands, 12, engine_));
    out.eprMode = n1Mode_ ? 0 : 1;
    const bool running = engines_out::OutputArea(block_, engine_)->running;
    // With autothrust off or the engine stopped the outputs are zeroed, but athrTla_ keeps its
    // last value.
    if (!Byte(block_, autothrust_fields::kEngaged) || !running) {
        SetField<double>(block_, display, 0.0);
        SetField<double>(block_, displayN1, 0.0);
        out.command = out.trend = 0.0f;
        return;
    }
    // The lever rate is capped so that its lead is at most 5, and small movements count as none.
    double d = Limit(-2.5, leverRate_, 2.5);
    if (std::fabs(d) < 0.05) d = 0.0;
    switch (Int(block_, autothrust_fields::kModeWord)) {
        case 1:
        case 2: athrLeverMode_ = 2; break;
        case 3:
        case 4:
        case 5:
        case 6: athrLeverMode_ = 0; break;
        case 11: athrLeverMode_ = 1; break;
        default: athrLeverMode_ = 3; break;
    }
    const double tla = FiniteOr(lever_fields::Area(block_, engine_)->angle, 0.0);
    switch (athrLeverMode_) {
        // At 100 per second the notional lever crosses its full range in one second, and the limit
        // below stops it.
        case 0: athrTla_ += 100.0 * dt_; break;
        case 1: athrTla_ -= 100.0 * dt_; break;
        // Leads the real lever by two seconds of its movement: a lever at 60 moving at 1.5 gives
        // 63.
        case 2: athrTla_ = tla + 2.0 * d; break;
        default: athrTla_ = tla; break;
    }
    // Limiting the stored value itself keeps the ramps from running on past the limit, so a change
    // of mode takes effect at once.
    athrTla_ = Limit(0.0, athrTla_, thrustCommandLever_);

    const double density = GetFiniteField<double>(block_, AirDataArea::kDensity, 1.225);
    const double temperature = GetFiniteField<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, staticTemperatureC), 15.0);
    const double displayLimit = fadec_fields::OutputArea(block_, engine_)->limit.limitValue;
    double command = 0.0;
    double trend = 0.0;
    // Three seconds of the present N1 rate, at most 5% either way: a rate of 1 adds 3, a rate of 4
    // would add 12 and is cut to 5.
    const double n1Trend = lastN1_ + Limit(-5.0, 3.0 * n1Rate_, 5.0);
    switch (Type()) {
        case EngineTypeWord::kTrent700:
            trent_->SetEngineSelector(idleMode_);
            if (bothN1ModeButtons_) {
                command = trent_->PredictN1(athrTla_, density, temperature);
                trend = n1Trend;
            } else {
                command = trent_->PredictEpr(athrTla_, density, temperature);
                // The EPR trend starts from the predicted command, unlike the N1 trend, which
                // starts from the last N1.
                trend = command + Limit(-0.1, 3.0 * eprRate_, 0.1);
                SetField<double>(block_, display, Limit(1.0, athrTla_, displayLimit));
                SetField<double>(block_, displayN1, 0.0);
            }
            break;
        case EngineTypeWord::kCf6:
            command = cf6_->PredictN1(athrTla_, density, temperature);
            trend = n1Trend;
            break;
        case EngineTypeWord::kPw4000:
            command = pw4000_->PredictEpr(athrTla_, density, temperature);
            trend = command + Limit(-0.1, 2.0 * eprRate_, 0.1);
            SetField<double>(block_, display, Limit(1.0, athrTla_, displayLimit));
            SetField<double>(block_, displayN1, 0.0);
            break;
        // For an unknown type the command and trend of the previous pass remain in the record.
        default: return;
    }
    const std::int32_t mode = Int(block_, autothrust_fields::kModeWord);
    // In these modes the TOGA limit replaces the prediction. They are the same modes that force
    // detent 5 in UpdateThrustLimits.
    if (mode == 9 || mode == 13) {
        if (n1Mode_) {
            command = current_.togaN1;
            trend = n1Trend;
        } else {
            command = current_.togaEpr;
            trend = current_.togaEpr + Limit(-0.1, 3.0 * eprRate_, 0.1);
        }
    }
    // Keeps both values within the range of a float before the narrowing.
    out.command = static_cast<float>(Limit(-1.0e6, command, 1.0e6));
    out.trend = static_cast<float>(Limit(-1.0e6, trend, 1.0e6));
}

// ---- Reverse -------------------------------------------------------------------------

bool Z26_Fadec::IsReversePermitted() {
    const char* text = "INHB VLV OPEN";
    bool permitted = false;
    const double n = Type() == EngineTypeWord::kTrent700 ? engines_out::OutputArea(block_, engine_)->n3
                                                         : engines_out::OutputArea(block_, engine_)->n2;
    if (!AnyChannel()) text = "NO FADEC PWR";
    else if (!lever_fields::Area(block_, engine_)->atIdle) text = "TLA NOT AT IDLE";
    else if (!onGround_) text = "NOT WOW";
    else if (n < 50.0) text = nullptr;
    else permitted = true;
    if (text) CopyText(permissionText_, text, sizeof permissionText_);
    else FormatText(permissionText_, sizeof permissionText_, "N3 < 50%%");
    return permitted;
}

// Reverses the sign of the base class result, so UpdateReverseCommand gets it in this class's
// sense.
double Z26_Fadec::GetReverseCommand() { return -FadecGeneral::GetReverseCommand(); }

// An assigned joystick lever supplies the command directly. Otherwise the command ramps up with
// time: 2 s give 28, and it stops at 70 after 5 s.
void Z26_Fadec::UpdateReverseCommand() {
    if (Byte(block_, joystick_lever_fields::kJoystickLeverAssigned)) {
        reverseCommand_ = GetReverseCommand();
        return;
    }
    reverseRampTimer_ += dt_;
    // The time is added first and cancelled here, so the ramp stays at zero until the switch is
    // on, reverse is permitted and the reverser is at least at -0.7. Losing any of these drops the
    // command to zero without a ramp down.
    if (!Byte(block_, joystick_lever_fields::ReverseSwitch(engine_)) || !IsReversePermitted() ||
        reverserPosition_ > kDeployedPosition)
        reverseRampTimer_ = 0.0;
    reverseRampTimer_ = Limit(0.0, reverseRampTimer_, kReverseRampTime);
    reverseCommand_ = reverseRampTimer_ * kReverseRampRate;
}

void Z26_Fadec::WriteReverserOutputs(int engine, const ReverserRecord& record) {
    FadecGeneral::WriteReverserOutputs(engine, record);
    // Kept for the ramp and for the thrust cut in GetThrustLeverCommand. The fallback of 1.0
    // counts as not deployed: it holds the ramp at zero and does not trigger the cut.
    reverserPosition_ = FiniteOr(record.position, 1.0);
}
