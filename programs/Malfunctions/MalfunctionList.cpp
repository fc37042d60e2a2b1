/*
 * Reads and writes failure records directly in the attached block, keeping just the nine display
 * rows and a record count of its own. Refresh builds the rows from the block's flag bytes, so they
 * are a snapshot: ClearRow and ClearAll renew it themselves, while Activate, ClearActive,
 * ArmScenario and the random failures show up after the next Refresh. WriteMalfunctionNames has to
 * run before the random failures, because it sets the count their picks are checked against.
 */
#include "MalfunctionList.h"

#include <cstddef>
#include <cstdlib>

#include "BlockField.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "MalfunctionTable.h"

namespace {
using namespace MalfunctionRecords;
constexpr std::size_t kActive = offsetof(MalfunctionRecord, active);
constexpr std::size_t kArmed = offsetof(MalfunctionRecord, armed);
constexpr double kShortWindow = 15.0;  // "Within 20 Minutes"
constexpr double kLongWindow = 200.0;
// Last index of the 110 records in use, lower than the last of the block's slots.
constexpr std::int32_t kLastPick = 109;
const MalfunctionList::Row kNoRow{};

bool InSlots(int index) { return index >= 0 && index < kSlotCount; }
}  // namespace

// Table indices have gaps, such as 0, 56 and 60 to 63; records in a gap keep whatever name the
// block already holds.
void MalfunctionList::WriteMalfunctionNames() {
    if (!block_) return;
    for (int i = 0; i < MalfunctionTable::kNameCount; ++i) {
        const MalfunctionTable::Name& n = MalfunctionTable::kNames[i];
        SetTextField(block_, RecordOffset(n.index), kNameWidth, n.text);
    }
    // Not kNameCount: the gaps make that smaller than the highest index, 102, and the count has to
    // reach past it.
    recordCount_ = MalfunctionTable::kRecordCount;
}

bool MalfunctionList::IsActive(int index) const {
    return block_ && InSlots(index) && GetField<std::uint8_t>(block_, RecordOffset(index) + kActive) != 0;
}

bool MalfunctionList::IsArmed(int index) const {
    return block_ && InSlots(index) && GetField<std::uint8_t>(block_, RecordOffset(index) + kArmed) != 0;
}

MalfunctionList::Picture MalfunctionList::RecordPicture(int index) const {
    if (IsActive(index)) return Picture::kRed;
    return IsArmed(index) ? Picture::kOrange : Picture::kGrey;
}

// The terminator is written first, so a null block or an index outside the slots yields an empty
// string rather than leaving the caller's buffer unset.
void MalfunctionList::CopyName(int index, char* out) const {
    out[0] = '\0';
    if (block_ && InSlots(index)) GetTextField(block_, RecordOffset(index), kNameWidth - 1, out);
}

void MalfunctionList::Refresh(bool showArmed) {
    for (Row& row : rows_) row = Row{};
    if (!block_) return;
    int r = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        Picture picture;
        if (IsActive(i)) picture = Picture::kRed;
        else if (showArmed && IsArmed(i)) picture = Picture::kOrange;
        else continue;
        // With twelve records to show, rows 1 to 8 hold the first eight and row 9 ends up with the
        // twelfth, since r stops at the last element.
        Row& row = rows_[r];
        row.record = i;
        row.picture = picture;
        CopyName(i, row.name);
        if (r < kRows - 1) ++r;
    }
}

// Rows count from 1 here but from 0 in rows_. The fallback row has record -1, so ClearRow treats a
// row outside the list just like an empty one.
const MalfunctionList::Row& MalfunctionList::GetRow(int row) const {
    if (row < 1 || row > kRows) return kNoRow;
    return rows_[row - 1];
}

// The member is a byte offset inside the record. This is the one bounds check for flag writes, so
// callers may pass any index.
void MalfunctionList::SetFlag(int index, std::size_t member, std::uint8_t value) {
    if (block_ && InSlots(index)) SetField<std::uint8_t>(block_, RecordOffset(index) + member, value);
}

void MalfunctionList::ClearRow(int row, bool showArmed) {
    // Copied out of the snapshot because Refresh rewrites the rows; the later records then move up
    // by one row.
    const int record = GetRow(row).record;
    if (record < 0) return;
    SetFlag(record, kActive, 0);
    SetFlag(record, kArmed, 0);
    Refresh(showArmed);
}

// With showArmed false, records that are merely armed are not listed and stay armed; an active
// record loses both flags.
void MalfunctionList::ClearAll(bool showArmed) {
    // The rows may be older than the flags, and the loop below decides by row 1.
    Refresh(showArmed);
    // One pass of rows 9 to 1 leaves records that were hidden behind row 9;
    // each pass clears at least one, so at most 120 passes.
    for (bool listed = GetRow(1).record >= 0; listed; listed = GetRow(1).record >= 0) {
        // Going downwards matters: clearing a row moves its successors up, so counting upwards
        // would step over the record that takes the cleared place. With twelve listed, the first
        // pass clears nine and the second the remaining three.
        for (int row = kRows; row >= 1; --row) ClearRow(row, showArmed);
    }
}

// The first two picks are the up index limited to 0 to 109; the third is half its distance from
// the down index, capped at 109. Up 40 and down 100 give 40, 40 and 30.
MalfunctionList::Picks MalfunctionList::ComputeRandomPicks() const {
    if (!block_) return {0, 0, 0};
    const std::int32_t up = LimitInt(0, GetField<std::int32_t>(block_, kUpIndex), kLastPick);
    // In 64 bits: any down index the block holds gives a distance.
    const std::int64_t half = std::llabs(std::int64_t{GetField<std::int32_t>(block_, kDownIndex)} - up) / 2;
    return {up, up, static_cast<int>(half < kLastPick ? half : kLastPick)};
}

void MalfunctionList::ArmForWindow(int index) {
    if (!block_ || !InSlots(index)) return;
    // The main program fires a record of the random quantity once the window
    // has passed since the random flag was set; the armed byte alone would
    // fire a fresh record (trigger kind 0) at once on the ground.
    SetField<std::int32_t>(block_, RecordOffset(index) + offsetof(MalfunctionRecord, triggerQuantity), kRandomQuantity);
    // Armed after the quantity is in place, so the record is never armed with its old trigger.
    SetFlag(index, kArmed, 1);
    SetField<std::uint8_t>(block_, kRandomEnabled, 1);
}

// While recordCount_ is still 0, any pick exceeds -1 and record 8 is taken. With the count at 110,
// a pick of 0 to 109 passes unchanged.
void MalfunctionList::RandomOneFailure() {
    Picks picks = ComputeRandomPicks();
    if (picks.one < 0) picks.one = 7;
    if (picks.one > recordCount_ - 1) picks.one = 8;
    ArmForWindow(picks.one);
}

void MalfunctionList::RandomTwoFailures() {
    Picks picks = ComputeRandomPicks();
    if (picks.two < 0) picks.two = 1;
    if (picks.two > recordCount_ - 1) picks.two = 32;
    if (picks.three < 0) picks.three = 7;
    if (picks.three > recordCount_ - 1) picks.three = 3;
    ArmForWindow(picks.two);
    ArmForWindow(picks.three);
}

bool MalfunctionList::IsShortWindow() const {
    return block_ && GetField<double>(block_, kRandomWindow) < kLongWindow;
}

// Any window below 200 counts as short: 90 becomes 200 and returns false, 200 becomes 15 and
// returns true.
bool MalfunctionList::ToggleWindow() {
    if (!block_) return false;
    const bool wasLong = GetField<double>(block_, kRandomWindow) >= kLongWindow;
    SetField<double>(block_, kRandomWindow, wasLong ? kShortWindow : kLongWindow);
    return wasLong;
}

void MalfunctionList::Activate(int index) { SetFlag(index, kActive, 1); }

void MalfunctionList::ClearActive(int index) { SetFlag(index, kActive, 0); }

// Works as a toggle. The trigger fields are written even when the call ends by clearing the
// record, and they precede the armed flag so that arming takes effect with this scenario's values.
void MalfunctionList::ArmScenario(int scenario) {
    if (!block_ || scenario < 0 || scenario >= MalfunctionTable::kScenarioCount) return;
    const MalfunctionTable::Scenario& s = MalfunctionTable::kScenarios[scenario];
    const std::size_t at = RecordOffset(s.record);
    SetField<std::int32_t>(block_, at + offsetof(MalfunctionRecord, triggerQuantity), s.quantity);
    SetField<std::int32_t>(block_, at + offsetof(MalfunctionRecord, triggerKind), s.kind);
    SetField<std::int32_t>(block_, at + offsetof(MalfunctionRecord, comparison), s.comparison);
    SetField<double>(block_, at + offsetof(MalfunctionRecord, threshold), s.threshold);
    if (IsActive(s.record) || IsArmed(s.record)) {
        SetFlag(s.record, kActive, 0);
        SetFlag(s.record, kArmed, 0);
    } else {
        SetFlag(s.record, kArmed, 1);
    }
}
