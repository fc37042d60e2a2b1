#pragma once
// The flight-path-angle mode (pitch mode 2) and its law, also the inner law
// of the final approach.
#include "ApBase.h"

class Fpa : public ApBase {
public:
    Fpa();

    void Configure();
    double Compute(bool engage);
    double ComputeFor(bool engage, double target);
    double Command(double target);

protected:
    Fpa(const char* ident, const char* headerIdent) : ApBase(ident, headerIdent) {}

private:
    double TargetLogic(double selection);

    double commanded_ = 0.0;
    double protected_ = 0.0;
    std::uint8_t protection_ = 0;
};
