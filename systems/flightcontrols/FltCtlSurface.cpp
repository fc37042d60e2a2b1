/*
 * Steps a surface through its jacks and works out where it goes when none of them holds it. The
 * public update calls all end in Update, which passes the position through the jacks in order,
 * refreshes their records, then derives the float position from the highest pressure left. That
 * order matters, because MaxJackPressure reads the records just written.
 */
#include "FltCtlSurface.h"

#include "LimitFunctions.h"

namespace {
constexpr double kFullDroop = -90.0;
constexpr double kHoldingPressure = 100.0;
constexpr double kNoDroopLoad = 15.0;
}  // namespace

FltCtlSurface::FltCtlSurface() = default;

FltCtlSurface::~FltCtlSurface() = default;

// Pressure and load scale the droop independently, so either one at its full value removes it.
// With droop -90, pressure 50 and load 7.5, the pressure leaves -45 and the load halves that to
// -22.5.
double FltCtlSurface::DroopPosition(double droop, double pressure, double load) {
    const double intermediate = (1.0 - Limit(0.0, pressure / kHoldingPressure, 1.0)) * droop;
    return (1.0 - Limit(0.0, load / kNoDroopLoad, 1.0)) * intermediate;
}

double FltCtlSurface::FloatPosition(double pressure, double load) {
    droopValue_ = DroopPosition(kFullDroop, pressure, load);
    return droopValue_;
}

bool FltCtlSurface::JackStatus(JackState& record, const ServoJack& jack) {
    record.canDrive = jack.CanDrive();
    record.pressure = jack.GetPressure();
    record.notFailed = !jack.IsFailed();
    return record.canDrive && record.notFailed && record.pressure > kHoldingPressure;
}

double FltCtlSurface::MaxJackPressure() const {
    double pressure = 0.0;
    for (const JackState& s : jackStates_)
        if (s.notFailed && s.pressure > pressure) pressure = s.pressure;
    return pressure;
}

double FltCtlSurface::UpdateOneJack(double, double position, double load) { return Update(1, 0.0, position, load); }

double FltCtlSurface::UpdateTwoJacks(double, double position, double load) { return Update(2, 0.0, position, load); }

double FltCtlSurface::UpdateThreeJacks(double droop, double, double position, double load) {
    return Update(3, droop, position, load);
}

double FltCtlSurface::Update(int jacks, double droop, double position, double load) {
    if (!configured_) return 0.0;
    position_ = position;
    for (int j = 0; j < jacks; ++j) position_ = jacks_[j]->Update(position_);
    ClampPosition();
    if (jacks == 1) {
        // Read the status before testing the card, so that the record is fresh even when the card
        // is not engaged.
        const bool held = JackStatus(jackStates_[0], *jacks_[0]);
        driven_ = jacks_[0]->IsCardEngaged(0) && held;
    } else {
        driven_ = false;
        // There is no early exit: the pressure search below needs the record of each jack, not
        // just the first that holds.
        for (int j = 0; j < jacks; ++j)
            if (JackStatus(jackStates_[j], *jacks_[j])) driven_ = true;
    }
    floatPosition_ = jacks == 3 ? DroopPosition(droop, MaxJackPressure(), load) : FloatPosition(MaxJackPressure(), load);
    if (!driven_) {
        position_ = floatPosition_;
        ClampPosition();
    }
    return position_;
}
