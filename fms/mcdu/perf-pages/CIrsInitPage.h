#pragma once
// The IRS INIT page (id 105, from "INIT IRS>" of the wide-body INIT page):
// the alignment state and position of the three IRS and the GPS position,
// and the alignment of the IRS on a reference position, the origin of the
// city pair moved by the crew in steps of 0.1 minute (or, without a city
// pair, the first IRS position known). ALIGN ON REF> asks once for
// "CONFIRM ALIGN*"; the second press aligns.
#include <cstdint>

#include "CInitPage.h"

class CIrsInitPage : public CInitPage {
public:
    CIrsInitPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;

    // The status label of IRS number (1..3) for an alignment status code.
    static void StatusText(char* out, int size, int number, int code);

private:
    void ShowIrsLines();
    // The GPS position of the receiver in use; false when it is not valid.
    bool GpsPosition(double* latitude, double* longitude) const;

    std::uint8_t referenceFound_ = 0;
};
