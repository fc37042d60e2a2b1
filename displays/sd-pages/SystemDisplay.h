#pragma once
// The display-unit head of the system display. So far it draws the head's
// blank, self-test and no-data pictures, and a black unit for a page.
#include "BaseDisplayHead.h"
#include "DuRecord.h"

namespace draw {
class Canvas;
}

class SystemDisplay : public BaseDisplayHead {
public:
    SystemDisplay() = default;

    void Initialise(const DisplayHeadPlacement& placement);
    // The current page of the SD record.
    void Update(const SdDuRecord& record, draw::Canvas* target);
    bool IsInitialised() const { return initialised_; }

private:
    bool initialised_ = false;
};
