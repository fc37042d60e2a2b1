// The CRZ page.
#include "CCrzPage.h"

#include <cmath>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Runs the CRZ page: it draws the cruise data and the next planned step, and on a fresh press
// stores a cabin rate or speed preselection or changes page. Process draws before it handles the
// key, so an edit appears in the next frame. StepSlot finds the step waypoint both for ShowData,
// which passes it to ShowStep, and for the NEXT PHASE key. The preselection, cabin rate and steps
// are held in the shared FMC data.
constexpr char kLines[12][25] = {"ACT MODE   UTC DEST", "", "CI", "", "", "", "", "", "", "",
                                 "                   NEXT ", "                  PHASE>"};
constexpr std::int32_t kEntryTypes[12] = {19, 19, 18, 19, 19, 19, 19, 20, 19, 19, 20, 20};
constexpr int kSteps = 4;
}  // namespace

CCrzPage::CCrzPage()
    : CClbDesPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CrzPage $Revision: 1.0 $ ",
                  "%Z% KT-P-0001-02 KT-P-0001-02-7240 CrzPage.h $Revision: 1.0 $ ") {}

void CCrzPage::ResetPage() {
    CMcduBasePage::ResetPage();
    ResetSpeedTarget();
    if (FmcSharedData* d = GetFmcData()) d->CrzPageSpeed = kDefaultCabinRate;
}

void CCrzPage::ResetSpeedTarget() {
    // The null test lets a reset run before the FMC data is bound.
    if (FmcSharedData* d = GetFmcData()) d->CrzSelectedSpeedSet = 0;
}

void CCrzPage::SetUpKeys() {
    SetKeyTables(kEntryTypes);
    entryRecords_[2] = FmcEntryRecord(&GetFmcData()->CostIndex);
}

// The first entry with flags set decides, even if its waypoint is not in the plan; later entries
// are not tried. Callers treat a negative result as no step to show.
int CCrzPage::StepSlot() const {
    const FmcSharedData& d = *GetFmcData();
    if (!Route()) return -1;
    for (int i = 0; i < kSteps; ++i)
        if (d.Steps[i].Flags) return Route()->GetSlotOfUniqueId(d.Steps[i].WaypointId);
    return -1;
}

int CCrzPage::Process(int key, const char* scratch, int pageId) {
    const char* text = BeginFrame(&key, scratch);
    if (!text) return pageId;
    FmcSharedData* d = GetFmcData();
    if (Entered(perfpage::kCruise)) ClearConfirm();
    // In phase 5 the page gives way to the DES page before drawing, and the key is not taken.
    if (Phase() == 5) return perfpage::kActiveIds[perfpage::kDescent];
    CheckEmptyLskPress(text, key, entryTypes_);
    perfpage::ShowTitle(*this, perfpage::kCruise);
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    if (!TakeKey(key, text, pageId)) return pageId;
    const std::uint32_t phase = Phase();
    if (key == 10 && text[0]) {
        double rate = 0.0;
        if (IsClr(text)) {
            d->CrzPageSpeed = kDefaultCabinRate;
            if (Performance()) Performance()->RequestRecompute();
        } else if (GetCabinRate(text, &rate)) {
            // The sign is dropped, so -350 and 350 both store 350, and ShowData puts the minus in
            // front. A size above 999 is stored as 999.
            d->CrzPageSpeed = LimitInt(0, WholeInt(std::fabs(rate)), 999);
            // The new rate is stored first, so that it is in place when the recompute is
            // requested. An entry that does not parse changes nothing and requests nothing.
            if (Performance()) Performance()->RequestRecompute();
        }
    }
    // From phase 4 to phase 7 the preselection cannot be changed; keys 3 and 4 are then left to
    // the earlier dispatch.
    if (phase < 4 || phase > 7) {
        int value = 0;
        if (key == 3) d->CrzSelectedSpeedSet = 0;
        if (key == 4 && text[0] && GetSpeedOrMachInteger(text, &value)) {
            d->CrzSelectedSpeed = value;
            d->CrzSelectedSpeedSet = 1;
        }
    }
    int next = HandlePhaseKey(key, text, pageId, 4);
    if (key == 12) {
        SetScratchPadStateKeep();
        const bool withStep = phase == 4 && StepSlot() >= 0;
        // With a step shown in phase 4, key 12 opens the DES page even while a confirmation is
        // pending. Otherwise a pending confirmation blocks it, as on the CLB page.
        if (withStep || !IsConfirmPending()) next = perfpage::Id(perfpage::kDescent, IsSecondary());
    }
    if (key == 11) {
        SetScratchPadStateKeep();
        next = perfpage::kStepAlts[IsSecondary() ? 1 : 0];
    }
    return next;
}

// Needs a slot found by StepSlot, which also ensures that Route() is not null here. The loop picks
// the same first flagged step as StepSlot, so the level text belongs to the waypoint shown.
void CCrzPage::ShowStep(int slot) {
    waypoint w{};
    if (!Route()->GetWayPointInfo(slot, &w)) return;
    const FmcSharedData& d = *GetFmcData();
    const StepEntry* step = nullptr;
    for (int i = 0; i < kSteps && !step; ++i)
        if (d.Steps[i].Flags) step = &d.Steps[i];
    Write(1, 15, "AT", kWhite, false, true);
    char ident[10];
    CopyText(ident, w.ident, 7);
    Write(1, 18, ident, kCyan, false, true);
    Write(1, 11, "STEP TO", kWhite, false);
    char level[8];
    CopyText(level, step ? step->LevelText : "", sizeof level);
    Write(1, 19, level, kCyan, true);
    Write(2, 12, "UTC    DIST", kWhite, false, true);
    const double eta = w.eta;
    char text[25];
    FormatText(text, sizeof text, "%s  %d", FormatUtcColon(&eta),
               LimitInt(0, WholeInt(w.distanceFromStart * kNmPerMetre), 9999));
    Write(2, 12, text, kGreen, false);
}

void CCrzPage::ShowData() {
    FmcSharedData& d = *GetFmcData();
    const std::uint32_t phase = Phase();
    ShowSpeedMode();
    ShowDestTime();
    ShowEfob();
    ShowCostIndex();
    // The step is looked up in the cruise phase alone; -1 stands for none in the other phases.
    const int step = phase == 4 ? StepSlot() : -1;
    if (step >= 0) ShowStep(step);
    const bool star = phase != 4 && d.CrzSelectedSpeedSet;
    // The speed argument of 0.0 leaves out the knots part, so the managed line shows just the
    // target Mach.
    ShowManagedLine(false, star, 0.0, d.CruiseSpeedTargets[1]);
    if (phase != 4) ShowPreselect(d.CrzSelectedSpeedSet, d.CrzSelectedSpeed);
    if (!IsSecondary()) {
        Write(3, 10, "DES CABIN RATE", kWhite, false, true);
        char text[25];
        FormatText(text, sizeof text, "-%d", LimitInt(0, d.CrzPageSpeed, 999));
        Write(3, 15, text, kCyan, true);
        Write(3, 19, "FT/MN", kWhite, false);
    }
    Write(4, 14, "STEP ALTS>", kWhite, true);
    ShowPhasePrompts(4);
}
