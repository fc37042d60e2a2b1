/*
 * Decodes a data block into the values that navigation display pages read and draw.
 * UpdateFromBlock copies the fields of this object's side into members, but route, traffic,
 * cross-track and bus bytes go into one process-wide store, which therefore holds what the last
 * updating object wrote. Route and traffic records arrive one at a time and are collected apart
 * from the set being shown, so readers do not see a half-filled new set. Radio drawing reads
 * straight from the block last given, so that memory must stay valid between updates.
 */
#include "DisplayBaseHsi.h"

#include <cstddef>
#include <cstring>

#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "FiniteField.h"
#include "FmsNdBlock.h"

namespace {
constexpr std::size_t kFmsNd = FmsNdBlock::kOffset;  // the flight-management area of the ND

// changes with every new set of route records
constexpr std::size_t kRecordCounter = FmsNdBlock::kOffset + offsetof(FmsNdBlock, recordChangeCounter);
constexpr std::size_t kRouteRecord = FmsNdBlock::kOffset + offsetof(FmsNdBlock, waypoint.uniqueId);
constexpr double kMetresPerNm = 1851.60413505;
constexpr double kKnotsPerMs = 1.94384;

// One memory per process, shared by every ND.
struct Shared {
    // Only the address is held, not a copy; the radio and pointer drawing reads through it later.
    const unsigned char* block = nullptr;
    const void* terrain = nullptr;
    // Records of the set being collected, with a flag for each slot that has come in; shown holds
    // the last complete set.
    FmsNdWaypointRecord incoming[DisplayBaseHsi::kRouteSlots] = {};
    bool arrived[DisplayBaseHsi::kRouteSlots] = {};
    FmsNdWaypointRecord shown[DisplayBaseHsi::kRouteSlots] = {};
    int shownCount = 0;
    bool collecting = false;
    std::uint32_t collectingCounter = 0;
    bool shownValid = false;
    std::uint32_t shownCounter = 0;
    double crossTrack = 0.0;
    NdTrafficRecord collectingTraffic[DisplayBaseHsi::kTrafficSlots] = {};
    NdTrafficRecord traffic[DisplayBaseHsi::kTrafficSlots] = {};
    int trafficCount = 0;
    // Starting at -1 makes the very first slot 0 publish an empty set, with a count of 0.
    int lastTrafficSlot = -1;
    std::uint32_t trafficSets = 0;
    float mapValues[4] = {};
    std::uint8_t mapBytes[2] = {};
    // A byte at bus offset n is found at index n - 8, which is why the readers write 131 - 8 or 52
    // - 8.
    std::uint8_t busParts[132] = {};  // the own bus record's +8..+139
    std::uint8_t modeFlags[3] = {};
};
Shared shared;
bool registered = false;

// NaN is the one value unequal to itself, so it gives 0; 10 m/s gives about 19.4 knots.
float Knots(float ms) { return ms == ms ? static_cast<float>(ms * kKnotsPerMs) : 0.0f; }
}  // namespace

DisplayBaseHsi::DisplayBaseHsi() {
    pointers_.Reset();
}

void DisplayBaseHsi::RegisterIdents() {
    RegisterClassIdents(registered, "DisplayBaseHsi",
                        {"%Z% DisplayBaseHsi KT-P-0001-02-1302 DisplayBaseHsi.cpp 1.1",
                         "%Z% BaseHsi KT-P-0001-02-1002 BaseHsi.h 1.1",
                         "%Z% DisplayRadioData KT-P-0001-03-1127 DisplayRadioData.cpp 1.4",
                         "%Z% DisplayRadioData KT-P-0001-03-1127 DisplayRadioData.h 1.2",
                         "%Z% DisplayNavPointer KT-P-0001-03-1128 DisplayNavPointer.cpp 1.3",
                         "%Z% DisplayNavPointer KT-P-0001-03-1128 DisplayNavPointer.h 1.3"});
}

void DisplayBaseHsi::SetBlock(const void* block) { shared.block = static_cast<const unsigned char*>(block); }

void DisplayBaseHsi::SetTerrainBlock(const void* view) { shared.terrain = view; }

const void* DisplayBaseHsi::GetTerrainBlock() { return shared.terrain; }

const void* DisplayBaseHsi::GetSharedBlock() { return shared.block; }

void DisplayBaseHsi::SetSide(int side) {
    // Other values are ignored and the earlier side stays in force.
    if (side == 0 || side == 1) side_ = static_cast<std::uint32_t>(side);
}

void DisplayBaseHsi::SetScale(double scale) {
    // Written as a negated comparison so that NaN also ends at 0. The result lies between 0 and 1.
    pageScale_ = !(scale > 0.0) ? 0.0 : (scale > 1.0 ? 1.0 : scale);
}

int DisplayBaseHsi::ScaleLength(int units) const { return displaymath::Trunc(units * pageScale_); }

// The lengths come from pageScale_, so SetScale has to be called before: at 0.5 the right-hand
// symbol lies 320 pixels from x0, at 1.0 it lies 640.
void DisplayBaseHsi::InitialiseItems(int x0, int y0) {
    originX_ = x0;
    originY_ = y0;
    for (int side = 0; side < 2; ++side) {
        RadioDataPlacement p;
        p.symbolX = x0 + ScaleLength(side ? 640 : 40);
        p.textX = x0 + ScaleLength(side ? 675 : 75);
        p.topY = y0 + ScaleLength(666);
        p.bottomY = y0 + ScaleLength(812);
        p.side = side;
        p.scale = pageScale_;
        radioData_.Initialise(p);
    }
    NavPointerPlacement p;
    p.referenceRadiusA = ScaleLength(510);
    p.referenceRadiusB = ScaleLength(250);
    p.headLength = ScaleLength(35);
    p.headWidth = ScaleLength(38);
    pointers_.Initialise(p);
}

// Collects one record per call and shows the set once each slot below the count has arrived under
// the same counter. Until then the previous set stays on show, so a changed route appears in one
// step.
void DisplayBaseHsi::StoreRoute(const unsigned char* block) {
    const std::uint32_t counter = GetField<std::uint32_t>(block, kRecordCounter);
    if (!shared.collecting || counter != shared.collectingCounter) {
        // A new set: what was collected under another counter is dropped.
        shared.collecting = true;
        shared.collectingCounter = counter;
        // Without this reset, records of the old route would count as arrived and mix with the new
        // ones.
        std::memset(shared.arrived, 0, sizeof shared.arrived);
    }
    std::memcpy(&routeRecord_, block + kRouteRecord, sizeof routeRecord_);
    const int slot = routeRecord_.index;
    if (slot >= kRouteSlots) return;
    shared.incoming[slot] = routeRecord_;
    shared.arrived[slot] = true;
    std::int32_t count = GetField<std::int16_t>(block, fms_nd_layout::At(offsetof(FmsNdBlock, waypointCount)));
    // The count comes from the block and later sizes a copy and bounds a loop, so it is held to
    // the array's length.
    count = count < 0 ? 0 : (count > kRouteSlots ? kRouteSlots : count);
    // Once this counter's set is on show, a record replaces its own slot at once; slots beyond the
    // shown count are left out.
    if (shared.shownValid && shared.shownCounter == counter) {
        // The shown set refreshes its records from the same plan.
        if (slot < shared.shownCount) shared.shown[slot] = routeRecord_;
        return;
    }
    // With a count of 3 and slots 0 and 2 in, this returns; slot 1 then completes the set. A count
    // of 0 passes straight through and shows an empty route.
    for (int i = 0; i < count; ++i)
        if (!shared.arrived[i]) return;
    std::memcpy(shared.shown, shared.incoming, sizeof(FmsNdWaypointRecord) * static_cast<std::size_t>(count));
    shared.shownCount = count;
    shared.shownCounter = counter;
    shared.shownValid = true;
}

void DisplayBaseHsi::StoreFmsMessage(FmsMessages& messages, const unsigned char* record) {
    static const int kTypes[kFmsLineSlots] = {5, 6, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19};
    const int type = record[0];
    if (type == 1) std::memcpy(messages.fixes[0], record + 8, sizeof messages.fixes[0]);
    if (type == 2) std::memcpy(messages.fixes[1], record + 8, sizeof messages.fixes[1]);
    for (int i = 0; i < kFmsLineSlots; ++i)
        if (kTypes[i] == type) std::memcpy(messages.lines[i], record + 8, sizeof messages.lines[i]);
}

// Shows what the messages would be with this record added, worked out on a copy; the object's own
// are untouched.
void DisplayBaseHsi::MessagesAfter(const unsigned char* record, FmsMessages& after) const {
    after = fmsMessages_;
    StoreFmsMessage(after, record);
}

// A null block leaves the previous values in place. Order matters inside: the bus bytes are copied
// first because busByte_ is taken from that copy further down.
void DisplayBaseHsi::UpdateFromBlock(const void* blockPointer) {
    if (!blockPointer) return;
    const auto* block = static_cast<const unsigned char*>(blockPointer);
    const unsigned char* bus = block + DuRecord::NdAuxOffset(static_cast<int>(side_));
    const unsigned char* nd = block + DuRecord::NdOffset(static_cast<int>(side_));
    const unsigned char* fms = block + kFmsNd;
    std::memcpy(shared.busParts, bus + 8, sizeof shared.busParts);
    // Taken without looking at the status, unlike heading_ below, which MarkerValue replaces when
    // it is not valid.
    headingUnchecked_ = GetField<float>(nd, offsetof(NdDuRecord, irHeading));
    std::memcpy(toWaypoint_, fms + offsetof(FmsNdBlock, toUniqueId), sizeof toWaypoint_);
    routeSequence_ = GetField<std::uint32_t>(fms, offsetof(FmsNdBlock, routeChangeCounter));
    StoreRoute(block);
    trueAirspeed_ = Knots(GetField<float>(nd, offsetof(NdDuRecord, trueAirspeed.value)));
    trueAirspeedStatus_ = GetField<std::int32_t>(nd, offsetof(NdDuRecord, trueAirspeed.status));
    groundSpeed_ = Knots(GetField<float>(nd, offsetof(NdDuRecord, groundSpeed.value)));
    groundSpeedStatus_ = GetField<std::int32_t>(nd, offsetof(NdDuRecord, groundSpeed.status));
    // Within each pair the second float goes to the lower index, so the order in mapValues is the
    // reverse of the block's.
    shared.mapValues[0] = GetField<float>(fms, offsetof(FmsNdBlock, firstPair) + sizeof(float));
    shared.mapValues[1] = GetField<float>(fms, offsetof(FmsNdBlock, firstPair));
    shared.mapBytes[0] = fms[offsetof(FmsNdBlock, firstPairValid)];
    shared.mapValues[2] = GetField<float>(fms, offsetof(FmsNdBlock, secondPair) + sizeof(float));
    shared.mapValues[3] = GetField<float>(fms, offsetof(FmsNdBlock, secondPair));
    shared.mapBytes[1] = fms[offsetof(FmsNdBlock, secondPairValid)];
    selectedHeading_ = MarkerValue(nd, offsetof(NdDuRecord, selectedHeading));
    track_ = MarkerValue(nd, offsetof(NdDuRecord, track));
    heading_ = MarkerValue(nd, offsetof(NdDuRecord, irHeading));
    const float xte = GetField<float>(fms, offsetof(FmsNdBlock, lateralOffset));
    // NaN becomes 0, which reads the same as being exactly on track. The divisor turns metres into
    // nautical miles.
    shared.crossTrack = xte == xte ? xte / kMetresPerNm : 0.0;
    StoreFmsMessage(fmsMessages_, fms + offsetof(FmsNdBlock, displayRecord));
    // Copies raw 32-bit words by stepping 4 bytes from one named field: four from the first, three
    // from the second. This relies on the fields after them lying without gaps in FmsNdBlock.
    for (int i = 0; i < 4; ++i) fmsWords_[i] = GetField<std::uint32_t>(fms, offsetof(FmsNdBlock, predictedLongitude) + 4 * static_cast<std::size_t>(i));
    for (int i = 0; i < 3; ++i) fmsWords_[4 + i] = GetField<std::uint32_t>(fms, offsetof(FmsNdBlock, levelOffLatitude) + 4 * static_cast<std::size_t>(i));
    shared.block = block;
    std::memcpy(modeFlags_, nd + offsetof(NdDuRecord, body.map.modeFlag), sizeof modeFlags_);
    std::memcpy(shared.modeFlags, modeFlags_, sizeof modeFlags_);
    busByte_ = shared.busParts[131 - 8];
    // The getters for approach, runway, arc, intercept and level-off points read this copy, so
    // they keep their values even if the block changes afterwards.
    std::memcpy(fmsArea_, fms, sizeof fmsArea_);
    std::memcpy(terrain_, bus + 8, sizeof terrain_);
    CopyTcasStatus(block);
}

// Reads the bus area directly, not the shared copy, so it also works without a preceding
// UpdateFromBlock.
void DisplayBaseHsi::CopyTcasStatus(const void* blockPointer) {
    if (!blockPointer) return;
    const unsigned char* bus =
        static_cast<const unsigned char*>(blockPointer) + DuRecord::NdAuxOffset(static_cast<int>(side_));
    std::memcpy(tcasStatus_, bus + 54, sizeof tcasStatus_);
    tcasMode_ = GetField<std::int32_t>(bus, 64);
}

void DisplayBaseHsi::SetTrafficSlot(const void* recordPointer) {
    if (!recordPointer) return;
    const auto* record = static_cast<const unsigned char*>(recordPointer);
    const std::int32_t slot = GetField<std::int32_t>(record, 16);
    if (slot < 0 || slot >= kTrafficSlots) return;
    // Slot 0 after another slot marks a new round, and the finished one is published: slots 0, 1,
    // 2 and then 0 give a count of 3. The count follows from the last slot number, not from how
    // many records came in.
    if (slot == 0 && shared.lastTrafficSlot != 0) {
        std::memcpy(shared.traffic, shared.collectingTraffic, sizeof shared.traffic);
        shared.trafficCount = shared.lastTrafficSlot + 1;
        ++shared.trafficSets;
        // Cleared so that a slot skipped in the next round reads as zeros, not as the traffic of
        // the round before.
        std::memset(shared.collectingTraffic, 0, sizeof shared.collectingTraffic);
    }
    std::memcpy(shared.collectingTraffic[slot].bytes, record + 20, sizeof(NdTrafficRecord));
    shared.lastTrafficSlot = slot;
    lastTrafficSlot_ = slot;
}

std::uint32_t DisplayBaseHsi::GetTrafficSets() { return shared.trafficSets; }

// The value counts only with status 1 and when it is finite; otherwise the caller gets kNotValid,
// which lets one number carry both value and validity.
double DisplayBaseHsi::MarkerValue(const void* ndRecord, std::size_t at) {
    const float v = GetField<float>(ndRecord, at + offsetof(DuValue, value));
    return GetField<std::int32_t>(ndRecord, at + offsetof(DuValue, status)) == 1 ? FiniteOr(v, kNotValid) : kNotValid;
}

int DisplayBaseHsi::GetRoutePointCount() { return shared.shownCount; }

std::uint32_t DisplayBaseHsi::GetRouteSetCounter() { return shared.shownCounter; }

// On false, out is left as it was. The index is tested against the shown count, so leftovers of a
// longer earlier route are not returned.
bool DisplayBaseHsi::GetRoutePoint(int index, FmsNdWaypointRecord& out) {
    if (index < 0 || index >= shared.shownCount) return false;
    out = shared.shown[index];
    return true;
}

// Searches from the start, so the first of several records with the same id is returned; out is
// unchanged when none matches.
bool DisplayBaseHsi::GetRoutePointById(int id, FmsNdWaypointRecord& out) {
    for (int i = 0; i < shared.shownCount; ++i)
        if (shared.shown[i].uniqueId == id) {
            out = shared.shown[i];
            return true;
        }
    return false;
}

bool DisplayBaseHsi::FindRoutePointOfType(std::uint32_t type, FmsNdWaypointRecord& out) {
    for (int i = 0; i < shared.shownCount; ++i)
        if (shared.shown[i].type == type) {
            out = shared.shown[i];
            return true;
        }
    return false;
}

double DisplayBaseHsi::GetCrossTrackError() { return shared.crossTrack; }

// A slot out of range gives slot 0's record. The reference is into the shared set, so its content
// changes when the next set is published.
const NdTrafficRecord& DisplayBaseHsi::GetTraffic(int slot) {
    return shared.traffic[slot >= 0 && slot < kTrafficSlots ? slot : 0];
}

int DisplayBaseHsi::GetTrafficCount() { return shared.trafficCount; }

int DisplayBaseHsi::GetLastTrafficSlot() { return shared.lastTrafficSlot; }

// Points into the shared bus copy, at bus offset 52, so what it shows changes with the next
// UpdateFromBlock of either side.
const std::uint8_t* DisplayBaseHsi::GetTcasOptions() { return shared.busParts + (52 - 8); }

std::uint8_t DisplayBaseHsi::GetTrueReference() const { return shared.busParts[138 - 8]; }

std::uint8_t DisplayBaseHsi::GetMapAvailable() const { return shared.busParts[137 - 8]; }

// Refuses while no route is on show, and out is then untouched. Name and time are copied as 9 and
// 6 bytes and may fill those completely, so the end of the string is written separately.
bool DisplayBaseHsi::GetToWaypoint(ToWaypointOutput& out) const {
    if (GetRoutePointCount() < 1) return false;
    std::memcpy(out.name, toWaypoint_ + 4, 9);
    out.name[9] = '\0';
    out.bearing = GetField<std::uint16_t>(toWaypoint_, 36);
    out.distance = GetField<std::uint16_t>(toWaypoint_, 38);
    out.trueReference = toWaypoint_[40];
    std::memcpy(out.time, toWaypoint_ + 41, 6);
    out.time[6] = '\0';
    return true;
}

// 100 still passes and 101 stops. Reaching the limit also marks the map as partial, and nothing
// here takes that mark back.
bool DisplayBaseHsi::LabelLimitReached(int n) {
    if (n < 101) return false;
    mapPartial_ = true;
    return true;
}

// The two numbers are byte offsets of the radio records in the ND record, and they differ by page.
// The frame points into the block and copies nothing. A side other than 1 is taken as 0.
void DisplayBaseHsi::DrawRadioData(int side, std::size_t first, std::size_t second) {
    if (!shared.block || !display_) return;
    const unsigned char* nd = shared.block + DuRecord::NdOffset(side == 1 ? 1 : 0);
    RadioDataFrame f;
    f.display = display_;
    f.radio1 = reinterpret_cast<const NavPointerRadio*>(nd + first);
    f.radio2 = reinterpret_cast<const NavPointerRadio*>(nd + second);
    f.magenta = GetTrueReference();
    radioData_.Draw(f);
}

void DisplayBaseHsi::DrawRadioDataMap() { DrawRadioData(static_cast<int>(side_), 80, 112); }

void DisplayBaseHsi::DrawRadioDataVor(int side) {
    // Offset 148 is the second radio here but the first in DrawRadioDataIls, so the offsets of one
    // page cannot be used for another.
    DrawRadioData(side, 116, 148);
}

void DisplayBaseHsi::DrawRadioDataIls(int side) {
    DrawRadioData(side, 148, 180);
}

// Uses offsets 80 and 112 like DrawRadioDataMap, so the pointers and the radio texts show the same
// two radios. The display comes from the caller's record, not from this object.
void DisplayBaseHsi::DrawPointersMap(const MapPointerRecord& r) {
    if (!shared.block) return;
    const unsigned char* nd = shared.block + DuRecord::NdOffset(static_cast<int>(side_));
    NavPointerFrame f;
    f.display = r.display;
    f.radio1 = reinterpret_cast<const NavPointerRadio*>(nd + 80);
    f.radio2 = reinterpret_cast<const NavPointerRadio*>(nd + 112);
    f.outerRadius = r.outerRadius;
    f.innerRadius = r.innerRadius;
    f.heading = r.up;
    f.mode = r.arc ? 1 : 0;
    f.magenta = GetTrueReference();
    f.centreX = r.centreX;
    f.centreY = r.centreY;
    pointers_.Update(f);
}

void DisplayBaseHsi::DrawPointers(const NavPointerFrame& frame) { pointers_.Update(frame); }

std::uint32_t DisplayBaseHsi::GetFmsWord() const { return GetField<std::uint32_t>(fmsArea_, 316); }

// A length beyond the end of the copied area is shortened to what follows byte 320; the rest of
// the destination is then not written.
void DisplayBaseHsi::CopyFmsTail(void* destination, int n) const {
    if (!destination || n <= 0) return;
    std::memcpy(destination, fmsArea_ + 320, static_cast<std::size_t>(n > kFmsAreaCopy - 320 ? kFmsAreaCopy - 320 : n));
}

std::int32_t DisplayBaseHsi::GetApproachType() const { return GetField<std::int32_t>(fmsArea_, 284); }

// The three characters carry no end mark of their own, hence the fourth element.
void DisplayBaseHsi::GetApproachRunway(char (&out)[4]) const {
    std::memcpy(out, fmsArea_ + 288, 3);
    out[3] = '\0';
}

// An index other than 1 gives the first fix.
const std::uint8_t* DisplayBaseHsi::GetFmsFix(int i) const { return fmsMessages_.fixes[i == 1 ? 1 : 0]; }

const std::uint8_t* DisplayBaseHsi::GetFmsLine(int j) const {
    // Only the first twelve lines have a record type of their own.
    static const std::uint8_t kNone[32] = {};
    // An index out of range gets a block of zeros, so the caller never receives null.
    return j >= 0 && j < kFmsLineSlots ? fmsMessages_.lines[j] : kNone;
}

// Longitude is stored before latitude here, as in GetFmsInterceptPoint.
void DisplayBaseHsi::GetFmsArcPoint(float& latitude, float& longitude) const {
    longitude = GetField<float>(fmsArea_, 292);
    latitude = GetField<float>(fmsArea_, 296);
}

void DisplayBaseHsi::GetFmsInterceptPoint(float& latitude, float& longitude) const {
    longitude = GetField<float>(fmsArea_, 300);
    latitude = GetField<float>(fmsArea_, 304);
}

// The level-off point has the opposite order to the two points above: latitude first, then
// longitude.
void DisplayBaseHsi::GetFmsLevelOff(float& latitude, float& longitude, std::int32_t& kind) const {
    latitude = GetField<float>(fmsArea_, 212);
    longitude = GetField<float>(fmsArea_, 216);
    kind = GetField<std::int32_t>(fmsArea_, 220);
}
