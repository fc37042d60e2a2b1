#pragma once
// The Malfunctions program's work on the malfunction area of the generic
// block, free of any window: naming the records, the nine-row list of active
// (and, on request, armed) failures, clearing, the chance picks, the random
// window, the system pages' activate and clear, and the armed scenarios.
// Every field goes through the block's memcpy accessors; a null block makes
// every operation a no-op.
#include <cstdint>

class MalfunctionList {
public:
    static constexpr int kRows = 9;
    static constexpr int kNameWidth = 48;

    enum class Picture { kGrey, kRed, kOrange };

    struct Row {
        int record = -1;  // -1: the row shows nothing
        Picture picture = Picture::kGrey;
        char name[kNameWidth + 1] = " ";
    };
    struct Picks {
        int one, two, three;
    };

    explicit MalfunctionList(void* block) : block_(static_cast<std::uint8_t*>(block)) {}

    bool IsAttached() const { return block_ != nullptr; }

    // Writes the names of the table into their records; the count becomes 110.
    void WriteMalfunctionNames();
    int GetRecordCount() const { return recordCount_; }

    // Fills the nine rows from the 120 slots: active records red, armed ones
    // orange when showArmed; rows past the ninth overwrite row 9.
    void Refresh(bool showArmed);
    // Row 1 to 9; a row outside gives an empty row.
    const Row& GetRow(int row) const;

    // Both flags of the row's record become 0; the list is refreshed.
    void ClearRow(int row, bool showArmed);
    // Clears every listed record, row 9 up to row 1, until the list is empty.
    void ClearAll(bool showArmed);

    Picks ComputeRandomPicks() const;
    void RandomOneFailure();
    void RandomTwoFailures();

    // The "Within 20 Minutes" box: set while the window is below 200 s.
    bool IsShortWindow() const;
    // 15.0 when the window was at least 200, else 200.0; the box's new state.
    bool ToggleWindow();

    // The record's flags (false for an index outside the slots).
    bool IsActive(int index) const;
    bool IsArmed(int index) const;
    // Red when active, else orange when armed, else grey.
    Picture RecordPicture(int index) const;
    // The record's name, at most 47 characters, whether or not it ends in the record.
    void CopyName(int index, char* out) const;  // out holds kNameWidth + 1

    // A system page's row buttons: Activate sets the active flag; Clear
    // clears it and leaves the armed one.
    void Activate(int index);
    void ClearActive(int index);
    // An armed scenario's ARM (0 to 3): its trigger fields, then an active or
    // armed record is cleared, any other armed.
    void ArmScenario(int scenario);

private:
    void SetFlag(int index, std::size_t member, std::uint8_t value);
    void ArmForWindow(int index);

    std::uint8_t* block_;
    int recordCount_ = 0;
    Row rows_[kRows];
};
