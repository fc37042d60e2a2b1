#pragma once
// The FUEL PRED page of the narrow bodies (id 42 on fits 10 to 13): the
// wide-body page's cycle with the narrow-body layout (route reserve,
// ZFW/ZFWCG, ALTN/TIME, GW/CG, MIN DEST FOB) and its entries: RTE RSV 3L,
// ALTN 4L, FINAL 5L, FOB 4R, GW/CG 5R.
#include "CFuelPredPage.h"

class CZ15FuelPredPage : public CFuelPredPage {
public:
    CZ15FuelPredPage();

protected:
    void ShowLabels() override;
    void ShowFlight(CWayPoint& destination) override;
    void FlightKey(int key) override;
    bool IsNarrow() const override { return true; }
};
