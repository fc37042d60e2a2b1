#pragma once
// The narrow-body CAB PRESS page of the system display (code 31): the
// wide-body page with the hull in its narrow-body form, one outflow valve and
// the landing elevation shown only while the page data ask for it.
#include "DisplayCabPressure.h"

class Z15_Press : public DisplayCabPressure {
public:
    static constexpr double kOutflowX = 63.0;  // per cent

    Z15_Press();
    ~Z15_Press() override;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);

    void DrawOutflowValves(const unsigned char* d) override;
    void DrawLandingElevation(const unsigned char* d) override;
};
