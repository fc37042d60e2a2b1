// The overhead hydraulic panel, the wiring phase and the malfunctions: the
// push-button events, the panel lamps, the engine-pump OFF commands, the
// cargo door valve, the indicated pressures and the malfunction records.
#include "BlockField.h"
#include "DoorsArea.h"
#include "ElecConsumerPower.h"
#include "ElexBusTable.h"
#include "HydDistributionRecord.h"
#include "HydPanelArea.h"
#include "MalfunctionRecord.h"
#include "Z26_Hyd.h"

namespace {
constexpr std::size_t kDc1Supply = ElecConsumerPower::kOffset + 1;
constexpr std::size_t kDc2Supply = ElecConsumerPower::At(ElecConsumerPower::kDc2Supply);
constexpr std::size_t kDc2SupplyYellow = ElecConsumerPower::At(ElecConsumerPower::kDc2FireTest);
constexpr std::size_t kDcEssSupply = ElecConsumerPower::At(ElecConsumerPower::kDcEssFireTest);
constexpr std::size_t kDc2Bus = ElexBusPowered(kBusDc2);
// A byte of the aft cargo door, compared with its previous value to notice that the door is being
// operated.
constexpr std::size_t kCargoDoorOperation =
    DoorsArea::kOffset + offsetof(DoorsArea, door[DoorsArea::kAftCargo].open);
// ComputeDemand limits the same timer to 20 s, so a change here needs a change there.
constexpr double kCargoDoorValveTime = 20.0;  // s

// The engine pumps' lamps: push-button sw[n], its system, its low-pressure
// input, its engine (0, 1), its FAULT and OFF lamps and their supply.
struct EngPumpLamps {
    int pushButton;
    int system;
    // Index into the panel-fault bytes of the pump's system, not a pressure.
    int lowPressure;
    int engine;
    int fault, off;
    int bank, unit;
    // Index into pumpInop_, from which UpdateInops posts the pump's inoperative item.
    int inop;
};
// The electric pumps' lamps.
struct ElecPumpLamps {
    int pushButton;
    int system;
    int held, on;
    // The ON lamp has a bank and unit of its own, apart from the pair shared by FAULT and OFF.
    int onBank, onUnit;
    int fault, off;
    int bank, unit;
    int inop;
};
using L = HydPanelLights;
}  // namespace

// Caches pointers into the block, so it must run again if block_ changes. Both are null together
// when there is no block, which lets UpdatePanel test lights_ alone.
void Z26_Hyd::SetUpPanel() {
    auto* bytes = static_cast<std::uint8_t*>(block_);
    lights_ = bytes ? bytes + HydPanelLights::kOffset : nullptr;
    switches_ = bytes ? bytes + HydPanelSwitches::kOffset : nullptr;
    out_.lights = lights_;
    out_.switches = switches_;
}

// Sets an event to 1 on the rising edge of a button and never sets it back to 0; that is left to
// the code that uses the event.
void Z26_Hyd::DetectSwitchEvents() {
    const HydPanelSwitches s = GetField<HydPanelSwitches>(block_, HydPanelSwitches::kOffset);
    // Each press gives one event; holding the button gives no more.
    const std::uint8_t on[3] = {s.greenElecOn, s.yellowElecOn, s.blueElecOn};
    // Maps the panel order of the array above to system numbers. The two arrays must keep the same
    // order, and onButton_ is indexed by panel position, not by system.
    const int system[3] = {kHydGreen, kHydYellow, kHydBlue};
    for (int i = 0; i < 3; ++i) {
        // Fed on every call, pressed or not, since a release has to be seen before the next press
        // can count as a new edge.
        onButton_[i].SetBool(on[i] != 0);
        if (onButton_[i].Rising()) out_.pumpOnEvent[system[i]] = 1;
    }
    ratManOn_.SetBool(s.ratManOn != 0);
    if (ratManOn_.Rising()) out_.ratManOnEvent = 1;
}

void Z26_Hyd::UpdatePanel() {
    if (!lights_) return;
    constexpr EngPumpLamps kEng[4] = {
        {6, kHydGreen, HydSysOut::kEngPump1Low, 0, L::kGreenEng1Fault, L::kGreenEng1Off, 0, 0, kInopGreen1},
        {8, kHydGreen, HydSysOut::kEngPump2Low, 1, L::kGreenEng2Fault, L::kGreenEng2Off, 1, 3, kInopGreen2},
        {9, kHydBlue, HydSysOut::kEngPump1Low, 0, L::kBlueEngFault, L::kBlueEngOff, 0, 0, kInopBlueEng},
        {7, kHydYellow, HydSysOut::kEngPump1Low, 1, L::kYellowEngFault, L::kYellowEngOff, 1, 3, kInopYellowEng},
    };
    constexpr ElecPumpLamps kElec[3] = {
        {10, kHydGreen, L::kGreenElecOnHeld, L::kGreenElecOn, 0, 1, L::kGreenElecFault, L::kGreenElecOff, 0, 1,
         kInopGreenElec},
        {12, kHydBlue, L::kBlueElecOnHeld, L::kBlueElecOn, 0, 1, L::kBlueElecFault, L::kBlueElecOff, 0, 1,
         kInopBlueElec},
        {11, kHydYellow, L::kYellowElecOnHeld, L::kYellowElecOn, 0, 4, L::kYellowElecFault, L::kYellowElecOff, 1, 5,
         kInopYellowElec},
    };
    const bool running[2] = {out_.engine1Running != 0, out_.engine2Running != 0};
    for (const EngPumpLamps& p : kEng) {
        const std::uint8_t* pf = out_.panelFault[p.system];
        // Low level and low air belong to the whole system, so either one raises the fault on both
        // green engine pumps, not just on one.
        bool fault = pf[p.lowPressure] || pf[HydSysOut::kLowLevel] || pf[HydSysOut::kAirLow];
        // A stopped engine's pump on the ground is no fault.
        if (!running[p.engine] && out_.onGround) fault = false;
        const bool off = !switches_[p.pushButton];
        const bool overheat = pf[HydSysOut::kOverheat] != 0;
        // With the button out, only an overheat lights FAULT. A pump switched off with low
        // pressure therefore shows OFF alone, while an overheat stays lit until it has gone.
        const bool faultLamp = off ? overheat : overheat || fault;
        lights_[p.fault] = CheckMalfunction(faultLamp, p.bank, p.unit);
        lights_[p.off] = CheckMalfunction(off, p.bank, p.unit);
        // Uses the conditions themselves and not the lamp bytes, so what CheckMalfunction makes of
        // a lamp does not alter the inoperative items.
        pumpInop_[p.inop] = faultLamp || off;
    }
    for (const ElecPumpLamps& p : kElec) {
        // Follows the pump command from the HSMU, not the position of the push-button.
        const bool on = out_.hsmu[p.system][HydSysOut::kPumpCommand] != 0;
        const bool fault = out_.hsmu[p.system][HydSysOut::kFaultIndication] != 0;
        const bool off = !switches_[p.pushButton];
        lights_[p.held] = 0;
        lights_[p.on] = CheckMalfunction(on, p.onBank, p.onUnit);
        lights_[p.fault] = CheckMalfunction(fault, p.bank, p.unit);
        lights_[p.off] = CheckMalfunction(off, p.bank, p.unit);
        pumpInop_[p.inop] = fault || off;
    }
}

void Z26_Hyd::UpdateWiring() {
    const auto* b = static_cast<const std::uint8_t*>(block_);
    const HydPanelSwitches s = GetField<HydPanelSwitches>(block_, HydPanelSwitches::kOffset);
    // A released push-button stops its pump only while its supply can act.
    out_.engPumpOff[HydSysOut::kOffGreen1] = b[kDcEssSupply] && !s.greenEng1Pump;
    // Needs the DC 2 bus and at least one of the two supplies. With the button out but both
    // supplies dead the command stays 0, and UpdateSystem goes on treating the pump as switched
    // on.
    out_.engPumpOff[HydSysOut::kOffGreen2] = b[kDc2Bus] && (b[kDc2Supply] || b[kDcEssSupply]) && !s.greenEng2Pump;
    out_.engPumpOff[HydSysOut::kOffBlue] = b[kDc1Supply] && !s.blueEng1Pump;
    out_.engPumpOff[HydSysOut::kOffYellow] = b[kDc2SupplyYellow] && !s.yellowEng2Pump;
    UpdateCargoDoorValve();
    UpdateIndicatedPressures();
}

void Z26_Hyd::UpdateCargoDoorValve() {
    const std::uint8_t operation = static_cast<const std::uint8_t*>(block_)[kCargoDoorOperation];
    // Any change of the byte, in either direction, starts the full 20 s again, even while an
    // earlier run is still counting.
    if (operation != cargoDoorByte_) cargoDoorTimer_ = kCargoDoorValveTime;
    // Evaluated before the countdown below, so the step that sees the change already opens the
    // valve.
    out_.cargoDoorValve = cargoDoorTimer_ > 0.0;
    cargoDoorByte_ = operation;
    // No lower limit is needed: only a positive time counts.
    if (cargoDoorTimer_ > -1.0) cargoDoorTimer_ -= dt3_;
}

// Works from what Distribute last stored for each system, and handles all three in one call. Low
// pressure does not depend on the supply; the indicated pressure falls to 0 without it, which is
// what the SD column then shows.
void Z26_Hyd::UpdateIndicatedPressures() {
    const bool indicated = static_cast<const std::uint8_t*>(block_)[kDcEssSupply] != 0;
    for (int s = 0; s < HydDistributionArea::kSystemCount; ++s) {
        const std::size_t at = HydDistributionArea::kOffset + sizeof(HydDistributionRecord) * s;
        auto r = GetField<HydDistributionRecord>(block_, at);
        r.lowPressure = !r.pressurised;
        r.indicatedPressure = indicated ? r.priorityUsersPressure : 0.0;
        SetField(block_, at, r);
    }
}

// Every flag is rewritten on each call, so a malfunction that ends is gone at the next one. Each
// record number belongs to one system and one failure; the other flags of the table are not
// touched here.
void Z26_Hyd::ReadMalfunctions() {
    auto active = [this](int record) { return MalfunctionRecords::IsActive(block_, record) ? 1 : 0; };
    out_.malfunction[kHydGreen][HydSysOut::kEngPump1Failure] = active(7);
    out_.malfunction[kHydGreen][HydSysOut::kEngPump2Failure] = active(8);
    // The numbers do not follow system order: record 9 is yellow and record 10 is blue.
    out_.malfunction[kHydYellow][HydSysOut::kEngPump1Failure] = active(9);
    out_.malfunction[kHydBlue][HydSysOut::kEngPump1Failure] = active(10);
    out_.malfunction[kHydGreen][HydSysOut::kReservoirOverheat] = active(11);
    out_.malfunction[kHydBlue][HydSysOut::kReservoirOverheat] = active(12);
    out_.malfunction[kHydYellow][HydSysOut::kReservoirOverheat] = active(13);
    out_.malfunction[kHydGreen][HydSysOut::kReservoirLeak] = active(85);
    out_.malfunction[kHydBlue][HydSysOut::kReservoirLowAir] = active(86);
    out_.malfunction[kHydYellow][HydSysOut::kElecPumpOverheat] = active(93);
    out_.hsmuFailure = active(94);
}
