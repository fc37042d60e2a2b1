// The ND formatter: set-up, sources, speeds, headings, track, ILS course, the
// EFIS option and the agreement of the two ND records.
#include "DmcHsi.h"

#include <cmath>

#include "AirDataBusLabels.h"
#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "DmcSignal.h"
#include "IrBusLabels.h"
#include "KTP0001_02_ArincBus.h"
#include "NavGeogFcns.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
// Bus 1 labels. Heading is the IR's yaw label. kTas is an air data label and must be read through
// Adr(), while position, heading and track go through Ir().
enum Signal : int {
    kLatitude = ir_bus::kLatitude, kLongitude = ir_bus::kLongitude, kHeading = ir_bus::kYaw, kGroundSpeed = ir_bus::kGroundSpeed, kTrack = ir_bus::kTrack, kTas = air_data_bus::kTas,
};
// 100 kt in metres per second, the unit in which the airspeed is compared.
constexpr double kHundredKnots = 51.44456333854638;
}  // namespace

// The index is clamped to 0..2 because it later selects an entry of data_->dmc, so 5 acts as 2.
// The panel offsets start with the wide-body layout, and both output areas are null until
// BindAreas.
DmcHsi::DmcHsi(int dmcIndex, void* block, DisplaySystemData* data)
    : BaseDmc(data),
      block_(block),
      dmcIndex_(dmcIndex < 0 ? 0 : (dmcIndex > 2 ? 2 : dmcIndex)),
      bus1_(std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1))),
      bus3_(std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3))),
      windSpeedFilter_(FilterDefinition{EngineeringFilter::kLag, 40.0, 0.0, 0.1}),
      windDirectionFilter_(FilterDefinition{EngineeringFilter::kLag, 40.0, 0.0, 0.1}),
      tasFilter_(FilterDefinition{EngineeringFilter::kLag, 2.0, 0.0, 0.1}),
      efisSwitching_(kEfisSwitchingPanelArea),
      efisDmc_{kEfisDmcArea, kEfisDmcArea + kEfisDmcAreaSize},
      glareshield_{glareshield::OutputsAt(0), glareshield::OutputsAt(1)} {
    SetDmcNumber(dmcIndex_);
    SetDmcChannel(dmcIndex_);
}

DmcHsi::~DmcHsi() = default;

// Replaces the panel offsets set by the constructor. Nothing here switches back, and the new
// offsets apply from the next read.
void DmcHsi::SetNarrowBody() {
    efisSwitching_ = kNarrowEfisSwitching;
    efisDmc_[0] = kNarrowEfisDmcArea;
    efisDmc_[1] = kNarrowEfisDmcArea + kEfisDmcAreaSize;
    glareshield_[0] = glareshield::OutputsAt(0, true);
    glareshield_[1] = glareshield::OutputsAt(1, true);
}

// Stores the pointers without taking ownership, so both areas must outlive their use. Iterate does
// nothing while either is null.
void DmcHsi::BindAreas(NdDuRecord* nd, NdAuxDuRecord* aux) {
    nd_ = nd;
    aux_ = aux;
}

// For array indexing: the "no side" result of ByteSide becomes the captain's side.
int DmcHsi::PanelSide() const {
    const int side = ByteSide();
    return side < 0 ? 0 : side;
}

// DMC indexes 0 and 1 have fixed sides. Index 2 follows the PFD assigned to it, the captain's
// first if both are. Callers must handle -1 before using the result in an offset.
int DmcHsi::ByteSide() const {
    switch (dmcIndex_) {
        case 0: return 0;
        case 1: return 1;
        default:
            if (data_->duDmc[dmc::kPfdL] == 2) return 0;
            return data_->duDmc[dmc::kPfdR] == 2 ? 1 : -1;
    }
}

// Relies on the LRI and slot that Iterate sets at the start of the step.
DmcSignal DmcHsi::Ir(int signal) { return DmcSignal::Read(*bus1_, irLri_, signal, irSlot_); }
DmcSignal DmcHsi::Adr(int signal) { return DmcSignal::Read(*bus1_, adrLri_, signal, adrSlot_); }

// Picks the sources, then runs the writers in order. WriteSpeedsAndHeadings must come before
// WriteWind, which uses its values and validity flags, and WriteAgreement compares the ND records
// after this DMC has written its own fields.
void DmcHsi::Iterate(int irSource, int adrSource, double dt) {
    if (!block_ || !data_ || !nd_ || !aux_) return;
    // A non-finite or negative step becomes 0, so the chronometer does not advance on it.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    irSlot_ = irSource < 0 ? 0 : (irSource > 2 ? 2 : irSource);
    adrSlot_ = adrSource < 0 ? 0 : (adrSource > 2 ? 2 : adrSource);
    // Source 0 to 2 gives IR LRI 4 to 6 and ADR LRI 1 to 3; source 1 reads LRI 5 and LRI 2, both
    // in slot 1.
    irLri_ = 4 + irSlot_;
    adrLri_ = 1 + adrSlot_;
    const DmcSignal latitude = Ir(kLatitude);
    const DmcSignal longitude = Ir(kLongitude);
    latitudeValid_ = latitude.valid;
    longitudeValid_ = longitude.valid;
    // The last valid position is kept through a dropout; positionValid tells the display that it
    // is no longer current.
    if (latitude.valid) latitude_ = latitude.value;
    if (longitude.valid) longitude_ = longitude.value;
    WriteMode();
    WriteSpeedsAndHeadings();
    WriteWind();
    const int side = ByteSide();
    // When neither PFD uses DMC index 2 this picks the first officer's record, unlike PanelSide,
    // which falls back to the captain's.
    const int pfd = dmcIndex_ == 2 ? (data_->duDmc[dmc::kPfdL] == 2 ? 0 : 1) : PanelSide();
    const PfdDuRecord record = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(pfd));
    aux_->atOrAboveLevel = record.altitude.value >= Float(block_, kTransitionAltitude) ? 1 : 0;
    WriteTerrain();
    WriteTcas();
    WriteChronometer();
    WriteOptions();
    // For DMC index 2 without a side, the other side is taken as 1.
    const int other = dmcIndex_ == 0 ? 1 : (dmcIndex_ == 1 ? 0 : (side == 1 ? 0 : 1));
    aux_->otherSideOn3 = data_->eisOn3[other];
    WriteAgreement();
    aux_->positionValid = latitudeValid_ && longitudeValid_ ? 1 : 0;
    aux_->trueNorth = data_->ndOption;
}

void DmcHsi::WriteSpeedsAndHeadings() {
    NdDuRecord& r = *nd_;
    // A mean taken over the bus, not the selected IR. If it is invalid the last good value is
    // still written, with status 2.
    const DmcSignal groundSpeed = DmcSignal::ReadMean(*bus1_, kGroundSpeed);
    groundSpeedValid_ = groundSpeed.valid;
    if (groundSpeed.valid) groundSpeed_ = groundSpeed.value;
    r.groundSpeed.value = static_cast<float>(groundSpeed_);
    r.groundSpeed.status = groundSpeed.valid ? 1 : 2;

    const DmcSignal tas = Adr(kTas);
    tasValid_ = tas.valid;
    if (tas.valid) {
        tas_ = tas.value;
        r.trueAirspeed.value = static_cast<float>(tasFilter_.Filter(tas.value, dt_));
        // Judged on the raw airspeed, not the filtered one, so the status changes without lag.
        r.trueAirspeed.status = tas.value >= kHundredKnots ? 1 : 4;
    } else {
        // Setting the filter to zero drops the old airspeed, so it does not carry over into the
        // next valid reading.
        r.trueAirspeed.value = static_cast<float>(tasFilter_.SetOutput(0.0));
        r.trueAirspeed.status = 2;
    }

    const DmcSignal heading = Ir(kHeading);
    headingValid_ = heading.valid;
    if (heading.valid) heading_ = heading.value;
    r.irHeading = static_cast<float>(heading_);
    r.irHeadingStatus = heading.valid ? 1 : 2;
    // With ndOption set the IR heading is used as it is. Otherwise the variation is added and
    // wrapped: 355 plus 10 gives 5.
    r.heading = static_cast<float>(data_->ndOption ? heading_
                                                   : Normalise360(heading_ + Double(block_, kMagneticVariation)));
    r.headingStatus = r.irHeadingStatus;

    // An open heading window overrides the hidden byte.
    const bool hidden = Flag(block_, kHeadingHidden) && !headingWindow_;
    r.selectedHeading.value = hidden ? -999.0f : static_cast<float>(Double(block_, kFcuHeading));
    r.selectedHeading.status = hidden ? 2 : r.irHeadingStatus;

    const DmcSignal track = Ir(kTrack);
    trackValid_ = track.valid;
    if (track.valid) track_ = track.value;
    // Unlike the heading, an invalid track is written as -999, though track_ keeps the last good
    // value.
    r.track.value = track.valid ? static_cast<float>(track.value) : -999.0f;
    r.track.status = track.valid ? 1 : 2;

    const int side = ByteSide();
    // The powered bytes of the two sides lie 5 apart, while the tuned byte is common. Without a
    // side there is no course.
    const bool ils = side >= 0 && Flag(block_, kIlsPowered + 5 * static_cast<std::size_t>(side)) &&
                     Flag(block_, kIlsTuned);
    r.ilsCourse.value = ils ? static_cast<float>(GetField<std::uint16_t>(block_, kIlsCourse)) : -999.0f;
    r.ilsCourse.status = ils ? 1 : 2;
}

void DmcHsi::WriteOptions() {
    const std::size_t record = data_->dmc[dmcIndex_].efisRecord[PanelSide()];
    // 5 means no option selected.
    option_ = 5;
    if (record) {
        static constexpr std::int32_t kSelection[5] = {0, 1, 3, 2, 4};
        // There is no break, so the last set byte wins: with bytes 1 and 3 set, option_ becomes 2.
        for (int b = 0; b < 5; ++b)
            if (Flag(block_, record + kEfisOptions + static_cast<std::size_t>(b))) option_ = kSelection[b];
    }
    const std::int32_t mode = nd_->header.page;
    // The option bytes belong to the map layout, so the other pages are left untouched.
    if (mode != 3 && mode != 4 && mode != 5) return;
    std::uint8_t* options = nd_->body.map.efisOption;  // +162..+166
    for (int i = 0; i < 5; ++i) options[i] = 0;
    // Maps the option to its byte in the record: panel byte 2 gives option 3, which sets
    // options[1]. Option 5 leaves all five clear.
    static constexpr int kByteOf[5] = {2, 3, 0, 1, 4};
    if (option_ >= 0 && option_ < 5) options[kByteOf[option_]] = 1;
}

// Writes 99 when the two NDs agree on page and range. On a difference, FMS word 2 gives 0, word 3
// gives 1, and other values leave 99.
void DmcHsi::WriteAgreement() {
    aux_->rangeModeAgreement = 99;
    const NdDuRecord left = DuRecord::ReadRecord<NdDuRecord>(block_, DuRecord::NdOffset(0));
    const NdDuRecord right = DuRecord::ReadRecord<NdDuRecord>(block_, DuRecord::NdOffset(1));
    // Each page layout holds its range in its own place, so the page number must choose the
    // member. Pages without a range give -1 and so compare equal to each other.
    auto range = [](const NdDuRecord& r) {
        switch (r.header.page) {
            case 1: return static_cast<int>(r.body.roseVor.range);
            case 2: return static_cast<int>(r.body.roseIls.range);
            case 3:
            case 4:
            case 5: return static_cast<int>(r.body.map.range);
            default: return -1;
        }
    };
    if (left.header.page == right.header.page && range(left) == range(right)) return;
    switch (Int(block_, kFmsWord51036)) {
        case 2: aux_->rangeModeAgreement = 0; break;
        case 3: aux_->rangeModeAgreement = 1; break;
        default: break;
    }
}
