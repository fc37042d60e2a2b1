#pragma once
// The TCAS's list of intruders: 50 slots that follow the aircraft of the
// traffic table in the "VisualInterface" block within an altitude window
// around the own aircraft. Each new traffic frame reassigns the slots; the
// other list updates dead-reckon three slots each and publish their display
// records; the classifier predicts one slot's closest approach per TCAS step
// and sorts it into RA, TA, proximate or other traffic by altitude band; the
// nine nearest active slots are marked for display.
//
// The block is another program's: its count is held to 0..149, call signs
// are read to 8 characters, and a record with a position, altitude or
// vertical speed that is not a number is not tracked.
#include <cstdint>

#include "TcasIntruder.h"
#include "TrafficTable.h"

// The own aircraft as the classifier sees it.
struct OwnStateRecord {
    bool inhibitAllRa = false;
    double latitude = 0.0;     // degrees
    double longitude = 0.0;
    double altitude = 0.0;     // m
    double latitudeRate = 0.0;  // per second
    double longitudeRate = 0.0;
    double altitudeRate = 0.0;
};

// Counts of the last frame, as published (ten int32).
struct IntruderListSummary {
    std::int32_t assigned;
    std::int32_t released;
    std::int32_t tracked;
    std::int32_t records;
    std::int32_t tableCounter;
    std::int32_t free;
    std::int32_t notAssigned;  // for want of a free slot
    std::int32_t outsideWindow;
    std::int32_t excluded;     // excluded, not numbers or already tracked under their id
    std::int32_t zeroIds;
};
static_assert(sizeof(IntruderListSummary) == 40);

// The nine nearest as {id, slot}; -1 when empty.
struct NearestIntruder {
    std::int32_t id;
    std::int32_t slot;
};

class IntruderList {
public:
    static constexpr int kSlots = 50;
    static constexpr int kNearest = 9;
    static constexpr int kProcessedPerUpdate = 3;
    static constexpr int kPresenceUpdates = 100;
    static constexpr double kDistanceScale = 222638.98;  // m per degree of the classifier, twice a degree's length
    static constexpr double kSixNm = 11109.6248103;
    static constexpr double kTenNm = 18516.0413505;
    static constexpr double kFourNm = 7406.4165402;

    IntruderList();

    // Binds the blocks (both needed); writes the two test intruders into the
    // traffic table, frees every slot and marks every display record free.
    void Initialise(void* visualBlock, void* genericBlock);
    void Update(double ownAltitude, double dt, double ownLatitude, double ownLongitude, bool below1700Feet);
    void Classify(int slot, double time, const OwnStateRecord& own);
    // Clears the presence flags and marks the nine nearest.
    void ClearAlerts();

    bool IsBound() const { return bound_; }
    int GetValidCount() const { return tracked_; }
    void GetSummary(IntruderListSummary* out) const { *out = summary_; }
    const IntruderListSummary& Summary() const { return summary_; }
    TcasIntruder* GetIntruder(int slot) { return slot >= 0 && slot < kSlots ? &slots_[slot] : nullptr; }
    const TcasIntruder* GetIntruder(int slot) const { return slot >= 0 && slot < kSlots ? &slots_[slot] : nullptr; }
    bool HasTraffic() const { return countdown_ > 0; }
    bool HasTa() const { return taPresent_; }
    bool HasRa() const { return raPresent_; }
    bool HasProximate() const { return proximatePresent_; }
    const TcasIntruder* FindFirstRa() const;
    void CopyTargetNames(int n, void* destination) const;
    const NearestIntruder& GetNearest(int k) const { return nearest_[k < 0 || k >= kNearest ? 0 : k]; }
    int GetFrameState() const { return frameState_; }
    double GetUpperBound() const { return upper_; }
    double GetLowerBound() const { return lower_; }
    int GetRecordSlot(int record) const {
        return record >= 0 && record < TrafficTableArea::kRecordCount ? recordToSlot_[record] : -1;
    }

    static const TrafficRecord kTestIntruders[2];

private:
    TrafficTableArea* Table() const {
        return reinterpret_cast<TrafficTableArea*>(static_cast<unsigned char*>(visual_) + TrafficTableArea::kOffset);
    }
    // A record of the table copied out; false for one that is not to be tracked.
    bool ReadRecord(int index, TrafficRecord& out) const;
    int RecordCount() const;
    bool InWindow(double altitude) const { return lower_ <= altitude && altitude <= upper_; }
    void Reassign();
    void ReleaseSlot(int slot);
    void ProcessSlots();
    void PublishDisplay(int slot);
    bool ThresholdTest(double feet, double tau, const ClosestApproach& ca) const;

    bool bound_ = false;
    void* visual_ = nullptr;
    void* generic_ = nullptr;
    int frameState_ = 2;
    std::int32_t lastCounter_ = 0;
    int countdown_ = 0;
    double upper_ = 0.0;
    double lower_ = 0.0;
    double ownAltitude_ = 0.0;
    double ownLatitude_ = 0.0;
    double ownLongitude_ = 0.0;
    double time_ = 0.0;
    int tracked_ = 0;
    bool taPresent_ = false;
    bool raPresent_ = false;
    bool proximatePresent_ = false;
    NearestIntruder nearest_[kNearest];
    bool taken_[kSlots] = {};
    TcasIntruder slots_[kSlots];
    int slotToRecord_[kSlots];
    int recordToSlot_[TrafficTableArea::kRecordCount];
    int cursor_ = 0;
    IntruderListSummary summary_{};
};
