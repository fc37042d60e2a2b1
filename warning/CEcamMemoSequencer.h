#pragma once
// Fills the memo (right) column of the E/WD: the systems affected by the
// current failures, the systems of warnings that did not fit on the left,
// LAND ASAP, the take-off and landing inhibition notices, the red and amber
// memos the warning logic hands in, and the green status memos it evaluates
// itself from the generic block. Works on the warning engine's 16-frame
// cycle: step 0 empties the list, 1 to 12 evaluate the status memos, 13 the
// overflow and affected-system memos, 14 sorts into at most 8 lines, 15
// writes them to the block.
#include <cstddef>
#include <cstdint>

#include "EwdLineOutput.h"
#include "FlightControlFields.h"
#include "MemoEntry.h"

struct EcamInterfaceData;
struct EwdLineArea;

class CEcamMemoSequencer {
public:
    // Every memo takes part in the sort (the fixed memos, 7 affected
    // systems and 2 overflow entries); the sort keeps 8 lines.
    static constexpr int kMemoCapacity = 64;
    static constexpr int kLines = 8;
    static constexpr std::size_t kSpeedBrakesExtended = flight_control_fields::kSpeedBrakesExtended;

    CEcamMemoSequencer() = default;
    CEcamMemoSequencer(const CEcamMemoSequencer&) = delete;
    CEcamMemoSequencer& operator=(const CEcamMemoSequencer&) = delete;

    void SetNarrowBody() { narrowBodyFit_ = true; }
    // Binds the block and the shared record, clears both memo areas.
    void Initialise(void* block, EcamInterfaceData* data);
    // One frame of the cycle; true when the next step is 15.
    bool Step(double dt);

    // Adds a memo unless one with its id is listed.
    void AddMemo(const MemoEntry& entry);
    void AddMemoApOff();
    void AddMemoAthrOff();
    void AddMemoLandAsapRed();
    void AddMemoLandAsapAmber();
    void AddMemoTakeOffInhibit();
    void AddMemoLandInhibit();

    bool HasRedAsap() const { return hasRedAsap_; }
    bool HasAmberAsap() const { return hasAmberAsap_; }
    bool HasRedMemo() const { return hasRedMemo_; }
    bool HasAmberMemo() const { return hasAmberMemo_; }

    // The CLR walk through the affected systems on the page shown.
    void UpdateShownSystems(std::int32_t displayedPage);
    void ClearAffectedSystems();
    void ClearShownSystems();
    bool HasStatusSystems() const;
    std::int32_t GetFirstAffectedSystem() const;

    // What the sequencer holds, for the tests and the debug page.
    int GetMemoCount() const { return memoCount_; }
    int GetCycleStep() const { return cycleStep_; }
    double GetSpeedBrakeThrustTime() const { return speedBrakeThrustTime_; }
    double GetSpeedBrakeTime() const { return speedBrakeTime_; }

    // The affected-system text of an SD page id, or null.
    static const char* AffectedSystemText(std::int32_t id);
    // The memo word of an overflowed warning title (cut at its first blank).
    static void OverflowWord(const char* title, char out[24]);
    // The dim code of a colour (the dark phase of a flashing memo).
    static std::int32_t DimColour(std::int32_t colour);

private:
    void ClearMemos();
    void RunStatusMemos(int step);
    void UpdateSpeedBrakeTimers();
    void AddOverflowMemos();
    void AddAffectedMemos();
    void SortMemos();
    void SortPass(bool (*matches)(std::int32_t), bool* flag);
    void SwapBuffers();

    // A status memo of this step: added when shown, in its colour.
    void Status(int id, bool shown, const char* text, std::int32_t colour = EcamLineRecord::kGreen);
    std::int32_t Flashing(std::int32_t colour) const;
    std::int32_t SpeedBrakeColour() const;
    bool Flag(std::size_t offset) const;
    std::int32_t Word(std::size_t offset) const;
    std::int32_t Phase() const;

    bool narrowBodyFit_ = false;
    EcamInterfaceData* data_ = nullptr;
    bool blockPresent_ = false;
    unsigned char* shm_ = nullptr;
    double dt_ = 0.0;
    int outputCount_ = 0;
    int buildCount_ = 0;
    int memoCount_ = 0;
    MemoEntry memos_[kMemoCapacity] = {};
    bool shownFrozen_ = false;
    int cycleStep_ = 0;
    EwdLineArea* buildLines_ = nullptr;
    EwdLineArea* outputLines_ = nullptr;
    EwdLineOutput output_;
    bool hasRedMemo_ = false;
    bool hasAmberMemo_ = false;
    bool hasRedAsap_ = false;
    bool hasAmberAsap_ = false;
    bool hasPhaseInhibit_ = false;
    bool hasOverflow_ = false;
    bool hasAffected_ = false;
    bool hasMemo_ = false;
    double speedBrakeThrustTime_ = 0.0;
    double speedBrakeTime_ = 0.0;
};
