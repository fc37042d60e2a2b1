#pragma once
// One GPS receiver: valid once it is ready, it reports the aircraft's true
// position with a quality that falls with the latitude.
#include "GpsArea.h"

class Gps {
public:
    explicit Gps(void* block) : block_(block) {}

    // Not ready: quality 0, not valid, failed; the position keeps its last value.
    void Update(bool ready, double dt);
    void GetOutput(GpsRecord* out) const { *out = record_; }
    const GpsRecord& Output() const { return record_; }

    // clamp(130 - |latitude|, 0, 100).
    static double Quality(double latitude);

private:
    void* block_;
    GpsRecord record_{};
};
