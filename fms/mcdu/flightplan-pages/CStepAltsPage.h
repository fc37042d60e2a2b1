#pragma once
// The STEP ALTS page (ids 51 and 101): up to four cruise steps, each at a
// cruise waypoint of the plan (optionally a distance along the route from it)
// to a new flight level. The page edits the step lines of the plan's record
// and has the performance manager build, move or remove each step; every
// update of the side it removes the steps whose step waypoint has left the
// plan ("STEP DELETED") or has been flown (silently).
#include <cstdint>

#include "CMcduBasePage.h"

struct StepEntry;

class CStepAltsPage : public CMcduBasePage {
public:
    static constexpr int kLines = 4;
    static constexpr double kLevelTolerance = 304.4952;  // m: 999 ft
    static constexpr double kStepNowDistance = 20.0;     // NM

    CStepAltsPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void ShowData() override;
    // Deletes a step whose waypoint has left the plan (every update of the side).
    void CheckDeletedSteps();
    int GetPromptState() const { return promptState_; }

private:
    void ShowTitle();
    void ShowRow(int row);
    void ShowOptimum();
    void HandleKey(int key);
    void PositionEntry(int row, const char* text);
    void LevelEntry(int row, const char* text);
    // The level check against the cruise level or the line above; sets the
    // line's step-down flag when it passes.
    bool CheckLevel(int row, double metres);
    // The level read and checked, the maximum applied; false after a refusal.
    bool ReadLevel(int row, const char* text, double* metres, const char* help);
    void RemoveLine(int row);
    StepEntry* Line(int row) const;

    char entryText_[23] = {};
    std::int32_t promptState_ = 0;  // 0 none, 1 INSERT shown, 2 UPDATE shown
    std::uint8_t optimumShown_ = 1;
};
