#pragma once
// The narrow-body engine part of the E/WD. So far a head that takes its
// placement and draws nothing; the narrow-body gauges come later.
#include "BaseDisplayHead.h"
#include "DuRecord.h"

namespace draw {
class Canvas;
}

class Z15EngDisplay : public BaseDisplayHead {
public:
    Z15EngDisplay() = default;
    void Initialise(const DisplayHeadPlacement& placement);
    // Does nothing before Initialise.
    void Update(const EwdDuRecord& ewd, draw::Canvas* paint);
    bool IsInitialised() const { return initialised_; }

private:
    bool initialised_ = false;
};
