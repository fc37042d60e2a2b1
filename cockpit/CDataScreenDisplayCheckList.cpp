// The data screen's crew pages: the take-off data card and the normal
// checklists, sub-pages 1 to 9 of its own page.
#include "BlockField.h"
#include "CDataScreenDisplay.h"
#include "CDualFmc.h"
#include "ConfigControl.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "FlightControlSurfaceArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "NavGeogFcns.h"
#include "WeatherOutputArea.h"

using displaymath::Trunc;

namespace {
constexpr double kKnotsPerMs = 1.94384;
// f32, kg: the SD's permanent data, written by the DMC every step.
constexpr std::size_t kGrossWeight =
    DuRecord::kSd + offsetof(SdDuRecord, permanent) + offsetof(SdPermanentData, grossWeight);
constexpr std::size_t kFlapCode = DuRecord::kEwdFlapConfig;     // byte
constexpr const char* kSeparator = "---  ----  ----  ----  ----  ---";

// V-speeds (kt) by gross-weight band: 1+F V1, VR, V2, then 2 V1, VR, V2.
struct VSpeedRow {
    // Exclusive upper limit of the band: exactly 160 tonnes belongs to the row marked 170.
    double below;  // tonnes
    int speeds[6];
};
// The rows must rise by weight, because the search takes the first one whose limit is above the
// weight. 165 tonnes passes 140 and 160 and stops at 170, giving 119, 140, 145 and 116, 123, 131.
constexpr VSpeedRow kVSpeeds[] = {
    {140, {114, 133, 139, 111, 120, 127}}, {160, {114, 131, 141, 114, 121, 130}},
    {170, {119, 140, 145, 116, 123, 131}}, {190, {128, 141, 154, 137, 143, 148}},
    {210, {148, 158, 161, 139, 145, 152}}, {230, {153, 163, 168, 140, 149, 159}},
    {1e300, {158, 167, 175, 159, 165, 172}},
};
}  // namespace

// Called from ReportVersion, so the checklists' ident is registered along with the screen's own.
void CDataScreenDisplay::RegisterCheckListIdent() {
    static bool registered = false;
    RegisterClassIdents(registered, "CheckList",
                        {"%Z% DataScreen KT-P-0001-03-1200 CheckList.cpp $Revision: 1.5 $ "});
}

void CDataScreenDisplay::SetVSpeeds(double tonnes) {
    for (const VSpeedRow& row : kVSpeeds) {
        // The last row is accepted without a comparison, so a NaN weight, which is below nothing,
        // still fills all six speeds. The index 6 must be changed with the number of rows.
        if (tonnes < row.below || &row == &kVSpeeds[6]) {
            for (int i = 0; i < 6; ++i) vSpeeds_[i] = row.speeds[i];
            return;
        }
    }
}

// Most settings have two codes, 3 and 13 both giving " 2". Codes not listed, such as 0 and 11,
// give a blank, so the result is never null and can go straight to "%s".
const char* CDataScreenDisplay::FlapText(std::uint8_t code) {
    switch (code) {
        case 1:
        case 10: return " 0";
        case 2:
        case 12: return " 1";
        case 3:
        case 13: return " 2";
        case 4:
        case 14: return " 3";
        case 5:
        case 15: return "FULL";
        case 16: return "1+F";
        case 30: return "2 A";
        default: return " ";
    }
}

// Rebuilt in each pass while it is selected, so the wind, weight and speeds follow the block and a
// source set later appears at once.
void CDataScreenDisplay::ShowTakeOffData() {
    WriteLine(0, "%s", "   T/O data : ");
    // Without a flight-management object the card shows it has no source.
    const char* runway = source_ ? source_->GetTakeOffDataText() : "xxxx";
    // The runway length loses its fraction, and is 0 without a source.
    const int length = source_ ? Trunc(source_->GetTakeOffRunwayLength()) : 0;
    WriteLine(2, "RNWY ... %s", runway);
    WriteLine(3, "LENGTH ... %dm", length);
    const double speed = GetFiniteField<double>(block_, weather_out::kEnvSSpd);
    const double direction = GetFiniteField<double>(block_, weather_out::kEnvSDir);
    WriteLine(4, "WIND SPD ... %d", Trunc(speed * kKnotsPerMs));
    // The line shows the wind direction in brackets and then its opposite. A direction of 270
    // gives 90; a direction of 90 gives -90, which is then brought into the 0 to 360 range as 270.
    double reciprocal = direction - 180.0;
    // Only a result outside -180 to 180 is normalised: a direction of 400 leaves 220, which
    // becomes -140 before the last conversion.
    if (reciprocal < -180.0 || reciprocal > 180.0) reciprocal = Normalise180(reciprocal);
    WriteLine(5, "WIND DIR (%d)... %d", Trunc(direction), Trunc(Convert180To360(reciprocal)));
    // The block holds a float in kilograms, so it has to be read as a float and not as the double
    // used for the wind. 154200 becomes 154.2 tonnes and picks the row below 160.
    const double tonnes = GetFiniteField<float>(block_, kGrossWeight) / 1000.0;
    WriteLine(6, "GROSS WGHT ... %5.1f", tonnes);
    // The narrow-body card ends with the weight. vSpeeds_ is not touched, so GetVSpeed goes on
    // returning what was set before, or zeros.
    if (narrowBody_) return;
    SetVSpeeds(tonnes);
    WriteLine(7, "%s", "FLAP 1+F");
    WriteLine(8, "  V1 ... %d", vSpeeds_[0]);
    WriteLine(9, "  VR ... %d", vSpeeds_[1]);
    WriteLine(10, "  V2 ... %d", vSpeeds_[2]);
    WriteLine(11, "%s", "FLAP 2");
    WriteLine(12, "  V1 ... %d", vSpeeds_[3]);
    WriteLine(13, "  VR ... %d", vSpeeds_[4]);
    WriteLine(14, "  V2 ... %d", vSpeeds_[5]);
}

void CDataScreenDisplay::ShowBeforeStart() {
    WriteLine(0, "%s", "         BEFORE START ");
    WriteLine(2, "%s", "COCKPIT PREP ... CMPLT");
    WriteLine(3, "%s", "BRIEFING ... CMPLT");
    WriteLine(4, "%s", "PAX SIGNS ... ON");
    // The one live figure on this page, shown in thousands of the block's unit; the other items
    // are fixed text.
    WriteLine(5, "FUEL  ... %5.1f CHKD", GetFiniteField<double>(block_, fuel_system_out::kFuelQuantity) / 1000.0);
    WriteLine(6, "%s", "FMGS/INSTR  ... SET/CHKD");
    WriteLine(7, "%s", kSeparator);
    WriteLine(9, "%s", "THRUST LEVERS  ... IDLE");
    WriteLine(10, "%s", "PARK BRAKE  ... ON");
    WriteLine(11, "%s", "WINDOWS/DOORS  ... CLSD");
}

// These items are reminders for the crew: "ON/OFF" is printed as it stands and does not reflect
// the state of the APU or anti-ice.
void CDataScreenDisplay::ShowAfterStart() {
    WriteLine(0, "%s", "         AFTER START ");
    WriteLine(2, "%s", "APU ... ON/OFF");
    WriteLine(3, "%s", "ANTI ICE ... ON/OFF");
    WriteLine(4, "%s", "ECAM ... CHKD");
    WriteLine(5, "%s", "GROUND CREW  ... CLEAR");
}

void CDataScreenDisplay::ShowBeforeTakeoff() {
    WriteLine(0, "%s", "         BEFORE TAKEOFF ");
    WriteLine(2, "FLAP ... %s", FlapText(GetField<std::uint8_t>(block_, kFlapCode)));
    WriteLine(3, "%s", "FLT CTLS... CHKD");
    const double trim = GetFiniteField<double>(block_, flight_control_surfaces::kStabiliserTrim);
    // The letter follows the sign, which is printed too: -2.5 shows as "-2.5U", 1.5 as "1.5D", and
    // exactly zero counts as U.
    WriteLine(4, "STAB TRIM... %4.1f%c", trim, trim <= 0.0 ? 'U' : 'D');
    WriteLine(5, "%s", "RUDDER TRIM ... ZERO");
    WriteLine(6, "%s", "IGNITION  ... NORM/ON");
    WriteLine(7, "%s", "CABIN  ... SECURE");
    WriteLine(8, "%s", "TCAS  ... ON");
    WriteLine(9, "%s", "RADAR... AS RQD");
    WriteLine(10, "%s", "BREIFING...REVIEWED");
    WriteLine(11, "%s", "PACKS...ON/ON");
    WriteLine(12, "%s", "DE-RATE...AS RQD");
    WriteLine(13, "%s", kSeparator);
    WriteLine(14, "%s", "T/O MEMEO...NO BLUE");
}

void CDataScreenDisplay::ShowAfterTakeoff() {
    WriteLine(0, "%s", "         AFTER TAKEOFF ");
    WriteLine(2, "%s", "ALTIMETERS ... STD/XCHKD");
    WriteLine(3, "%s", "ECAM ... EWD/STAUTS");
}

// Fixed text from here to the last checklist, with nothing read from the block.
void CDataScreenDisplay::ShowDescent() {
    WriteLine(0, "%s", "         DESCENT ");
    WriteLine(2, "%s", "BREIFING ... CMPLT");
    WriteLine(3, "%s", "FMGS ... SET/CHKD");
    WriteLine(4, "%s", "SEAT BELT SIGNS ... ON");
}

void CDataScreenDisplay::ShowApproach() {
    WriteLine(0, "%s", "         APPROACH ");
    WriteLine(2, "%s", "ALTIMETERS ... QNH/XCHKD");
    WriteLine(3, "%s", "AUTOBRAKE ... SET/OFF");
    WriteLine(4, "%s", "ILS/APP AIDS...SET/CHKD");
    WriteLine(5, "%s", "CABIN CREW PA... GIVEN");
}

void CDataScreenDisplay::ShowLanding() {
    WriteLine(0, "%s", "         LANDING ");
    WriteLine(2, "%s", "AUTOTHRUST ... SPD/OFF");
    WriteLine(3, "%s", "LANDING MEMO...NO BLUE");
    WriteLine(4, "%s", "CABIN ... SECURE");
}

void CDataScreenDisplay::ShowAfterLanding() {
    WriteLine(0, "%s", "         AFTER LANDING ");
    WriteLine(2, "%s", "RADAR ... OFF");
    WriteLine(3, "%s", "BEACON ... OFF");
    WriteLine(4, "%s", "FLAPS ... UP");
    WriteLine(5, "%s", "ECAM  ... CHKD");
}
