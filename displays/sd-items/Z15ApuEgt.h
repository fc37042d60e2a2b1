#pragma once
// The narrow-body APU EGT dial: the EGT rounded down to 5 degrees, the needle
// amber or red by the status, the red limit band, and the memo of the
// highest EGT that reached the limit, marked in red until the APU stops.
#include "ApuEgt.h"

class Z15ApuEgt : public ApuEgt {
public:
    Z15ApuEgt();

    void Layout() override;
    void DrawNeedle() override;
    void DrawScale() override;
    void DrawLimit() override;

    // Scale, needle, value (dim while pulsing), limit, memo.
    void Update(const ApuEgtRecord& record, bool pulse);
    void ResetMaximum() { memo_ = 0.0; }
    double GetMaximum() const { return memo_; }

protected:
    Z15ApuEgt(const char* cppIdent, const char* headerIdent, const Tables& tables);
    void DrawValuePulse(bool pulse);
    void DrawMaximum();

private:
    double memo_ = 0.0;
};
