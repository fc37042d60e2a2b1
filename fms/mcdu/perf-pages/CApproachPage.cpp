// The APPR page.
#include "CApproachPage.h"

#include <cmath>

#include "CPerformanceManager.h"
#include "FiniteField.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Runs the approach page: each frame it draws the destination's landing data, then handles at most
// one key. Process starts with BeginFrame, leaves for the go-around page in phase 7, and has a
// missing VAPP computed before drawing. Keys 6 and 12 change the page, and the others go to DoKey,
// which writes the shared flight data that ShowData reads on the next frame. Speeds and heights
// are stored in m/s and metres and converted for display. MDA and DH exclude each other, with -1
// marking the one not set.
constexpr char kLines[12][25] = {
    "QNH    FLP RETR    FINAL", "       F                ", "TEMP   SLT RETR      MDA", "       S                ",
    "MAGWND CLEAN          DH", "       O                ", "TRANS ALT               ", "",
    "VAPP    VLS             ", "",                         "",                         "",
};
constexpr std::int32_t kEntryTypes[12] = {20, 0, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
}  // namespace

CApproachPage::CApproachPage()
    : CClbDesPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 ApproachPage $Revision: 1.0 $ ",
                  "%Z% KT-P-0001-02 KT-P-0001-02-7240 ApproachPage.h $Revision: 1.0 $ ") {}

void CApproachPage::ResetPage() {
    CMcduBasePage::ResetPage();
    // A cleared record would read as DH "NO": neither minimum is set.
    if (FmcSharedData* d = GetFmcData()) d->Mda = d->Dh = -1.0;
}

void CApproachPage::SetUpKeys() {
    SetKeyTables(kEntryTypes);
}

int CApproachPage::Process(int key, const char* scratch, int pageId) {
    // Null means there is nothing to do this frame. The code below, DoKey and the show methods use
    // the flight data without a test, so they must not run before this check.
    const char* text = BeginFrame(&key, scratch);
    if (!text) return pageId;
    FmcSharedData* d = GetFmcData();
    if (Phase() == 7) return perfpage::kActiveIds[perfpage::kGoAround];
    // VAPP not computed yet (none, or no landing weight before).
    if (Entered(perfpage::kApproach) && !(d->Vapp >= 1.0) && Performance()) Performance()->ComputeApproachSpeed();
    perfpage::ShowTitle(*this, perfpage::kApproach);
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    UpdateData();
    if (!TakeKey(key, text, pageId)) return pageId;
    const bool approach = Phase() == 6;
    switch (key) {
        // The previous page is refused during the approach, phase 6; ShowData hides its prompt in
        // the same phase.
        case 6:
            if (approach) {
                NotAllowed();
                return pageId;
            }
            SetScratchPadStateKeep();
            return perfpage::Id(perfpage::kDescent, IsSecondary());
        case 12: SetScratchPadStateKeep(); return perfpage::Id(perfpage::kGoAround, IsSecondary());
        default: DoKey(key, text); return pageId;
    }
}

void CApproachPage::DoKey(int key, const char* text) {
    FmcSharedData& d = *GetFmcData();
    CPerformanceManager* perf = Performance();
    const bool entry = text[0] != '\0';
    switch (key) {
        case 1: {
            int hpa = 0;
            if (entry && GetQnh(text, &hpa)) {
                d.QnhValue = hpa;
                d.QnhSet = 1;
                // The typed text is kept beside the number because ShowData draws the text, so the
                // field shows the QNH as it was entered.
                CopyText(d.QnhText, text, sizeof d.QnhText);
            }
            break;
        }
        case 2: {
            int t = 0;
            if (entry && GetTemp(text, &t)) {
                d.ApproachTemp = t;
                d.ApproachTempSet = 1;
            }
            break;
        }
        case 3: {
            double direction = 0.0, speed = 0.0;
            if (!entry || !GetWind(text, &direction, &speed)) break;
            // The speed is in m/s, so 1 kt (0.51) counts as calm and empties the field, while 2 kt
            // (1.03) is kept. The approach speed is recomputed in both cases, so VAPP follows the
            // wind.
            if (speed <= 1.0) {
                d.LandingWindDirection = d.LandingWindSpeed = 0.0;
                d.MagWindSet = 0;
            } else {
                d.LandingWindDirection = direction;
                d.LandingWindSpeed = speed;
                d.MagWindSet = 1;
            }
            if (perf) perf->ComputeApproachSpeed();
            break;
        }
        case 4: {
            double metres = 0.0;
            if (entry && GetAltitude(text, &metres, false)) {
                d.TransitionLevel = metres;
                d.TransLevelEntered = 1;
            }
            break;
        }
        case 5:
            if (!entry || !perf) break;
            if (IsClr(text)) {
                perf->ClearApproachSpeed();
            } else {
                int knots = 0;
                // The performance manager takes m/s: 140 kt is passed as about 72.0.
                if (GetVapp(text, &knots)) perf->SetApproachSpeed(knots * kMetresPerSecondPerKnot);
            }
            break;
        case 8: {
            if (!entry) break;
            double metres = 0.0;
            // Text that is no altitude removes the MDA but leaves the DH alone; only a valid MDA
            // clears the DH.
            if (!GetAltitude(text, &metres, false)) {
                d.Mda = -1.0;
                break;
            }
            // At most 5000 ft above the airport: a limit of 5000 ft above sea
            // level would pin the MDA of a higher airport to its elevation.
            const double elevation = FiniteOr(d.DestinationElevation);
            // For an airport at 100 m the upper limit is 1524 m above sea level; for one at 2000 m
            // it is 3524 m. The lower limit is the airport itself.
            const double upper = elevation > kMdaAboveAirport ? elevation + kMdaAboveAirport : kMdaAboveAirport;
            d.Mda = Limit(elevation, metres, upper);
            d.Dh = -1.0;
            break;
        }
        case 9: {
            if (!entry) break;
            double metres = 0.0;
            // A stored 0 is a valid DH and is displayed as "NO", which is why -1 and not 0 stands
            // for not set.
            if (!GetAltitudeOrNo(text, &metres)) {
                d.Dh = -1.0;
                break;
            }
            d.Dh = metres;
            d.Mda = -1.0;
            break;
        }
        case 10:
        case 11:
            if (entry) {
                NotAllowed();
                break;
            }
            // Key 10 selects CONF3 and key 11 FULL. Both need an empty scratch pad, and the
            // approach speed is recomputed for the new configuration.
            d.Config3 = key == 10 ? 1 : 0;
            if (perf) perf->ComputeApproachSpeed();
            break;
        default: break;
    }
}

// Lifts an MDA that lies below the destination, as can happen when the destination changes after
// the entry. An unset MDA of -1 fails the first test and stays unset.
void CApproachPage::UpdateData() {
    FmcSharedData& d = *GetFmcData();
    if (d.Mda > 1.0 && std::isfinite(d.DestinationElevation) && d.Mda < d.DestinationElevation)
        d.Mda = d.DestinationElevation;
}

// Heights above 1 m are shown in feet, so 61 m gives 200. A zero reads "NO" if the caller allows
// it, as for the DH; -1 and NaN give empty brackets.
void CApproachPage::ShowHeight(int row, double metres, bool noForZero) {
    char text[25];
    if (metres > 1.0 && std::isfinite(metres))
        FormatText(text, sizeof text, "%d", LimitInt(0, WholeInt(metres * kFeetPerMetre), 99999));
    else if (noForZero && metres == 0.0) CopyText(text, "NO", sizeof text);
    else CopyText(text, "[  ]", sizeof text);
    Write(row, 19, text, kGreen, true);
}

void CApproachPage::ShowData() {
    const FmcSharedData& d = *GetFmcData();
    char text[25];
    if (d.QnhSet) {
        CopyText(text, d.QnhText, sizeof d.QnhText);
        Write(0, 0, text, kGreen, true);
    } else {
        // A missing QNH changes from brackets to boxes once the remaining route is 180 NM or less.
        Write(0, 0, d.TotalRouteDistance <= kQnhBoxDistance ? "@@@@" : "[  ]", kAmber, true);
    }
    ShowSpeedColumn1(1);
    ShowSpeedColumn2(1);
    ShowSpeedColumn3(1);
    if (d.ApproachTexts[0].Set) {
        char name[8];
        // Size 6 leaves five characters and the terminator, so the name fills columns 18 to 22 and
        // stays within the 24-column line.
        CopyText(name, d.ApproachTexts[0].Text, 6);
        Write(0, 18, name, kCyan, true);
    }
    if (d.ApproachTempSet) {
        FormatText(text, sizeof text, "%3d&", LimitInt(-99, d.ApproachTemp, 99));
        Write(1, 0, text, kGreen, true);
    } else {
        Write(1, 0, "[  ]&", kAmber, true);
    }
    ShowHeight(1, d.Mda, false);
    if (d.MagWindSet) {
        // The clamps keep the field's width: 90 degrees and 10.3 m/s are written as "090^/20".
        const int knots = LimitInt(0, WholeInt(d.LandingWindSpeed / kMetresPerSecondPerKnot), 99);
        FormatText(text, sizeof text, "%03d%c/%d", LimitInt(0, WholeInt(d.LandingWindDirection), 360), '^', knots);
        Write(2, 0, text, kGreen, true);
    } else {
        Write(2, 0, "[ ]/[ ]", kCyan, true);
    }
    ShowHeight(2, d.Dh, true);
    const int transition = LimitInt(0, WholeInt(d.TransitionLevel * kFeetPerMetre + 0.5), 99999);
    FormatText(text, sizeof text, "% 5d", transition);
    Write(3, 0, text, kGreen, d.TransLevelEntered != 0);
    // The star marks the configuration that can still be selected; the active one is shown without
    // it.
    if (d.Config3) {
        Write(3, 18, "CONF3", kGreen, true);
        Write(4, 18, "FULL*", kWhite, false);
    } else {
        Write(3, 18, "CONF3*", kWhite, false);
        Write(4, 18, "FULL", kGreen, true);
    }
    // Converts m/s to knots and limits the result to three digits, so that VAPP cannot run into
    // the VLS column.
    auto knots = [](double v) { return LimitInt(0, WholeInt(v * kKnotsPerMetrePerSecond), 999); };
    if (d.Vapp > 1.0) FormatText(text, sizeof text, "%d", knots(d.Vapp));
    else CopyText(text, "---", sizeof text);
    Write(4, 0, text, kCyan, true);
    if (d.VlsApp > 1.0) FormatText(text, sizeof text, "%d", knots(d.VlsApp));
    else CopyText(text, "---", sizeof text);
    Write(4, 8, text, kGreen, true);
    if (Phase() != 6) ShowPrevPhase();
    ShowNextPhase();
}
