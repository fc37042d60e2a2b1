/*
 * Runs six radio receivers, three per side, from one shared memory block and publishes what they
 * receive in the radio area of that block. A step reads bus power and aircraft position into a
 * single shared input, tunes both sides, and then writes the outputs from the updated receivers.
 * Back-up on either side moves both ILS receivers to panel tuning, so the two sides have to be
 * tuned before the ILS branch is chosen. The order of calls in the step matters, because later
 * calls read members and area fields that earlier ones fill.
 */
#include "CNavRadioSystem.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "DebugPageIds.h"
#include "EfisControlPanelArea.h"
#include "FlightModelOutputArea.h"
#include "FmsNavigationArea.h"
#include "GenericBlockMap.h"
#include "NavGeogFcns.h"
#include "NavRadioArea.h"
#include "NavSensorInputs.h"
#include "RadioManagementPanelArea.h"
#include "RadioTuningArea.h"
#include "Saturate.h"
#include "TerrainOut.h"

using namespace navinputs;

namespace {
constexpr int kStartupMessageSlot = 30;
constexpr int kDefaultFit = 8;

const RadioManagementPanelArea& Panels(const void* block) {
    return *GenericBlock::AreaAt<RadioManagementPanelArea>(block);
}
const RadioTuningRecord& Tuning(const void* block, int side) {
    return GenericBlock::AreaAt<RadioTuningArea>(block)->side[side];
}
const FmsNavigationArea& Fms(const void* block) { return *GenericBlock::AreaAt<FmsNavigationArea>(block); }
}  // namespace

CNavRadioSystem::CNavRadioSystem(void* block) : BaseModel(block), message_(block, kStartupMessageSlot) {
    message_.SetModelInfo("CNavRadioSystem", "$Revision: 1.4 $", "Multiple A/C Fit");
    // Receivers 2 and 5 are the 3 * side + 2 slots, the ones the rest of the class treats as ILS.
    radios_[2].SetIlsMode();
    radios_[5].SetIlsMode();
    lastIlsStation_ = 0;
    // Offsets for power and display panels are needed before the first step. A later call with an
    // unknown fit returns early and so keeps the ones chosen here.
    SelectFitSources(kDefaultFit);
    // Without a block area_ stays null, which is why WriteDebugPages tests it and Iterate returns
    // early.
    if (block) area_ = GenericBlock::AreaAt<NavRadioArea>(block);
    // Sub-pages 0 to 5.
    debug_.SetDescriptor(debug_page_ids::kNavRadio, 5, "NAV RADIO", block);
}

CNavRadioSystem::~CNavRadioSystem() = default;

void CNavRadioSystem::SelectFitSources(int fit) {
    if (fit >= 7 && fit <= 9) {
        narrowFit_ = false;
        powerBytes_[0] = kAcEssBus;
        powerBytes_[1] = kBusRecord3;
        powerBytes_[2] = kAc2Bus;
    } else if (fit >= 10 && fit <= 13) {
        narrowFit_ = true;
        powerBytes_[0] = kNarrowRadioBus1;
        powerBytes_[1] = kNarrowRadioBus2;
        powerBytes_[2] = kNarrowRadioBus3;
    } else {
        return;
    }
    // The right panel's record lies directly behind the left one, so its offset is one record size
    // further on.
    const std::size_t efis = narrowFit_ ? EfisControlPanelArea::kNarrowOffset : EfisControlPanelArea::kOffset;
    efisPanel_[0] = efis;
    efisPanel_[1] = efis + sizeof(EfisControlPanelRecord);
}

double CNavRadioSystem::OnCircle(double degrees) { return Normalise360(Normalise180(degrees)); }

// Added to a magnetic course it gives the true one: magnetic 355 with a variation of 10 is 365,
// which OnCircle brings to 5.
double CNavRadioSystem::MagneticVariation() const {
    return GetFiniteField<double>(block_, TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, magneticVariation));
}

void CNavRadioSystem::Iterate(double dt) {
    // The pages come before the freeze test, so they go on refreshing during a freeze. They show
    // the results of the step before.
    WriteDebugPages();
    if (!block_) return;
    // The area is cleared once, ahead of the freeze test, so it starts from zeros even when the
    // first step is frozen.
    if (firstStep_) {
        std::memset(area_, 0, sizeof(NavRadioArea));
        firstStep_ = false;
    }
    // A total freeze skips tuning and outputs alike, and the area keeps the values last written.
    if (GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    ReadPower();
    input_.dt = dt;
    input_.altitude = GetFiniteField<double>(block_, kReceiverAltitude);
    input_.latitude = GetFiniteField<double>(block_, flight_model_out::kLatitude);
    input_.longitude = GetFiniteField<double>(block_, flight_model_out::kLongitude);

    // TuneSide only ever sets this flag, so it must be reset before each step or back-up would
    // never end.
    backup_ = false;
    TuneSide(0);
    TuneSide(1);
    if (!backup_) {
        TuneIlsNormal(0);
        TuneIlsNormal(1);
    } else {
        TuneIlsBackup();
    }

    // WritePointer reads the modes chosen here, so they have to be set for this step first.
    for (int side = 0; side < 2; ++side) SelectBearingPointers(side);
    for (int side = 0; side < 2; ++side) {
        WritePointer(side, 0);
        WritePointer(side, 1);
        WriteVorRecord(side);
    }
    // The ILS area carries ILS 2 while it is powered, else ILS 1.
    IlsOutput(0);
    IlsOutput(1);
    CopySideIls();
    for (int side = 0; side < 2; ++side) area_->tuningFlag[side] = Tuning(block_, side).tuningFlag;
    PublishIlsValues();
    PublishPower();
    // The lamps depend on the distance, deviation and validity that IlsOutput has just put in the
    // ILS area.
    MarkerBeacons();
    UpdateInops();
    for (int side = 0; side < 2; ++side) WriteTuningRecord(side);
    for (int side = 0; side < 2; ++side) WriteStatusRecords(side);
}

// Several receivers hang on one bus. Losing the third takes VOR 2, ILS 2, ADF 2 and DME 2
// together, while the second feeds ADF 1 alone.
void CNavRadioSystem::ReadPower() {
    const bool bus[3] = {GetField<std::uint8_t>(block_, powerBytes_[0]) != 0,
                         GetField<std::uint8_t>(block_, powerBytes_[1]) != 0,
                         GetField<std::uint8_t>(block_, powerBytes_[2]) != 0};
    power_[kVor1] = power_[kIls1] = power_[kDme1] = bus[0];
    power_[kAdf1] = bus[1];
    power_[kVor2] = power_[kIls2] = power_[kAdf2] = power_[kDme2] = bus[2];
}

// All receivers share input_, so station and power are overwritten at every call. The time step
// and position must already have been filled by Iterate.
void CNavRadioSystem::Step(int receiver, std::int32_t station, bool powered) {
    input_.powered = powered;
    input_.stationIndex = station;
    radios_[receiver].Update(input_);
}

void CNavRadioSystem::GiveAircraftPosition(int receiver) {
    radios_[receiver].SetPosition(input_.latitude, input_.longitude);
}

void CNavRadioSystem::TuneSide(int side) {
    const RadioManagementPanelArea& panels = Panels(block_);
    // A side in back-up takes its VOR, ADF and course from its own panel; the other side may still
    // follow the tuning block.
    if (panels.BackupSelected(side)) {
        TuneBackupVorAdf(side);
        backup_ = true;
        vorCourse_[side] = panels.side[side].vorCourse;
        return;
    }
    const RadioTuningRecord& tuning = Tuning(block_, side);
    Step(3 * side, tuning.vorStation, power_[side == 0 ? kVor1 : kVor2]);
    Step(3 * side + 1, tuning.adfStation, power_[side == 0 ? kAdf1 : kAdf2]);
    vorCourse_[side] = Fms(block_).selectedVorCourse[side];
}

void CNavRadioSystem::TuneBackupVorAdf(int side) {
    const RadioManagementPanelRecord& panel = Panels(block_).side[side];
    // The search looks around the aircraft as it is now.
    GiveAircraftPosition(3 * side);
    GiveAircraftPosition(3 * side + 1);
    // A frequency that matches no station (0 and below among them) leaves a
    // blank station, never in range.
    const std::int32_t vor = radios_[3 * side].TuneByFrequency(NavRadio::kVorKind, panel.vorFrequency);
    if (vor >= 1) Step(3 * side, vor, power_[side == 0 ? kVor1 : kVor2]);
    // The panel gives kHz x 10, the table kHz x 100.
    const std::int32_t adfFrequency = SaturateTo<std::int32_t>(static_cast<double>(panel.adfFrequency) * 10.0);
    // A panel value of 3505 becomes 35050, both meaning 350.5 kHz. The product is formed in double
    // and saturated, so a large entry cannot overflow the integer.
    const std::int32_t adf = radios_[3 * side + 1].TuneByFrequency(NavRadio::kNdbKind, adfFrequency);
    if (adf >= 1) Step(3 * side + 1, adf, power_[side == 0 ? kAdf1 : kAdf2]);
}

void CNavRadioSystem::TuneIlsNormal(int side) {
    const RadioTuningRecord& tuning = Tuning(block_, side);
    ilsCourse_[side] = SaturateTo<std::int32_t>(Fms(block_).selectedIlsCourse);
    // A manual entry gives only a frequency, so the runway is searched with the selected course as
    // a further criterion; otherwise the station index is already known.
    const std::int32_t station = tuning.manualIlsEntry
                                     ? FindIlsByFrequency(side, tuning.manualIlsFrequency, ilsCourse_[side])
                                     : tuning.ilsSelection;
    if (side == 0) normalIlsIndex_ = station;
    Step(3 * side + 2, station, power_[side == 0 ? kIls1 : kIls2]);
}

void CNavRadioSystem::TuneIlsBackup() {
    for (int receiver : {2, 5}) GiveAircraftPosition(receiver);
    const RadioManagementPanelArea& panels = Panels(block_);
    const RadioManagementPanelRecord& left = panels.side[0];
    const RadioManagementPanelRecord& right = panels.side[1];
    // An active left panel wins even if its key is not on ILS. In that case the source flags keep
    // their last choice and the right panel is not asked.
    if (left.backupActive >= 1) {
        if (left.navigationKey == RadioManagementPanelArea::kIlsKey) {
            backupFromLeft_ = true;
            backupFromRight_ = false;
        }
    } else if (right.backupActive > 0 && right.navigationKey == RadioManagementPanelArea::kIlsKey) {
        backupFromLeft_ = false;
        backupFromRight_ = true;
    }
    const RadioManagementPanelRecord& source = backupFromRight_ ? right : left;
    // The panel holds hundredths, so 11030 becomes 110.30.
    const double frequency = source.ilsFrequency / 100.0;
    backupIlsCourse_ = source.ilsCourse;
    ilsCourse_[0] = ilsCourse_[1] = backupIlsCourse_;
    backupIlsIndex_ = FindIlsByFrequency(0, frequency, backupIlsCourse_);
    // One search serves both sides: the two ILS receivers get the same station and differ only in
    // power.
    if (backupIlsIndex_ >= 1) {
        Step(2, backupIlsIndex_, power_[kIls1]);
        Step(5, backupIlsIndex_, power_[kIls2]);
        return;
    }
    for (int receiver : {2, 5}) radios_[receiver].TuneIls(frequency);
}

std::int32_t CNavRadioSystem::FindIlsByFrequency(int side, double frequency, double magneticCourse) {
    // The negated comparison also refuses NaN, which a plain test for zero or below would let
    // through.
    if (!(frequency > 0.0) || !std::isfinite(frequency)) return -1;
    const double trueCourse = OnCircle(magneticCourse + MagneticVariation());
    NavRadio& ils = radios_[3 * side + 2];
    const std::size_t list = TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, airports);
    for (int i = 0; i < TerrainOutputArea::kAirportCount; ++i) {
        const std::size_t entry = list + sizeof(TerrainAirportEntry) * i;
        const std::int32_t airport = GetField<std::int32_t>(block_, entry + offsetof(TerrainAirportEntry, index));
        const double distance = GetField<double>(block_, entry + offsetof(TerrainAirportEntry, distance));
        // Written this way an entry with a NaN distance is skipped too, and the index is checked
        // before it is used to fetch an ident.
        if (!(distance < kNearbyAirportRange) || airport < 0 || airport >= airports_.GetNumberOfAirports()) continue;
        // The first match in list order ends the search, even if a later airport is closer.
        const std::int32_t runway = ils.FindRunwayByIlsFrequency(airports_.GetAirportIdent(airport), frequency, trueCourse);
        if (runway >= 1) return runway;
    }
    // Reached when no listed airport within range has a matching runway; the offset ILS list is
    // then searched around the aircraft's position.
    return offsetIls_.FindByFrequency(input_.latitude, input_.longitude, frequency);
}
