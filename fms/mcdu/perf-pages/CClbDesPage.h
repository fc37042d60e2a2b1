#pragma once
// The base of the CLB, CRZ, DES, APPR and GO AROUND pages: the ids of the
// performance pages of both plans, the page title, the line writers of the
// speed mode, cost index, managed speed, preselection, PRED TO and phase
// prompts, and the LSK 6L logic of PREV PHASE and ACTIVATE APPR PHASE with
// its confirmation flag.
#include <cstdint>

#include "CMcduBasePage.h"

struct ClimbPrediction;

namespace perfpage {
// Page ids of the performance pages: active plan, secondary plan.
enum Kind { kTakeOff, kClimb, kCruise, kDescent, kApproach, kGoAround, kKinds };
inline constexpr int kActiveIds[kKinds] = {18, 19, 20, 21, 22, 73};
inline constexpr int kSecondaryIds[kKinds] = {90, 91, 92, 93, 94, 95};
// The FMGS phase in which each page is the page of the phase (title green).
inline constexpr std::uint32_t kOwnPhase[kKinds] = {2, 3, 4, 5, 6, 7};
inline constexpr int kStepAlts[2] = {51, 101};
// The page of a kind on the active or the secondary plan.
inline int Id(Kind kind, bool secondary) { return secondary ? kSecondaryIds[kind] : kActiveIds[kind]; }
// The title of a performance page, "SEC " ahead on the secondary plan, green
// in its own phase, white otherwise.
void ShowTitle(CMcduBasePage& page, Kind kind);
}  // namespace perfpage

class CClbDesPage : public CMcduBasePage {
public:
    CClbDesPage(const char* sourceIdent, const char* headerIdent);

    // Line writers.
    void ShowSpeedMode();
    void ShowCostIndex();
    void ShowManagedLine(bool large, bool star, double speed, double mach);
    void ShowPreselect(std::uint8_t valid, std::int32_t value);
    void ShowPredToLabels();
    void ShowPredToLine(int line, double distance, double time);
    // Distance and time from here to the altitude at the record's speed.
    void ComputePredTo(double altitude, ClimbPrediction& record);
    void ShowEfob();
    void ShowDestTime();
    void ShowExpedite();
    // Line 4 in the page's phase: the FCU speed and Mach while the speed is selected.
    void ShowSelectedLine(int labelColumn);
    void ShowPrevPhase();
    void ShowNextPhase();
    void ShowActivateAppr();
    void ShowConfirmAppr();
    // The prompts of line 6 for a page of this phase (3 CLB, 4 CRZ, 5 DES, 7 GO AROUND).
    void ShowPhasePrompts(std::uint32_t kind);
    void ClearConfirm() { confirm_ = 0; }
    bool IsConfirmPending() const { return confirm_ != 0; }
    // LSK 6L: PREV PHASE outside the page's phase, ACTIVATE APPR PHASE in it.
    int HandlePhaseKey(int key, const char* scratch, int next, std::uint32_t kind);

protected:
    // The start of a frame: the key tables set up once and a key outside 0..16
    // read as none; the scratch-pad text, or null while the page is not bound.
    const char* BeginFrame(int* key, const char* scratch);
    // The key tables: these entry types, no entry records, no page links.
    void SetKeyTables(const std::int32_t (&types)[12]);
    std::uint32_t Phase() const;
    // The highest PRED TO level: the cruise level, FL410 without one.
    double PredToCeiling() const;
    bool Managed() const;
    // The scratch pad taken and, on a key's first frame, the base dispatch of
    // the entry tables (6L and 6R are the pages' own). Keys act once per
    // press: true on the first frame that sees the key after one without.
    bool TakeKey(int key, const char* text, int pageId);
    // The page was entered from another one this cycle: the last page id
    // differs from the page's id of the active plan (of its own instance when asked).
    bool Entered(perfpage::Kind kind, bool ownInstance = false) const {
        return GetLastPageId() != perfpage::Id(kind, ownInstance && IsSecondary());
    }

private:
    std::uint8_t confirm_ = 0;
};
