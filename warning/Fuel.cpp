// Fuel checks: transfer, refuel, jettison and cross-feed memos, wing pump
// low pressure, transfer faults, low fuel level and the pump cautions.
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"

using namespace check_line_style;

namespace {
// Pumps: 0 left standby, 1 left 1, 2 left 2, 6 right standby, 7 right 1,
// 8 right 2, 9 centre 1, 10 centre 2.
constexpr std::size_t kPumpOn = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, pumpCommand);  // + pump
constexpr std::size_t kPumpLoPr = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, pumpLowPressure);  // + pump
constexpr std::size_t kLeftWingPumpsLoPr = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, allLeftPumpsFailed);
constexpr std::size_t kRightWingPumpsLoPr = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, allRightPumpsFailed);
// element 1 of the FMU monitor bytes
constexpr std::size_t kFmuTTankXfrFault = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, fmuFault[1]);
// Latches are indexed by pump number, so pumps 1, 2, 7 and 8 use elements 5, 6, 11 and 12 of
// checkLatches_.
constexpr std::size_t kFirstPumpLatch = 4;        // check latch of pump i: 4 + i
// This list and the latched column of kPumps in CheckFuelPumpLoPr have to name the same pumps: one
// marked latched there but absent here would read a latch that is not set by this code.
constexpr int kLatchedPumps[] = {1, 2, 7, 8};

constexpr std::int32_t kPageFuel = ecam::kPageFuel;
}  // namespace

// The pump number is added straight to the offset of the first command byte, and any non-zero byte
// counts as on.
bool CEcamWarningEngine::FuelPumpOn(int pump) const {
    return data_->SystemData.FuelPumpByte(kPumpOn + static_cast<std::size_t>(pump)) != 0;
}
bool CEcamWarningEngine::FuelPumpLoPr(int pump) const {
    return data_->SystemData.FuelPumpByte(kPumpLoPr + static_cast<std::size_t>(pump)) != 0;
}

// A pump whose pressure comes back while it is off keeps its latch until it
// is switched on with pressure.
void CEcamWarningEngine::UpdateFuelPumpLatches() {
    // Low pressure sets the latch whether the pump is on or off. If pump 1 loses pressure, latch 5
    // is set, and switching the pump off keeps it even when the low-pressure byte clears.
    // CheckFuelPumpLoPr reads these latches, so it sees this frame's state only if this has run
    // first.
    for (int pump : kLatchedPumps)
        if (FuelPumpLoPr(pump)) checkLatches_[kFirstPumpLatch + pump] = 1;
    // Clearing needs normal pressure and the pump on together, so it cannot undo a latch that the
    // loop above has just set.
    for (int pump : kLatchedPumps)
        if (checkLatches_[kFirstPumpLatch + pump] && !FuelPumpLoPr(pump) && FuelPumpOn(pump))
            checkLatches_[kFirstPumpLatch + pump] = 0;
}

void CEcamWarningEngine::CheckTrimTkXfr() {
    static constexpr CheckSpec kSpec = {"TRIM TK XFR", kPlain, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(trimTkXfrRecord_, kSpec);
    const EcamSystemData& s = data_->SystemData;
    // The quantity flag is tested first, so with the tank low and a valve still not closed the
    // title reads XFRD. With neither flag set no title is chosen here and the memo is inactive.
    if (s.TrimTankBelow100)
        trimTkXfrRecord_.SetTitle("TRIM TK XFRD");
    else if (s.TrimXfrValvesNotClosed)
        trimTkXfrRecord_.SetTitle("TRIM TK XFR");
    input_.Active = s.TrimTankBelow100 || s.TrimXfrValvesNotClosed;
    EndCheck(trimTkXfrRecord_);
}

void CEcamWarningEngine::CheckOutrTkXfr() {
    static constexpr CheckSpec kSpec = {"TRIM TK XFR", kPlain, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(outrTkXfrRecord_, kSpec);
    const EcamSystemData& s = data_->SystemData;
    if (s.OuterTanksBelow100)
        outrTkXfrRecord_.SetTitle("OUTR TK XFRD");
    else if (s.OuterXfrValvesNotClosed)
        outrTkXfrRecord_.SetTitle("OUTR TK XFR");
    // A transfer valve disagreement takes this memo away even when the outer tanks are already
    // low; the trim tank memo has no such condition.
    input_.Active = (s.OuterTanksBelow100 || s.OuterXfrValvesNotClosed) && !s.XfrValveDisagree;
    EndCheck(outrTkXfrRecord_);
}

void CEcamWarningEngine::CheckRefuelInProcess() {
    static constexpr CheckSpec kSpec = {"REFUEL IN PROCESS", kPlain, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(refuelRecord_, kSpec);
    input_.Active = data_->SystemData.RefuelInProgress;
    EndCheck(refuelRecord_);
}

// Like the refuel memo, this check follows a single flag, with no title change or phase test.
void CEcamWarningEngine::CheckFuelJettison() {
    static constexpr CheckSpec kSpec = {"FUEL JETTISON", kPlain, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(jettisonRecord_, kSpec);
    input_.Active = data_->SystemData.JettisonActive;
    EndCheck(jettisonRecord_);
}

// Amber from the first engine start to 80 kt.
void CEcamWarningEngine::CheckFuelXFeed() {
    static constexpr CheckSpec kSpec = {"FUEL X FEED", kPlain, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(crossFeedRecord_, kSpec);
    const std::int32_t phase = GetField<std::int32_t>(shm_, phase_of_flight::kEcamPhase);
    // The colour is set on each run so that it returns to green by itself: phases 2, 3 and 4 give
    // amber, 1 and 5 green. Whether the memo is active depends on the cross-feed flag alone.
    crossFeedRecord_.SetTitleColour(phase >= 2 && phase <= 4 ? kAmber : kGreen);
    input_.Active = data_->SystemData.CrossFeedOpen;
    EndCheck(crossFeedRecord_);
}

// The side, 0 left or 1 right, picks the spec, the record and the pump byte together. The same
// byte holds back the single pump cautions of that wing in CheckFuelPumpLoPr, so this one caution
// stands in place of three.
void CEcamWarningEngine::CheckWingPumpsLoPr(int side) {
    static constexpr CheckSpec kSpecs[2] = {
        {"FUEL L WING PUMPS LO PR", kTitle, kAmber, ecam::kAmber, kPageFuel,
         {{"WING X FEED...OPEN", kIndent, kCyan},
          {"WHEN L TK FUEL RQD", kPlain, kWhite},
          {"L FUEL GRVTY FEED ONLY", kIndent, kCyan},
          {"GRVTY FEED PROC...APPY ", kIndent, kCyan}}},
        {"FUEL R WING PUMPS LO PR", kTitle, kAmber, ecam::kAmber, kPageFuel,
         {{"WING X FEED...OPEN", kIndent, kCyan},
          {"WHEN R TK FUEL RQD", kPlain, kWhite},
          {"R FUEL GRVTY FEED ONLY", kIndent, kCyan},
          {"GRVTY FEED PROC...APPY ", kIndent, kCyan}}}};
    CEcamWarningRecord& record = wingPumpsRecord_[side];
    BeginCheck(record, kSpecs[side]);
    input_.Active = data_->SystemData.FuelPumpByte(side == 0 ? kLeftWingPumpsLoPr : kRightWingPumpsLoPr) != 0;
    // The first step asks for the cross-feed to be opened, so it goes away once that is done; the
    // other lines stay up.
    input_.LineVisible[0] = !data_->SystemData.CrossFeedOpen;
    input_.LineVisible[1] = input_.LineVisible[2] = input_.LineVisible[3] = true;
    EndCheck(record);
}

void CEcamWarningEngine::CheckFuelLWingPumpsLoPr() { CheckWingPumpsLoPr(0); }
void CEcamWarningEngine::CheckFuelRWingPumpsLoPr() { CheckWingPumpsLoPr(1); }

void CEcamWarningEngine::CheckFuelOuterToInrFault() {
    static constexpr CheckSpec kSpec = {"FUEL OUTER TO INR FAULT", kTitle, kAmber, ecam::kAmber, kPageFuel,
                                        {{"OUTR TK XFR ...ON", kIndent, kCyan},
                                         {"WHEN BOTH OUTER EMPTY", kPlain, kWhite},
                                         {"OUTR TK XFR ...AUTO", kIndent, kCyan}}};
    BeginCheck(outerToInrRecord_, kSpec);
    const std::int32_t state = data_->SystemData.OuterXfrValve2State;
    // State 3 alone raises the caution; any other value, 2 included, leaves it inactive.
    input_.Active = state == 3;
    input_.LineVisible[0] = state != 2;
    input_.LineVisible[1] = input_.LineVisible[2] = true;
    EndCheck(outerToInrRecord_);
}

void CEcamWarningEngine::CheckFuelTTankXfrFault() {
    static constexpr CheckSpec kSpec = {"FUEL T TANK XFR FAULT", kTitle, kAmber, ecam::kAmber, kPageFuel,
                                        {{"T TANK MODE ... FWD", kIndent, kCyan},
                                         {"WHEN T TANK EMPTY :", kPlain, kWhite},
                                         {"T TANK MODE ...AUTO", kIndent, kCyan},
                                         {"IF T TANK", kPlain, kWhite},
                                         {"QTY NOT DECREASING", kPlain, kWhite},
                                         {"T TANK MODE ...AUTO", kIndent, kCyan},
                                         {"T TANK FEED ... ISOL", kIndent, kCyan}}};
    BeginCheck(tTankXfrRecord_, kSpec);
    input_.Active = data_->SystemData.FmuMonitorByte(kFmuTTankXfrFault) != 0;
    input_.LineVisible[0] = !data_->SystemData.TrimXfrValve1State2;
    for (int i = 1; i < 7; ++i) input_.LineVisible[i] = true;
    EndCheck(tTankXfrRecord_);
}

// The two flags can be set together, so the caution gets only the band between them: with 1500
// left just FUEL LOW LEVEL is active, with 900 just FUEL. Both checks run each time, so the one
// that no longer applies gets a false condition.
void CEcamWarningEngine::RunFuelLevelChecks() {
    const EcamSystemData& s = data_->SystemData;
    CheckFuelLowLevel(s.FuelQtyBelow2000 && !s.FuelQtyBelow1000);
    CheckFuel(s.FuelQtyBelow1000);
}

void CEcamWarningEngine::CheckFuelLowLevel(bool low) {
    static constexpr CheckSpec kSpec = {"FUEL LOW LEVEL", kTitle, kAmber, ecam::kAmber, kPageFuel, {}};
    BeginCheck(fuelLowLevelRecord_, kSpec);
    input_.Active = low;
    EndCheck(fuelLowLevelRecord_);
    // This follows EndCheck so that it works on the record as this run has left it. The caution
    // passes 2 here, the red FUEL warning 1.
    LandAsapWhilePresented(fuelLowLevelRecord_, 2);
}

void CEcamWarningEngine::CheckFuel(bool veryLow) {
    static constexpr CheckSpec kSpec = {"FUEL", kPlain, EcamLineRecord::kRed, ecam::kWarning, kPageFuel, {}};
    BeginCheck(fuelRecord_, kSpec);
    input_.Active = veryLow;
    EndCheck(fuelRecord_);
    LandAsapWhilePresented(fuelRecord_, 1);
}

// One pump's caution: latched pumps read their latch, the others their low
// pressure; none while its wing's pumps are all low.
void CEcamWarningEngine::CheckFuelPumpLoPr(int slot) {
    struct Pump {
        int pump;
        int wing;  // 0 left, 1 right, -1 centre
        bool latched;
        CheckSpec spec;
    };
    // A row's position is the slot that the wrappers below pass and that indexes fuelPumpRecord_,
    // while the pump number indexes the pump bytes and the latches. They differ: slot 2 is pump 0
    // and slot 5 is pump 6. Reordering the rows means changing the wrappers too.
    static constexpr Pump kPumps[8] = {
        {1, 0, true, {"FUEL LEFT PUMP 1 LO PR", kTitle, kAmber, ecam::kAmberSilent, kPageFuel, {{"LEFT PUMP 1 ...OFF", kIndent, kCyan}}}},
        {2, 0, true, {"FUEL LEFT PUMP 2 LO PR", kTitle, kAmber, ecam::kAmberSilent, kPageFuel, {{"LEFT PUMP 2 ...OFF", kIndent, kCyan}}}},
        {0, 0, false, {"FUEL LEFT PUMP STY LO PR", kTitle, kAmber, ecam::kAmberSilent, kPageFuel, {{"LEFT PUMP STY ...OFF", kIndent, kCyan}}}},
        {7, 1, true, {"FUEL RIGHT PUMP 1 LO PR", kTitle, kAmber, ecam::kAmberSilent, kPageFuel, {{"RIGHT PUMP 1 ...OFF", kIndent, kCyan}}}},
        {8, 1, true, {"FUEL RIGHT PUMP 2 LO PR", kTitle, kAmber, ecam::kAmberSilent, kPageFuel, {{"RIGHT PUMP 2 ...OFF", kIndent, kCyan}}}},
        {6, 1, false, {"FUEL RIGHT PUMP STY LO PR", kTitle, kAmber, ecam::kAmberSilent, kPageFuel, {{"RIGHT PUMP STY ...OFF", kIndent, kCyan}}}},
        {9, -1, false, {"FUEL CENTER PUMP 1 LO PR", kTitle, kAmber, ecam::kAmberSilent, kPageFuel, {{"CENTER PUMP 1 ...OFF", kIndent, kCyan}}}},
        {10, -1, false, {"FUEL CENTER PUMP 2 LO PR", kTitle, kAmber, ecam::kAmberSilent, kPageFuel, {{"CENTER PUMP 2 ...OFF", kIndent, kCyan}}}},
    };
    const Pump& p = kPumps[slot];
    CEcamWarningRecord& record = fuelPumpRecord_[slot];
    BeginCheck(record, p.spec);
    const bool low = p.latched ? checkLatches_[kFirstPumpLatch + static_cast<std::size_t>(p.pump)] != 0 : FuelPumpLoPr(p.pump);
    // The test for wing >= 0 keeps the centre pumps (-1) out of the lookup, which would otherwise
    // give them the right wing's byte.
    const bool wingLow = p.wing >= 0 && data_->SystemData.FuelPumpByte(p.wing == 0 ? kLeftWingPumpsLoPr : kRightWingPumpsLoPr) != 0;
    input_.Active = low && !wingLow;
    // The step asks for the pump to be switched off, so it goes away once it is, while a latched
    // caution stays active.
    input_.LineVisible[0] = FuelPumpOn(p.pump);
    EndCheck(record);
}

void CEcamWarningEngine::CheckFuelLeftPump1LoPr() { CheckFuelPumpLoPr(0); }
void CEcamWarningEngine::CheckFuelLeftPump2LoPr() { CheckFuelPumpLoPr(1); }
void CEcamWarningEngine::CheckFuelLeftPumpStyLoPr() { CheckFuelPumpLoPr(2); }
void CEcamWarningEngine::CheckFuelRightPump1LoPr() { CheckFuelPumpLoPr(3); }
void CEcamWarningEngine::CheckFuelRightPump2LoPr() { CheckFuelPumpLoPr(4); }
void CEcamWarningEngine::CheckFuelRightPumpStyLoPr() { CheckFuelPumpLoPr(5); }
void CEcamWarningEngine::CheckFuelCenterPump1LoPr() { CheckFuelPumpLoPr(6); }
void CEcamWarningEngine::CheckFuelCenterPump2LoPr() { CheckFuelPumpLoPr(7); }
