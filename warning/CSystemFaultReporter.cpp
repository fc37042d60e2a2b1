/*
 * Binds each instance to the fault lists in the shared block and resets the common state once per
 * process. The constructor sets pointers into the block, and the first one given a block also
 * clears the shared tables and words. The instances own none of that memory.
 */
#include "CSystemFaultReporter.h"

#include <cstring>

#include "GenericBlockMap.h"
#include "SystemFaultArea.h"

namespace {

struct ExcludedFault {
    std::int32_t id;
    char name[16];
    std::int32_t colour;  // 1 red, 2 amber
};
// 4 + 16 + 4 bytes, so the layout has no padding.
static_assert(sizeof(ExcludedFault) == 24);

// Shared by every instance of the process.
struct FaultTables {
    std::uint8_t statusRecords[CSystemFaultReporter::kStatusRecords][CSystemFaultReporter::kStatusRecordSize];
    std::uint8_t secondaryRecords[CSystemFaultReporter::kSecondaryRecords][CSystemFaultReporter::kSecondaryRecordSize];
    ExcludedFault excluded;
    std::int32_t holdCounters[3];
    std::int32_t levelCopies[3];
    bool initialised;
};
// The level copies start at 1, and the reset in the constructor leaves them and the hold counters
// alone.
FaultTables g_tables{{}, {}, {}, {0, 0, 0}, {1, 1, 1}, false};

}  // namespace

CSystemFaultReporter::CSystemFaultReporter(void* block)
    : pageSize_(kPageSize),
      reducedPageSize_(kReducedPageSize),
      lineCount_(0),
      pagesBelow_(0),
      shownPage_(0),
      twoLineActive_(false),
      maintenanceList_(nullptr),
      statusLevels_(nullptr),
      lastLevels_{0, 0, 0},
      faultLists_(nullptr),
      mergedList_(nullptr),
      twoLineList_(nullptr),
      requestWord_(nullptr),
      auralWord_(nullptr),
      mergedCount_(0),
      mergedCursor_(SystemFault::kEntriesPerList) {
    // A null block leaves the pointers null and does not use up the one-time reset.
    if (!block) return;
    SystemFaultArea* area = GenericBlock::AreaAt<SystemFaultArea>(block);
    maintenanceList_ = area->maintenanceList;
    statusLevels_ = area->statusLevels;
    faultLists_ = area->faultLists;
    mergedList_ = &area->mergedFaultList;
    twoLineList_ = &area->twoLineFaultList;
    requestWord_ = &area->faultRequestWord;
    auralWord_ = &area->faultAuralWord;

    // The flag belongs to the process, not to the block: later instances keep what is there, even
    // after earlier ones are destroyed.
    if (!g_tables.initialised) {
        g_tables.initialised = true;
        unsigned char* levelsArea = reinterpret_cast<unsigned char*>(area);
        // Clears from the start of the area up to reserved1652.
        std::memset(levelsArea, 0, offsetof(SystemFaultArea, reserved1652));
        std::memset(g_tables.statusRecords, 0, sizeof g_tables.statusRecords);
        std::memset(g_tables.secondaryRecords, 0, sizeof g_tables.secondaryRecords);
        std::memset(&g_tables.excluded, 0, sizeof g_tables.excluded);
        // An empty two-line list is all one bits, not zeros.
        std::memset(twoLineList_, 0xFF, sizeof(TwoLineFaultList));
        *requestWord_ = 0;
        *auralWord_ = 0;
    }
}

CSystemFaultReporter::~CSystemFaultReporter() = default;
