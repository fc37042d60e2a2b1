// The fuel fault monitor, the last step of the powered FMU: the FMU fault
// bytes, the status bytes of the tanks and pumps, the push-button fault
// lights and the ECAM lines of the fuel pumps.
#include "CSystemFaultReporter.h"
#include "KTP0001_02_FuelSystem.h"

namespace {
constexpr double kForwardFaultTime = 10.0;   // s
constexpr double kTailTooCold = -95.0;       // degrees C
constexpr double kCentreModeWing = 17000.0;  // kg, mid and inner of a side
constexpr double kCentreModeCentre = 100.0;  // kg
// Pumps with a low-pressure indication and the tank whose low level shows it.
struct PumpTank {
    int pump, tank;
};
constexpr PumpTank kIndicated[6] = {
    {KTP0001_02_FuelSystem::kLeftMain1, kTankLeftInner},   {KTP0001_02_FuelSystem::kLeftMain2, kTankLeftInner},
    {KTP0001_02_FuelSystem::kLeftStandby, kTankLeftMid},   {KTP0001_02_FuelSystem::kRightMain1, kTankRightInner},
    {KTP0001_02_FuelSystem::kRightMain2, kTankRightInner}, {KTP0001_02_FuelSystem::kRightStandby, kTankRightMid},
};
// A line is posted with its text and id but cleared by id alone, so the id decides which message
// goes away.
struct SideLines {
    int main1, main2, standby;
    const char* all;
    std::int32_t allId;
    const char* one;
    std::int32_t oneId;
    const char* two;
    std::int32_t twoId;
};
constexpr SideLines kLines[2] = {
    {KTP0001_02_FuelSystem::kLeftMain1, KTP0001_02_FuelSystem::kLeftMain2, KTP0001_02_FuelSystem::kLeftStandby,
     "L FUEL PUMPS", KTP0001_02_FuelSystem::kLeftPumpsId, "L FUEL PUMP 1", KTP0001_02_FuelSystem::kLeftPump1Id,
     "L FUEL PUMP 2", KTP0001_02_FuelSystem::kLeftPump2Id},
    {KTP0001_02_FuelSystem::kRightMain1, KTP0001_02_FuelSystem::kRightMain2, KTP0001_02_FuelSystem::kRightStandby,
     "R FUEL PUMPS", KTP0001_02_FuelSystem::kRightPumpsId, "R FUEL PUMP 1", KTP0001_02_FuelSystem::kRightPump1Id,
     "R FUEL PUMP 2", KTP0001_02_FuelSystem::kRightPump2Id},
};
}  // namespace

// Works on what the plant step left behind. The order matters: the low-level bytes come first, the
// low-pressure and caution bytes build on them, and the lights build on those. fault_[2] is not
// touched here; TailFlows sets it.
void KTP0001_02_FuelSystem::RunFaultMonitor() {
    if (!fmu_.monitorInitialised) {
        fmu_.forwardFaultTimer = 0.0;
        fmu_.monitorInitialised = true;
    }
    const bool forwardWanted = fmu_.autoForward || fmu_.manualForward || in_.forwardRequest;
    // Seconds for which a wanted forward transfer has had no line pressure or an isolated trim
    // tank. One step without this condition restarts the count from zero.
    if (forwardWanted && (!line_[kForwardLine] || fmu_.trimIsolated)) fmu_.forwardFaultTimer += dt_;
    else fmu_.forwardFaultTimer = 0.0;
    const FuelTank& tail = tank_[kTankTail];
    fault_[0] = 0;
    // The first way needs more than 10 s, fuel in the tail and flight. The second, a requested
    // transfer with its failure input set, reports at once.
    fault_[1] = (forwardWanted && fmu_.forwardFaultTimer > kForwardFaultTime && tail.HasFuel() && !fmu_.onGround) ||
                (in_.forwardRequest && in_.trimTransferFail);
    fault_[3] = tail.GetTemperature() < kTailTooCold;
    fault_[4] = in_.aftRequest && tail.IsFull();
    fault_[5] = valve_[kApuFuel].IsOpen() && valve_[kApuIsolation].IsOpen() && !pump_[kApuFeed1].HasPressure() &&
                !pump_[kApuFeed2].HasPressure();
    fault_[6] = fmu_.trimIsolated;

    // Centre-mode lights.
    const auto& pb = in_.panel;
    const double centre = tank_[kTankCentre].GetMass();
    // Both sides must be below the limit: with 16000 kg left, 16500 kg right, 5000 kg in the
    // centre, automatic mode and both centre pumps off the light comes on. With 17000 kg on either
    // side it stays off.
    centreFaultLight_ = fmu_.centreModeAuto && !pumpCommand_[kLeftCentre] && !pumpCommand_[kRightCentre] &&
                        mass_[kTankLeftMid] + mass_[kTankLeftInner] < kCentreModeWing &&
                        mass_[kTankRightMid] + mass_[kTankRightInner] < kCentreModeWing && centre > kCentreModeCentre;
    centreManualLight_ = !fmu_.centreModeAuto;

    // Status bytes.
    MonitorBytes& m = monitor_;
    for (int t = 0; t < kTankCount; ++t) m.tankLow[t] = tank_[t].IsLow();
    for (int k = 0; k < kPumpCount; ++k) {
        m.pumpCommand[k] = pumpCommand_[k];
        m.dryRun[k] = pump_[k].IsDryRunLimitExceeded();
    }
    // A low tank sets the byte even with its pump off; low pump pressure counts while the pump is
    // commanded.
    for (const PumpTank& p : kIndicated)
        m.lowPressure[p.pump] = m.tankLow[p.tank] || (pump_[p.pump].IsLowPressure() && pumpCommand_[p.pump]);
    const bool centreEmpty = tank_[kTankCentre].IsEmpty();
    m.lowPressure[kLeftCentre] = centreEmpty && fmu_.centrePumpCommand[0];
    m.lowPressure[kRightCentre] = centreEmpty && fmu_.centrePumpCommand[1];
    for (std::uint8_t& c : m.tankCaution) c = 0;
    m.tankCaution[kTankLeftInner] = tank_[kTankLeftInner].IsEmpty() && !pb.leftStandby;
    m.tankCaution[kTankRightInner] = tank_[kTankRightInner].IsEmpty() && !pb.rightStandby;
    const bool centreNotLow = !tank_[kTankCentre].IsLow();
    m.tankCaution[kTankCentre] =
        (m.tankLow[kTankLeftMid] && m.tankLow[kTankLeftInner] && centreNotLow && !pumpCommand_[kLeftCentre]) ||
        (m.tankLow[kTankRightMid] && m.tankLow[kTankRightInner] && centreNotLow && !pumpCommand_[kRightCentre]);
    // UpdateEcamLines sets allFailed_ at the end of this method, so these bytes carry the result
    // of the previous run.
    m.allFailed[0] = allFailed_[0];
    m.allFailed[1] = allFailed_[1];

    // Push-button fault lights.
    for (const PumpTank& p : kIndicated)
        pumpFaultLight_[p.pump] = m.dryRun[p.pump] || (m.lowPressure[p.pump] && pumpCommand_[p.pump]);
    const int centrePumps[2] = {kLeftCentre, kRightCentre};
    const int mids[2] = {kTankLeftMid, kTankRightMid};
    // Unlike the low-pressure byte, the light needs the pump command, unless the dry-run limit is
    // exceeded. A commanded centre pump also lights when the mid tank of its side has overflowed.
    for (int s = 0; s < 2; ++s) {
        const int k = centrePumps[s];
        pumpFaultLight_[k] = m.dryRun[k] || (m.lowPressure[k] && pumpCommand_[k]) ||
                             (tank_[mids[s]].HasOverflowed() && pumpCommand_[k]);
    }
    UpdateEcamLines();
}

// A pump that is merely not commanded also counts as unhealthy, so it can raise an ECAM line.
bool KTP0001_02_FuelSystem::IsPumpHealthy(int pump) {
    return !pump_[pump].CheckFault() && pump_[pump].IsCommanded();
}

void KTP0001_02_FuelSystem::UpdateEcamLines() {
    for (int s = 0; s < 2; ++s) {
        const SideLines& l = kLines[s];
        const bool one = IsPumpHealthy(l.main1), two = IsPumpHealthy(l.main2), standby = IsPumpHealthy(l.standby);
        const bool all = !one && !two && !standby;
        auto line = [this](bool post, const char* text, std::int32_t id) {
            if (post) faultReporter_->PostFault(text, id);
            else faultReporter_->ClearFault(id);
        };
        // The side line replaces the single ones. With both main pumps out and the standby
        // healthy, both single lines are posted; once the standby drops out too, they are cleared
        // and the side line takes their place.
        line(all, l.all, l.allId);
        line(!one && !all, l.one, l.oneId);
        line(!two && !all, l.two, l.twoId);
        // The two left main pumps alone decide this line, whatever the standby does.
        if (s == 0) line(!one && !two, "FUEL AFT XFR", kAftTransferId);
        allFailed_[s] = all;
    }
}
