// The engine-type drivers of the container: the type dispatcher, the common
// driver sequence of the three types, the Trent 700 start air, the engine
// output areas and the thrust totals for the flight model.
#include <cmath>
#include <type_traits>

#include "AirDataArea.h"
#include "AutoThrustFields.h"
#include "Cf6Engine.h"
#include "EngineBlock.h"
#include "EngineFeedFields.h"
#include "EnginePanelFields.h"
#include "EngineSupplyFields.h"
#include "EngineTypeWord.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "GroundServiceFields.h"
#include "KTP0001_02_Engines.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "Pw4000Engine.h"
#include "ReverserHydraulicFields.h"
#include "ThrustLimitFields.h"
#include "Trent700Engine.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_Eiu.h"
#include "Z26_Fadec.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
using namespace engine_panel_fields;
constexpr int kStartFailRecord = 46;  // engine 1; engine 2 is the next record
constexpr double kPerEngineConstant[2] = {0.94635, 0.96755};  // noise scale of the two-spool cores
constexpr double kFallbackEprLimit = 1.35;
constexpr double kFallbackN1Limit = 100.0;
// Full travel takes ten seconds.
constexpr double kValveRate = 0.1;  // start valve travel per second
constexpr double kAntiIceLoss = 0.00425;
constexpr double kEngineArm = 9.7;  // m, engine thrust line from the centre line
constexpr double kPitchArm = 1.0;   // m, thrust line below the centre of gravity
constexpr std::size_t kAmbientPressure = AirDataArea::kStaticPressure;
}  // namespace

void KTP0001_02_Engines::SelectEngineType(double dt) {
    // Leaves before the type comparison, so a type changed during the freeze is still seen as a
    // change on the first step after it. The output areas and the flight-model forces keep their
    // last values meanwhile.
    if (Byte(block_, GenericBlock::kTotalFreeze)) return;
    const std::int32_t type = Int(block_, EngineTypeWord::kOffset);
    typeChanged_ = previousType_ != type;
    // Plain pointer arrays let RunDriver deduce the core class; ownership stays with the
    // container.
    Trent700Engine* const trent[2] = {trent_[0].get(), trent_[1].get()};
    Cf6Engine* const cf6[2] = {cf6_[0].get(), cf6_[1].get()};
    Pw4000Engine* const pw4000[2] = {pw4000_[0].get(), pw4000_[1].get()};
    // The EPR-rated types set the byte; any other word runs the Trent 700 cores.
    eprTypeStepped_ = type == EngineTypeWord::kTrent700 || type == EngineTypeWord::kPw4000;
    switch (type) {
        case EngineTypeWord::kCf6: RunDriver(cf6, type, dt); break;
        case EngineTypeWord::kPw4000: RunDriver(pw4000, type, dt); break;
        default: RunDriver(trent, type, dt); break;
    }
    previousType_ = type;
}

// Filled once per step for both engines. The input record is a member shared by both engines and
// all types, so a field that is not written again keeps the value of an earlier engine or step.
void KTP0001_02_Engines::FillEnvironmentInputs() {
    in_.totalFreeze = block_[GenericBlock::kTotalFreeze];
    in_.trueAirspeed = Double(block_, flight_model_out::kPubTrueAirspeed);
    in_.altitude = Double(block_, GenericBlock::kFlightModelOutputArea);
    in_.airDensity = Double(block_, AirDataArea::kDensity);
    in_.ambientTemperature = Double(block_, AirDataArea::kOffset + offsetof(AirDataRecord, staticTemperatureC));
    in_.ambientValue = Double(block_, AirDataArea::kMach);
    in_.oilPressureDecay = 0;
    in_.oilTemperatureOverride = 0;
}

// One sequence serves the three core classes. The differences are settled at compile time, and the
// discarded branches are not instantiated, so a call such as GetFuelFlowDegradation is needed on
// the Trent core only. For each engine the FADEC takes the last spool speed and EPR and forms the
// command, the core runs with it, and the FADEC then processes the new outputs.
template <class Core>
void KTP0001_02_Engines::RunDriver(Core* const cores[2], int type, double dt) {
    constexpr bool trent = std::is_same_v<Core, Trent700Engine>;
    constexpr bool cf6 = std::is_same_v<Core, Cf6Engine>;
    // Only the cores now selected get their default parameters; the pair that was left keeps its
    // state.
    if (typeChanged_)
        for (int e = 0; e < 2; ++e) cores[e]->SetDefaultParameters();
    // The hold starts the cores at once, pinned at the start's idle while it
    // lasts. In the air a core that runs is left to run: an air situation's
    // LOAD requests the quick start, and its pin held the engines at idle
    // (N1 23 %, 7.8 kN) through the load's reset and up to 20 s of POS FRZ
    // and flight after it, whatever the levers and the autothrust asked for,
    // so that a situation whose reset ends early lost its speed after RUN.
    if (quickStartHold_ > 0.0) {
        const bool inAir = !Byte(block_, undercarriage_fields::kOnGround);
        for (int e = 0; e < 2; ++e)
            if (!inAir || cores[e]->GetEngineState() != kRunning) cores[e]->SetRunning();
    }
    FillEnvironmentInputs();
    const bool limitValid = Byte(block_, thrust_limit_fields::kThrustLimitValid);
    const double fmLimit = GetFiniteField<double>(block_, thrust_limit_fields::kThrustLimit, kFallbackEprLimit);
    if constexpr (!trent) {
        in_.eprLimit = limitValid ? fmLimit : kFallbackEprLimit;
        // The single limit in the block is taken as an N1 for the CF6 and as an EPR for the
        // PW4000. Without a valid limit the CF6 gets an N1 of 100, and both types get an EPR of
        // 1.35.
        in_.n1Limit = cf6 ? (limitValid ? fmLimit : kFallbackN1Limit) : in_.eprLimit;
        if constexpr (cf6) in_.thrustRatingMode = 1;
    }

    for (int e = 0; e < 2; ++e) {
        Z26_Fadec& fadec = *fadec_[e];
        Core& core = *cores[e];
        // These are the outputs of the step before, since this step's core has not run yet. The
        // delay of one step breaks the loop between FADEC and core.
        fadec.UpdateInputs(lastN1_[e], lastEpr_[e], dt);
        fadec.StepHook();
        fadec.UpdateThrustCommand();
        if constexpr (trent) {
            fadec.UpdateIdleSetting(in_.idleN1, in_.idleN2, in_.idleN3, in_.predictionMode);
            UpdateTrentStartAir(e, dt);
        }
        const bool master = Byte(block_, ForEngine(kMasterLever, e));
        in_.engineSupplied = block_[ForEngine(engine_feed_fields::kFuelAvailable, e)];
        in_.leverDemand = fadec.GetThrustLeverCommand(Byte(block_, autothrust_fields::kEngaged));
        if constexpr (!cf6) in_.thrustRatingMode = fadec.IsN1Mode();
        in_.engineIndex = e;
        if constexpr (trent) {
            // The limit record of the FADEC carries an N1 in N1 mode and an EPR in EPR mode.
            const LimitDisplayRecord& limit = fadec_fields::OutputArea(block_, e)->limit;
            const double value = FiniteOr(limit.limitValue, 0.0);
            // Both limits start from their fallbacks, and a powered limit record replaces only the
            // one of the active mode. In N1 mode a value of 92.0 gives an N1 limit of 92.0 and
            // leaves the EPR limit at 1.35.
            in_.eprLimit = kFallbackEprLimit;
            in_.n1Limit = kFallbackN1Limit;
            if (limit.powered) {
                if (fadec.IsN1Mode()) in_.n1Limit = value;
                else in_.eprLimit = value;
            }
            in_.reverserThrustVector = Reverser(e).thrustVector;
            in_.masterLeverTrent = master;
        } else {
            const bool manStart = Byte(block_, ForEngine(kManStart, e));
            // Cleared because the shared record may still hold the start air of a Trent step.
            in_.startAirArea = {};
            in_.perEngineConstant = kPerEngineConstant[e];
            in_.startFailMalfunction = block_[MalfunctionRecords::ActiveOffset(kStartFailRecord + e)];
            in_.masterLeverCopy = in_.masterLever = master;
            in_.manStart = manStart;
            in_.masterOrManStart = master || manStart;
            in_.crankSelected = block_[kModeCrank];
            in_.ignStartSelected = block_[kModeIgnStart];
            in_.normSelected = block_[kModeNorm];
            const double ambient = Double(block_, kAmbientPressure);
            const double duct = Double(block_, engine_feed_fields::DuctPressure(e));
            // For the two-spool cores this is the excess over ambient as a ratio: a duct pressure
            // of 42 with 14 outside gives 2.0. For the Trent the same field carries the pressure
            // after the valve itself. An ambient pressure of zero or less gives 0 instead of a
            // division by zero.
            in_.startAir = ambient > 0.0 ? (duct - ambient) / ambient : 0.0;
            if constexpr (!cf6) {
                if (in_.thrustRatingMode && eprTypeStepped_) in_.n1Limit = fadec.GetTogaN1Limit();
            }
        }
        core.UpdateEngineState();
        core.SetInputs(in_);
        core.Iterate(dt);
        // The output record is shared by both engines, so everything that needs it, including
        // WriteEngineOutputs, must run before the loop reaches the next engine.
        core.GetOutputs(out_);
        lastN1_[e] = out_.n1;
        lastEpr_[e] = out_.epr;
        fadec.Process(dt, out_);
        fadec.WriteStartOutputs(startRecords_[e]);
        if constexpr (trent) fadec.SetFlameOutFactor(core.GetFuelFlowDegradation());
        WriteEngineOutputs(e, type);
        // Sampled after Process, so a fresh master ON clears the fuel count including this step,
        // and ExchangeFuelUsed publishes the cleared value in the same step. The lever is not
        // sampled in a total freeze, so moving it off and on again within one goes unseen.
        masterRemembered_[e].SetBool(master);
        if (masterRemembered_[e].Rose()) fadec.ClearFuelUsed();
    }
    UpdateThrustTotals(dt);
}

void KTP0001_02_Engines::UpdateTrentStartAir(int e, double dt) {
    if (e < 0 || e > 1) return;
    StartAirArea& a = in_.startAirArea;
    // The record is rebuilt from zero each step; what lasts between steps is the valve position,
    // kept in its own member.
    a = {};
    StartValveRecord& valve = startValves_[e];
    fadec_[e]->UpdateStart(dt, valve);
    const double duct = GetFiniteField<double>(block_, engine_feed_fields::DuctPressure(e), 0.0);
    // A fully open valve takes a tenth off the duct pressure: 40 with the valve half open gives 40
    // - 40 * 0.5 * 0.1 = 38. The position is the one before this step's travel.
    const double pValve = duct - duct * startValvePosition_[e] * 0.1;
    in_.startAir = a.pressureAfterValve = pValve;
    a.valveCommand = valve.valve;
    const double ambient = Double(block_, kAmbientPressure);
    // Excess over ambient as a ratio, held to 0..1: 24 after the valve with 15 outside gives 0.6.
    // A pressure below ambient gives 0.
    a.pressureRatio = ambient > 0.0 ? Limit(0.0, pValve / ambient - 1.0, 1.0) : 0.0;
    // Opens or closes at the same rate and stops at the ends; a dt of 0.05 s moves the valve by
    // 0.005.
    startValvePosition_[e] = Limit(0.0, startValvePosition_[e] + (valve.valve ? kValveRate : -kValveRate) * dt, 1.0);
    a.valvePosition = startValvePosition_[e];
    // An ignitor counts only if the FADEC start logic commands it and the EIU output for it is
    // set.
    a.ignitorAAvailable = valve.ignitorA && Byte(block_, Z26_Eiu::Field(e, Z26_Eiu::kIgnitionA));
    a.ignitorBAvailable = valve.ignitorB && Byte(block_, Z26_Eiu::Field(e, Z26_Eiu::kIgnitionB));
    a.bothIgnitors = valve.valve && valve.crankValve;
    a.anyIgnitor = a.ignitorAAvailable || a.ignitorBAvailable;
    a.noIgnition = !(a.bothIgnitors || a.anyIgnitor);
    in_.crankSelected = block_[kModeCrank];
    in_.ignStartSelected = block_[kModeIgnStart];
    in_.normSelected = block_[kModeNorm];
    const bool master = Byte(block_, ForEngine(kMasterLever, e));
    // The fire push button removes the fuel even with the master lever on, and through this flag
    // the light-up permission as well.
    a.fuelPermitted = master && !Byte(block_, ForEngine(kFirePushButton, e));
    a.ignition = a.ignitionCopy = valve.fuelOn && valve.nStart > 10.0;
    in_.startFailMalfunction = block_[MalfunctionRecords::ActiveOffset(kStartFailRecord + e)];
    a.lightUpPermitted = a.ignition && valve.nStart > 10.0 &&
                         Byte(block_, ForEngine(engine_feed_fields::kFuelAvailable, e)) && a.fuelPermitted;
    // Master lever and MAN START share one remembered bit, so switching one on while the other is
    // already on makes no new edge.
    startSelectionRemembered_[e].SetBool(master || Byte(block_, ForEngine(kManStart, e)));
    // Without a valve command, a request needs a fresh selection while the engine is stopping and
    // the gear byte is set. The engine state comes from the status area in the block, not from the
    // core.
    a.startRequest = valve.valve || (startSelectionRemembered_[e].Rose() &&
                                     engines_out::StatusArea(block_, e)->engineState == kStopping &&
                                     Byte(block_, hydraulic_fields::kNotBothMainGearsOnGround));
    // A copy per engine is kept because the working area is overwritten when the next engine is
    // handled.
    startRecords_[e] = a;
}

// Writes what the shared output record holds, so it has to be called right after the core of this
// engine has filled it.
void KTP0001_02_Engines::WriteEngineOutputs(int e, int type) {
    EngineOutputArea& a = *engines_out::OutputArea(block_, e);
    const EngineOutputRecord& o = out_;
    a.n1 = o.n1;
    a.n2 = o.n2;
    // The CF6 leaves the field as it was, so an N3 written by another type stays in the block.
    if (type != EngineTypeWord::kCf6) a.n3 = o.n3;
    a.egt = o.egt;
    a.fuelFlow = o.fuelFlow;
    a.thrust = o.thrust;
    a.forceY = a.forceZ = 0.0;
    a.n1Above17 = o.n1 > 17.0;
    a.n1Above19 = o.n1 > 19.0;
    a.running = o.engineState == kRunning;
    a.startLight = o.startLight;
    a.leverDemand = o.leverDemand;
    a.oilPressure = o.oilPressure;
}

void KTP0001_02_Engines::UpdateThrustTotals(double dt) {
    double force[2];
    const bool onGround = Byte(block_, undercarriage_fields::kOnGroundSaved);
    // The tug at work or the dialog's request; the byte after the request is
    // the undercarriage's parking-brake copy, which leaves the thrust alone.
    const bool pushBack = Byte(block_, hydraulic_fields::kPushBackInProgress) ||
                          Byte(block_, ground_service_fields::kPushBackRequest);
    // A ramp of one second each way: push-back on the ground fades the thrust from 1 to 0, and its
    // end, or leaving the ground, brings it back. The ramp avoids a jump in the forces.
    thrustEnable_ = Limit(0.0, thrustEnable_ + (onGround && pushBack ? -dt : dt), 1.0);
    for (int e = 0; e < 2; ++e) {
        const double thrust = FiniteOr(engines_out::OutputArea(block_, e)->thrust, 0.0);
        const bool antiIce = Byte(block_, engine_supply_fields::kEngineAntiIce + static_cast<std::size_t>(e));
        // A thrust of 200000 N loses 850 N. The losses lower only the force for the flight model;
        // the thrust in the output area stays as the core gave it.
        antiIceLoss_[e] = antiIce ? thrust * kAntiIceLoss : 0.0;
        // A demand of 10 costs 10 / 200, or 5 percent, of the thrust: 10000 N out of 200000 N.
        bleedLoss_[e] = thrust * GetFiniteField<double>(block_, engine_feed_fields::BleedDemand(e), 0.0) / 200.0;
        force[e] = FiniteOr((thrust - antiIceLoss_[e] - bleedLoss_[e]) * thrustEnable_, 0.0);
    }
    EngineForcesArea& f = *GenericBlock::AreaAt<EngineForcesArea>(block_);
    const EngineOutputArea& a0 = *engines_out::OutputArea(block_, 0);
    const EngineOutputArea& a1 = *engines_out::OutputArea(block_, 1);
    // The vector runs from 1.0 forward to -0.4 in full reverse, so 100 kN on each side gives 200
    // kN ahead or 80 kN backwards.
    f.forceX = force[0] * Reverser(0).thrustVector + force[1] * Reverser(1).thrustVector;
    f.forceY = a0.forceY + a1.forceY;
    f.forceZ = a0.forceZ + a1.forceZ;
    f.rollingMoment = 0.0;
    f.pitchingMoment = kPitchArm * f.forceX;
    const double m = kEngineArm * force[0] - kEngineArm * force[1];
    // The band is subtracted, not just tested, so the moment grows from zero at its edge without a
    // step. With 250 and 200 kN the raw moment is 9.7 * 50000 = 485000 N m and 185000 remains. A
    // difference below about 30.9 kN gives no yaw.
    f.yawingMoment = m > yawDeadBand_ ? m - yawDeadBand_ : (m < -yawDeadBand_ ? m + yawDeadBand_ : 0.0);
}
