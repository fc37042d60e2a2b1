// Start and ignition control of the Z26 FADEC: the start selection, the start
// sequence with its stall watch, retry, abort and time-out, the ignitors, the
// start valve, the fuel, and the start outputs.
#include <cmath>

#include "AirDataArea.h"
#include "Cf6Engine.h"
#include "EngineBlock.h"
#include "EngineFeedFields.h"
#include "EnginePanelFields.h"
#include "EngineTypeWord.h"
#include "LimitFunctions.h"
#include "Pw4000Engine.h"
#include "Trent700Engine.h"
#include "Z26_EnginesOut.h"
#include "Z26_Eiu.h"
#include "Z26_Fadec.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
using namespace engine_panel_fields;
constexpr double kLightUp = 50.0;        // core speed, %
constexpr double kFuelOpen = 28.0;       // core speed above which the fuel may open
constexpr double kIgnitorOn = 26.0;      // core speed above which the start ignitor fires
constexpr double kStallWatch = 20.0;     // s of fuel before the N1 rise is watched
constexpr double kN1Rise = 2.0;          // %
constexpr double kStartTimeOut = 90.0;   // s
}  // namespace

// Fills the selection from the EIU when it has power and otherwise works it out from the cockpit
// switches. directCockpit records which path was taken, and UpdateStartValve uses it to let a
// crank run without the master lever.
void Z26_Fadec::ReadStartSelection() {
    Selection& s = selection_;
    if (Byte(block_, Z26_Eiu::Field(engine_, Z26_Eiu::kPowered))) {
        s.crankSelected = block_[Z26_Eiu::Field(engine_, Z26_Eiu::kCrank)];
        s.startSelected = block_[Z26_Eiu::Field(engine_, Z26_Eiu::kIgnStart)];
        s.masterCopy = block_[Z26_Eiu::Field(engine_, Z26_Eiu::kMaster)];
        s.manStart = block_[Z26_Eiu::Field(engine_, Z26_Eiu::kManStart)];
        s.runningStartSelected = 0;
        s.directCockpit = 0;
        return;
    }
    // Without the EIU the cockpit is read directly.
    const bool ignStart = Byte(block_, kModeIgnStart);
    const bool crank = Byte(block_, kModeCrank);
    const bool norm = !ignStart && !crank;
    const bool master = Byte(block_, ForEngine(kMasterLever, engine_));
    const bool manualCrank = Byte(block_, ForEngine(kManStart, engine_)) && crank;
    // A relight needs a running engine, so with the knob in neither position it can end only in
    // runningStartSelected and not in a normal start.
    const bool relight = norm && running_ && Byte(block_, ForEngine(engine_feed_fields::kRelightCondition, engine_));
    // One decision is made and then routed to one kind of request. Master on, engine stopped and
    // the knob at ignition gives startSelected and masterCopy; the same with the engine running
    // gives runningStartSelected; master off with crank mode and the manual start button gives
    // crankSelected.
    const std::uint8_t chosen = master ? (relight || ignStart) : manualCrank;
    s.crankSelected = s.runningStartSelected = s.startSelected = s.masterCopy = 0;
    if (!master) s.crankSelected = chosen;
    else if (running_) s.runningStartSelected = chosen;
    else s.startSelected = s.masterCopy = chosen;
    s.manStart = 0;
    s.directCockpit = 1;
}

void Z26_Fadec::ReadMasterLever() {
    if (Byte(block_, Z26_Eiu::Field(engine_, Z26_Eiu::kPowered))) {
        selection_.masterLever = block_[Z26_Eiu::Field(engine_, Z26_Eiu::kMaster)];
    } else {
        selection_.masterLever = block_[ForEngine(kMasterLever, engine_)];
        selection_.fireReleased = block_[ForEngine(kFirePushButton, engine_)];
    }
    // Stores the lever for the edge test in UpdateStartValve, so this has to run before the
    // commands are worked out.
    masterRemembered_.SetBool(selection_.masterLever);
}

// One pass of the start control: selection, timers and sequence, master lever, then commands. The
// caller must pass the same record each time, because the valve and fuel commands of the previous
// pass are read back from it.
void Z26_Fadec::UpdateStart(double dt, StartValveRecord& record) {
    // A single bad time step would otherwise stay in the timers, since they add up from pass to
    // pass.
    if (!std::isfinite(dt)) dt = 0.0;
    ReadStartSelection();
    // Without a powered channel the start is dropped at once: the timers are cleared and the
    // valve, ignitors and fuel are commanded off. The core speed in the record is left as it was.
    if (!AnyChannel()) {
        ClearStartSequence();
        record.valve = record.ignitorA = record.ignitorB = record.fuelOn = record.crankValve = 0;
        return;
    }
    UpdateStartTimers(dt);
    ReadMasterLever();
    UpdateStartCommands(record);
    record.nStart = start_.nStart;
}

// Clears timers, the retry count and the fault flags. starting, retry and abort are not touched
// here.
void Z26_Fadec::ClearStartSequence() {
    FadecStartState& s = start_;
    s.onTimer = s.offTimer = s.startTimer = s.retryTimer = s.stallTimer = s.n1LowTimer = 0.0;
    s.retryCount = 0;
    s.timeOut = s.n1Low = s.stall = 0;
}

// Decides whether a start is in progress. The start begins when the valve is reported open, not
// when it is commanded, so the path runs from UpdateStartValve through the air supply to
// WriteStartOutputs and back here.
void Z26_Fadec::UpdateStartTimers(double dt) {
    FadecStartState& s = start_;
    const int type = Type();
    s.nStart = CoreSpeed();
    s.tooFastThreshold = type == EngineTypeWord::kTrent700 ? 10.0 : 15.0;
    s.lightUpThreshold = kLightUp;
    const bool valveOpen = Byte(block_, fadec_fields::Field(engine_, offsetof(FadecOutputArea, startValveOpen)));
    if (valveOpen && s.nStart < kLightUp) {
        if (!s.starting) ResetConfirmation();
        // Ignition on the ground after a start needs the selection to be released first: this
        // clears the flag, and it is set again below only when nothing is selected and the core is
        // above 50%. A selector left in the start position thus does not keep the ignitor firing.
        s.groundContinuous = 0;
        s.starting = 1;
    }
    if (s.nStart > kLightUp && running_) s.starting = 0;
    if (!selection_.startSelected && !selection_.crankSelected) {
        s.groundContinuous = s.nStart > kLightUp;
        s.starting = 0;
    }
    RunStartSequence(dt);
    if (s.abort) s.starting = 0;
    // Swaps the ignitor on the first pass of each new start, so that both get used in turn. The
    // abort is handled before it, so a start that is aborted on its first pass does not cause a
    // swap.
    if (s.starting && !s.previousStarting) s.ignitorAlternation = !s.ignitorAlternation;
    s.previousStarting = s.starting;
    s.manual = selection_.manStart;
    // One timer runs while the other is held at zero. This happens before ReadMasterLever in
    // UpdateStart, so the lever state is the one already stored.
    s.onTimer = selection_.masterLever ? s.onTimer + dt : 0.0;
    s.offTimer = selection_.masterLever ? 0.0 : s.offTimer + dt;
}

// Watches a start in progress. Fuel without enough N1 rise leads to one retry and then to an
// abort; a fan that does not turn aborts directly. fuelOn comes from the previous pass, since
// UpdateStartCommands runs later.
void Z26_Fadec::RunStartSequence(double dt) {
    FadecStartState& s = start_;
    if (!s.starting) {
        const double on = s.onTimer, off = s.offTimer;
        ClearStartSequence();
        s.onTimer = on;  // the master timers run on their own
        s.offTimer = off;
        return;
    }
    const double n1 = FiniteOr(engines_out::OutputArea(block_, engine_)->n1, 0.0);
    s.startTimer += dt;
    const bool lit = s.nStart > kLightUp && running_;
    if (s.fuelOn && !s.retry) {
        s.stallTimer += dt;
        if (s.stallTimer > kStallWatch) {
            // The rise is measured from the N1 stored just before the fuel came on. If that was
            // 5%, N1 must reach 7%. The watch starts after 20 s of fuel and the shortfall must
            // last more than 5 s, so a stall shows after about 25 s. Reaching the rise resets the
            // 5 s count.
            if (n1 - s.stallWatchN1 < kN1Rise) {
                s.n1LowTimer += dt;
                // The retry count separates the attempts: the first failure asks for a retry, a
                // failure after that retry aborts the start.
                if (s.retryCount >= 1) {
                    s.stall = 0;
                    s.retry = 0;
                    s.abort = s.n1LowTimer > 5.0;
                } else {
                    s.stall = s.n1LowTimer > 5.0;
                    s.retry = s.stall;
                }
            } else {
                s.n1LowTimer = 0.0;
            }
        }
    } else {
        s.n1LowTimer = 0.0;
        s.stallTimer = 0.0;
        // Refreshed while the fuel is off or a retry is pending, so each watch begins from the N1
        // at fuel opening.
        s.stallWatchN1 = n1;
    }
    if (s.startTimer > kStartTimeOut && !lit) s.timeOut = 1;
    // Time spent cranking, cooling or waiting for the core to slow down does not count towards the
    // start. It comes after the time-out test, so a time-out already flagged stays.
    if (s.egtCoolingCrank || selection_.crankSelected || s.tooFast) s.startTimer = 0.0;
    s.retryEdge = s.retry && !s.previousRetry;
    s.previousRetry = s.retry;
    // Acts on the first pass of a retry only; otherwise the count would rise and the timer restart
    // on each pass. The fuel stays shut until the timer is down to 0.1 s, about 1.9 s.
    if (s.retryEdge) {
        s.startTimer = 0.0;
        s.retryTimer = 2.0;
        ++s.retryCount;
    }
    s.retryTimer -= dt;
    // After 10 s of cranking the fan must show some rotation.
    if (s.startTimer > 10.0 && n1 < 0.001) {
        s.abort = 1;
        s.n1Low = 1;
    }
}

// The order matters. Ignition is decided first, on the fuel and overspeed state of the previous
// pass; the valve step then renews tooFast, and the fuel decision uses that new value.
void Z26_Fadec::UpdateStartCommands(StartValveRecord& record) {
    FadecStartState& s = start_;
    record.ignitorA = record.ignitorB = 0;
    s.continuousIgnition = 0;
    s.startIgnition = 0;
    if (!s.starting) {
        s.egtCoolingCrank = 0;
        ContinuousIgnition(record);
    } else {
        StartIgnition(record);
    }
    UpdateStartValve(record);
    record.crankValve = record.valve && selection_.crankSelected;
    const bool blocked = s.retryTimer > 0.1 || s.tooFast;
    // A manual start leaves the fuel entirely to the master lever. An automatic one also needs the
    // core above 28% and no cooling crank, retry pause, overspeed or crank selection.
    const bool mayOpen = s.manual || (s.nStart > kFuelOpen && !s.egtCoolingCrank && !blocked && !selection_.crankSelected);
    s.fuelOn = mayOpen ? selection_.masterLever : 0;
    record.fuelOn = s.fuelOn;
}

void Z26_Fadec::ContinuousIgnition(StartValveRecord& record) {
    start_.continuousIgnition = 1;
    // On the ground a selected start fires one ignitor only after the selection was released with
    // the core above 50%, or for a running start. In the air the selection is enough.
    if (selection_.startSelected && (!onGround_ || start_.groundContinuous || selection_.runningStartSelected)) {
        record.ignitorA = start_.ignitorAlternation;
        record.ignitorB = !start_.ignitorAlternation;
    }
    if (IsContinuousIgnitionRequired()) record.ignitorA = record.ignitorB = 1;
}

// Decides when both ignitors must fire without a start in progress. It also maintains fireLatch,
// which stops this automatic ignition after a fire release or a long shutdown, so calling it has
// an effect beyond the answer.
bool Z26_Fadec::IsContinuousIgnitionRequired() {
    FadecStartState& s = start_;
    if (selection_.runningStartSelected) return true;
    if (onGround_) return false;
    if (s.onTimer < 10.0 && selection_.masterLever && !s.fireLatch && s.nStart > kLightUp) return true;
    if (selection_.fireReleased) s.fireLatch = 1;
    if (!running_) {
        // offTimer is zero while the master lever is on, so an engine that flames out in the air
        // gets ignition at once, as long as the core turns above 10% and the latch is clear. With
        // the lever off it lasts 30 s and then latches out.
        if (s.offTimer < 30.0 && !s.fireLatch && s.nStart > 10.0) return true;
        if (s.offTimer >= 30.0) s.fireLatch = 1;
        return false;
    }
    // A running engine clears the latch, so a later flame-out is covered again.
    s.fireLatch = 0;
    return false;
}

// Chooses the ignitors during a start and stops them once the core passes 50%. Ignition begins at
// 26%, below the 28% for the fuel, so the spark is there before the fuel.
void Z26_Fadec::StartIgnition(StartValveRecord& record) {
    FadecStartState& s = start_;
    s.startIgnition = 1;
    if (s.nStart > kLightUp) {
        record.ignitorA = record.ignitorB = 0;
        s.egtCoolingCrank = 0;
        return;
    }
    if (onGround_ && !s.manual) {
        // A hot engine is dry-cranked (no fuel, no ignition) until it has cooled.
        const double threshold = s.retryCount >= 1 ? 150.0 : 100.0;
        const double egt = engines_out::OutputArea(block_, engine_)->egt;
        if (!record.fuelOn && egt > threshold) s.egtCoolingCrank = 1;
        if (egt < threshold) s.egtCoolingCrank = 0;
        if (s.egtCoolingCrank) {
            record.ignitorA = record.ignitorB = 0;
        } else if (s.nStart > kIgnitorOn && selection_.startSelected) {
            // The first attempt uses the ignitor whose turn it is; the second uses both to improve
            // its chance.
            if (s.retryCount == 0) {
                record.ignitorA = s.ignitorAlternation;
                record.ignitorB = !s.ignitorAlternation;
            } else if (s.retryCount == 1) {
                record.ignitorA = record.ignitorB = 1;
            }
        }
        if (s.tooFast) record.ignitorA = record.ignitorB = 0;
        return;
    }
    // In the air or in a manual start both ignitors follow the master lever and no cooling crank
    // is made.
    record.ignitorA = record.ignitorB = selection_.masterLever;
    s.egtCoolingCrank = 0;
}

// Works out the valve command in stages; later conditions can only close the valve. The previous
// command in record.valve is needed for the overspeed test.
void Z26_Fadec::UpdateStartValve(StartValveRecord& record) {
    FadecStartState& s = start_;
    const bool master = selection_.masterLever;
    s.lightUp = s.nStart > kLightUp;
    s.neitherSelected = !selection_.crankSelected && !selection_.startSelected;
    // The starter must not engage a core that still turns too fast. The speed is tested only while
    // the valve is shut: on the ground a Trent at 12% waits until it is down to 10%, while another
    // type, with a limit of 15%, may engage. Once the valve is open the rising speed no longer
    // matters.
    if (!record.valve) s.tooFast = s.nStart > s.tooFastThreshold;
    if (record.valve || !onGround_ || s.lightUp) s.tooFast = 0;
    // The order of these lines sets the priority. In the air the valve needs a fresh movement of
    // the master lever or the manual start, and master off cancels it; on the ground it is armed
    // regardless; a running engine disarms it in both cases.
    if (masterRemembered_.Rose() || manStartRemembered_.Rose()) s.armed = 1;
    if (!master) s.armed = 0;
    if (onGround_) s.armed = 1;
    if (running_) s.armed = 0;

    bool valve;
    if (!selection_.manStart && selection_.directCockpit && selection_.crankSelected)
        valve = !s.tooFast;
    else
        valve = ((!selection_.manStart && master) || (selection_.manStart && !s.neitherSelected)) && !s.tooFast && s.armed;
    if (s.lightUp) valve = false;
    if (valve && adiruTransmitting_) {
        BasicEngine* reference = trent_.get();
        if (Type() == EngineTypeWord::kCf6) reference = cf6_.get();
        else if (Type() == EngineTypeWord::kPw4000) reference = pw4000_.get();
        const double cas = GetFiniteField<double>(block_, AirDataArea::kCalibratedAirspeed, 0.0);
        const double altitude = GetFiniteField<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, pressureAltitude), 0.0);
        // Inside the envelope the airflow turns the core well enough for a relight, so the starter
        // is not used. This needs valid air data, hence the test on the ADIRU above.
        if (reference->IsInWindmillRelightEnvelope(cas, altitude)) valve = false;
    }
    // Shutting the valve for this one pass lets the next pass test the speed again. tooFast then
    // keeps the valve shut until the core has slowed down, which gives the retry a clean
    // beginning.
    if (s.retryEdge) valve = false;
    record.valve = valve;
}

// Publishes the start state for one engine. startValveOpen is more than a display value:
// UpdateStartTimers reads it to detect the beginning of a start.
void Z26_Fadec::WriteStartOutputs(const StartAirArea& r) {
    FadecOutputArea& a = *fadec_fields::OutputArea(block_, engine_);
    const std::size_t either = fadec_fields::PerEngine(fadec_fields::kIgnitorAvailable, 1, engine_);
    a.powered = AnyChannel();
    if (!a.powered) {
        a.notBothRunning = a.startValveOpen = a.startOutputsValid = 0;
        a.ignitorAAvailable = a.ignitorBAvailable = 0;
        a.n1Low = a.startStall1 = a.startStall2 = a.egtAboveAmber = a.startRetry = a.startAbort = 0;
        a.manualStart = a.startTimeOut = a.lowStartPressure = a.masterLever = 0;
        a.startPressure = 0.0f;
        a.startAirSource = 'B';
        return;
    }
    const FadecStartState& s = start_;
    const double pressure = FiniteOr(r.pressureAfterValve, 0.0);
    a.notBothRunning =
        !(engines_out::OutputArea(block_, 0)->running && engines_out::OutputArea(block_, 1)->running);
    a.startValveOpen = r.valvePosition > 0.3;
    // The wide limits only keep the value within what a float can hold.
    a.startPressure = static_cast<float>(Limit(-1.0e9, pressure, 1.0e9));
    // The letter is A when the pressure is low although the valve is commanded and the core turns
    // above 8%, otherwise G. The unpowered case above writes B.
    a.startAirSource = pressure < kLowStartPressure && CoreSpeed() > 8.0 && r.valveCommand ? 'A' : 'G';
    a.startOutputsValid = 1;
    a.ignitorAAvailable = r.ignitorAAvailable;
    a.ignitorBAvailable = r.ignitorBAvailable;
    block_[either] = r.ignitorAAvailable || r.ignitorBAvailable;
    a.n1Low = s.n1Low;
    a.startStall1 = a.startStall2 = s.stall;
    a.egtAboveAmber = egtAboveAmber_;
    a.startRetry = s.retry;
    a.startAbort = s.abort;
    a.manualStart = s.manual;
    a.startTimeOut = s.timeOut;
    a.lowStartPressure = pressure < kLowStartPressure && s.starting;
    a.masterLever = selection_.masterLever;
}

void Z26_Fadec::WriteFailedStartBytes() {
    FadecOutputArea& a = *fadec_fields::OutputArea(block_, engine_);
    a.failedStart0 = a.failedStart2 = a.failedStart3 = 0;
    // A core speed of exactly zero keeps the lamp off even if a stall or abort is still flagged.
    a.faultLamp = start_.nStart != 0.0 && (start_.stall || start_.abort || start_.n1Low);
}
