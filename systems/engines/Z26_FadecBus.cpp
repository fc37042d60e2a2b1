// Bus 3 outputs of the Z26 FADEC: the engine parameters with their noise,
// validity delays after power-up and sign/status codes, the over-limit
// confirmations, the predictions and the EGT monitor.
#include <cmath>

#include "AutoThrustFields.h"
#include "EngineBlock.h"
#include "EngineTypeWord.h"
#include "FadecBusLabels.h"
#include "LimitFunctions.h"
#include "ReverserArea.h"
#include "ThrustLimitFields.h"
#include "Z26_EnginesOut.h"
#include "Z26_Fadec.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
// Above red the over-limit is immediate; between amber and red it needs kAmberTime first.
constexpr double kEgtRed = 920.0;
constexpr double kEgtAmberRunning = 900.0;
constexpr double kAmberTime = 20.0;  // s above amber before the over-limit
// Sign/status codes.
constexpr std::uint8_t kFailure = 0;
constexpr std::uint8_t kNoData = 16;
constexpr std::uint8_t kNormal = 17;
constexpr std::uint8_t kAboveLimit = 1;
constexpr std::uint8_t kNone = 255;

// Published values stay within what a float display can take.
constexpr double kBusLimit = 1.0e9;
}  // namespace

// Each value of noiseCounter_ / 10 lasts ten steps, and an unlisted one keeps the last slope.
// Counting up, 40 to 49 sets slope 0, 50 to 59 keeps it and 60 sets 1.
double Z26_Fadec::UpdateNoiseSlope(int channel) {
    NoiseChannel& c = noise_[channel];
    switch (noiseCounter_ / 10) {
        case 0: case 6: case 18: case 22: case 30: case 45: case 60: case 80: case 96: c.slope = 1.0; break;
        case 4: case 15: case 27: case 50: case 66: case 99: c.slope = 0.0; break;
        case 11: case 28: case 58: case 87: case 90: c.slope = -1.0; break;
        default: break;
    }
    return c.slope;
}

// The result is a fixed bias, opposite in sign for the two engines, plus a drift held within the
// limit. With limit 0.001 and step 0.0005, engine 0 gets -0.0005 to 0.0015 and engine 1 -0.0015 to
// 0.0005. The channel test protects the ten-element array.
double Z26_Fadec::Noise(int channel, double limit, double step) {
    if (!running_ || channel < 0 || channel > 9 || noise_[channel].gate > 0.0) return 0.0;
    const double s = engine_ == 0 ? step : -step;
    NoiseChannel& c = noise_[channel];
    c.offset = Limit(-limit, c.offset + UpdateNoiseSlope(channel) * dt_, limit);
    return s + c.offset;
}

// The value must stay above setAbove for longer than the delay; one step at or below it restarts
// the timer. A confirmation then holds until the value falls below resetBelow. With 99, 97 and 2
// s, N1 at 99.5 confirms after 2 s, stays confirmed at 98 and clears at 96.9. The stored value is
// the latest one over the limit, not the highest, and outlasts the clearing.
void Z26_Fadec::ConfirmOverLimit(double value, OverLimitRecord& r) {
    if (value > r.setAbove) {
        r.timer += dt_;
        if (r.timer > r.delay) {
            r.confirmed = 1;
            r.value = value;
        }
    } else {
        r.timer = 0.0;
    }
    if (value < r.resetBelow) r.confirmed = 0;
}

// The signal is valid only once poweredTime_ has passed validAfter, which spreads the appearance
// of the parameters after power-up.
void Z26_Fadec::Publish(int signal, double value, double validAfter, std::uint8_t ssm) {
    bus_.WriteSignalWithSsm(signal, FiniteLimited(-kBusLimit, kBusLimit, value), ArincBus::kDouble, lri_, engine_, poweredTime_ > validAfter, ssm);
}

// Here the caller decides validity; no power-up delay is applied.
void Z26_Fadec::Publish(int signal, double value, bool valid) {
    bus_.WriteSignal(signal, FiniteLimited(-kBusLimit, kBusLimit, value), ArincBus::kDouble, lri_, engine_, valid);
}

void Z26_Fadec::WriteBusOutputs() {
    const EngineOutputRecord& o = output_;
    const int type = Type();
    // While this holds, N1, N2, N3 and EGT are sent as no data whatever their own code says. The
    // other parameters ignore it.
    const bool countdown = outputCountdown_ > 0;

    Publish(fadec_bus::kEpr, o.epr + Noise(0, 0.001, 0.0005), 2.0, n1Mode_ ? kNoData : kNormal);

    // The record starts zeroed, so these three must be set before the call; with zeros any
    // positive N1 would confirm at once.
    n1Confirm_.delay = 2.0;
    n1Confirm_.setAbove = 99.0;
    n1Confirm_.resetBelow = 97.0;
    ConfirmOverLimit(o.n1, n1Confirm_);
    std::uint8_t ssm = n1Confirm_.confirmed ? kFailure : kNormal;
    Publish(fadec_bus::kN1, o.n1, 1.8, countdown ? kNoData : ssm);
    // This is the N1 of the last confirmed over-limit, 0 until there is one, and not the current
    // N1.
    SetField<float>(block_, fadec_fields::PerEngine(fadec_fields::kLimitBlockValues, 32, engine_) +
                                offsetof(LimitBlockValues, n1Output),
                    static_cast<float>(FiniteLimited(-kBusLimit, kBusLimit, n1Confirm_.value)));

    const double n2 = o.n2 + Noise(3, 0.1, 0.5);
    // The PW4000 takes the CF6's thresholds: a set value of 0 would confirm every running engine.
    n2Confirm_.setAbove = type == EngineTypeWord::kTrent700 ? 103.3
                          : (type == EngineTypeWord::kCf6 || type == EngineTypeWord::kPw4000) ? 98.3
                                                                                              : 50.3;
    // Derived from the set value to keep a band of 2 for each type: 103.3 clears below 101.3, and
    // 98.3 below 96.3.
    n2Confirm_.resetBelow = n2Confirm_.setAbove - 2.0;
    n2Confirm_.delay = 2.0;
    ConfirmOverLimit(n2, n2Confirm_);
    if (type == EngineTypeWord::kTrent700) ssm = n2 < 0.0 ? kNoData : kNormal;
    else ssm = type == EngineTypeWord::kCf6 || type == EngineTypeWord::kPw4000 ? kNormal : kNoData;
    // Placed after the choice by type so that a confirmed over-limit replaces it.
    if (n2Confirm_.confirmed) ssm = kFailure;
    Publish(fadec_bus::kN2, n2, 1.0, countdown ? kNoData : ssm);

    const double n3 = o.n3 + Noise(4, 0.1, 0.2);
    n3Confirm_.delay = 3.0;
    n3Confirm_.setAbove = 100.0;
    n3Confirm_.resetBelow = 98.0;
    ConfirmOverLimit(n3, n3Confirm_);
    // An N3 of 1 gives kNone, 30 gives no data, and 60 or more gives normal.
    ssm = n3 < 2.0 ? kNone : (n3 < 60.0 ? kNoData : kNormal);
    if (n3Confirm_.confirmed) ssm = kFailure;
    Publish(fadec_bus::kN3, n3, 1.5, countdown ? kNoData : ssm);

    // The state comes from the block, where UpdateEgtMonitor stores it later in the same Process
    // pass, so this code lags the EGT by one step.
    switch (Int(block_, fadec_fields::PerEngine(fadec_fields::kEgtState, 8, engine_))) {
        case 1: ssm = kNormal; break;
        case 2:
        case 6: ssm = kNoData; break;
        case 3: ssm = kFailure; break;
        case 5: ssm = kAboveLimit; break;
        default: ssm = kNone; break;
    }
    Publish(fadec_bus::kEgt, o.egt + Noise(5, 4.0, 1.0), 2.5, countdown ? kNoData : ssm);

    Publish(fadec_bus::kFuelFlow, o.fuelFlow, 3.0, kNormal);
    Publish(fadec_bus::kOilQuantity, o.oilQuantity, 1.5, kNormal);
    Publish(fadec_bus::kOilTemperature, o.oilTemperature, 0.8, o.oilTemperature > 190.0 ? kAboveLimit : kNormal);
    // Kept in a member because UpdateFwcDiscretes also reads it, at the start of the next step.
    oilPressureLow_ = o.oilPressure < kLowOilPressure;
    Publish(fadec_bus::kOilPressure, o.oilPressure, 1.3, oilPressureLow_ ? kFailure : kNormal);
    Publish(fadec_bus::kN1Vibration, o.n1Vibration, 2.3, o.n1Vibration > 1.0 ? kAboveLimit : kNormal);
    Publish(fadec_bus::kN2Vibration, o.n2Vibration, 2.4, o.n2Vibration > 1.0 ? kAboveLimit : kNormal);
    Publish(fadec_bus::kN3Vibration, o.n3Vibration, 2.1, o.n3Vibration > 1.0 ? kAboveLimit : kNormal);
}

void Z26_Fadec::WritePredictions() {
    // Predictions are valid only with the reverser stowed.
    const bool valid = powered_ && Byte(block_, ReverserArea::AreaOffset(engine_) + ReverserArea::kStowed);
    if (Type() == EngineTypeWord::kCf6) {
        Publish(fadec_bus::kN1Predicted, predictedN1_, valid);
    } else {
        // n1Mode_ selects between the two, so N1 and EPR predictions are not valid together.
        Publish(fadec_bus::kN1Predicted, predictedN1_, valid && n1Mode_);
        Publish(fadec_bus::kEprPredicted, predictedEpr_, valid && !n1Mode_);
    }
    UpdateEgtMonitor();
}

void Z26_Fadec::UpdateEgtMonitor() {
    const double n1 = FiniteOr(engines_out::OutputArea(block_, engine_)->n1, 0.0);
    // With the engine not running, amber rises with N1: 700 at 0, 800 at 25, and 900 from 50
    // upwards.
    const double amber = running_ ? kEgtAmberRunning : Limit(700.0, n1 * 4.0 + 700.0, kEgtAmberRunning);
    const std::int32_t phase = Int(block_, thrust_limit_fields::kFlightPhase);
    const bool inhibit = phase == 2 || phase == 7 ||
                         Byte(block_, ReverserArea::AreaOffset(engine_) + ReverserArea::kReverseActive) ||
                         Byte(block_, autothrust_fields::kFullThrust2);
    const double egt = Limit(0.0, FiniteOr(output_.egt, 0.0), 1200.0);
    // Red ignores the inhibition and leaves the amber timer untouched, so an EGT falling back into
    // the amber band resumes its earlier count.
    if (egt > kEgtRed) {
        egtState_ = 3;
    } else if (egt > amber) {
        if (inhibit) {
            // Inhibition discards the time already counted, so the full 20 s are needed once it
            // ends.
            amberTimer_ = 0.0;
            egtState_ = 1;
        } else {
            amberTimer_ += dt_;
            // State 5 is the amber warning; after more than 20 s it becomes 3, the same state as
            // red.
            egtState_ = amberTimer_ > kAmberTime ? 3 : 5;
        }
    } else {
        amberTimer_ = 0.0;
        egtState_ = 1;
    }
    egtOverLimit_ = egtState_ == 3;
    SetField<float>(block_, fadec_fields::PerEngine(fadec_fields::kEgtRedLimit, 4, engine_), static_cast<float>(kEgtRed));
    // An amber limit of 0 is written while inhibited, although the local value still serves the
    // comparisons.
    SetField<float>(block_, fadec_fields::PerEngine(fadec_fields::kEgtAmberLimit, 4, engine_),
                    inhibit ? 0.0f : static_cast<float>(amber));
    SetField<std::int32_t>(block_, fadec_fields::PerEngine(fadec_fields::kEgtState, 8, engine_), egtState_);
    SetField<float>(block_, fadec_fields::PerEngine(fadec_fields::kEgtValue, 8, engine_), static_cast<float>(egt));
    egtAboveAmber_ = egt > amber && !inhibit;
}
