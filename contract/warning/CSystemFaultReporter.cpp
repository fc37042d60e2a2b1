/*
 * Keeps the warning computer's faults in four level lists inside the shared block and turns them
 * into pages of text lines. Posts and clears edit the level lists in place; GetFaultPage then
 * rebuilds the merged list from them and writes one page, and CountFaults and IsListEmpty count
 * whatever that last rebuild left. Status levels with a hold time, maintenance texts, a two-line
 * list and request and aural bit words lie in the same block area. The excluded fault, the two
 * record tables and the level hold counters are process-wide, so instances share them.
 * GetTwoEntryList has to run before GetFaultPage for the reduced page size to follow the two-line
 * list.
 */
#include "CSystemFaultReporter.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "FwcOutputFields.h"
#include "GenericBlockMap.h"
#include "SystemFaultArea.h"

namespace {

// What the E/WD shows, read when the merged list is rebuilt: while an ASAP
// memo is shown the level 2 and 3 faults are kept off the pages, and level 3
// also while a warning or caution is shown.
constexpr std::size_t kRedAsapMemoShown = fwc_fields::kRedAsapMemoShown;
constexpr std::size_t kAmberAsapMemoShown = fwc_fields::kAmberAsapMemoShown;
constexpr std::size_t kWarningOrCautionShown = fwc_fields::kWarningOrCautionShown;

constexpr int kNameChars = SystemFault::kNameSize - 1;  // 13

// A fault kept out of the level lists: while its id is set, AddToList refuses that id and
// GetFaultPage makes the first page one line shorter.
struct ExcludedFault {
    std::int32_t id;
    char name[16];
    std::int32_t colour;  // 1 red, 2 amber
};
// GetExcludedFault copies the whole struct into a caller's raw buffer, so its size is part of the
// interface.
static_assert(sizeof(ExcludedFault) == CSystemFaultReporter::kExcludedFaultSize);

// Shared by every instance of the process.
struct FaultTables {
    std::uint8_t statusRecords[CSystemFaultReporter::kStatusRecords][CSystemFaultReporter::kStatusRecordSize];
    std::uint8_t secondaryRecords[CSystemFaultReporter::kSecondaryRecords][CSystemFaultReporter::kSecondaryRecordSize];
    ExcludedFault excluded;
    // Remaining DecayLevels calls per status level; below 0 the level falls back to 1.
    std::int32_t holdCounters[3];
    // The value a new raise must reach to replace the current one; it starts at 1, the resting
    // level.
    std::int32_t levelCopies[3];
    // Set by the first instance given a block, so that later instances do not wipe faults already
    // posted.
    bool initialised;
};
FaultTables g_tables{{}, {}, {}, {0, 0, 0}, {1, 1, 1}, false};

// Copies at most max characters of text into a field of max + 1 bytes or
// more, always terminated; a null text gives an empty field.
void CopyName(char* field, std::size_t fieldSize, const char* text, std::size_t max) {
    // Zeroing the whole field supplies the terminator and leaves no remains of a longer earlier
    // name.
    std::memset(field, 0, fieldSize);
    if (!text) return;
    std::size_t n = 0;
    while (n < max && n + 1 < fieldSize && text[n] != '\0') ++n;
    std::memcpy(field, text, n);
}

// The list a posted level files into.
int ListOfLevel(std::int32_t level) { return level >= 0 && level <= 2 ? level : 3; }

// Four ids side by side, compared at once.
using FourIds = std::int32_t __attribute__((vector_size(16)));

// Whether any of four entries holds any of the four ids. The models clear
// the ids of their healthy units at every step, so most searches find
// nothing and read the whole list: four entries are tested with one branch.
bool AnyOf(const FaultEntry* e, FourIds sought) {
    // Each comparison yields a lane of all ones where the ids are equal and zero elsewhere, so the
    // OR is nonzero exactly when some pair matches.
    const FourIds match = (sought == e[0].id) | (sought == e[1].id) | (sought == e[2].id) | (sought == e[3].id);
    std::uint64_t half[2];
    std::memcpy(half, &match, sizeof half);
    return (half[0] | half[1]) != 0;
}

// The first entry of a list with the id, or null.
FaultEntry* FirstEntryWithId(FaultList& list, std::int32_t id) {
    // The steps of four end exactly at the list's end; another entry count would make the last
    // step read past it.
    static_assert(SystemFault::kEntriesPerList % 4 == 0);
    const FourIds sought = {id, id, id, id};
    FaultEntry* e = list.entries;
    for (int i = 0; i < SystemFault::kEntriesPerList; i += 4) {
        if (!AnyOf(e + i, sought)) continue;
        // No bound is needed: AnyOf has just found a match among these four, so k stops at i + 3
        // at the latest.
        for (int k = i;; ++k)
            if (e[k].id == id) return &e[k];
    }
    return nullptr;
}

// An entry's id and level side by side, as they lie in the entry.
using TwoIds = std::int32_t __attribute__((vector_size(8)));
TwoIds IdAndLevel(const FaultEntry& entry) {
    // The copy below reads eight bytes starting at id, which is right only while level follows it
    // without a gap.
    static_assert(offsetof(FaultEntry, level) == offsetof(FaultEntry, id) + sizeof(std::int32_t));
    TwoIds v;
    std::memcpy(&v, &entry.id, sizeof v);
    return v;
}

// Whether any entry of the four level lists holds any of the n ids (n 1 to
// 4). The ids of four entries are taken into one vector and compared with
// each id sought, without a branch until the end: a clear of an id that no
// list holds, the common case, reads every list once at little cost, and
// only a clear that finds something searches entry by entry.
template <int N>
bool ListsHoldAny(const FaultList* lists, const std::int32_t* ids) {
    static_assert(N >= 1 && N <= 4 && SystemFault::kEntriesPerList % 4 == 0);
    auto broadcast = [ids](int k) { return FourIds{ids[k], ids[k], ids[k], ids[k]}; };
    const FourIds s0 = broadcast(0);
    // Unused places repeat the first id to stay initialised; the comparisons for them are left out
    // below.
    const FourIds s1 = broadcast(N > 1 ? 1 : 0);
    const FourIds s2 = broadcast(N > 2 ? 2 : 0);
    const FourIds s3 = broadcast(N > 3 ? 3 : 0);
    FourIds found{};
    for (int list = 0; list < SystemFault::kLevelLists; ++list) {
        const FaultEntry* e = lists[list].entries;
        for (int i = 0; i < SystemFault::kEntriesPerList; i += 4) {
            // Lanes 0 and 1 come from the first entry and 2 and 3 from the second, so picking 0
            // and 2 keeps the two ids and drops the levels.
            const TwoIds low = __builtin_shufflevector(IdAndLevel(e[i]), IdAndLevel(e[i + 1]), 0, 2);
            const TwoIds high = __builtin_shufflevector(IdAndLevel(e[i + 2]), IdAndLevel(e[i + 3]), 0, 2);
            // Entries with ids 7, 0, 9 and -1 give the vector {7, 0, 9, -1}.
            const FourIds four = __builtin_shufflevector(low, high, 0, 1, 2, 3);
            found |= four == s0;
            if constexpr (N > 1) found |= four == s1;
            if constexpr (N > 2) found |= four == s2;
            if constexpr (N > 3) found |= four == s3;
        }
    }
    std::uint64_t half[2];
    std::memcpy(half, &found, sizeof half);
    return (half[0] | half[1]) != 0;
}

// Turns the run-time count into the template argument. The default case stands for 4, so the
// caller must have limited count to 1 to 4 beforehand.
bool ListsHoldAny(const FaultList* lists, const std::int32_t* ids, int count) {
    switch (count) {
        case 1: return ListsHoldAny<1>(lists, ids);
        case 2: return ListsHoldAny<2>(lists, ids);
        case 3: return ListsHoldAny<3>(lists, ids);
        default: return ListsHoldAny<4>(lists, ids);
    }
}

// What a clear leaves of an entry: a free one, its id never used again
// before a post takes it.
void ClearEntry(FaultEntry& entry) {
    // Every id below 1 counts as free to AddToList and is passed over by the merge, so the name
    // and level may stay behind.
    entry.id = -1;
    entry.slot = 0xFFFF;
}

// A cleared id is no longer the excluded fault.
void ForgetExcluded(std::int32_t id) {
    if (g_tables.excluded.id == id) std::memset(&g_tables.excluded, 0, sizeof g_tables.excluded);
}

// Line layout: the terminated name from byte 0, the id from byte 16, zeros elsewhere. The name
// goes through a local buffer so that it ends within its field whatever the entry holds.
void WriteFaultLine(unsigned char* line, const FaultEntry& entry) {
    std::memset(line, 0, CSystemFaultReporter::kFaultLineSize);
    char name[SystemFault::kNameSize];
    CopyName(name, sizeof name, entry.name, kNameChars);
    std::memcpy(line, name, sizeof name);
    std::memcpy(line + 16, &entry.id, sizeof entry.id);
}

}  // namespace

// Binds the member pointers to the block's fault area. With a null block they stay null, and the
// methods that use them return early or give zero.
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
      activeFaultCount_(nullptr),
      mergedCount_(0),
      mergedCursor_(SystemFault::kEntriesPerList) {
    if (!block) return;
    SystemFaultArea* area = GenericBlock::AreaAt<SystemFaultArea>(block);
    maintenanceList_ = area->maintenanceList;
    statusLevels_ = area->statusLevels;
    faultLists_ = area->faultLists;
    mergedList_ = &area->mergedFaultList;
    twoLineList_ = &area->twoLineFaultList;
    requestWord_ = &area->faultRequestWord;
    auralWord_ = &area->faultAuralWord;
    activeFaultCount_ = &area->activeFaultCount;

    if (!g_tables.initialised) {
        g_tables.initialised = true;
        unsigned char* levelsArea = reinterpret_cast<unsigned char*>(area);
        // Clears the area from its start up to reserved1652; what lies behind that is initialised
        // separately or left as it is.
        std::memset(levelsArea, 0, offsetof(SystemFaultArea, reserved1652));
        std::memset(g_tables.statusRecords, 0, sizeof g_tables.statusRecords);
        std::memset(g_tables.secondaryRecords, 0, sizeof g_tables.secondaryRecords);
        std::memset(&g_tables.excluded, 0, sizeof g_tables.excluded);
        // All bytes 0xFF make every id -1, the value AddTwoLineFault takes as a free entry; zeros
        // would make the list look full.
        std::memset(twoLineList_, 0xFF, sizeof(TwoLineFaultList));
        *requestWord_ = 0;
        *auralWord_ = 0;
    }
}

CSystemFaultReporter::~CSystemFaultReporter() = default;

// Files a fault in the first free entry of one list. Ids below 1 are refused because they mark
// free entries. The duplicate check covers this list alone, so the same id can stand in two lists
// when posted with different levels.
void CSystemFaultReporter::AddToList(int list, const char* name, std::int32_t id, std::int32_t level) {
    if (!Bound() || id < 1) return;
    FaultEntry* entries = faultLists_[list].entries;
    for (int i = 0; i < SystemFault::kEntriesPerList; ++i)
        if (entries[i].id == id) return;  // already posted: the first entry stays
    if (g_tables.excluded.id == id) return;
    for (int i = 0; i < SystemFault::kEntriesPerList; ++i) {
        FaultEntry& entry = entries[i];
        // Holes left by clears are reused first, so the order within a list is not the order of
        // posting.
        if (entry.id >= 1) continue;
        CopyName(entry.name, sizeof entry.name, name, kNameChars);
        entry.id = id;
        entry.slot = static_cast<std::uint16_t>(i);
        entry.level = level;
        return;
    }
    // A full list drops the post.
}

// Levels outside 0 to 2 share the last list, but the entry keeps the level as posted: level 5 is
// filed in list 3 with level 5.
void CSystemFaultReporter::PostFault(const char* name, std::int32_t id, std::int32_t level) {
    AddToList(ListOfLevel(level), name, id, level);
}

// Frees the first entry with the id, searching from list 0 up. An id filed in two lists needs two
// clears.
void CSystemFaultReporter::ClearFault(std::int32_t id) {
    if (!Bound()) return;
    if (!ListsHoldAny<1>(faultLists_, &id)) {
        ForgetExcluded(id);
        return;
    }
    for (int list = 0; list < SystemFault::kLevelLists; ++list) {
        if (FaultEntry* entry = FirstEntryWithId(faultLists_[list], id)) {
            ClearEntry(*entry);
            // One entry per call: a duplicate in a later list stays.
            break;
        }
    }
    ForgetExcluded(id);
}

void CSystemFaultReporter::ClearFaults(const std::int32_t* ids, int count) {
    if (!Bound() || count <= 0) return;
    // As ClearFault in turn: each id's first entry in the first list that
    // holds it (clearing one id's entry cannot make another's, all above 0).
    constexpr int kMost = 4;
    // Which of the ids still wait for their entry; an id is dropped after its first hit, so a
    // second entry with it survives as it would with ClearFault.
    bool left[kMost] = {};
    for (int k = 0; k < count; ++k) {
        // An id of -1 would match entries freed moments before, and more than four ids do not fit
        // the vector, so both cases go one by one in the given order.
        if (k >= kMost || ids[k] < 1) {
            for (int j = 0; j < count; ++j) ClearFault(ids[j]);
            return;
        }
        left[k] = true;
    }
    // The excluded fault is forgotten even when no list holds the id, as in ClearFault.
    if (!ListsHoldAny(faultLists_, ids, count)) {
        for (int k = 0; k < count; ++k) ForgetExcluded(ids[k]);
        return;
    }
    // What four entries at a time are tested against: the ids still to
    // clear, the places of those cleared or missing taken by one still to
    // clear.
    FourIds sought{};
    auto seek = [&] {
        int first = 0;
        while (first < count && !left[first]) ++first;
        if (first == count) return false;
        // With ids {103, 102, 100} and 102 already cleared, sought becomes {103, 103, 100, 103},
        // so 102 no longer causes hits.
        for (int k = 0; k < kMost; ++k) sought[k] = k < count && left[k] ? ids[k] : ids[first];
        return true;
    };
    bool remaining = seek();
    for (int list = 0; list < SystemFault::kLevelLists && remaining; ++list) {
        FaultEntry* e = faultLists_[list].entries;
        for (int i = 0; i < SystemFault::kEntriesPerList && remaining; i += 4) {
            if (!AnyOf(e + i, sought)) continue;
            for (int j = i; j < i + 4; ++j)
                for (int k = 0; k < count; ++k)
                    if (left[k] && e[j].id == ids[k]) {
                        ClearEntry(e[j]);
                        left[k] = false;
                        // The entry is free now and cannot serve another id, so the scan moves on
                        // to the next entry.
                        break;
                    }
            // Recomputed after a hit only; once nothing is left it returns false and both outer
            // loops end.
            remaining = seek();
        }
    }
    for (int k = 0; k < count; ++k) ForgetExcluded(ids[k]);
}

// Reports up to three like units as one fault, with a separate id for each number of failures:
// baseId for one, baseId + 2 for two, baseId + 3 for three. The ids that do not apply are cleared.
// With baseId 100 and units 1 and 3 failed, 102 is posted with the name followed by "1+3", and 103
// and 100 are cleared. The lists keep 13 characters, so the unit numbers fit whole only behind
// names of at most 11, 9 or 7 characters for one, two or three failures.
void CSystemFaultReporter::PostUnitFaults(bool ok1, bool ok2, bool ok3, const char* name, std::int32_t baseId,
                                          std::int32_t level) {
    char digits[3];
    int failed = 0;
    if (!ok1) digits[failed++] = '1';
    if (!ok2) digits[failed++] = '2';
    if (!ok3) digits[failed++] = '3';
    const char* base = name ? name : "";
    char text[25];
    // The clears that come together are made in one pass; a post between
    // two clears may take the entry the first one freed, and keeps its turn.
    const std::int32_t ids[3] = {baseId + 3, baseId + 2, baseId};
    switch (failed) {
        case 0: ClearFaults(ids, 3); break;
        case 1:
            // The first two ids: baseId + 3 and baseId + 2.
            ClearFaults(ids, 2);
            std::snprintf(text, sizeof text, "%s %c", base, digits[0]);
            PostFault(text, baseId, level);
            break;
        case 2:
            ClearFault(baseId + 3);
            std::snprintf(text, sizeof text, "%s %c+%c", base, digits[0], digits[1]);
            PostFault(text, baseId + 2, level);
            ClearFault(baseId);
            break;
        default:
            std::snprintf(text, sizeof text, "%s %c+%c+%c", base, digits[0], digits[1], digits[2]);
            PostFault(text, baseId + 3, level);
            // The last two ids: baseId + 2 and baseId.
            ClearFaults(ids + 1, 2);
            break;
    }
}

void CSystemFaultReporter::PostDualFault(bool ok1, bool ok2, const char* name, std::int32_t baseId,
                                         std::int32_t level) {
    // The third unit is passed as healthy, so baseId + 3 is never posted here, only cleared.
    PostUnitFaults(ok1, ok2, true, name, baseId, level);
}

void CSystemFaultReporter::PostDualUnitFault(bool ok1, bool ok2, const char* name, std::int32_t baseId) {
    // With both units healthy the level is 2 but goes unused, since nothing is posted.
    const std::int32_t level = (!ok1 && !ok2) ? 1 : 2;
    PostUnitFaults(ok1, ok2, true, name, baseId, level);
}

void CSystemFaultReporter::PostTriplexFault(bool ok1, bool ok2, bool ok3, const char* name, std::int32_t baseId) {
    const int failed = !ok1 + !ok2 + !ok3;
    // Indexed by the number of failures: one gives level 2, two give 1, three give 0. The 3 for no
    // failure is not used, as that case only clears.
    static constexpr std::int32_t kLevelByFailures[4] = {3, 2, 1, 0};
    PostUnitFaults(ok1, ok2, ok3, name, baseId, kLevelByFailures[failed]);
}

void CSystemFaultReporter::PostFaultWithLevels(const char* name, std::int32_t id, std::int32_t l0, std::int32_t l1,
                                               std::int32_t l2) {
    // The fault always goes to list 1; l0 to l2 affect the status levels alone.
    PostFault(name, id, 1);
    RaiseLevels(l0, l1, l2);
}

// Takes a value at or above the current level and restarts its hold; a lower one is ignored and
// does not extend the hold. From level 1, raising 3 sets 3, a following 2 changes nothing, and
// another 3 renews the hold.
void CSystemFaultReporter::RaiseLevel(int k, std::int32_t value) {
    if (!statusLevels_) return;
    if (value >= g_tables.levelCopies[k]) {
        statusLevels_[k] = value;
        g_tables.holdCounters[k] = kLevelHold;
    }
    // Taken from the block rather than from value, so the threshold follows what is actually
    // published.
    g_tables.levelCopies[k] = statusLevels_[k];
}

void CSystemFaultReporter::RaiseLevels(std::int32_t l0, std::int32_t l1, std::int32_t l2) {
    RaiseLevel(2, l2);
    RaiseLevel(1, l1);
    RaiseLevel(0, l0);
}

// Counts the holds down by one per call, so the hold time depends on how often this is called. A
// counter at 2 goes to 1, 0, then -1, and the third call returns the level to 1.
void CSystemFaultReporter::DecayLevels() {
    if (!statusLevels_) return;
    for (int k = 0; k < 3; ++k) {
        // The floor keeps an idle counter from running on to integer overflow.
        if (g_tables.holdCounters[k] > -1000000) --g_tables.holdCounters[k];
        if (g_tables.holdCounters[k] < 0) {
            statusLevels_[k] = 1;
            g_tables.levelCopies[k] = 1;
        }
    }
}

// Returns the levels to rest at once. The hold counters run on, which does no harm: their expiry
// sets 1 again, and a new raise restarts them.
void CSystemFaultReporter::ResetLevels() {
    if (!statusLevels_) return;
    for (int k = 0; k < 3; ++k) {
        statusLevels_[k] = 1;
        g_tables.levelCopies[k] = 1;
    }
}

// Without a block the result is the last values read, zeros from the constructor.
void CSystemFaultReporter::GetLevels(std::int32_t& l0, std::int32_t& l1, std::int32_t& l2) {
    if (statusLevels_)
        for (int k = 0; k < 3; ++k) lastLevels_[k] = statusLevels_[k];
    l0 = lastLevels_[0];
    l1 = lastLevels_[1];
    l2 = lastLevels_[2];
}

// Affects later posts only: an entry already filed under this id stays until it is cleared, and
// that clear also ends the exclusion.
void CSystemFaultReporter::SetExcludedFault(const char* name, std::int32_t id, std::int32_t colour) {
    g_tables.excluded.id = id;
    CopyName(g_tables.excluded.name, sizeof g_tables.excluded.name, name, kNameChars);
    g_tables.excluded.colour = colour;
}

void CSystemFaultReporter::GetExcludedFault(void* out) const {
    if (out) std::memcpy(out, &g_tables.excluded, sizeof g_tables.excluded);
}

// Keeps a fault and its request bits in step. The bits are not counted, so if two faults share a
// mask, clearing either one drops the bits for both.
void CSystemFaultReporter::SetFaultAndRequest(bool active, std::uint32_t mask, const char* name, std::int32_t id,
                                              std::int32_t level) {
    if (active) {
        PostFault(name, id, level);
        OrRequestBits(mask);
    } else {
        ClearFault(id);
        ClearRequestBits(mask);
    }
}

// Records are opaque bytes: the caller must supply kStatusRecordSize of them. A bad index or null
// pointer leaves the table unchanged.
void CSystemFaultReporter::SetStatusRecord(int index, const void* record) {
    if (index < 0 || index >= kStatusRecords || !record) return;
    std::memcpy(g_tables.statusRecords[index], record, kStatusRecordSize);
}

// On a bad index the output buffer is left untouched, not zeroed.
void CSystemFaultReporter::GetStatusRecord(int index, void* out) const {
    if (index < 0 || index >= kStatusRecords || !out) return;
    std::memcpy(out, g_tables.statusRecords[index], kStatusRecordSize);
}

void CSystemFaultReporter::SetSecondaryRecord(int index, const void* record) {
    if (index < 0 || index >= kSecondaryRecords || !record) return;
    std::memcpy(g_tables.secondaryRecords[index], record, kSecondaryRecordSize);
}

void CSystemFaultReporter::GetSecondaryRecord(int index, void* out) const {
    if (index < 0 || index >= kSecondaryRecords || !out) return;
    std::memcpy(out, g_tables.secondaryRecords[index], kSecondaryRecordSize);
}

// Here an empty text marks a free entry, not the id, so the duplicate check also requires a text:
// a zeroed entry must not pass for a posted id 0. A full list drops the text.
void CSystemFaultReporter::AddMaintenanceText(const char* text, const char* code, std::int32_t id) {
    if (!maintenanceList_) return;
    for (int i = 0; i < SystemFault::kMaintenanceEntries; ++i)
        if (maintenanceList_[i].id == id && maintenanceList_[i].text[0] != '\0') return;
    for (int i = 0; i < SystemFault::kMaintenanceEntries; ++i) {
        MaintenanceEntry& entry = maintenanceList_[i];
        if (entry.text[0] != '\0') continue;
        CopyName(entry.text, sizeof entry.text, text, sizeof entry.text - 1);
        CopyName(entry.code, sizeof entry.code, code, sizeof entry.code - 1);
        entry.id = id;
        return;
    }
}

// Goes on after a hit and frees all entries with the id.
void CSystemFaultReporter::RemoveMaintenanceText(std::int32_t id) {
    if (!maintenanceList_) return;
    for (int i = 0; i < SystemFault::kMaintenanceEntries; ++i) {
        MaintenanceEntry& entry = maintenanceList_[i];
        if (entry.id != id) continue;
        std::memset(entry.text, 0, sizeof entry.text);
        std::memset(entry.code, 0, sizeof entry.code);
        entry.id = -1;
    }
}

void CSystemFaultReporter::CopyMaintenanceList(void* out, std::size_t bytes) const {
    if (!maintenanceList_ || !out) return;
    const std::size_t whole = sizeof(MaintenanceEntry) * SystemFault::kMaintenanceEntries;
    // Limited to the list's size; bytes of a larger buffer beyond it are not written.
    std::memcpy(out, maintenanceList_, bytes < whole ? bytes : whole);
}

void CSystemFaultReporter::AddTwoLineFault(const char* name, std::int32_t id) {
    if (!twoLineList_) return;
    for (const TwoLineFaultEntry& entry : twoLineList_->entries)
        if (entry.id == id) return;
    for (TwoLineFaultEntry& entry : twoLineList_->entries) {
        // Only -1 means free in this list, unlike the level lists, where any id below 1 does.
        if (entry.id != -1) continue;
        CopyName(entry.name, sizeof entry.name, name, kNameChars);
        entry.id = id;
        return;
    }
}

void CSystemFaultReporter::RemoveTwoLineFault(std::int32_t id) {
    if (!twoLineList_) return;
    for (TwoLineFaultEntry& entry : twoLineList_->entries) {
        if (entry.id != id) continue;
        entry.id = -1;
        return;
    }
}

// Refreshes the list's active flag and this instance's twoLineActive_ as well as copying, so it
// matters even with a null buffer.
void CSystemFaultReporter::GetTwoEntryList(void* out) {
    if (!twoLineList_) return;
    bool any = false;
    for (const TwoLineFaultEntry& entry : twoLineList_->entries) any = any || entry.id != -1;
    twoLineList_->active = any ? 1 : 0;
    twoLineActive_ = any;
    if (out) std::memcpy(out, twoLineList_, sizeof(TwoLineFaultList));
}

void CSystemFaultReporter::SetRequestBits(bool on, std::uint32_t mask) {
    if (on)
        OrRequestBits(mask);
    else
        ClearRequestBits(mask);
}

void CSystemFaultReporter::OrRequestBits(std::uint32_t mask) {
    if (requestWord_) *requestWord_ |= mask;
}

// Clears the masked bits and keeps the rest, so separate callers can each own bits of the word.
void CSystemFaultReporter::ClearRequestBits(std::uint32_t mask) {
    if (requestWord_) *requestWord_ &= ~mask;
}

void CSystemFaultReporter::SetAuralBits(bool on, std::uint32_t mask) {
    if (on)
        OrAuralBits(mask);
    else
        ClearAuralBits(mask);
}

void CSystemFaultReporter::OrAuralBits(std::uint32_t mask) {
    if (auralWord_) *auralWord_ |= mask;
}

void CSystemFaultReporter::ClearAuralBits(std::uint32_t mask) {
    if (auralWord_) *auralWord_ &= ~mask;
}

std::uint32_t CSystemFaultReporter::GetRequestWord() const { return requestWord_ ? *requestWord_ : 0u; }

std::uint32_t CSystemFaultReporter::GetAuralWord() const { return auralWord_ ? *auralWord_ : 0u; }

// Builds the list afresh from the level lists, which stay unchanged. With a null block nothing
// counts as shown, and all four lists are merged.
void CSystemFaultReporter::RebuildMergedList(const void* block) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    const bool redAsap = bytes && bytes[kRedAsapMemoShown] != 0;
    const bool amberAsap = bytes && bytes[kAmberAsapMemoShown] != 0;
    const bool warningShown = bytes && bytes[kWarningOrCautionShown] != 0;

    // Zero ids mark the unused tail, which paging and counting skip.
    std::memset(mergedList_, 0, sizeof(FaultList));
    mergedCursor_.SetSize(SystemFault::kEntriesPerList);
    mergedCursor_.Reset();
    // The merged list holds the first 68 active entries, lower levels first.
    int count = 0;
    auto copy = [&](const FaultList& list) {
        for (const FaultEntry& entry : list.entries) {
            if (entry.id <= 0) continue;
            // Leaves only the current copy; the later ones stop here too at their first active
            // entry, so the higher list numbers lose out when space ends.
            if (count >= SystemFault::kEntriesPerList) return;
            mergedList_->entries[count++] = entry;
        }
    };
    copy(faultLists_[0]);
    copy(faultLists_[1]);
    // An ASAP memo leaves lists 0 and 1; without one, a shown warning or caution still holds back
    // list 3.
    if (!redAsap && !amberAsap) {
        copy(faultLists_[2]);
        if (!warningShown) copy(faultLists_[3]);
    }
    mergedCount_ = count;
    // The cursor stands on the first free entry, or on the last entry when the list is full.
    mergedCursor_.SetIndex(count < SystemFault::kEntriesPerList ? count : SystemFault::kEntriesPerList - 1);
}

// Rebuilds the merged list and writes one page of it, returning the number of lines. Entries and
// lines are not tied to earlier calls, so a page can show other faults as soon as the lists
// change.
int CSystemFaultReporter::GetFaultPage(int page, void* buffer, std::size_t size, const void* block) {
    if (!Bound()) return 0;
    RebuildMergedList(block);
    lineCount_ = static_cast<std::uint16_t>(mergedCount_);
    if (buffer) std::memset(buffer, 0, size);

    const int p = twoLineActive_ ? reducedPageSize_ : pageSize_;
    const int first = g_tables.excluded.id > 0 ? p - 1 : p;
    // First entries of the second to fourth pages. Were p 7 with an excluded fault set, first
    // would be 6 and the starts 6, 13 and 20; ten merged entries then give one page below.
    const int starts[3] = {first, first + p, first + 2 * p};
    pagesBelow_ = 0;
    for (int start : starts)
        if (start < mergedCount_) ++pagesBelow_;

    // Any page outside 0 to 2 shows the fourth, whose entries begin at first + 2 * p.
    shownPage_ = page >= 0 && page <= 2 ? page : 3;
    int begin = shownPage_ == 0 ? 0 : first + (shownPage_ - 1) * p;
    int end = shownPage_ == 0 ? first : begin + p;
    // Both ends are limited to the list, so a late page comes out short or empty instead of
    // reading past it.
    if (begin > SystemFault::kEntriesPerList) begin = SystemFault::kEntriesPerList;
    if (end > SystemFault::kEntriesPerList) end = SystemFault::kEntriesPerList;

    // A null buffer has no room: the counts and the merged list are still updated, but no line is
    // written.
    const std::size_t room = buffer ? size / kFaultLineSize : 0;
    int written = 0;
    for (int slot = begin; slot < end; ++slot) {
        const FaultEntry& entry = mergedList_->entries[slot];
        if (entry.id <= 0) continue;
        if (written >= kPageSize || static_cast<std::size_t>(written) >= room) break;
        WriteFaultLine(static_cast<unsigned char*>(buffer) + written * kFaultLineSize, entry);
        ++written;
    }
    return written;
}

// Counts what the last rebuild merged, so faults held back by a memo or warning are not included.
int CSystemFaultReporter::ActiveMergedEntries() const {
    if (!mergedList_) return 0;
    int active = 0;
    for (const FaultEntry& entry : mergedList_->entries)
        if (entry.id > 0) ++active;
    return active;
}

// Publishes the count in the block as well as answering whether there is any fault; call it after
// GetFaultPage for a current figure.
bool CSystemFaultReporter::CountFaults() {
    const int active = ActiveMergedEntries();
    if (activeFaultCount_) *activeFaultCount_ = active;
    return active > 0;
}

bool CSystemFaultReporter::IsListEmpty() const { return ActiveMergedEntries() == 0; }
