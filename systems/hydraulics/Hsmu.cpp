/*
 * Monitors the three hydraulic systems and commands their electric pumps in a rotating cycle, one
 * system per Iterate call: blue, then green, then yellow. Inputs are read once, in the blue phase,
 * and held for the other two. For each system Monitor refreshes quantity, temperature and
 * warnings, and the pump control then settles engagement and relay in bytes_, which Publish copies
 * out after every phase. The RAT logic runs ahead of yellow in the last phase. Loss of power or a
 * failure of the unit resets the latches and timers.
 */
#include "Hsmu.h"

#include <cstring>

#include "AdirsArea.h"
#include "BlockField.h"
#include "ElexBusTable.h"
#include "GenericBlockMap.h"
#include "HydCirciut.h"
#include "HydPanelArea.h"
#include "HydSysOut.h"
#include "HydWarningRecord.h"
#include "LandingGearPanelArea.h"
#include "LimitFunctions.h"
#include "PedestalPanelAreas.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"

namespace {
constexpr std::size_t kDc1Bus = ElexBusPowered(kBusDc1);
constexpr std::size_t kDc2Bus = ElexBusPowered(kBusDc2);
constexpr std::size_t kDcEssBus = ElexBusPowered(kBusDcEss);
constexpr std::size_t kDcServiceBus = ElexBusPowered(kBusDcService);
// speed blocks of ADIRU 1 and 3: +1 fault, +6 below 100 kt
constexpr std::size_t kAdiru1 = AdirsSpeedBlockField(0, offsetof(AdiruRecord, adr72)),
                      kAdiru3 = AdirsSpeedBlockField(2, offsetof(AdiruRecord, adr72));
using engines_out::kEngine1Running;
using engines_out::kEngine2Running;
constexpr std::size_t kGearLever = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);
using undercarriage_fields::kOnGroundBytes;  // nose, left main, right main
constexpr std::size_t kFlapLeverAt0 = FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent);
// The ELEC push-button of each system (green, blue, yellow).
constexpr std::size_t kElecPushButton[3] = {HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, greenElec),
                                            HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, blueElec),
                                            HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, yellowElec)};
// Indices into a system's row of bytes_. Publish copies the rows out raw, so renumbering these
// also changes the output layout.
enum : int { kLatched = 0, kCommand = 1, kIndication = 2, kEngaged = 3, kRelay = 4 };
}  // namespace

Hsmu::Hsmu(void* block, HydSysOut* out) : block_(block), out_(out) {
    Reset();
    struct GaugeScale {
        float values[5];
    };
    // Full scale, three drawing marks, low-level mark (litres).
    constexpr GaugeScale kScales[3] = {{{47.0f, 38.0f, 6.0f, 15.1f, 8.0f}},
                                       {{32.0f, 29.5f, 5.0f, 13.8f, 5.0f}},
                                       {{21.0f, 19.0f, 4.0f, 8.5f, 5.0f}}};
    // The gauges are set up only when there is an output area; the scale copied here later turns
    // percentages into litres in Monitor.
    for (int s = 0; s < 3 && out_; ++s) {
        ReservoirGauge& g = out_->gauge[s];
        std::memcpy(g.scale, kScales[s].values, sizeof g.scale);
        g.liveQuantity = 0.0f;
        g.quantityColour = 'A';
        g.warningColour = 'A';
        g.below17Litres = 0;
    }
}

// The parameters come as green, yellow, blue, whereas the tables above are green, blue, yellow. A
// null circuit is allowed and makes Monitor skip that system.
void Hsmu::SetCircuits(HydCirciut* green, HydCirciut* yellow, HydCirciut* blue) {
    circuit_[kHydGreen] = green;
    circuit_[kHydYellow] = yellow;
    circuit_[kHydBlue] = blue;
}

void Hsmu::Reset() {
    // This is where a pump's fault latch is cleared; EndPumpControl only sets it. Engagement is
    // not touched here.
    for (auto& b : bytes_) b[kLatched] = 0;
    greenAutoTimer_ = 0.0;
    gearLeverMemory_ = 1;
    yellowGroundCommand_ = false;
    yellowFlightLatch_ = false;
}

void Hsmu::Iterate(double dt) {
    if (!out_ || !block_) return;
    dt_ = dt;
    // A given phase runs on every third call, so timers advanced inside a phase must add three
    // steps. With dt = 0.02 each pass adds 0.06.
    dt3_ = 3.0 * dt;
    if (++phase_ > 2 || phase_ < 0) phase_ = 0;
    switch (phase_) {
        case 0:
            ReadInputs();
            Monitor(kHydBlue);
            ControlBluePump();
            break;
        case 1:
            Monitor(kHydGreen);
            ControlGreenPump();
            break;
        default:
            UpdateRatLogic();
            Monitor(kHydYellow);
            ControlYellowPump();
            break;
    }
    // Each phase works with the power read at the end of the step before.
    ReadPower();
    working_ = power_[kPowered] && !out_->hsmuFailure;
    if (!working_) Reset();
    Publish();
    out_->hsmuPowered = working_;
}

void Hsmu::Publish() { std::memcpy(out_->hsmu, bytes_, sizeof bytes_); }

void Hsmu::ReadPower() {
    const auto* b = static_cast<const std::uint8_t*>(block_);
    power_[kDc1] = b[kDc1Bus] != 0;
    power_[kDc2] = b[kDc2Bus] != 0;
    power_[kDc1OrDc2] = power_[kDc1] || power_[kDc2];
    power_[kDcEss] = b[kDcEssBus] != 0;
    power_[kDcService] = power_[kDcServiceAgain] = b[kDcServiceBus] != 0;
    power_[kDc2Again] = power_[kDc2];
    power_[kPowered] = power_[kDc1OrDc2];
}

void Hsmu::ReadInputs() {
    const auto* b = static_cast<const std::uint8_t*>(block_);
    // Either unit is enough to report low speed, but one with its fault byte set is ignored.
    out_->adirsLowSpeed = (b[kAdiru1 + 6] && !b[kAdiru1 + 1]) || (b[kAdiru3 + 6] && !b[kAdiru3 + 1]);
    out_->engine1Running = b[kEngine1Running] != 0;
    out_->engine2Running = b[kEngine2Running] != 0;
    out_->gearLever = b[kGearLever] != 0;
    out_->onGround = b[kOnGroundBytes[0]] != 0;
    out_->flapLeverAt0 = b[kFlapLeverAt0] != 0;
    // Held here so that the yellow phase, two calls later, works with the same sample as the other
    // inputs.
    out_->cargoDoorValveCopy = out_->cargoDoorValve;
    oneEngineRunning_ = out_->engine1Running != out_->engine2Running;
    noEngineRunning_ = !out_->engine1Running && !out_->engine2Running;
    // Based on the main gears, while onGround above follows the nose gear. With the nose lifted
    // and the mains still down, both are false.
    airborne_ = !b[kOnGroundBytes[1]] && !b[kOnGroundBytes[2]];
    airborneTimer_ = airborne_ ? airborneTimer_ + dt3_ : 0.0;
    if (airborneTimer_ > 1.0e6) airborneTimer_ = 1.0e6;
    airborne20_ = airborneTimer_ > kAirborneTime;
}

void Hsmu::Monitor(int system) {
    HydCirciut* circuit = circuit_[system];
    if (!circuit) return;
    HydSystemState& s = out_->system[system];
    const ReservoirGauge& gauge = out_->gauge[system];
    // The warning record of the system's previous display phase.
    const auto w = GetField<HydWarningRecord>(block_, HydWarningArea::kOffset + sizeof(HydWarningRecord) * system);
    std::uint8_t* pf = out_->panelFault[system];
    pf[HydSysOut::kEngPump1Low] = w.engPumpLow[0];
    pf[HydSysOut::kEngPump2Low] = system == kHydGreen ? w.engPumpLow[1] : 0;
    pf[HydSysOut::kLowLevel] = w.lowLevel;
    pf[HydSysOut::kAirLow] = !w.airOkOrLow;
    // Taken before the temperature is evaluated below, so the panel shows the overheat state of
    // the previous cycle.
    pf[HydSysOut::kOverheat] = s.overheat;

    s.quantity = circuit->GetQuantity();
    // Quantity is in per cent. With a full scale of 47 and a low mark of 8 litres, 50 % gives 23.5
    // litres, and 17 % gives 7.99 and counts as low.
    s.quantityLitres = s.quantity / 100.0 * gauge.FullScale();
    s.temperature = circuit->GetTemperature();
    s.airOk = s.airOkCopy = circuit->IsAirOk();
    s.lowLevel = gauge.LowLevelMark() > s.quantityLitres;
    // Between the two thresholds the previous state is kept, so a temperature hovering near one of
    // them does not make the warning flicker.
    if (s.temperature > kOverheatOn) s.overheat = 1;
    else if (s.temperature < kOverheatOff) s.overheat = 0;
}

void Hsmu::BeginPumpControl(int system) {
    std::uint8_t* b = bytes_[system];
    HydSystemState& s = out_->system[system];
    // An ON press toggles the engagement; ELEC out or an overheating reservoir disengages.
    if (out_->pumpOnEvent[system]) {
        b[kEngaged] = !b[kEngaged];
        out_->pumpOnEvent[system] = 0;
    }
    // Checked after the toggle, so an ON press made with ELEC out or the reservoir overheated is
    // consumed without effect.
    if (!static_cast<const std::uint8_t*>(block_)[kElecPushButton[system]] || s.overheat) b[kEngaged] = 0;
    s.elecEngaged = b[kEngaged];
}

void Hsmu::EndPumpControl(int system, bool relayCommand) {
    std::uint8_t* b = bytes_[system];
    b[kRelay] = relayCommand;
    b[kCommand] = relayCommand;
    // The trip is latched, so the indication remains after the pump itself has recovered.
    if (out_->system[system].elecTripped) b[kLatched] = 1;
    b[kIndication] = b[kLatched];
}

void Hsmu::ControlBluePump() {
    BeginPumpControl(kHydBlue);
    EndPumpControl(kHydBlue, bytes_[kHydBlue][kEngaged]);
}

void Hsmu::ControlGreenPump() {
    BeginPumpControl(kHydGreen);
    // The gear-selection memory and timer are kept as the unit has them; the
    // pump starts only on its engagement (no automatic start).
    const bool condition = out_->gearLever && gearLeverMemory_ && oneEngineRunning_ && !out_->adirsLowSpeed;
    greenAutoTimer_ = condition ? greenAutoTimer_ + dt3_ : 0.0;
    gearLeverMemory_ = !out_->gearLever;
    EndPumpControl(kHydGreen, bytes_[kHydGreen][kEngaged]);
}

void Hsmu::ControlYellowPump() {
    std::uint8_t* b = bytes_[kHydYellow];
    // Without DC service power a waiting ON press is discarded before BeginPumpControl can act on
    // it, so it cannot engage the pump when power returns.
    if (!power_[kDcService]) {
        b[kEngaged] = 0;
        out_->pumpOnEvent[kHydYellow] = 0;
    }
    BeginPumpControl(kHydYellow);
    if (out_->onGround) {
        yellowGroundCommand_ = out_->cargoDoorValveCopy;
        // The flight latch survives touchdown and is released only on the ground with both engines
        // stopped.
        if (noEngineRunning_) yellowFlightLatch_ = false;
    } else if (airborne20_) {
        yellowGroundCommand_ = false;
        if (!out_->engine2Running && !out_->adirsLowSpeed && !out_->flapLeverAt0) yellowFlightLatch_ = true;
    }
    // The latched demand gives way while green's electric pump is commanded; green was decided in
    // the phase before. The cargo door demand does not depend on green.
    const bool automatic = yellowGroundCommand_ || (yellowFlightLatch_ && !bytes_[kHydGreen][kRelay]);
    EndPumpControl(kHydYellow, (b[kEngaged] || automatic) && power_[kDc2]);
}

// Runs before yellow is monitored, so yellow's low level comes from the previous cycle, while
// green and blue are from this one.
void Hsmu::UpdateRatLogic() {
    if (!power_[kDcEss]) {
        out_->greenYellowLow = out_->greenBlueLow = out_->noHydraulicPower = out_->spare = 0;
        out_->airborne20 = out_->notLowSpeed = out_->ratDeployCommand = 0;
        return;
    }
    const HydSystemState* s = out_->system;
    out_->greenYellowLow = s[kHydGreen].lowLevel && s[kHydYellow].lowLevel;
    out_->greenBlueLow = s[kHydGreen].lowLevel && s[kHydBlue].lowLevel;
    out_->noHydraulicPower = noEngineRunning_ || out_->greenYellowLow || out_->greenBlueLow;
    out_->spare = 0;
    out_->airborne20 = airborne20_;
    out_->notLowSpeed = !out_->adirsLowSpeed;
    const bool deploy = out_->noHydraulicPower && out_->airborne20 && out_->notLowSpeed;
    // The conditions must hold without a break: one pass with any of them false restarts the delay
    // from zero.
    ratTimer_ = deploy ? Limit(0.0, ratTimer_ + dt3_, 1.0e6) : 0.0;
    out_->ratDeployCommand = ratTimer_ > kRatDelay;
}
