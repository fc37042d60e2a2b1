// The engineering pages of the ADIRS ("Z26 ADIRU", sub-pages 0 to 17).
#include "AdirsArea.h"
#include "Adiru.h"
#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "IRS.h"
#include "KTP0001_02_AirDataComputer.h"
#include "NavSensorInputs.h"
#include "TextFunctions.h"
#include "Z26_Adirs.h"

using namespace navinputs;

namespace {
constexpr const char* kUnitNames[3] = {"1 : LEFT", "2 : RIGHT", "3 : CENTER"};
constexpr const char* kShortNames[3] = {"1:L", "2:R", "3:C"};
constexpr const char* kAoaTitles[3] = {"AOA LEFT ", "AOA RIGHT ", "AOA CENTER "};
// Two titles only: the third pitot probe is listed without one, and WriteProbePages must not index
// past the second.
constexpr const char* kPitotTitles[2] = {"PITOT LEFT ", "PITOT RIGHT "};
constexpr const char* kTatTitles[2] = {"TAT LEFT ", "TAT RIGHT "};
constexpr const char* kPositionTitles[3] = {"POS LEFT", "POS RIGHT", "POS CENTER"};
constexpr const char* kHeatFail[3] = {"PHC 1 HEAT  FAIL...%c", "PHC 2 HEAT  FAIL...%c", "PHC 3 HEAT  FAIL...%c"};
// Divides accelerations in m/s2 to show them in G: 4.90325 is shown as 0.5.
constexpr double kG = 9.8065;
// Taken off the stored probe temperature for display: 288.15 is shown as 15.0.
constexpr double kKelvin = 273.15;

// Reads a unit record's irsMode with the constants of IRS, while PublishPositions and
// SetStatusCode test the same field with those of AdiruRecord. The two sets must keep equal
// values, or the page and the status codes would disagree.
const char* ModeName(std::int32_t mode) {
    switch (mode) {
        case IRS::kOff: return "OFF";
        case IRS::kNav: return "NAV";
        case IRS::kAlign: return "ALIGN";
        case IRS::kTest: return "TEST";
        default: return "XXX";
    }
}
}  // namespace

void Z26_Adirs::WriteDebugPages() {
    const int page = debug_.BeginPage();
    // A negative page means there is nothing to draw, and the lines are left untouched.
    if (page < 0) return;
    for (int line = 1; line < DebugPage::kLineCount; ++line) debug_.ClearLine(line);
    // Each range subtracts its first page to get the unit, so page 6 is the air data of unit index
    // 1. Page 4 matches no branch and stays blank.
    if (page == 0) WritePowerPage();
    else if (page <= 3) WriteUnitStatePage(page - 1);
    else if (page >= 5 && page <= 7) WriteAirDataPage(page - 5);
    else if (page >= 8 && page <= 10) WriteInertialPage(page - 8);
    else if (page >= 11 && page <= 13) WriteProbePages(page);
    else if (page >= 14 && page <= 16) WritePositionPage(page - 14);
    else if (page == 17) WriteLateralPage();
}

void Z26_Adirs::WritePowerPage() {
    debug_.WriteText(1, "ADIRU POWER");
    const char* dc[3] = {"L PWR...%c", "R PWR...%c", "C PWR...%c"};
    const char* ac[3] = {"L ADS PWR...%c", "R ADS PWR...%c", "C ADS PWR...%c"};
    for (int u = 0; u < 3; ++u) {
        debug_.WriteChar(2 + u, dc[u], DebugPage::BoolChar(out_.adiru[u].dcSupply));
        debug_.WriteChar(5 + u, ac[u],
                         DebugPage::BoolChar(GetField<std::uint8_t>(block_, AdirsArea::kAcSupplyCopy + u)));
    }
    debug_.WriteChar(8, "ON BATTERIES...%c", DebugPage::BoolChar(anyOnBat_));
}

void Z26_Adirs::WriteUnitStatePage(int unit) {
    debug_.WriteString(1, "ADIRU STATE...%s", kUnitNames[unit]);
    // Status bytes lie eight apart, so unit index 2 starts 16 bytes in. WriteUnitStatus refreshes
    // them only in the unit's own phase, so the page can lag the unit by a few steps.
    const std::size_t status = AdirsArea::kUnitStatus + 8 * static_cast<std::size_t>(unit);
    // Indexed by the kStatus constants, not by screen line, so the labels must stand in the order
    // of those constants.
    const char* labels[6] = {"Is Switched On...%c", "Has Ac Pwr...%c", "Has Dc Pwr...%c",
                             "Xmting A429...%c",    "IR FCN OK...%c",  "ADR FCN OK...%c"};
    // Sets the order on the screen alone. Label and byte are both fetched through the same entry,
    // so lines can be rearranged here without parting a label from its value.
    constexpr int kOrder[6] = {kStatusAcSupply, kStatusDcSupply, kStatusSwitchedOn,
                               kStatusTransmitting, kStatusAdrFunction, kStatusIrFunction};
    for (int i = 0; i < 6; ++i)
        debug_.WriteChar(2 + i, labels[kOrder[i]], DebugPage::BoolChar(GetField<std::uint8_t>(block_, status + kOrder[i])));
    // Set by UpdateLights in the panel phase, for this unit alone, whereas the power page shows
    // whether any unit is on battery.
    debug_.WriteChar(8, "ON BATTERIES...%c", DebugPage::BoolChar(onBat_[unit]));
}

// The figures come straight from the air data computer's outputs, while the push button and the
// lights come from the unit record. The button in the record is refreshed only in the panel phase.
void Z26_Adirs::WriteAirDataPage(int unit) {
    const Adiru& a = *units_[unit];
    const KTP0001_02_AirDataComputer& adc = *a.GetAirDataComputer();
    const ADC_Out& o = adc.Outputs();
    const AdiruRecord& r = out_.adiru[unit];
    debug_.WriteString(1, "ADIRU %s AD PART", kUnitNames[unit]);
    debug_.WriteDouble(2, "ALT UNCORR...%7.2f", o.pressureAltitude);
    debug_.WriteDouble(3, "ALT CORRECTED...%7.2f", o.baroAltitude);
    debug_.WriteDouble(4, "V/S ...%7.2f", o.verticalSpeed);
    debug_.WriteDouble(5, "VCAS ...%7.2f", o.calibratedAirspeed);
    debug_.WriteDouble(6, "V TRUE ...%7.2f", o.trueAirspeed);
    debug_.WriteDouble(7, "MACH ...%7.2f", o.mach);
    debug_.WriteDouble(8, "TAT ...%7.2f", o.totalTemperature);
    debug_.WriteDouble(9, "SAT/OAT ...%7.2f", o.staticTemperature);
    debug_.WriteDouble(10, "ALT RATE ...%7.2f", o.altitudeRate);
    debug_.WriteChar(11, "ADR PBSW...%c", DebugPage::BoolChar(r.adrPushButton));
    debug_.WriteChar(12, "ARINC O/P...%c", DebugPage::BoolChar(adc.IsOutputPowered()));
    debug_.WriteChar(13, "DO OFF...%c", DebugPage::BoolChar(r.adrOffLight));
    debug_.WriteChar(14, "DO FAULT...%c", DebugPage::BoolChar(r.adrFaultLight));
}

void Z26_Adirs::WriteInertialPage(int unit) {
    const AdiruRecord& r = out_.adiru[unit];
    // The size of modeText_ bounds the copy, so a longer mode name has to fit that buffer.
    CopyText(modeText_, ModeName(r.irsMode), sizeof modeText_);
    debug_.WriteString(1, "ADIRU %s IR PART", kShortNames[unit]);
    debug_.WriteString(2, "MODE...%s", modeText_);
    // Shown without decimals, so 599.6 appears as 600.
    debug_.WriteDouble(3, "ALGN TMR...%5.0f", r.remainingAlignTime);
    debug_.WriteChar(4, "DO OFF...%c", DebugPage::BoolChar(r.irOff));
    debug_.WriteChar(5, "DO FAULT...%c", DebugPage::BoolChar(r.irFaultLight));
    debug_.WriteChar(6, "GPIRS ...%c", DebugPage::BoolChar(r.gpsAided));
    debug_.WriteDouble(7, "GPIRS MERRIT ...%7.3f", r.gpsQuality);
    debug_.WriteChar(8, "ARINC ATT VALID ...%c", DebugPage::BoolChar(r.attitudeValid));
    debug_.WriteChar(9, "ARINC HDG VALID ...%c", DebugPage::BoolChar(r.headingValid));
    debug_.WriteChar(10, "ARINC POS VALID ...%c", DebugPage::BoolChar(r.positionValid));
}

// A running line number lets the probes follow one another. Page 11 uses five lines a probe, 15 in
// all; page 12 uses three, three and two, 8 in all; the last branch, page 13, uses four for each
// of two probes. A line added per probe must still fall within the range WriteDebugPages clears.
void Z26_Adirs::WriteProbePages(int page) {
    int line = 1;
    if (page == 11) {
        for (int u = 0; u < 3; ++u) {
            debug_.WriteText(line++, kAoaTitles[u]);
            debug_.WriteChar(line++, "26 VAC REF...%c", DebugPage::BoolChar(out_.aoa[u].powered));
            debug_.WriteChar(line++, "HEATED...%c", DebugPage::BoolChar(out_.aoa[u].heated));
            debug_.WriteDouble(line++, "VANE ANGLE...%7.1f", out_.aoa[u].vaneAngle);
            // Shows the raw failure byte of the heat computer, so true means failed; UpdateInops
            // inverts the same byte because it posts working states.
            debug_.WriteChar(line++, kHeatFail[u], DebugPage::BoolChar(ProbeHeat(u, kPhcAoaHeatFailed)));
        }
    } else if (page == 12) {
        for (int u = 0; u < 3; ++u) {
            if (u < 2) debug_.WriteText(line++, kPitotTitles[u]);
            debug_.WriteChar(line++, "HEATED...%c", DebugPage::BoolChar(out_.probes.pitotStatic[u].heat));
            debug_.WriteChar(line++, kHeatFail[u], DebugPage::BoolChar(ProbeHeat(u, kPhcPitotHeatFailed)));
        }
    } else {
        for (int p = 0; p < 2; ++p) {
            debug_.WriteText(line++, kTatTitles[p]);
            debug_.WriteChar(line++, "HEATED...%c", DebugPage::BoolChar(out_.probes.tat[p].heat));
            debug_.WriteDouble(line++, "TEMP...%7.1f", out_.probes.tat[p].totalAirTemperature - kKelvin);
            debug_.WriteChar(line++, kHeatFail[p], DebugPage::BoolChar(ProbeHeat(p, kPhcTatHeatFailed)));
        }
    }
}

void Z26_Adirs::WritePositionPage(int unit) {
    const AdiruRecord& r = out_.adiru[unit];
    // The flight model's own position, the reference against which the unit's values below can be
    // compared.
    const double pure[2] = {GetField<double>(block_, flight_model_out::kLatitude),
                            GetField<double>(block_, flight_model_out::kLongitude)};
    const double adiru[2] = {r.latitude, r.longitude};
    const double gps[2] = {r.gpsLatitude, r.gpsLongitude};
    const double inertial[2] = {r.inertialLatitude, r.inertialLongitude};
    const double entered[2] = {r.enteredLatitude, r.enteredLongitude};
    // Taken from the record as stored; no difference is worked out on this page.
    const double delta[2] = {r.errorLatitude, r.errorLongitude};
    debug_.WriteText(1, kPositionTitles[unit]);
    int line = 2;
    for (int i = 0; i < 2; ++i) {
        debug_.WriteText(line++, i == 0 ? "LAT :" : "LON :");
        debug_.WriteDouble(line++, "PURE...%9.5f", pure[i]);
        debug_.WriteDouble(line++, "ADIRU...%9.5f", adiru[i]);
        debug_.WriteDouble(line++, "GPS...%9.5f", gps[i]);
        debug_.WriteDouble(line++, "INERTIAL...%9.5f", inertial[i]);
        debug_.WriteDouble(line++, "ENTERED...%9.5f", entered[i]);
        debug_.WriteDouble(line++, "DELTA...%9.5f", delta[i]);
    }
    debug_.WriteChar(line++, "FLT CRW ENTRY...%c", DebugPage::BoolChar(r.crewEntry));
    debug_.WriteDouble(line, "DRIFT...%9.5f", r.drift);
}

namespace {
// A field of the flight model's record.
constexpr std::size_t FmRecord(std::size_t member) {
    return FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record) + member;
}
}  // namespace

// Sets the flight model's lateral values beside the acceleration from the first unit's IRS; the
// other two units are not shown. vDot and ay are divided by kG to compare with latAccel, which is
// printed undivided, while v stays a speed.
void Z26_Adirs::WriteLateralPage() {
    debug_.WriteText(1, "  Lateral Values (m/s and G) ");
    debug_.WriteDouble(2, "EQM v...%8.5f", GetField<double>(block_, FmRecord(offsetof(FlightModelRecord, v))));
    debug_.WriteDouble(3, "EQM vDot...%8.5f", GetField<double>(block_, FmRecord(offsetof(FlightModelRecord, vDot))) / kG);
    debug_.WriteDouble(4, "ADIRU G...%8.5f", units_[0]->GetIrs().GetOutputs().latAccel);
    debug_.WriteDouble(5, "CENTRIPEDAL...%8.5f", GetField<double>(block_, FmRecord(offsetof(FlightModelRecord, ay))) / kG);
}
