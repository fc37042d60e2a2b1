#pragma once
// The APPR page (ids 22 and 94): QNH, temperature, magnetic wind, the
// arrival transition altitude, VAPP, MDA or DH and the landing configuration
// of the destination; the approach's name, VLS and the approach speeds F, S
// and O. It handles every line key itself; in GO AROUND it gives way to the
// GO AROUND page.
#include <cstdint>

#include "CClbDesPage.h"

class CApproachPage : public CClbDesPage {
public:
    // Within this distance of the destination a missing QNH turns into boxes.
    static constexpr double kQnhBoxDistance = 333288.744309;  // m, 180 NM
    static constexpr double kMdaAboveAirport = 1524.0;        // m, 5000 ft

    CApproachPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    void ShowData() override;
    void UpdateData() override;

private:
    void DoKey(int key, const char* text);
    void ShowHeight(int row, double metres, bool noForZero);
};
