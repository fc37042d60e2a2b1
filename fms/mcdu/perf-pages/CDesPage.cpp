// The DES page.
#include "CDesPage.h"

#include <cmath>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
constexpr char kLines[12][25] = {"ACT MODE   UTC DEST", "", "CI", "", "", "", "", "", "", "", "", ""};
constexpr std::int32_t kEntryTypes[12] = {19, 19, 20, 20, 20, 19, 19, 19, 19, 19, 20, 7};
constexpr double kNoTodAltitude = 10000.0;  // m
}  // namespace

CDesPage::CDesPage()
    : CClbDesPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 DesPage $Revision: 1.0 $ ",
                  "%Z% KT-P-0001-02 KT-P-0001-02-7240 DesPage.h $Revision: 1.0 $ ") {}

void CDesPage::ResetPage() {
    CMcduBasePage::ResetPage();
    keptMach_ = kDefaultMach;
    machTaken_ = 0;
}

void CDesPage::SetUpKeys() {
    SetKeyTables(kEntryTypes);
    nextPages_[12] = perfpage::kActiveIds[perfpage::kApproach];
}

double CDesPage::TodAltitude() {
    const int slot = Route() ? Route()->GetTodSlot() : 0;
    waypoint info{};
    // Slot 0 is the answer without a T/D.
    if (slot <= 0 || !Route()->GetWayPointInfo(slot, &info) || info.type != TOD_WAYPOINT) return kNoTodAltitude;
    const CWayPoint* w = Route()->GetWayPoint(slot);
    if (!w) return kNoTodAltitude;
    const double predicted = w->GetPredictedAlt();
    if (std::isfinite(predicted) && predicted >= 1.0) return predicted;
    const double cruise = GetFmcData()->CruiseAltitude;
    return std::isfinite(cruise) && cruise >= 1.0 ? cruise : kNoTodAltitude;
}

int CDesPage::Process(int key, const char* scratch, int pageId) {
    const char* text = BeginFrame(&key, scratch);
    if (!text) return pageId;
    FmcSharedData* d = GetFmcData();
    CheckEmptyLskPress(text, key, entryTypes_);
    if (d->PredictionsInvalid && !machTaken_) {
        const double mach = d->DescentSpeedTargets[1];
        if (std::isfinite(mach) && mach > 0.0) keptMach_ = mach;
        machTaken_ = 1;
    }
    if (Entered(perfpage::kDescent, true)) {
        ClearConfirm();
        if (!(d->DescentPredToAltitude >= 1.0)) d->DescentPredToAltitude = d->CruiseAltitude;
    }
    if (Phase() == 6) return perfpage::Id(perfpage::kApproach, IsSecondary());
    if (Phase() == 7) return perfpage::Id(perfpage::kGoAround, IsSecondary());
    perfpage::ShowTitle(*this, perfpage::kDescent);
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    UpdateData();
    if (!TakeKey(key, text, pageId)) return pageId;
    DoKey(key, text);
    int next = HandlePhaseKey(key, text, pageId, 5);
    if (key == 12) {
        if (text[0]) SetScratchPadStateKeep();
        next = perfpage::Id(perfpage::kApproach, IsSecondary());
    }
    return next;
}

void CDesPage::DoKey(int key, const char* text) {
    FmcSharedData& d = *GetFmcData();
    const bool descent = Phase() == 5;
    if (!text[0]) return;
    switch (key) {
        case 2: {
            int ci = 0;
            if (descent) NotAllowed();
            else if (GetCostIndex(text, &ci)) {
                d.CostIndex.Value = ci;
                d.CostIndex.Valid = d.CostIndex.Changed = 1;
            }
            break;
        }
        case 3:
            if (descent) NotAllowed();
            else DescentSpeedEntry(text);
            break;
        case 8: {
            double metres = 0.0;
            if (IsSecondary()) {
                NotAllowed();
            } else if (GetFlightLevel(text, &metres)) {
                d.DescentPredToAltitude = Limit(0.0, metres, PredToCeiling());
            }
            break;
        }
        default: break;
    }
}

void CDesPage::DescentSpeedEntry(const char* text) {
    CPerformanceManager* perf = Performance();
    if (!perf) return;
    if (IsClr(text)) {
        perf->SetDescentSpeed(keptMach_);
        perf->ClearDescentSpeed();
        return;
    }
    int value = 0;
    if (!GetSpeedOrMachInteger(text, &value)) return;
    double mach = value / 1000.0;
    if (value < 400) {
        const double h = TodAltitude();
        mach = atmosphere_.TasToMach(atmosphere_.CasToTas(value * kMetresPerSecondPerKnot, h), h);
    }
    if (std::isfinite(mach) && mach > 0.0) perf->SetDescentSpeed(mach);
}

void CDesPage::UpdateData() {
    FmcSharedData& d = *GetFmcData();
    if (Phase() == 5) d.SelectedDescentSpeed = d.FmsInput.fcuSpeed;
    else d.SelectedDescentSpeed = d.DescentPreselectionSet ? d.DescentPreselection : 0.0;
}

void CDesPage::ShowData() {
    const FmcSharedData& d = *GetFmcData();
    const bool descent = Phase() == 5;
    ShowSpeedMode();
    ShowDestTime();
    ShowEfob();
    ShowCostIndex();
    if (!IsSecondary()) {
        ShowPredToLabels();
        ShowFlightLevelAt(1, 19, d.DescentPredToAltitude);
    }
    const bool selected = Performance() && Performance()->IsDescentSpeedSelected();
    ShowManagedLine(selected, false, d.DescentSpeedTargets[2], d.DescentSpeedTargets[1]);
    if (descent && !Managed()) ShowSelectedLine(0);
    if (descent) ShowExpedite();
    ShowPhasePrompts(5);
}
