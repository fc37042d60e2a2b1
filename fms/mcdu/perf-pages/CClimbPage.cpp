// The CLB page.
#include "CClimbPage.h"

#include "BlockField.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "OptionFields.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Runs the CLB page: each frame draws the climb data and, on a fresh key press, edits the shared
// FMC data or changes page. Process calls UpdateData before ShowData, because the selected-speed
// prediction needs the speed set there. Keys are handled after drawing, so an edit shows from the
// next frame. ShowData spreads the three predictions over successive frames through rotation_ and
// draws the stored results in between. The preselected speed, the PRED TO altitude and the derate
// live in the shared data, not in the page.
constexpr char kLines[12][25] = {"ACT MODE", "", "CI", "", "", "", "", "", "", "", "", ""};
constexpr std::int32_t kEntryTypes[12] = {19, 19, 18, 20, 19, 19, 20, 19, 20, 20, 20, 7};
// The engine-type word of the generic block: 3 is the generic engine model, without derates.
constexpr std::size_t kEngineTypeWord = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);
constexpr std::int32_t kGenericEngine = 3;
}  // namespace

CClimbPage::CClimbPage()
    : CClbDesPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 ClimbPage $Revision: 1.0 $ ",
                  "%Z% KT-P-0001-02 KT-P-0001-02-7240 ClimbPage.h $Revision: 1.0 $ ") {}

void CClimbPage::ResetPage() {
    // The base reset runs first, then the preselection is dropped; its flag lies in the shared
    // data.
    CMcduBasePage::ResetPage();
    ResetSpeedTarget();
}

void CClimbPage::ResetSpeedTarget() {
    if (FmcSharedData* d = GetFmcData()) d->ClbSelectedSpeedSet = 0;
}

void CClimbPage::SetUpKeys() {
    // SetKeyTables blanks the records and links, so the two assignments below must follow it.
    SetKeyTables(kEntryTypes);
    entryRecords_[2] = FmcEntryRecord(&GetFmcData()->CostIndex);
    nextPages_[12] = perfpage::kActiveIds[perfpage::kCruise];
}

int CClimbPage::Process(int key, const char* scratch, int pageId) {
    const char* text = BeginFrame(&key, scratch);
    if (!text) return pageId;
    FmcSharedData* d = GetFmcData();
    if (Entered(perfpage::kClimb)) {
        ClearConfirm();
        rotation_ = 0;
        // The negated test also catches NaN. A PRED TO altitude that is already set survives
        // leaving the page; an unset one starts at the cruise altitude.
        if (!(d->ClimbPredToAltitude >= 1.0)) d->ClimbPredToAltitude = d->CruiseAltitude;
    }
    // In phase 4 the page hands over before it draws or reads the key, so this press does not act
    // here.
    if (Phase() == 4) return perfpage::kActiveIds[perfpage::kCruise];
    CheckEmptyLskPress(text, key, entryTypes_);
    perfpage::ShowTitle(*this, perfpage::kClimb);
    ShowPageLines(*this, kLines, kWhite);
    UpdateData();
    ShowData();
    ShowDerate();
    const bool edge = TakeKey(key, text, pageId);
    int next = pageId;
    if (!edge) return next;
    DoKey(key, text);
    next = HandlePhaseKey(key, text, next, 3);
    if (key == 12) {
        SetScratchPadStateKeep();
        // HandlePhaseKey acts on key 6 alone, so for key 12 the confirmation state is the one left
        // by earlier frames. While it is pending, the page stays.
        if (!IsConfirmPending()) next = perfpage::Id(perfpage::kCruise, IsSecondary());
    }
    return next;
}

// Called on a fresh press only, after BeginFrame has established that the FMC data is bound; the
// dereference below relies on that.
void CClimbPage::DoKey(int key, const char* text) {
    FmcSharedData& d = *GetFmcData();
    const std::uint32_t phase = Phase();
    // Preselection is open before the climb phase and above phase 7. In phases 3 to 7, keys 3 and
    // 4 leave it untouched.
    const bool preselectable = phase < 3 || phase > 7;
    switch (key) {
        case 8: {
            double metres = 0.0;
            if (!IsSecondary() && text[0] && GetFlightLevel(text, &metres))
                d.ClimbPredToAltitude = Limit(0.0, metres, PredToCeiling());
            break;
        }
        case 3:
            if (preselectable) d.ClbSelectedSpeedSet = 0;
            break;
        case 4: {
            int value = 0;
            // An entry that does not parse leaves the previous preselection as it was. The value
            // may be knots or Mach, told apart by the limit of 400.
            if (preselectable && text[0] && GetSpeedOrMachInteger(text, &value)) {
                d.ClbSelectedSpeed = value;
                d.ClbSelectedSpeedSet = 1;
            }
            break;
        }
        case 11: {
            if (!text[0]) break;
            // The generic engine model has no derates, so the entry is refused here, and
            // ShowDerate clears both values each frame to match.
            if (Block() && GetField<std::int32_t>(Block(), kEngineTypeWord) == kGenericEngine) {
                NotAllowed();
                break;
            }
            int d1 = 0, d2 = 0;
            if (GetDerate(text, &d1, &d2)) {
                d.ClbDerateSet = static_cast<std::uint8_t>(d1);
                d.ClbDerate = static_cast<std::uint8_t>(d2);
            }
            break;
        }
        default: break;
    }
}

// Sets the speed of record 1, in m/s, for the prediction in ShowData. In phase 3 the FCU speed is
// used. Otherwise a preselection below 400 is converted from knots, so 250 gives about 128.6 m/s;
// a Mach preselection or none gives 0.
void CClimbPage::UpdateData() {
    FmcSharedData& d = *GetFmcData();
    ClimbPrediction& selected = d.ClimbPredictions[1];
    if (Phase() == 3) selected.Speed = d.FmsInput.fcuSpeed;
    else if (d.ClbSelectedSpeedSet && d.ClbSelectedSpeed < 400)
        selected.Speed = d.ClbSelectedSpeed * kMetresPerSecondPerKnot;
    else selected.Speed = 0.0;
}

void CClimbPage::ShowData() {
    FmcSharedData& d = *GetFmcData();
    const bool managed = Managed();
    const bool available = !d.PredictionsInvalid;
    // One prediction per frame, in turn.
    ClimbPrediction* p = d.ClimbPredictions;
    switch (rotation_) {
        case 0:
            // The turns for record 0 and record 1 depend on the speed mode, so one of them does
            // nothing and its record keeps its old result. The drawing below shows record 0 in
            // managed and record 1 in selected mode, so the idle one is not displayed.
            if (managed) {
                p[0].Speed = d.ClimbSpeedTargets[2];
                ComputePredTo(d.ClimbPredToAltitude, p[0]);
            }
            break;
        case 1:
            if (!managed) ComputePredTo(d.ClimbPredToAltitude, p[1]);
            break;
        default:
            p[2].Speed = d.GreenDot[2];
            ComputePredTo(d.ClimbPredToAltitude, p[2]);
            break;
    }
    rotation_ = (rotation_ + 1) % 3;

    ShowSpeedMode();
    ShowCostIndex();
    if (!IsSecondary()) {
        ShowPredToLabels();
        ShowFlightLevelAt(1, 19, d.ClimbPredToAltitude);
    }
    const std::uint32_t phase = Phase();
    // The star marks a stored preselection on the managed line, where key 3 clears it.
    const bool star = phase != 3 && d.ClbSelectedSpeedSet;
    if (!IsSecondary() && available) {
        ShowManagedLine(false, star, d.ClimbSpeedTargets[2], d.ClimbSpeedTargets[1]);
        if (managed) ShowPredToLine(3, p[0].Distance, p[0].Time);
    }
    if (phase != 3) {
        ShowPreselect(d.ClbSelectedSpeedSet, d.ClbSelectedSpeed);
    } else {
        ShowSelectedLine(1);
    }
    if (!managed) ShowPredToLine(4, p[1].Distance, p[1].Time);
    if (phase == 2 || phase == 3) ShowExpedite();
    if (!IsSecondary() && available) ShowPredToLine(5, p[2].Distance, p[2].Time);
    ShowPhasePrompts(3);
}

// Besides drawing, this changes the shared data: with the generic engine model both derate values
// are zeroed before returning. If both are set, D1 is the one shown.
void CClimbPage::ShowDerate() {
    FmcSharedData& d = *GetFmcData();
    if (Block() && GetField<std::int32_t>(Block(), kEngineTypeWord) == kGenericEngine) {
        d.ClbDerateSet = d.ClbDerate = 0;
        return;
    }
    Write(4, 17, "DERATE", kWhite, false, true);
    if (d.ClbDerateSet) Write(4, 20, "D1", kGreen, true);
    else if (d.ClbDerate) Write(4, 20, "D2", kGreen, true);
    else Write(4, 19, "[ ]*", kAmber, true);
}
