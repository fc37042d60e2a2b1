#pragma once
// A system model's handle on the system fault lists of the generic block,
// through which it tells the warning system which systems are inoperative.
// All instances share the block's lists and a few process-wide tables.
#include <cstdint>

#include "ArrayIndex.h"

struct FaultList;
struct TwoLineFaultList;
struct MaintenanceEntry;

class CSystemFaultReporter {
public:
    static constexpr std::uint16_t kPageSize = 17;
    static constexpr std::uint16_t kReducedPageSize = 15;
    static constexpr int kStatusRecords = 39;
    static constexpr int kStatusRecordSize = 44;
    static constexpr int kSecondaryRecords = 29;
    static constexpr int kSecondaryRecordSize = 20;

    // Binds the instance to the fault area of the block. The first instance
    // of the process clears the status levels, the process-wide records and
    // the excluded fault, empties the two-line list and clears the request
    // and aural words; the fault lists keep what the block holds.
    explicit CSystemFaultReporter(void* block);
    // Releases the instance only; the block keeps its contents.
    ~CSystemFaultReporter();
    CSystemFaultReporter(const CSystemFaultReporter&) = delete;
    CSystemFaultReporter& operator=(const CSystemFaultReporter&) = delete;

private:
    std::uint16_t pageSize_;
    std::uint16_t reducedPageSize_;
    std::uint16_t lineCount_;
    std::uint16_t pagesBelow_;
    std::int32_t shownPage_;
    bool twoLineActive_;
    MaintenanceEntry* maintenanceList_;
    std::int32_t* statusLevels_;
    std::int32_t lastLevels_[3];
    FaultList* faultLists_;
    FaultList* mergedList_;
    TwoLineFaultList* twoLineList_;
    std::uint32_t* requestWord_;
    std::uint32_t* auralWord_;
    std::int32_t mergedCount_;
    ArrayIndex mergedCursor_;
};
