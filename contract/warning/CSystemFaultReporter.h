#pragma once
// A system model's handle on the system fault lists of the generic block,
// through which it tells the warning system which systems are inoperative,
// and through which the STATUS logic of the system display reads them back
// as pages. All instances share the block's lists and a few process-wide
// tables (status and secondary records, the excluded head fault, the hold
// counters of the status levels).
//
// Ids are positive and unique across the aircraft. A unit family uses its
// base id (one unit failed), base + 2 (two) and base + 3 (three).
#include <cstddef>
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
    static constexpr int kExcludedFaultSize = 24;
    static constexpr int kFaultLineSize = 24;  // name (14 bytes) at 0, id (i32) at 16
    static constexpr int kLevelHold = 35;      // DecayLevels calls a raised level survives

    // Binds the instance to the fault area of the block. The first instance
    // of the process clears the status levels, the process-wide records and
    // the excluded fault, empties the two-line list and clears the request
    // and aural words; the fault lists keep what the block holds.
    explicit CSystemFaultReporter(void* block);
    // Releases the instance only; the block keeps its contents.
    ~CSystemFaultReporter();
    CSystemFaultReporter(const CSystemFaultReporter&) = delete;
    CSystemFaultReporter& operator=(const CSystemFaultReporter&) = delete;

    // Posting and clearing, by the system models.
    // Levels 0, 1 and 2 go to their own lists, any other value to list 3.
    void PostFault(const char* name, std::int32_t id, std::int32_t level = 3);
    void ClearFault(std::int32_t id);
    // ClearFault of each id in turn, the ids different and above 0, in one
    // pass over the lists.
    void ClearFaults(const std::int32_t* ids, int count);
    // ok = true for a healthy unit: "name 1", "name 1+2", "name 1+2+3" under
    // base, base + 2 and base + 3, the two others cleared.
    void PostUnitFaults(bool ok1, bool ok2, bool ok3, const char* name, std::int32_t baseId, std::int32_t level);
    void PostDualFault(bool ok1, bool ok2, const char* name, std::int32_t baseId, std::int32_t level);
    // Level 1 when both units failed, else 2.
    void PostDualUnitFault(bool ok1, bool ok2, const char* name, std::int32_t baseId);
    // Level 2, 1 or 0 for one, two or three failed units (3 for none).
    void PostTriplexFault(bool ok1, bool ok2, bool ok3, const char* name, std::int32_t baseId);
    // PostFault at level 1, then raises status levels 2, 1 and 0.
    void PostFaultWithLevels(const char* name, std::int32_t id, std::int32_t l0, std::int32_t l1, std::int32_t l2);
    void RaiseLevels(std::int32_t l0, std::int32_t l1, std::int32_t l2);
    // colour: 1 red, 2 amber.
    void SetExcludedFault(const char* name, std::int32_t id, std::int32_t colour);
    void SetFaultAndRequest(bool active, std::uint32_t mask, const char* name, std::int32_t id, std::int32_t level);
    // Indices outside their tables are ignored.
    void SetStatusRecord(int index, const void* record);
    void SetSecondaryRecord(int index, const void* record);
    void AddMaintenanceText(const char* text, const char* code, std::int32_t id);
    void RemoveMaintenanceText(std::int32_t id);
    void AddTwoLineFault(const char* name, std::int32_t id);
    void RemoveTwoLineFault(std::int32_t id);
    void SetRequestBits(bool on, std::uint32_t mask);
    void OrRequestBits(std::uint32_t mask);
    void ClearRequestBits(std::uint32_t mask);
    void SetAuralBits(bool on, std::uint32_t mask);
    void OrAuralBits(std::uint32_t mask);
    void ClearAuralBits(std::uint32_t mask);

    // Reading, by the STATUS logic of the display computers.
    // Rebuilds the merged list, then writes the page's fault lines (24 bytes
    // each) into buffer; returns the number of lines written. Page values
    // above 2 serve page 3.
    int GetFaultPage(int page, void* buffer, std::size_t size, const void* block);
    void GetExcludedFault(void* out) const;
    int GetLineCount() const { return lineCount_; }
    int GetPageSize() const { return pageSize_; }
    int GetShownPage() const { return shownPage_; }
    int GetPagesBelow() const { return pagesBelow_; }
    bool CountFaults();
    bool IsListEmpty() const;
    void GetLevels(std::int32_t& l0, std::int32_t& l1, std::int32_t& l2);
    void GetStatusRecord(int index, void* out) const;
    void GetSecondaryRecord(int index, void* out) const;
    void DecayLevels();
    void ResetLevels();
    void GetTwoEntryList(void* out);
    std::uint32_t GetRequestWord() const;
    std::uint32_t GetAuralWord() const;
    void CopyMaintenanceList(void* out, std::size_t bytes) const;

private:
    bool Bound() const { return faultLists_ != nullptr; }
    void AddToList(int list, const char* name, std::int32_t id, std::int32_t level);
    void RaiseLevel(int k, std::int32_t value);
    void RebuildMergedList(const void* block);
    int ActiveMergedEntries() const;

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
    std::int32_t* activeFaultCount_;
    std::int32_t mergedCount_;
    ArrayIndex mergedCursor_;
};
