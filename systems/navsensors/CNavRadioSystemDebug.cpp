// The engineering pages of the navigation radios ("NAV RADIO", sub-pages 0 to 5).
#include "BlockField.h"
#include "CNavRadioSystem.h"
#include "FlightModelOutputArea.h"
#include "NavGeogFcns.h"
#include "NavRadioArea.h"
#include "RadioTuningArea.h"
#include "TerrainOut.h"

namespace {
char B(bool b) { return DebugPage::BoolChar(b); }
}  // namespace

void CNavRadioSystem::WriteDebugPages() {
    const int page = debug_.BeginPage();
    // The page writers use area_ and block_ unchecked and rely on this test, since area_ is set
    // only when there is a block.
    if (page < 0 || !area_) return;
    for (int line = 1; line < DebugPage::kLineCount; ++line) debug_.ClearLine(line);
    switch (page) {
        case 0: WritePowerPage(); break;
        case 1:
        // Sub-pages 1 and 2 map to sides 0 and 1.
        case 2: WriteIlsReceiverPage(page - 1); break;
        case 3: WriteIlsDataPage(); break;
        case 4: WriteMarkerPage(); break;
        // Takes sub-page 5, the last one set up in the constructor.
        default: WriteBackupPage(); break;
    }
}

// DME has no line of its own: ReadPower gives each DME the same bus as the VOR of its side.
void CNavRadioSystem::WritePowerPage() {
    debug_.WriteChar(1, "L ILS PWRD ... %c", B(power_[kIls1]));
    debug_.WriteChar(2, "L VOR PWRD ... %c", B(power_[kVor1]));
    debug_.WriteChar(3, "L ADF PWRD ... %c", B(power_[kAdf1]));
    debug_.WriteChar(4, "R ILS PWRD ... %c", B(power_[kIls2]));
    debug_.WriteChar(5, "R VOR PWRD ... %c", B(power_[kVor2]));
    debug_.WriteChar(6, "R ADF PWRD ... %c", B(power_[kAdf2]));
}

void CNavRadioSystem::WriteIlsReceiverPage(int side) {
    // In this copy the distance, the deviations and the range flag belong to the side. Ident and
    // station index come from the ILS area shared by both, so they can be those of the other
    // receiver.
    const SideIlsRecord& r = area_->sideIls[side];
    const RadioTuningRecord& tuning = GenericBlock::AreaAt<RadioTuningArea>(block_)->side[side];
    debug_.WriteText(1, side == 0 ? "ILS RCVR  LEFT" : "ILS RCVR  RIGHT");
    debug_.WriteChar(2, "BACK UP ILS ... %c", B(backup_));
    debug_.WriteChar(3, "MANUAL ENTRY ... %c", B(tuning.manualIlsEntry));
    debug_.WriteDouble(4, "FREQ ENTERED ... %7.2f", tuning.manualIlsFrequency);
    char ident[6];
    debug_.WriteString(5, "IDENT ENTERED ... %s", GetTextField(r.ils.ident, 0, sizeof r.ils.ident, ident));
    // This is the magnetic course in use, from the flight management or, in back-up, from the
    // panel, whether or not the frequency was entered by hand.
    debug_.WriteInt(6, "CRS ENTERED ... %d", ilsCourse_[side]);
    debug_.WriteChar(7, "IN RANGE ... %c", B(r.inRange));
    debug_.WriteDouble(8, "DISTANCE ... %f", r.ils.distance);
    debug_.WriteInt(9, "STN INDEX ... %d", r.ils.stationIndex);
    debug_.WriteDouble(10, "LOC DEV ... %f", r.ils.localiserDeviation);
    debug_.WriteDouble(11, "G/S DEV ... %f", r.ils.glideSlopeDeviation);
}

// Mixes three sources: the shared ILS area, the runway data kept by TakeRunwayData, and the left
// receiver's own course and bearing.
void CNavRadioSystem::WriteIlsDataPage() {
    const IlsAreaRecord& ils = area_->ils;
    const double variation =
        GetFiniteField<double>(block_, TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, magneticVariation));
    char ident[6];
    debug_.WriteText(1, "  ILS DATA  ");
    debug_.WriteString(2, "ILS IDENT ... %s", GetTextField(ils.ident, 0, sizeof ils.ident, ident));
    debug_.WriteDouble(3, "G/S DEV ... %6.2f", ils.glideSlopeDeviation);
    debug_.WriteDouble(4, "LOC DEV ... %8.4f", ils.localiserDeviation);
    debug_.WriteDouble(5, "DB RNWY HDG ... %6.2f", runwayHeading_);
    // The stored heading is true, so the variation is subtracted. A heading of 5 with a variation
    // of 10 gives -5, which is shown as 355.
    debug_.WriteDouble(6, "MAG RNWY HDG ... %6.2f", Normalise360(runwayHeading_ - variation));
    // TakeRunwayData stores -999.9 when the airport is unknown; it falls outside this range and
    // prints as None.
    if (airportVariation_ >= -99.0 && airportVariation_ <= 99.0)
        debug_.WriteDouble(7, "APT MAG VAR ... %6.2f", airportVariation_);
    else
        debug_.WriteText(7, "APT MAG VAR ... None");
    debug_.WriteDouble(8, "PPOS MAG VAR ... %6.2f", variation);
    // Height of the aircraft above the runway elevation, not above sea level.
    debug_.WriteDouble(9, "G/S ALT ... %6.2f", input_.altitude - runwayElevation_);
    debug_.WriteDouble(10, "TRACK MAG ... %6.2f", GetFiniteField<double>(block_, flight_model_out::kPubHeading) - variation);
    debug_.WriteDouble(11, "HDG T ... %6.2f", GetFiniteField<double>(block_, flight_model_out::kPubHeading));
    debug_.WriteDouble(12, "ENTERED CRS ... %8.4f", static_cast<double>(ilsCourse_[0]));
    debug_.WriteDouble(13, "LOC XMTR CRS ... %6.2f", localiserCourse_[0]);
    debug_.WriteDouble(14, "RNWY HDG T... %8.4f", runwayHeading_);
    debug_.WriteDouble(15, "DME DIST... %9.1f", ils.distance);
    // Always the left ILS receiver, even when the area values above were last written by the right
    // one.
    debug_.WriteDouble(16, "BRG TO LOC XMTR ... %8.3f", radios_[2].GetBearing());
}

void CNavRadioSystem::WriteMarkerPage() {
    const IlsAreaRecord& ils = area_->ils;
    char ident[6];
    debug_.WriteText(1, "  MARKER DATA  ");
    debug_.WriteString(2, "ILS IDENT ... %s", GetTextField(ils.ident, 0, sizeof ils.ident, ident));
    debug_.WriteText(3, ils.valid ? "ILS...VAILD" : "ILS...NOT_VAILD");
    // Deviation and distance are the values MarkerBeacons tests for validity and approach. The
    // lamp bands themselves use the left receiver's distance to the runway, which is not on this
    // page.
    debug_.WriteDouble(4, "LOC DEV ... %6.2f", ils.localiserDeviation);
    debug_.WriteDouble(5, "DME DIST ... %6.2f", ils.distance);
    debug_.WriteText(6, area_->middleMarker ? "OVER MM...ON" : "OVER MM...NOT");
    debug_.WriteText(7, area_->outerMarker ? "OVER OM...ON" : "OVER OM...NOT");
}

void CNavRadioSystem::WriteBackupPage() {
    NavRadio& ils = radios_[2];
    // Station name, frequency, course and range below are those of the left ILS receiver, while
    // the lines reading area_ follow whichever side wrote the ILS area last.
    const NavAid& station = ils.Station();
    debug_.WriteText(1, backup_ ? "In Nav Back Up...ON" : "In Nav Back Up...NOT");
    // Normal and back-up tuning each set only their own index, so the one not in use shows its
    // value from the last step in that mode.
    debug_.WriteInt(2, "ILS INDEX N... %d", normalIlsIndex_);
    debug_.WriteInt(3, "ILS INDEX B... %d", backupIlsIndex_);
    debug_.WriteInt(4, "ILS INDEX ... %d", area_->ils.stationIndex);
    debug_.WriteDouble(5, "ILS FREQ ... %6.2f", area_->ils.frequency);
    debug_.WriteDouble(6, "ILS CRS T ... %7.3f", localiserCourse_[0]);
    debug_.WriteInt(7, "ILS CRS M ... %d", ilsCourse_[0]);
    // The source flags outlive back-up, so they count only while it is active; at other times the
    // default text is shown.
    debug_.WriteText(8, !backup_ ? "ILS default RMP L" : (backupFromRight_ ? "ILS taken from RMP R" : "ILS taken from RMP L"));
    debug_.WriteText(9, ilsInRange_[0] ? "ILS WITHIN RANGE" : "ILS OUT OF RANGE");
    debug_.WriteText(10, station.name);
    debug_.WriteText(11, ils.GetIdent());
    debug_.WriteInt(12, "FREQ...%d", station.frequency);
    debug_.WriteInt(13, "HDG T...%d", station.course);
    debug_.WriteInt(14, "RANGE(nm)...%d", station.range);
    debug_.WriteDouble(15, "DISTANCE...%7.1f", area_->ils.distance);
    debug_.WriteDouble(16, "LOC DEV...%7.3f", area_->ils.localiserDeviation);
}
