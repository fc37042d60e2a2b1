#pragma once
// The display-unit head of the engine and warning display. So far it draws
// the head's blank, self-test and no-data pictures, and a black unit for a
// frame.
#include "BaseDisplayHead.h"
#include "DuRecord.h"

namespace draw {
class Canvas;
}

class Ewd : public BaseDisplayHead {
public:
    Ewd() = default;

    void Initialise(const DisplayHeadPlacement& placement);
    // One frame of the E/WD record with the warning and memo line areas.
    void Draw(const EwdDuRecord& record, const void* warningLines, const void* memoLines, draw::Canvas* target);
    bool IsInitialised() const { return initialised_; }

private:
    bool initialised_ = false;
};
