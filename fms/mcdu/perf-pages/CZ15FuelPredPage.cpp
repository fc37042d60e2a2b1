// The narrow-body FUEL PRED layout and its entries.
#include "CZ15FuelPredPage.h"

#include <cmath>

#include "CWayPoint.h"
#include "FiniteField.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"

using namespace mcducolour;

CZ15FuelPredPage::CZ15FuelPredPage()
    : CFuelPredPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 Z15FuelPredPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 Z15FuelPredPage.h $Revision: 1.0 $ ") {}

void CZ15FuelPredPage::ShowLabels() {
    static const char* const kLines[12] = {" AT      TIME       EFOB", "", "", "", "RTE RSV/%     ZFW/ZFWCG", "",
                                        "ALTN /TIME     FOB",       "", "FINAL/TIME     GW / CG", "",
                                        "EXTRA/TIME  MIN DEST FOB", ""};
    ShowPaddedLines(kLines, kWhite);
}

void CZ15FuelPredPage::ShowFlight(CWayPoint& destination) {
    const FmcSharedData& d = *GetFmcData();
    ShowDestinationLines(destination);
    ShowRouteReserve(2);
    char text[16];
    const double zfw = ToDisplayUnits(d.Zfw.Value);
    // The limit keeps the number within its field: 182.4 fills the five columns 13 to 17, right up
    // to the slash at 18. A non-finite or larger value is treated like a missing one.
    if (d.Zfw.Valid && std::isfinite(zfw) && std::fabs(zfw) < 1000.0) {
        FormatText(text, sizeof text, "%5.1f", zfw);
        Write(2, 13, text, kCyan, true);
    } else {
        // A missing weight shows as cyan brackets on the secondary plan and as an amber field on
        // the active one; the CG below follows the same rule.
        Write(2, 13, IsSecondary() ? "[   ]" : "@@@.@", IsSecondary() ? kCyan : kAmber, true);
    }
    Write(2, 18, "/", kWhite, true);
    // Below 100 the CG takes four columns, so 28.5 fills 19 to 22.
    if (d.ZfwCg.Valid && std::isfinite(d.ZfwCg.Value) && std::fabs(d.ZfwCg.Value) < 100.0) {
        FormatText(text, sizeof text, "%4.1f", d.ZfwCg.Value);
        Write(2, 19, text, kCyan, true);
    } else {
        Write(2, 19, IsSecondary() ? "[  ]" : "@@.@", IsSecondary() ? kCyan : kAmber, true);
    }
    ShowAlternateFuelTime(3);
    ShowFuelOnBoard(FobText(), 3, 13);
    ShowFinalFuelTime(4);
    ShowGrossWeightAt(4, 13, kGreen);
    ShowCgAt(4, 18, kGreen);
    ShowExtraFuelTime(5);
    // A NaN or infinite requirement is passed on as -1.0, so ShowRightFuel receives a finite
    // number.
    ShowRightFuel(FiniteOr(d.RequiredEfob, -1.0), 5);
}

// The scratch-pad text is handed on unchecked, so judging it is left to the entry methods. Key 9,
// beside ZFW/ZFWCG, has no case and is refused like the other keys not listed.
void CZ15FuelPredPage::FlightKey(int key) {
    const char* s = GetScratchPadEntry().ScratchPad;
    switch (key) {
        case 3: EnterRouteReserve(s); break;
        case 4: EnterAlternateFuel(s); break;
        case 5: EnterFinalFuel(s); break;
        case 10: EnterFuelOnBoard(s); break;
        case 11: EnterGrossWeightCg(s); break;
        default: NotAllowed(); break;
    }
}
