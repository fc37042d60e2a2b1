// Debug page 14 of the hydraulic systems: twelve sub-pages, 0 to 11.
#include "BlockField.h"
#include "HydDistributionRecord.h"
#include "OverheadPanelAreas.h"
#include "SlatFlapData.h"
#include "TextFunctions.h"
#include "Z26_Hyd.h"

namespace {
char B(bool b) { return DebugPage::BoolChar(b); }
// Byte offsets into the shared block, where WriteDemandLines reads the two moving flags.
constexpr std::size_t kSlatsMoving = slat_flap_fields::kSlatMoving, kFlapsMoving = slat_flap_fields::kFlapMoving;
constexpr std::size_t kSwitches = HydPanelOutputs::kOffset;
// Turns the reservoir air pressure from pascals into psi: 350000 Pa gives about 50.8 psi.
constexpr double kPsiPerPascal = 0.0001450399562340815;
// ELEC push-button sw[n] and ON push-button sw[n] of green, blue, yellow.
constexpr int kElecButton[3] = {10, 12, 11};
// Indexed by system number, green 0, blue 1, yellow 2, while the panel numbers its buttons green,
// yellow, blue. The last two entries are therefore swapped: yellow is sw[4] and blue sw[5].
// Sorting the list would show one system's button on the other's page.
constexpr int kOnButton[3] = {3, 5, 4};
}  // namespace

void Z26_Hyd::SetUpDebugPage() {
    char title[40];
    FormatText(title, sizeof title, "%s", "  Z26 HYD SYS  ");
    // Sub-pages 0 to 11: the descriptor takes the highest.
    debug_.SetDescriptor(kDebugPageId, 11, title, block_);
}

void Z26_Hyd::WriteDebugPage() {
    const int page = debug_.BeginPage();
    // A negative sub-page means there is nothing to draw, so no line is written.
    if (page < 0) return;
    // Pages 0 to 5 come in pairs for one system: the even page multiplies the bar values by
    // kPsiPerBar, the odd page leaves them with a factor of 1.0. Page 2 is thus green in psi and
    // page 3 green in bar.
    switch (page) {
        case 0:
        case 1:
            debug_.WriteText(1, page == 0 ? "BLUE HYD (PSI)" : "BLUE HYD (Bar)");
            WriteSystemLines(kHydBlue, page == 0 ? kPsiPerBar : 1.0);
            break;
        case 2:
        case 3:
            debug_.WriteText(1, page == 2 ? "GREEN HYD (PSI)" : "GREEN HYD (Bar)");
            WriteSystemLines(kHydGreen, page == 2 ? kPsiPerBar : 1.0);
            break;
        case 4:
        case 5:
            debug_.WriteText(1, page == 4 ? "YELLOW HYD (PSI)" : "YELLOW HYD (Bar)");
            WriteSystemLines(kHydYellow, page == 4 ? kPsiPerBar : 1.0);
            break;
        case 6: debug_.WriteText(1, "HSMU"); break;
        case 7: WriteRatLines(); break;
        case 8: WriteElecPumpLines(kHydBlue); break;
        case 9: WriteElecPumpLines(kHydGreen); break;
        case 10: WriteElecPumpLines(kHydYellow); break;
        // Takes sub-page 11 and would also take a higher number.
        default: WriteDemandLines(); break;
    }
}

// Only the hydraulic pressures are multiplied by scale; quantity, temperature and the reservoir
// air line read the same on both pages of a pair. Pump and reservoir values come from the model's
// own state, the three user pressures from the distribution record in the block.
void Z26_Hyd::WriteSystemLines(int system, double scale) {
    const HydSystemState& s = out_.system[system];
    const auto d =
        GetField<HydDistributionRecord>(block_, HydDistributionArea::kOffset + sizeof(HydDistributionRecord) * system);
    DebugPage& p = debug_;
    p.WriteDouble(2, "ENG PUMP 1...%5.1f", scale * s.engPumpPressure[0]);
    p.WriteDouble(3, "ENG PUMP 2...%5.1f", scale * s.engPumpPressure[1]);
    p.WriteDouble(4, "ELEC PUMP...%5.1f", scale * s.elecDeliveryPressure);
    p.WriteDouble(5, "PRESSURE...%5.1f", scale * s.pressure);
    p.WriteChar(6, "RSVR AIR OK...%c", B(s.airOk));
    const double psi = reservoirAir_ * kPsiPerPascal;
    // Converting a double outside the range of int is undefined, so the value is bounded first. A
    // NaN fails both comparisons and shows 0. The conversion drops the fraction: 50.8 shows as 50.
    p.WriteInt(7, "RSVR AIR OK PSI...%d", psi > -1.0e6 && psi < 1.0e6 ? static_cast<int>(psi) : 0);
    p.WriteDouble(8, "RSVR QTY %%...%5.1f", s.quantity);
    p.WriteDouble(9, "RSVR QTY L...%5.1f", s.quantityLitres);
    p.WriteDouble(10, "TEMP...%5.1f", s.temperature);
    p.WriteText(11, s.pressureState == 0 ? "SYSTEM PRESSURIZED" : "SYSTEM NOT PRESSURIZED");
    for (int v = 0; v < 2; ++v) {
        const char* format;
        // These codes are the ones CommandFireValve writes: 0 open, 1 closed, 2 in between. Any
        // other value prints XXX, which makes a corrupted state visible.
        switch (s.fireValve[v]) {
            case 0: format = "FIRE SOV %c...OPEN"; break;
            case 1: format = "FIRE SOV %c...CLOSED"; break;
            case 2: format = "FIRE SOV %c...MOVING"; break;
            default: format = "FIRE SOV %c...XXX"; break;
        }
        // Each format above needs exactly one %c, because the valve's digit is passed as its
        // argument. Valve 2 is printed for all three systems, but UpdateSystem commands it for
        // green alone.
        p.WriteChar(12 + v, format, v == 0 ? '1' : '2');
    }
    p.WriteDouble(14, "PRIORITY PRESS...%5.1f", scale * d.priorityUsersPressure);
    // Reads 0 for blue and yellow, since Distribute gives them no heavy-user pressure, and for
    // green while its priority valve is closed.
    p.WriteDouble(15, "HEAVY PRESS...%5.1f", scale * d.heavyUsersPressure);
    p.WriteDouble(16, "STANDARD PRESS...%5.1f", scale * d.standardUsersPressure);
}

// Sets the panel buttons, the HSMU commands and the pump's own state side by side, so that a pump
// that does not run can be traced from button to relay to power. The system number indexes the
// titles, both button tables and the HSMU outputs, so it must be 0 to 2.
void Z26_Hyd::WriteElecPumpLines(int system) {
    static const char* const kTitles[3] = {"GREEN ELEC HYD PUMP", "BLUE ELEC HYD PUMP", "YELLOW ELEC HYD PUMP"};
    const HydSystemState& s = out_.system[system];
    const std::uint8_t* sw = static_cast<const std::uint8_t*>(block_) + kSwitches;
    const std::uint8_t* h = out_.hsmu[system];
    DebugPage& p = debug_;
    p.WriteText(1, kTitles[system]);
    p.WriteChar(2, "ELEC OVHD PB...%c", B(sw[kElecButton[system]]));
    p.WriteChar(3, "ELEC OVHD ON...%c", B(sw[kOnButton[system]]));
    p.WriteChar(4, "HSMU PUMP ENGAGED...%c", B(h[HydSysOut::kEngagement]));
    p.WriteChar(5, "HSMU PUMP RCCB GND...%c", B(h[HydSysOut::kRelayCommand]));
    p.WriteChar(6, "PUMP CTL PWR...%c", B(s.elecControlPower));
    p.WriteChar(7, "PUMP PWR...%c", B(s.elecAcPower));
    p.WriteChar(8, "PUMP OVHT...%c", B(s.elecTripped));
    p.WriteChar(9, "PUMP ON...%c", B(s.elecRunning));
    p.WriteDouble(10, "PUMP PRS...%5.1f", s.elecPressure);
    if (system == kHydGreen) {
        p.WriteChar(11, "ADIRS LOW SPD...%c", B(out_.adirsLowSpeed));
        p.WriteChar(12, "GEAR LVR UP...%c", B(out_.gearLever));
    } else if (system == kHydYellow) {
        p.WriteChar(11, "ADIRS LOW SPD...%c", B(out_.adirsLowSpeed));
        // The flap lever at 0, which the automatic yellow logic reads.
        p.WriteChar(12, "FLAP LVR 0...%c", B(out_.flapLeverAt0));
        p.WriteChar(13, "CARGO DOOR VALVE...%c", B(out_.cargoDoorValve));
    }
}

void Z26_Hyd::WriteRatLines() {
    // The area's offset without an added record size is green's record, as green is system 0.
    const auto g = GetField<HydDistributionRecord>(block_, HydDistributionArea::kOffset);
    DebugPage& p = debug_;
    p.WriteText(1, "HYD RAT");
    p.WriteChar(2, "SOLENIOD 1...%c", B(out_.ratSolenoid1));
    p.WriteChar(3, "SOLENIOD 2...%c", B(out_.ratSolenoid2));
    p.WriteChar(4, "DEPLOYED...%c", B(out_.ratDeployed));
    p.WriteChar(5, "G/Y LOW...%c", B(out_.greenYellowLow));
    p.WriteChar(6, "G/B LOW...%c", B(out_.greenBlueLow));
    p.WriteChar(7, "NO HYD...%c", B(out_.noHydraulicPower));
    p.WriteChar(8, "ABOVE 100 KTS...%c", B(out_.notLowSpeed));
    p.WriteChar(9, "IN AIR...%c", B(out_.airborne20));
    p.WriteChar(10, "HSMU DEPLOY RAT...%c", B(out_.ratDeployCommand));
    p.WriteDouble(11, "G SYS PRS...%5.1f", g.priorityUsersPressure);
    p.WriteDouble(12, "G HEAVY PRS...%5.1f", g.heavyUsersPressure);
    p.WriteChar(14, "RAT PRESS OK...%c", B(out_.ratPressureOk));
    p.WriteDouble(15, "RAT PRESS...%5.1f", out_.ratPressure);
    p.WriteDouble(16, "RAT RPM...%5.1f", out_.ratSpeed);
}

// Shows the inputs of ComputeDemand above its three results. The spoiler rate also enters the
// demands but has no line here, so the visible terms need not add up to a shown total.
void Z26_Hyd::WriteDemandLines() {
    const auto* b = static_cast<const std::uint8_t*>(block_);
    DebugPage& p = debug_;
    p.WriteText(1, "HYD USAGE");
    p.WriteDouble(2, "ELV RATE...%5.1f", rate_[kElevatorRate]);
    p.WriteDouble(3, "AIL RATE...%5.1f", rate_[kAileronRate]);
    p.WriteDouble(4, "STAB RATE...%5.1f", rate_[kStabiliserRate]);
    p.WriteDouble(5, "RUDDER RATE...%5.1f", rate_[kRudderRate]);
    p.WriteChar(6, "SLAT MOVING...%c", B(b[kSlatsMoving]));
    p.WriteChar(7, "FLAP MOVING...%c", B(b[kFlapsMoving]));
    p.WriteDouble(8, "FLAP MOVING...%5.1f", in_.flapMovement);
    p.WriteDouble(11, "GREEN SYS USAGE...%5.1f", out_.system[kHydGreen].demand);
    p.WriteDouble(12, "BLUE SYS USAGE...%5.1f", out_.system[kHydBlue].demand);
    p.WriteDouble(13, "YELLOW SYS USAGE...%5.1f", out_.system[kHydYellow].demand);
}
