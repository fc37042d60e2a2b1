/*
 * Sets up a surface, holds it within its travel and reports it to the debug pages. The constructor
 * and Configure fill each jack slot, with the failed placeholder where no jack is given, so the
 * methods here dereference the slots without a null test.
 */
#include "ControlSurface.h"

#include "LimitFunctions.h"

ControlSurface::ControlSurface() : jacks_{&placeholderJack_, &placeholderJack_, &placeholderJack_} {
    placeholderJack_.SetFailed();
}

ControlSurface::~ControlSurface() = default;

double ControlSurface::FloatPosition(double, double) { return 0.0; }

double ControlSurface::ClampPosition() {
    position_ = Limit(minPosition_, position_, maxPosition_);
    return position_;
}

void ControlSurface::Configure(ServoJack* const jacks[kMaxJacks], double maxPosition, double minPosition) {
    // A null array is accepted too and gives three placeholders.
    for (int i = 0; i < kMaxJacks; ++i) jacks_[i] = jacks && jacks[i] ? jacks[i] : &placeholderJack_;
    maxPosition_ = maxPosition;
    minPosition_ = minPosition;
    configured_ = true;
}

// An index outside 0 to 2 is clamped: 5 returns the last jack.
const ServoJack& ControlSurface::GetJack(int i) const { return *jacks_[LimitInt(0, i, kMaxJacks - 1)]; }

void ControlSurface::GetStatus(SurfaceStatus& out) const {
    out = SurfaceStatus{};
    if (!configured_) return;
    out.valid = 1;
    out.position = position_;
    for (int j = 0; j < 2; ++j) {
        const ServoJack& jack = *jacks_[j];
        out.jackId[j] = jack.GetId();
        out.jackPressure[j] = jack.GetPressure();
        for (int c = 0; c < 2; ++c) {
            // j = 1, c = 1 fills entry 3; the third jack is not reported.
            out.cardComputer[2 * j + c] = jack.GetCard(c);
            out.cardMode[2 * j + c] = jack.GetCardMode(c);
        }
    }
}
