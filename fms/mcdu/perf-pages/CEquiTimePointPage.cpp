// The EQUI-TIME POINT page.
#include "CEquiTimePointPage.h"

#include <cmath>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "PageTitle.h"

using namespace mcducolour;

namespace {
const char kLines[12][25] = {"A/C TO  BRG   DIST  UTC ", "", "", "", "", "", "", "", "", "", "              DIST  UTC ",
                             ""};
constexpr std::uint32_t kCruise = 4;
}  // namespace

CEquiTimePointPage::CEquiTimePointPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 EquiTimePointPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 EquiTimePointPage.h $Revision: 1.0 $ ") {}

int CEquiTimePointPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    const bool edge = released_ && key != 0;
    released_ = key == 0 ? 1 : 0;
    ShowPageTitle(*this, "EQUI-TIME POINT", kWhite);
    ShowPageLines(*this, kLines, kWhite);
    SetScratchPad(scratch);
    if (edge && (key == 1 || key == 3)) {
        char text[sizeof entry_.ScratchPad];
        CopyText(text, GetScratchPadEntry().ScratchPad, sizeof text);
        UpdateRef(key == 1 ? 0 : 1, text);
    }
    ShowData();
    return pageId;
}

void CEquiTimePointPage::UpdateRef(int index, const char* ident) {
    if (index < 0 || index > 1) {
        LogFormat("CEquiTimePointPage::UpdateRef -> Not valid Index %d ", index);
        return;
    }
    if (!ident || !ident[0]) {
        LogFormat("CEquiTimePointPage::UpdateRef -> Not valid entry %s ", ident ? ident : "");
        return;
    }
    EquiTimePointData& e = GetFmcData()->EquiTimePoint;
    const int slot = Route()->GetSlotByName(ident);
    if (slot < 0) {
        SetHelpTextF("Waypoint %s not in flight plan", ident);
        return;
    }
    if (index == 1 && e.Reference[0].Set && slot < e.Reference[0].Slot) {
        SetHelpTextF("Waypoint %s behind Ref 1 ", ident);
        return;
    }
    e.RemovedByEdit = 0;
    e.Reference[index].Set = 0;
    Route()->RemoveEtp();
    Route()->SetReferenceSlot(index, slot);
    Route()->SetReferenceWaypoint(ident, index);
    ClearPendingEntry();
    if (e.Reference[0].Set && e.Reference[1].Set) Route()->UpdateEtp();
}

void CEquiTimePointPage::ShowValues(int row, double bearing, double distance, int time, bool valid) {
    char text[25];
    double degrees = std::isfinite(bearing) ? std::fmod(bearing, 360.0) : 0.0;
    if (degrees < 0.0) degrees += 360.0;
    if (valid) FormatText(text, sizeof text, "%d%c", WholeInt(degrees), '^');
    else CopyText(text, "----", sizeof text);
    Write(row, 8, text, kGreen, true);
    if (valid) FormatText(text, sizeof text, "%d", WholeInt(Limit(0.0, distance * kNmPerMetre, 99999.0)));
    else CopyText(text, "----", sizeof text);
    Write(row, 14, text, kGreen, true);
    const bool cruise = GetFmcData()->FmsInput.fmgsPhase == kCruise;
    Write(row, 19, valid && cruise ? FormatUtcHhmm(time) : "----", kGreen, true);
}

void CEquiTimePointPage::ShowData() {
    FmcSharedData& d = *GetFmcData();
    EquiTimePointData& e = d.EquiTimePoint;
    const int now = static_cast<int>(d.FmsInput.clockTime & 0x7fffffffu);
    for (int n = 0; n < 2; ++n) {
        EtpReference& r = e.Reference[n];
        const int row = n == 0 ? 0 : 2;
        Route()->ComputeEtpBearing(n, false);
        Route()->ComputeEtpDistance(n, false);
        Route()->ComputeEtpTime(n, false);
        char text[25];
        if (r.Set) CopyText(text, r.Ident, 8);
        else FormatText(text, sizeof text, "%c    %c", '[', ']');
        Write(row, 0, text, kCyan, true);
        ShowValues(row, r.Bearing, r.Distance, now + r.Time, r.Set != 0);
        if (!r.Set) continue;
        Write(row + 1, 0, "TRU WIND ETP TO ", kWhite, false, true);
        CopyText(text, r.Ident, 8);
        Write(row + 1, 16, text, kGreen, false, true);
        if (!e.Exists) continue;
        Route()->ComputeEtpBearing(n, true);
        Route()->ComputeEtpDistance(n, true);
        Route()->ComputeEtpTime(n, true);
        ShowValues(row + 1, r.BearingFromEtp, r.DistanceFromEtp, r.EtaViaEtp, true);
    }
    if (!e.Exists) return;
    Route()->UpdateEtpDistance();
    Route()->UpdateEtpTime();
    char text[25];
    Write(4, 10, "ETP LOCATION", kWhite, false, true);
    CopyText(text, e.NextIdent, 8);
    Write(4, 9, text, kWhite, true);
    FormatText(text, 8, "/%+5.1f", Limit(-999.9, -e.DistanceAfter * kNmPerMetre, 999.9));
    Write(4, 17, text, kGreen, true);
    Write(5, 0, "A/C TO", kWhite, false, true);
    Write(5, 0, "(ETP)", kGreen, true);
    FormatText(text, sizeof text, "%d", WholeInt(Limit(0.0, e.Distance * kNmPerMetre, 99999.0)));
    Write(5, 14, text, kGreen, true);
    Write(5, 19, d.FmsInput.fmgsPhase == kCruise ? FormatUtcHhmm(e.Eta) : "----", kGreen, true);
}
