/*
 * Matches a fixed set of slots to the records of a shared traffic table and publishes the slots
 * for display. Update first derives the altitude window, then either rematches the slots, when the
 * table's update counter has changed, or refreshes a few of them in rotation. The slot-to-record
 * and record-to-slot maps are cleared and rebuilt together at each rematch. Marking the nearest
 * aircraft and finding a resolution threat read the same slots, so they see what the last refresh
 * left there. Initialise has to bind both blocks first; until then Update only advances the time
 * and stores the own position.
 */
#include "IntruderList.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "LimitFunctions.h"

namespace {
constexpr double kBelow1700Window = 402.336;  // m, 1320 ft below
constexpr double kCeiling = 15240.0;          // m, 50,000 ft
constexpr double kNoRange = 1000000.0;        // m: farther is never among the nearest
constexpr std::size_t kUpperLimit = TcasArea::kOffset + offsetof(TcasArea, upperLimit);
constexpr std::size_t kLowerLimit = TcasArea::kOffset + offsetof(TcasArea, lowerLimit);

// The call sign must be a literal of exactly seven characters, terminator included, so a
// five-character one needs an explicit \0 to compile.
constexpr TrafficRecord TestIntruder(const char (&callSign)[7], std::uint32_t id, double latitude, double longitude,
                                     double altitude, double verticalSpeed) {
    TrafficRecord r{};
    for (int i = 0; i < 7; ++i) r.callSign[i] = callSign[i];
    r.id = id;
    r.latitude = latitude;
    r.longitude = longitude;
    r.altitude = r.altitudeCopy = altitude;
    r.verticalSpeed = verticalSpeed;
    r.spare56 = 234.0;
    r.speed = 123.0;
    r.updateCounter = 12345678;
    return r;
}

bool IsTrackable(const TrafficRecord& r) {
    return std::isfinite(r.latitude) && std::isfinite(r.longitude) && std::isfinite(r.altitude) &&
           std::isfinite(r.verticalSpeed);
}
}  // namespace

const TrafficRecord IntruderList::kTestIntruders[2] = {
    TestIntruder("BAW123", 1244808, 50.1234, 0.012223, 3000.0, 345.0),
    TestIntruder("EZY65\0", 1223185, 50.5234, -0.512223, 1200.0, -345.0),
};

IntruderList::IntruderList() {
    // -1 stands for none, because 0 is a valid slot and a valid record index.
    for (NearestIntruder& n : nearest_) n = {-1, -1};
    for (int& m : slotToRecord_) m = -1;
    for (int& m : recordToSlot_) m = -1;
}

void IntruderList::Initialise(void* visualBlock, void* genericBlock) {
    visual_ = visualBlock;
    generic_ = genericBlock;
    bound_ = visual_ && generic_;
    // The table is filled even if the other block is null, although the list then stays unbound.
    if (visual_) {
        TrafficTableArea* table = Table();
        table->count = 2;
        table->updateCounter = 1;
        std::memcpy(&table->records[0], kTestIntruders, sizeof kTestIntruders);
    }
    for (TcasIntruder& s : slots_) {
        s.Free();
        // ProcessSlots passes over a slot with index -1 until Reassign gives it a record.
        s.tableIndex_ = -1;
    }
    if (!generic_) return;
    TcasArea* area = GenericBlock::AreaAt<TcasArea>(generic_);
    for (TcasDisplayRecord& d : area->display) d.state = TrafficTrack::kFree;
}

int IntruderList::RecordCount() const {
    return LimitInt(0, Table()->count, TrafficTableArea::kMaxCount);
}

bool IntruderList::ReadRecord(int index, TrafficRecord& out) const {
    // The copy is made before the check, so on false the caller still has the id; Reassign relies
    // on that to tell empty records from unusable ones.
    std::memcpy(&out, &Table()->records[index], sizeof out);
    return IsTrackable(out);
}

void IntruderList::Update(double ownAltitude, double dt, double ownLatitude, double ownLongitude, bool below1700Feet) {
    time_ += dt;
    if (bound_) {
        const double upper = ownAltitude + GetFiniteField<double>(generic_, kUpperLimit);
        double lower = ownAltitude + GetFiniteField<double>(generic_, kLowerLimit);
        // The published lower limit gives way to a fixed depth: at 500 m the floor is 97.664 m,
        // and at 300 m it is held to 0.
        if (below1700Feet) lower = ownAltitude - kBelow1700Window;
        upper_ = Limit(0.0, upper, kCeiling);
        // Capped by the upper bound just computed, so the window can shrink to a point but not
        // turn inside out.
        lower_ = Limit(0.0, lower, upper_);
        const std::int32_t counter = Table()->updateCounter;
        // The stored counter starts at 0 and Initialise writes 1, so the first bound update
        // rematches if the table still holds that value.
        if (counter != lastCounter_) {
            frameState_ = 1;
            countdown_ = kPresenceUpdates;
        } else {
            frameState_ = 2;
        }
        lastCounter_ = counter;
        // Also runs in the update that loads it, so HasTraffic holds for that update and the next
        // 98 without a new frame.
        --countdown_;
        // Has to precede ProcessSlots, which measures the slots against the stored own position.
        ownAltitude_ = ownAltitude;
        ownLatitude_ = ownLatitude;
        ownLongitude_ = ownLongitude;
        if (frameState_ == 1) Reassign();
        else ProcessSlots();
    }
    ownAltitude_ = ownAltitude;
    ownLatitude_ = ownLatitude;
    ownLongitude_ = ownLongitude;
}

// Tracked slots look for their id first, so an aircraft keeps its slot from frame to frame; only
// then do the unclaimed records compete for free slots.
void IntruderList::Reassign() {
    for (int& m : slotToRecord_) m = -1;
    for (int& m : recordToSlot_) m = -1;
    summary_.released = 0;
    const int count = RecordCount();
    TrafficRecord r;
    for (int s = 0; s < kSlots; ++s) {
        TcasIntruder& slot = slots_[s];
        if (!slot.IsTracked()) continue;
        int found = -1;
        for (int k = 0; k < count; ++k) {
            if (Table()->records[k].id != slot.GetId()) continue;
            // The first record of the id; a second slot of one id is let go.
            if (ReadRecord(k, r) && InWindow(r.altitude) && !r.exclude && recordToSlot_[k] < 0) found = k;
            break;
        }
        if (found >= 0) {
            slotToRecord_[s] = found;
            recordToSlot_[found] = s;
        } else {
            ++summary_.released;
            ReleaseSlot(s);
        }
    }
    summary_.assigned = summary_.notAssigned = summary_.outsideWindow = summary_.excluded = summary_.zeroIds = 0;
    for (int k = 0; k < TrafficTableArea::kRecordCount; ++k) {
        if (recordToSlot_[k] >= 0) continue;
        const bool trackable = ReadRecord(k, r);
        if (r.id == 0) {
            ++summary_.zeroIds;
            continue;
        }
        // An unusable record must not be judged by its altitude: a NaN would fail the window test
        // and be counted here instead of as excluded.
        if (trackable && !InWindow(r.altitude)) {
            ++summary_.outsideWindow;
            continue;
        }
        bool held = false;
        for (const TcasIntruder& slot : slots_) held = held || (slot.IsTracked() && slot.GetId() == r.id);
        if (r.exclude || !trackable || held) {
            ++summary_.excluded;
            continue;
        }
        int free = -1;
        for (int s = 0; s < kSlots && free < 0; ++s)
            if (!slots_[s].IsTracked()) free = s;
        if (free < 0) {
            ++summary_.notAssigned;
            continue;
        }
        TcasIntruder& slot = slots_[free];
        slot.Assign(r);
        slot.tableIndex_ = k;
        slotToRecord_[free] = k;
        recordToSlot_[k] = free;
        ++summary_.assigned;
    }
    tracked_ = 0;
    for (const TcasIntruder& slot : slots_) tracked_ += slot.IsTracked();
    summary_.tracked = tracked_;
    summary_.free = kSlots - tracked_;
    summary_.records = Table()->count;
    summary_.tableCounter = Table()->updateCounter;
}

void IntruderList::ReleaseSlot(int s) {
    TcasIntruder& slot = slots_[s];
    TcasArea* area = GenericBlock::AreaAt<TcasArea>(generic_);
    // Display records are searched by id, and this is done before Release, while the slot still
    // holds its id.
    for (TcasDisplayRecord& d : area->display)
        if (d.id == slot.GetId()) {
            d.state = TrafficTrack::kGone;
            break;
        }
    slot.Release();
}

// The cursor carries over between updates, and slots without a record use up a turn too. At three
// a call, a round of 50 slots takes 17 calls.
void IntruderList::ProcessSlots() {
    TrafficRecord r;
    for (int n = 0; n < kProcessedPerUpdate; ++n) {
        TcasIntruder& slot = slots_[cursor_];
        const int k = slot.tableIndex_;
        if (k >= 0 && k < TrafficTableArea::kRecordCount) {
            if (ReadRecord(k, r)) slot.Update(r, ownAltitude_);
            slot.UpdateGeometry(ownLatitude_, ownLongitude_, time_);
            PublishDisplay(cursor_);
        }
        if (++cursor_ >= kSlots) cursor_ = 0;
    }
}

void IntruderList::PublishDisplay(int s) {
    slots_[s].Pack();
    TcasArea* area = GenericBlock::AreaAt<TcasArea>(generic_);
    std::memcpy(&area->display[s], &slots_[s].display_, sizeof(TcasDisplayRecord));
}

// Picks the smallest remaining range once per round. Classify only raises the presence flags, so
// this is where they are lowered, and it has to run before a new round of classification.
void IntruderList::ClearAlerts() {
    taPresent_ = raPresent_ = proximatePresent_ = false;
    for (TcasIntruder& s : slots_) s.displayed_ = false;
    for (NearestIntruder& n : nearest_) n = {-1, -1};
    for (bool& t : taken_) t = false;
    for (int round = 0; round < kNearest; ++round) {
        int best = -1;
        for (int s = 0; s < kSlots; ++s) {
            if (taken_[s]) continue;
            if (slots_[s].GetState() != TrafficTrack::kActive) {
                taken_[s] = true;
                continue;
            }
            const double range = slots_[s].GetRange();
            // The strict comparison leaves equal ranges to the lower slot and passes over a range
            // that is NaN.
            if (range < kNoRange && (best < 0 || range < slots_[best].GetRange())) best = s;
        }
        if (best < 0) continue;
        taken_[best] = true;
        nearest_[round] = {static_cast<std::int32_t>(slots_[best].GetId()), best};
        slots_[best].displayed_ = true;
    }
}

const TcasIntruder* IntruderList::FindFirstRa() const {
    for (const TcasIntruder& s : slots_)
        if (s.IsTracked() && s.GetThreatClass() == TcasIntruder::kResolution) return &s;
    return nullptr;
}

// The count n is in bytes, not entries: 8 copies the first id and slot pair, and 72 or more copies
// all nine.
void IntruderList::CopyTargetNames(int n, void* destination) const {
    if (!destination || n <= 0) return;
    const std::size_t bytes = static_cast<std::size_t>(n) < sizeof nearest_ ? static_cast<std::size_t>(n) : sizeof nearest_;
    std::memcpy(destination, nearest_, bytes);
}
