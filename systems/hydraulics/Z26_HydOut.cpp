// The records the hydraulic systems publish: the distribution records of the
// users (each in its system's phase), the warning and SD HYD records and the
// summary bytes.
#include <cstring>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "HydSdRecord.h"
#include "HydWarningRecord.h"
#include "LimitFunctions.h"
#include "Z26_EnginesOut.h"
#include "Z26_Hyd.h"

namespace {
constexpr double kSdPressurised = 100.0;                  // bar
constexpr double kSdNormalPressure = 99.97245156774798;   // bar, 1450 psi
constexpr double kEngPumpLow = 200.0;                     // bar
constexpr double kRatNormalSpeed = 3000.0;                // rpm
constexpr double kBelowLitres = 17.0;
using engines_out::kEngine1Running;
using engines_out::kEngine2Running;
// A constant of the heavy-users byte of the systems that carry none.
constexpr std::uint8_t kNoHeavyUsers = 1;

// These three helpers give byte offsets from the start of the block, not pointers, and do not
// check the index. System 2 lies two whole records past the area's start.
std::size_t DistributionAt(int system) { return HydDistributionArea::kOffset + sizeof(HydDistributionRecord) * system; }
std::size_t WarningAt(int system) { return HydWarningArea::kOffset + sizeof(HydWarningRecord) * system; }
std::size_t SdAt(int column) { return HydSdArea::kOffset + sizeof(HydSdRecord) * column; }
// The block's records are in system order green, blue, yellow, as the model's index.
static_assert(int(HydDistributionArea::kBlue) == int(kHydBlue) && int(HydWarningArea::kYellow) == int(kHydYellow) &&
              int(HydSdArea::kBlue) == int(kHydBlue) && int(HydSdArea::kYellow) == int(kHydYellow));
}  // namespace

void Z26_Hyd::DistributeGreen() { Distribute(kHydGreen); }
void Z26_Hyd::DistributeBlue() { Distribute(kHydBlue); }
void Z26_Hyd::DistributeYellow() { Distribute(kHydYellow); }

// The record is read, changed and written back whole. That keeps lowPressure and
// indicatedPressure, which UpdateIndicatedPressures fills in another phase; starting from an empty
// record would blank the indicated pressure until that phase ran again.
void Z26_Hyd::Distribute(int system) {
    const HydSystemState& s = out_.system[system];
    auto r = GetField<HydDistributionRecord>(block_, DistributionAt(system));
    const double p = s.pressure;
    // The comparison is strict: a pressure exactly at the threshold still counts as unpressurised.
    r.pressurised = p > kPressurisedThreshold;
    r.priorityUsersPressure = p;
    r.pressure = p;
    r.fluidTemperature = GetCircuit(system).GetTemperature();
    r.standardUsersPressurised = r.pressurised;
    r.standardUsersPressure = r.priorityUsersPressure;
    if (system == kHydGreen) {
        r.heavyUsersPressurised = r.pressurised;
        r.heavyUsersPressure = p;
    } else {
        // Blue and yellow carry this byte as 1 beside a pressure of 0, so for them the byte does
        // not tell that heavy users have pressure.
        r.heavyUsersPressurised = kNoHeavyUsers;
        r.heavyUsersPressure = 0.0;
    }
    // Must come after the choice above, because it overrides both values. With green at 150 bar
    // and the valve closed, priority and standard users still get 150 while heavy users get 0.
    if (s.priorityValveClosed) {
        r.heavyUsersPressurised = 0;
        r.heavyUsersPressure = 0.0;
    }
    SetField(block_, DistributionAt(system), r);
}

// Each call refreshes the records of one system, chosen by the phase, and then the summary bytes
// shared by all three. A full refresh of the display therefore takes one call in each of the three
// phases.
void Z26_Hyd::WriteDisplayRecords(int phase) {
    switch (phase) {
        case 0: {
            WriteWarningRecord(kHydGreen);
            WriteSdRecord(HydSdArea::kGreen);
            // Has to follow green's column, because the RAT column copies its reservoir and system
            // colours from the green record in the block.
            WriteSdRecord(HydSdArea::kRat);
            const HydSystemState& g = out_.system[kHydGreen];
            // Green counts as fed by the RAT when neither engine pump pressurises, the electric
            // pump is stopped and the RAT pressure is good. UpdateInops reads the resulting byte
            // for the STATUS record of a blue loss.
            const bool onRat = !g.engPumpPressurising[0] && !g.engPumpPressurising[1] && !g.elecRunning &&
                               out_.ratPressureOk;
            SetField<std::uint8_t>(block_, hyd_fields::kGreenOnRat, onRat);
            break;
        }
        case 1:
            WriteWarningRecord(kHydBlue);
            WriteSdRecord(HydSdArea::kBlue);
            break;
        default:
            WriteWarningRecord(kHydYellow);
            WriteSdRecord(HydSdArea::kYellow);
            break;
    }
    const HydSystemState* s = out_.system;
    SetField<std::uint8_t>(block_, hyd_fields::kHsmuPowered, out_.hsmuPowered);
    auto* area = static_cast<std::uint8_t*>(block_) + HydWarningArea::kOffset;
    // The two dual low-level bytes use the raw flags, whereas the lowLevel byte in each warning
    // record also needs HSMU power.
    area[offsetof(HydWarningArea, greenYellowLow)] = s[kHydGreen].lowLevel && s[kHydYellow].lowLevel;
    area[offsetof(HydWarningArea, greenBlueLow)] = s[kHydGreen].lowLevel && s[kHydBlue].lowLevel;
    area[offsetof(HydWarningArea, ratDeployed)] = out_.ratDeployed;
    area[offsetof(HydWarningArea, ratPressureOk)] = out_.ratPressureOk;
}

// Low level, quantity, overheat and electric pump running pass through the HSMU, so they read 0
// when it has no power. Fire valves, pressure and the pump trip are written without that
// condition.
void Z26_Hyd::WriteWarningRecord(int system) {
    const HydSystemState& s = out_.system[system];
    const bool h = out_.hsmuPowered != 0;
    auto w = GetField<HydWarningRecord>(block_, WarningAt(system));
    // With its push-button in, a pump's low-pressure byte follows the pump: 0 while it
    // pressurises, otherwise 1 if the HSMU is powered. With the button out the byte keeps its last
    // value, which is why the record is read first; ClearDisplayLatches sets it to 0.
    for (int p = 0; p < 2; ++p)
        if (s.engPumpPushButton[p]) w.engPumpLow[p] = s.engPumpPressurising[p] ? 0 : h;
    w.engPumpIn[0] = s.engPumpPushButton[0];
    w.engPumpIn[1] = s.engPumpPushButton[1];
    // Only code 0 is open; a valve still moving, code 2, counts as not open.
    w.fireValveOpen[0] = s.fireValve[0] == 0;
    w.fireValveOpen[1] = s.fireValve[1] == 0;
    w.pressureNormal = s.pressureNormal;
    w.lowLevel = s.lowLevel && h;
    w.quantity = h ? s.quantity : 0.0;
    w.pressure = s.pressure;
    w.overheat = s.overheat && h;
    // Becomes 0 only when the air is low while the system pressure is normal. Low air in an
    // unpressurised system leaves it at 1.
    w.airOkOrLow = s.airOk || !s.pressureNormal;
    w.always1 = 1;
    w.elecRunning = s.elecRunning && h;
    w.elecAcAndIn = s.elecAcPower && s.elecPushButton;
    w.elecTripped = s.elecTripped;
    SetField(block_, WarningAt(system), w);
}

void Z26_Hyd::WriteSdRecord(int column) {
    const bool rat = column == HydSdArea::kRat;
    // The RAT has no system state of its own, so its column uses green's; using the column number
    // as the index would address the wrong state.
    const int system = rat ? kHydGreen : column;
    const HydSystemState& s = out_.system[system];
    // A reference, so the quantity, colours and 17-litre flag set below stay in out_ as well. The
    // RAT column writes green's gauge a second time from the same state.
    ReservoirGauge& gauge = out_.gauge[system];
    const bool h = out_.hsmuPowered != 0;
    auto r = GetField<HydSdRecord>(block_, SdAt(column));

    // 1. Reservoir.
    const float litres = h ? static_cast<float>(s.quantityLitres) : 0.0f;
    r.quantity = litres;
    // Compares the actual litres, while the colour below uses the litres that drop to 0 without
    // HSMU power. A full reservoir can then keep status 1 and still turn to A, given a low-level
    // mark above 0.
    r.quantityStatus = gauge.LowLevelMark() > s.quantityLitres ? 3 : 1;
    gauge.liveQuantity = litres;
    gauge.quantityColour = gauge.liveQuantity >= gauge.LowLevelMark() ? 'G' : 'A';
    gauge.warningColour = 'G';
    gauge.below17Litres = s.quantityLitres < kBelowLitres;
    // The size is taken from the record, so the gauge's scale must be at least as large.
    std::memcpy(r.scale, gauge.scale, sizeof r.scale);
    r.liveQuantity = gauge.liveQuantity;
    r.quantityColour = gauge.quantityColour;
    r.warningColour = gauge.warningColour;
    r.below17Litres = gauge.below17Litres;
    r.airOk = s.airOk;
    r.overheat = s.overheat && h;

    // 2 to 4. Fire valve, engine, engine pump.
    const int pump = rat ? 1 : 0;
    // The RAT column stands for green's second engine pump, so it shows green's valve 2 and pump
    // 2; every other column shows index 0.
    r.fireValveOpen = s.fireValve[pump] == 0;
    const auto* b = static_cast<const std::uint8_t*>(block_);
    // Follows the pump shown: the green and blue columns take engine 1, the yellow and RAT columns
    // engine 2.
    r.engineRunning = (column <= HydSdArea::kBlue ? b[kEngine1Running] : b[kEngine2Running]) != 0;
    r.engPumpIn = s.engPumpPushButton[pump];
    r.engPumpLow = s.engPumpPressure[pump] < kEngPumpLow;
    r.engPumpDeliveryColour = r.engPumpIn && !r.engPumpLow ? 'G' : 'A';

    // 5. Electric pump, or the RAT.
    if (!rat) {
        r.elecRunning = s.elecRunning && h;
        r.spare57 = 0;
        r.elecEngaged = s.elecEngaged;
        r.elecPushButtonOut = !s.elecPushButton;
        // Only ever set here, so the fault stays after the trip has gone, until
        // ClearDisplayLatches writes 0.
        if (s.elecTripped) r.elecFaultLatched = 1;
    } else {
        // Status 0 is stowed, 3 is out but below 3000 rpm, and 1 is at or above that speed.
        r.ratStatus = out_.ratStowed ? 0 : (out_.ratSpeed < kRatNormalSpeed ? 3 : 1);
        // The bound keeps the conversion to an integer defined; a NaN, a negative or a huge speed
        // becomes 0.
        const double speed = out_.ratSpeed > 0.0 && out_.ratSpeed < 1.0e6 ? out_.ratSpeed : 0.0;
        const std::int32_t rpm = static_cast<std::int32_t>(speed);
        // Rounds down to whole hundreds: 2987 rpm shows as 2900.
        r.ratSpeed = rpm - rpm % 100;
    }

    // 6. Pressure.
    const auto d = GetField<HydDistributionRecord>(block_, DistributionAt(system));
    // The record may have been written by another program: a number of this system's range only.
    const double p = Limit(0.0, d.indicatedPressure, 1000.0);
    // UpdateIndicatedPressures gives 0 when the DC ESS supply is dead, so the column then shows
    // unpressurised and the colours tied to pressure turn to A, even if the system still has
    // pressure.
    r.pressurised = p >= kSdPressurised;
    r.pressure = static_cast<float>(p);
    r.pressureStatus = p > kSdNormalPressure ? 1 : 5;

    // 7. Colours; the RAT column's reservoir and system colours are green's.
    r.reservoirColour = r.quantityColour == 'G' && r.pressurised ? 'G' : 'A';
    r.valveColour = r.fireValveOpen && r.pressurised ? 'G' : 'A';
    r.engPumpColour = r.engPumpIn && !r.engPumpLow && r.pressurised ? 'G' : 'A';
    r.systemColour = r.pressurised ? 'G' : 'A';
    if (rat) {
        const auto greenRecord = GetField<HydSdRecord>(block_, SdAt(HydSdArea::kGreen));
        r.reservoirColour = greenRecord.reservoirColour;
        r.systemColour = greenRecord.systemColour;
    }
    SetField(block_, SdAt(column), r);
}

// Writes single bytes at their offsets and leaves the rest of each record alone. A condition that
// still holds sets its byte again when the records are next written.
void Z26_Hyd::ClearDisplayLatches() {
    for (int c = 0; c < HydSdArea::kColumnCount; ++c)
        SetField<std::uint8_t>(block_, SdAt(c) + offsetof(HydSdRecord, elecFaultLatched), 0);
    for (int s = 0; s < HydWarningArea::kSystemCount; ++s) {
        const std::size_t at = WarningAt(s) + offsetof(HydWarningRecord, engPumpLow);
        SetField<std::uint8_t>(block_, at, 0);
        // Only green has a second engine pump, so only its second byte needs clearing.
        if (s == kHydGreen) SetField<std::uint8_t>(block_, at + 1, 0);
    }
}
