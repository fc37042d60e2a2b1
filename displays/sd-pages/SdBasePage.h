#pragma once
// Base of the SD pages that show "PLEASE WAIT" in the middle of the screen
// for their first paints after the SD page changed.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "BaseDisplayRecords.h"

class BaseDisplay;

class SdBasePage {
public:
    SdBasePage() = default;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    // Draws the message and returns true while the paint count is below the
    // limit; false, drawing nothing, before Initialise.
    bool DrawPleaseWait(int framesSinceChange, int limit);

    const draw::Point& GetMessagePoint() const { return anchor_; }

private:
    BaseDisplay* base_ = nullptr;
    DisplayTextItem message_;
    draw::Point anchor_;
};
