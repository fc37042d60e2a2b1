// The fuel system's outputs: the output area of the generic block and the
// quantities and FMU words of LRI 41 on bus 3.
#include <cstring>

#include "FuelQuantityBusLabels.h"
#include "KTP0001_02_ArincBus.h"
#include "KTP0001_02_FuelSystem.h"

namespace {
// By tank index.
constexpr int kQuantitySignals[] = {fuel_quantity_bus::kOuterLeft,  fuel_quantity_bus::kMidLeft,
                                    fuel_quantity_bus::kInnerLeft,  fuel_quantity_bus::kOuterRight,
                                    fuel_quantity_bus::kMidRight,   fuel_quantity_bus::kInnerRight,
                                    fuel_quantity_bus::kCentre,     fuel_quantity_bus::kTail};
constexpr int kTotalSignal = fuel_quantity_bus::kTotalQuantity;
constexpr int kStatusWord = fuel_quantity_bus::kStatusWord, kPumpWord = fuel_quantity_bus::kPumpWord,
              kValveWord = fuel_quantity_bus::kValveWord;
constexpr double kHotFuel = 45.0;  // degrees C
// Pumps of the pump-normal word, by bit position.
constexpr int kPumpBits[8] = {KTP0001_02_FuelSystem::kLeftStandby,  KTP0001_02_FuelSystem::kLeftMain1,
                              KTP0001_02_FuelSystem::kLeftMain2,    KTP0001_02_FuelSystem::kLeftCentre,
                              KTP0001_02_FuelSystem::kRightCentre,  KTP0001_02_FuelSystem::kRightMain2,
                              KTP0001_02_FuelSystem::kRightMain1,   KTP0001_02_FuelSystem::kRightStandby};
}  // namespace

// Copies results that other steps have produced. pumpStatus_ is filled by WriteBusWords, so the
// block shows the codes of its latest run.
void KTP0001_02_FuelSystem::WriteTankOutputs() {
    FuelQuantityArea& a = *GenericBlock::AreaAt<FuelQuantityArea>(block_);
    double sum = 0.0;
    for (int t = 0; t < kTankCount; ++t) {
        a.tankMass[t] = tank_[t].GetMass();
        a.tankTemperature[t] = tank_[t].GetTemperature();
        // Summed from the masses just written, so the block's total matches its own tank values
        // even if the tanks have changed since total_ was formed.
        sum += a.tankMass[t];
    }
    a.totalFuel = sum;
    for (int k = 0; k < kPumpCount; ++k) a.pumpStatus[k] = pumpStatus_[k];
    a.below2000 = lowFuel_[0];
    a.below1000 = lowFuel_[1];
    a.quantityRising = lowFuel_[2];
    // The copies take their size from the source array, so the matching array in the area must
    // have the same element size and at least the same length.
    std::memcpy(a.fmuFault, fault_, sizeof fault_);
    const MonitorBytes& m = monitor_;
    std::memcpy(a.tankLow, m.tankLow, sizeof m.tankLow);
    std::memcpy(a.pumpCommand, m.pumpCommand, sizeof m.pumpCommand);
    std::memcpy(a.pumpDryRun, m.dryRun, sizeof m.dryRun);
    std::memcpy(a.pumpLowPressure, m.lowPressure, sizeof m.lowPressure);
    std::memcpy(a.tankCaution, m.tankCaution, sizeof m.tankCaution);
    a.allLeftPumpsFailed = m.allFailed[0];
    a.allRightPumpsFailed = m.allFailed[1];
    std::memcpy(a.jettison, jettisonIndication_, sizeof jettisonIndication_);
}

void KTP0001_02_FuelSystem::WriteAvailability() {
    FuelQuantityArea& a = *GenericBlock::AreaAt<FuelQuantityArea>(block_);
    for (int i = 0; i < 3; ++i) a.fuelAvailable[i] = fuelAvailable_[i];
    a.feedFactorLeft = feedFactorOut_[0];
    a.feedFactorRight = feedFactorOut_[1];
    a.feedFactorApu = 1.0;
}

void KTP0001_02_FuelSystem::WriteBusQuantities() {
    // The masses and total of the last plant step.
    bus_->WriteSignal(kTotalSignal, total_, 1, kLri, 0, true);
    // mass_ and kQuantitySignals share the tank index, so a new order in one must be followed in
    // the other.
    for (int t = 0; t < kTankCount; ++t) bus_->WriteSignal(kQuantitySignals[t], mass_[t], 1, kLri, 0, true);
}

// The checks run in order of priority. A pump that is not commanded gives 5 whatever its pressure;
// a commanded one gives 11 on low pressure, 1 with pressure, and 4 when it reports neither.
std::int32_t KTP0001_02_FuelSystem::PumpStatusCode(int pump) const {
    if (!pumpCommand_[pump]) return 5;
    if (pump_[pump].IsLowPressure()) return 11;
    return pump_[pump].HasPressure() ? 1 : 4;
}

void KTP0001_02_FuelSystem::WriteBusWords() {
    for (int signal : {kStatusWord, kPumpWord, kValveWord}) bus_->SetValid(signal, 0, kLri, true);
    // A position takes a small code as well as 0 or 1: the crossfeed sends 3, 4 or 10 through the
    // same call.
    auto bit = [this](int signal, int position, int value) {
        bus_->SetDiscreteBit(signal, position, static_cast<std::uint8_t>(value), kLri, 0);
    };
    // FMU 270: status.
    const std::int32_t xfeed = valve_[kCrossfeed].GetState();
    bit(kStatusWord, 0, 1);
    bit(kStatusWord, 1, total_ < 2000.0);
    bit(kStatusWord, 3, in_.sat > kHotFuel);
    // Any state other than open or closed, such as opening, gives 10.
    bit(kStatusWord, 4, xfeed == CFuelValve::kOpen ? 3 : (xfeed == CFuelValve::kClosed ? 4 : 10));
    // Manual transfer hides the fault: with both set the code is 2, not 3.
    bit(kStatusWord, 5, fmu_.manualForward ? 2 : (fault_[1] ? 3 : (fmu_.autoForward ? 1 : 4)));
    // fault_[2] comes from TailFlows: the tail inlet is open but the aft gallery has no pressure.
    bit(kStatusWord, 6, fault_[2] ? 3 : (fmu_.aftTransfer ? 1 : 4));
    // FMU 271: pump normal bits, and the same status codes in the block.
    for (int k : {kLeftStandby, kLeftMain1, kLeftMain2, kRightStandby, kRightMain1, kRightMain2, kLeftCentre,
                  kRightCentre})
        pumpStatus_[k] = PumpStatusCode(k);
    // Must run after the codes are filled. A bit is set for code 1 alone, so low pressure (11) and
    // off (5) both read 0.
    for (int position = 0; position < 8; ++position)
        bit(kPumpWord, position, pumpStatus_[kPumpBits[position]] == 1);
    // FMU 272: valves and transfers.
    bit(kValveWord, 1, valve_[kEngine2Lp].IsOpen());
    bit(kValveWord, 2, valve_[kEngine1Lp].IsOpen());
    bit(kValveWord, 3, valve_[kApuFuel].IsOpen());
    // Without aft transfer this is 1 while the tail outlet is not open; with it, 1 until the tail
    // inlet opens.
    bit(kValveWord, 4, !valve_[kTailOutlet].IsOpen() && !fmu_.aftTransfer
                           ? 1
                           : (fmu_.aftTransfer && !valve_[kTailInlet].IsOpen()));
    const bool leftOuter = valve_[kLeftOuterTransfer].IsOpen(), rightOuter = valve_[kRightOuterTransfer].IsOpen();
    // A failed transfer gives 3 even with the valve open, unless manual mode is on; then the valve
    // decides between 2 and 4.
    bit(kValveWord, 5, in_.outerTransferFail && !fmu_.manualOuter
                           ? 3
                           : (leftOuter ? (fmu_.manualOuter ? 2 : 1) : 4));
    bit(kValveWord, 6, rightOuter ? (fmu_.manualOuter ? 2 : 1) : 4);
    const bool centreOpen = valve_[kLeftCentreTransfer].IsOpen() || valve_[kRightCentreTransfer].IsOpen();
    // 4 stands while neither centre valve is open. An open valve with both pumps off gives 3,
    // before the mode is looked at.
    int centre = 4;
    if (centreOpen) {
        if (!pumpCommand_[kLeftCentre] && !pumpCommand_[kRightCentre]) centre = 3;
        else centre = fmu_.centreModeAuto ? 1 : 2;
    }
    bit(kValveWord, 7, centre);
}
