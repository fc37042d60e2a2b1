// Construction, power supply, operating mode, the inputs of each step, the
// order of Process and the warning discretes of the Z26 FADEC.
#include "Z26_Fadec.h"

#include <cmath>
#include <cstring>

#include "AdiruOutputFields.h"
#include "Cf6Engine.h"
#include "EngineBlock.h"
#include "EnginePanelFields.h"
#include "EngineTypeWord.h"
#include "FadecBusLabels.h"
#include "FadecLimitTables.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "Pw4000Engine.h"
#include "Table.h"
#include "ThrottleBoxOut.h"
#include "TextFunctions.h"
#include "Trent700Engine.h"
#include "Z26_EnginesOut.h"
#include "Z26_Eiu.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
using namespace engine_panel_fields;

// The signals this FADEC sources, each in the slot of its engine index.
constexpr int kSignals[] = {fadec_bus::kN1,           fadec_bus::kN2,           fadec_bus::kEgt,
                            fadec_bus::kFuelFlow,     fadec_bus::kFuelUsed,     fadec_bus::kN1Vibration,
                            fadec_bus::kN2Vibration,  fadec_bus::kN3Vibration,  fadec_bus::kOilTemperature,
                            fadec_bus::kOilPressure,  fadec_bus::kOilQuantity,  fadec_bus::kN1Predicted,
                            fadec_bus::kEprPredicted, fadec_bus::kN3,           fadec_bus::kEpr};

// The core is initialised with index 0 whichever engine the FADEC serves, so both FADECs hold
// identically set up reference cores.
template <class Core>
std::unique_ptr<Core> ReferenceCore(void* block) {
    auto core = std::make_unique<Core>();
    core->Initialise(0, 1.0, block);
    return core;
}
}  // namespace

// The bus area and fwc_ point straight into the block, so the block must be non-null and must
// outlive this object.
Z26_Fadec::Z26_Fadec(int engine, void* block)
    : FadecGeneral(engine, block),
      bus_(kBusNumber, ArincBusArea::InBlock(block, kBusNumber)),
      lri_(kLri0 + engine_),
      fwc_(static_cast<std::uint8_t*>(block) + fadec_fields::Field(engine_, offsetof(FadecOutputArea, fwc))) {
    trent_ = ReferenceCore<Trent700Engine>(block);
    cf6_ = ReferenceCore<Cf6Engine>(block);
    pw4000_ = ReferenceCore<Pw4000Engine>(block);
    togaEprTable_ = FadecLimitTables::NewTogaEprTable();
    togaN1Table_ = FadecLimitTables::NewTogaN1Table();
    mctEprTable_ = FadecLimitTables::NewMctEprTable();
    mctN1Table_ = FadecLimitTables::NewMctN1Table();
    climbEprTable_ = FadecLimitTables::NewClimbEprTable();
    climbN1Table_ = FadecLimitTables::NewClimbN1Table();
    // Each signal is bound to this engine's slot and to its own LRI, 54 or 55, the same pair that
    // Publish passes with each value.
    for (int signal : kSignals) bus_.SetSource(signal, engine_, lri_);
    // The different starting values stagger the engines. A signal with a delay of 2.0 becomes
    // valid after about 3.0 s of power on engine 0 and 2.5 s on engine 1.
    poweredTime_ = engine_ == 0 ? -1.0 : -0.5;  // the power-up delays of the signals count from here
    ResetConfirmation();
    CopyText(permissionText_, "NO FADEC PWR", sizeof permissionText_);
}

Z26_Fadec::~Z26_Fadec() = default;

int Z26_Fadec::Type() const { return Int(block_, EngineTypeWord::kOffset); }

// The speed comes from the output area in the block, not from output_, so it can be used before
// Process has stored a record. A non-finite speed counts as 0.
double Z26_Fadec::CoreSpeed() const {
    const EngineOutputArea* a = engines_out::OutputArea(block_, engine_);
    switch (Type()) {
        case EngineTypeWord::kTrent700: return FiniteOr(a->n3, 0.0);
        case EngineTypeWord::kCf6:
        case EngineTypeWord::kPw4000: return FiniteOr(a->n2, 0.0);
        default: return 0.0;
    }
}

// Thresholds and delays are left alone because WriteBusOutputs sets them before each use. The
// countdown makes N1, N2, N3 and EGT go out without data for the next powered passes.
void Z26_Fadec::ResetConfirmation() {
    for (OverLimitRecord* r : {&n1Confirm_, &n2Confirm_, &n3Confirm_}) {
        r->confirmed = 0;
        r->timer = 0.0;
        r->value = 0.0;
    }
    egtOverLimit_ = 0;
    SetField<float>(block_, fadec_fields::PerEngine(fadec_fields::kLimitBlockValues, 32, engine_) +
                                offsetof(LimitBlockValues, n1Output),
                    0.0f);
    outputCountdown_ = 20;
}

void Z26_Fadec::Reset() {
    FADEC::Reset();
    ResetConfirmation();
}

// ---- Power ------------------------------------------------------------------

bool Z26_Fadec::IsPowered() {
    // The selection is copied first because the hold timer below depends on the start and crank
    // flags of this same pass.
    channel_.master = selection_.masterLever;
    channel_.startSelected = selection_.startSelected;
    channel_.crankSelected = selection_.crankSelected;
    switch (Type()) {
        // Above this core speed the engine feeds its own FADEC, and both channels count as
        // supplied without the EIU.
        case EngineTypeWord::kTrent700: channel_.selfPowered = CoreSpeed() > 9.0; break;
        case EngineTypeWord::kCf6:
        case EngineTypeWord::kPw4000: channel_.selfPowered = CoreSpeed() > 10.0; break;
        default: channel_.selfPowered = 0; break;
    }
    fire_ = block_[ForEngine(kFirePushButton, engine_)];
    if (channel_.selfPowered) {
        channel_.supplyA = channel_.supplyB = 1;
    } else {
        // Below self-power speed each channel depends on its own EIU supply, and the fire push
        // button cuts both.
        channel_.supplyA = !fire_ && Byte(block_, Z26_Eiu::Field(engine_, Z26_Eiu::kSupply1));
        channel_.supplyB = !fire_ && Byte(block_, Z26_Eiu::Field(engine_, Z26_Eiu::kSupply2));
    }
    channel_.selfPoweredCopy = channel_.selfPowered;
    // EIU supply alone does not power the FADEC: a start or crank selection must load the timer.
    // It is reloaded while the selection lasts, then runs down, which keeps power for about 300 s
    // on engine 0 and 302 s on engine 1.
    if (AnyChannel() && (channel_.startSelected || channel_.crankSelected))
        powerHoldTimer_ = 300.0 + 2.0 * engine_;
    else
        powerHoldTimer_ -= dt_;
    bool powered = powerHoldTimer_ > 0.0 || channel_.selfPowered;
    // Fire overrides the hold timer and self-power alike, so a running engine loses its FADEC too.
    if (fire_) powered = false;
    if (!powered) {
        // Losing power also drops the channels, so AnyChannel is false from here on, and wipes the
        // start state so that the next power-up begins a new sequence.
        channel_.supplyA = channel_.supplyB = 0;
        masterRemembered_.SetBool(false);
        manStartRemembered_.SetBool(false);
        afterStartTimer_ = 0.0;
        reverserStateTimer_ = 0.0;
        idleMode_ = 0;
        start_ = {};
    }
    return powered;
}

// ---- Mode and inputs ------------------------------------------------------------

void Z26_Fadec::UpdateOperatingMode() {
    const int type = Type();
    // An unknown type also counts as rated on N1, since only the two EPR types are excluded.
    n1Rated_ = type != EngineTypeWord::kTrent700 && type != EngineTypeWord::kPw4000;
    if (n1Rated_) {
        operatingMode_ = kN1;
        n1Mode_ = 1;
    } else if (adiruTransmitting_ && !Byte(block_, ForEngine(kN1Mode, engine_))) {
        // EPR needs a transmitting ADIRU and the N1 mode off. The ADIRU flag is the one Process
        // stored at the end of its last powered pass, so a change acts one step later.
        operatingMode_ = kEpr;
        n1Mode_ = 0;
    } else {
        operatingMode_ = kN1Rated;  // the N1-degraded mode has no condition of its own
        n1Mode_ = 1;
    }
}

void Z26_Fadec::UpdateInputs(double n1, double epr, double dt) {
    n1 = FiniteOr(n1, 0.0);
    epr = FiniteOr(epr, 0.0);
    // The start selection is the Trent start step's; the other types read it
    // here, so that their FADEC too holds power, knows the master lever and
    // tells an engine shut down in flight from one that failed.
    if (Type() == EngineTypeWord::kCf6 || Type() == EngineTypeWord::kPw4000) {
        ReadStartSelection();
        ReadMasterLever();
    }
    manStartRemembered_.SetBool(selection_.manStart);
    bothN1ModeButtons_ = Byte(block_, ForEngine(kN1Mode, 0)) && Byte(block_, ForEngine(kN1Mode, 1));
    onGround_ = block_[Z26_Eiu::Field(engine_, Z26_Eiu::kOnGround)];
    // A tiny or non-finite step would make the divisions blow up, so the rates, the last values
    // and dt_ then stay as they were. Normally N1 going from 50.0 to 50.2 in 0.05 s gives a rate
    // of 4 per second.
    if (dt > 1e-5 && std::isfinite(dt)) {
        n1Rate_ = (n1 - lastN1_) / dt;
        lastN1_ = n1;
        eprRate_ = (epr - lastEpr_) / dt;
        lastEpr_ = epr;
        dt_ = dt;
    }
    // Both engines are read, not just this one: UpdateFwcDiscretes may disarm the start fault only
    // when neither is above 50. A NaN speed compares false and so counts as below.
    const EngineOutputArea* a0 = engines_out::OutputArea(block_, 0);
    const EngineOutputArea* a1 = engines_out::OutputArea(block_, 1);
    switch (Type()) {
        case EngineTypeWord::kTrent700: anyEngineAbove50_ = a0->n3 > 50.0 || a1->n3 > 50.0; break;
        case EngineTypeWord::kCf6:
        case EngineTypeWord::kPw4000: anyEngineAbove50_ = a0->n2 > 50.0 || a1->n2 > 50.0; break;
        default: anyEngineAbove50_ = 0; break;
    }
}

// ---- Process -------------------------------------------------------------------

void Z26_Fadec::Process(double dt, const EngineOutputRecord& output) {
    // The mode and the discretes are updated before the new record is stored and before the power
    // test. The discretes therefore judge the record of the previous step, and they are still
    // written while the FADEC is unpowered.
    UpdateOperatingMode();
    UpdateFwcDiscretes();
    // Engine 0 counts up and engine 1 down, both within 0 to 1000, so they run through the noise
    // slopes in opposite directions.
    if (engine_ == 0) {
        if (++noiseCounter_ > 1000) noiseCounter_ = 0;
    } else if (--noiseCounter_ < 0) {
        noiseCounter_ = 1000;
    }
    output_ = output;
    if (std::isfinite(dt)) dt_ = dt;
    running_ = output_.engineState == kRunning;
    runningTime_ = running_ ? runningTime_ + dt_ : 0.0;

    powered_ = IsPowered();
    // Must precede the early return, so that the bus learns of a power loss as well.
    bus_.SetLriPowered(powered_, lri_);
    FadecOutputArea& area = *fadec_fields::OutputArea(block_, engine_);
    if (!powered_) {
        // The signal delays start again at the next power-up. Everything after the return is
        // skipped, so the remaining output fields keep their last values.
        poweredTime_ = engine_ == 0 ? -1.0 : -0.5;
        area.powered = 0;
        area.limit.powered = 0;
        return;
    }
    poweredTime_ += dt_;

    WriteBusOutputs();
    area.nacelleTemperature = engines_out::StatusArea(block_, engine_)->nacelleTemperature;
    const double fuelFlow = FiniteOr(engines_out::OutputArea(block_, engine_)->fuelFlow, 0.0);
    const double speedFactor = GetFiniteField<double>(block_, GenericBlock::kSpeedFactor, 1.0);
    // Fuel flow is per hour, hence the 3600. A flow of 3600 over 0.1 s at speed factor 4 adds 0.4.
    fuelUsed_ += fuelFlow / 3600.0 * dt_ * speedFactor;
    // A non-finite sum would never recover by adding to it, so the count restarts at 0.
    if (!std::isfinite(fuelUsed_)) fuelUsed_ = 0.0;
    Publish(fadec_bus::kFuelUsed, fuelUsed_, 3.1, 17);
    area.operatingMode = operatingMode_;
    const int type = Type();
    // The range test relies on the three known types having consecutive values with the Trent 700
    // first and the PW4000 last.
    if (type >= EngineTypeWord::kTrent700 && type <= EngineTypeWord::kPw4000) WritePredictions();

    UpdateAutothrustCommand();
    UpdateThrustLimits();
    WriteLimitDisplayRecord();
    WriteLimitBlockValues();

    UpdateAfterStartTimer(dt_, output_.startStabilised != 0);
    UpdateReverserState(dt_);
    SelectEngineDisplayState(area);
    SetField<double>(block_, fadec_fields::PerEngine(fadec_fields::kLeverEquivalent, 8, engine_), leverEquivalent_);

    WriteFailedStartBytes();
    area.adiru1Transmitting = block_[adiru_output_fields::Transmitting(0)];
    area.adiru2Transmitting = block_[adiru_output_fields::Transmitting(1)];
    adiruTransmitting_ = area.adiru1Transmitting || area.adiru2Transmitting;
    // Counted only in powered passes, because the unpowered path has returned; WriteBusOutputs
    // tests it for being above 0.
    --outputCountdown_;
}

// ---- Warning discretes ------------------------------------------------------------

void Z26_Fadec::UpdateFwcDiscretes() {
    using namespace fwc_discrete;
    const int type = Type();
    // The count is set to 20 and lowered in the same pass, so kTypeChanged is raised for 19
    // passes. The floor of -1000 stops it from running on downwards.
    if (type != rememberedType_) typeChangeCountdown_ = 20;
    if (typeChangeCountdown_ > -1000) --typeChangeCountdown_;
    rememberedType_ = type;

    const bool anyOverLimit = n1Confirm_.confirmed || n2Confirm_.confirmed || n3Confirm_.confirmed || egtOverLimit_;
    idleTimer_ = Int(block_, lever_fields::Detent(engine_)) == lever_fields::kIdle ? idleTimer_ + dt_ : 0.0;
    const bool idleOverLimit = idleTimer_ > 3.0 && anyOverLimit;
    // The arming latch outlasts the running time: it survives a shutdown and is dropped only on
    // the ground with neither engine above 50. This is what lets an in-flight shutdown be
    // recognised below.
    if (runningTime_ > 5.0) startFaultArmed_ = 1;

    bool lowCoreSpeed = false;
    if (type == EngineTypeWord::kTrent700) lowCoreSpeed = output_.n3 < 55.0;
    else if (type == EngineTypeWord::kCf6 || type == EngineTypeWord::kPw4000) lowCoreSpeed = output_.n2 < 48.0;
    const bool master = selection_.masterLever;
    if (lowCoreSpeed && master && !Byte(block_, Z26_Eiu::Field(engine_, Z26_Eiu::kFirePushButton)) && startFaultArmed_)
        startFault_ = 1;
    // Tested after the setting condition, so clearing wins when both hold. A running engine, a
    // lost supply, a new start or a master lever off for over 300 s removes the fault.
    if (!AnyChannel() || running_ || (!master && start_.offTimer > 300.0) ||
        (master && engines_out::StatusArea(block_, engine_)->engineState == kStarting))
        startFault_ = 0;
    if (!anyEngineAbove50_ && onGround_) startFaultArmed_ = 0;

    // Built in a zeroed local array and copied whole, so a discrete without an assignment below
    // reads 0 instead of keeping an old value.
    std::uint8_t r[FadecOutputArea::kFwcBytes] = {};
    r[kEgtOverLimit] = egtOverLimit_;
    r[kIdleOverLimit] = idleOverLimit;
    r[kN1ModeSelected] = operatingMode_ != kEpr && !n1Rated_ && master;
    r[kN1Rated] = operatingMode_ == kN1Rated;
    // Raised only while channel B is still supplied; with both channels dead it stays 0.
    r[kChannelAFault] = !channel_.supplyA && channel_.supplyB;
    r[kTypeChanged] = typeChangeCountdown_ > 0;
    r[kStartFault] = startFault_;
    r[kFlameOut] = flameOutFactor_ < 0.95;
    r[kN1Confirmed] = n1Confirm_.confirmed;
    r[kN2Confirmed] = n2Confirm_.confirmed;
    r[kN3Confirmed] = n3Confirm_.confirmed;
    r[kOilCold] = output_.oilTemperature < 20.0 && running_;
    r[kOilPressureLow] = oilPressureLow_;
    // The qualifier separates this index from the engine state kRunning that Process compares
    // with.
    r[fwc_discrete::kRunning] = running_;
    // UpdateInops turns this byte into the engine fault and the STATUS record.
    r[kFailedInFlight] = !master && !onGround_ && startFaultArmed_;
    r[kN1ModeNotRated] = n1Mode_ && !n1Rated_;
    std::memcpy(fwc_, r, sizeof r);
}

void Z26_Fadec::GetFwcDiscretes(std::uint8_t& startFault, std::uint8_t& startFaultArmed) const {
    startFault = startFault_;
    startFaultArmed = startFaultArmed_;
}
