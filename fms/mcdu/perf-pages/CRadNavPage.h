#pragma once
// The RAD NAV page (23): the receivers the FMS tunes, VOR 1 and 2 with their
// courses, the ILS with its course, ADF 1 and 2, in large cyan when the crew
// entered them and small when the FMS tuned them. A VOR or ADF is entered by
// ident (a choice among navaids of one ident on the DUPLICATE NAMES page),
// the ILS by ident, by ident and frequency or by frequency alone, checked
// against the runway and navaid databases. A receiver's lines go while the
// NAV back-up of its radio management panel is engaged. A restored flight's
// ILS ident is run through the ILS entry again by the reset.
#include <cstddef>
#include <cstdint>

#include "CChooseNavAidPage.h"
#include "CMcduBasePage.h"
#include "OffsetIls.h"
#include "RadioPanelDataArea.h"

struct RunwayRecord;

class CRadNavPage : public CMcduBasePage {
public:
    // The NAV back-up flags of the two radio management panels in the block.
    static constexpr std::size_t kNavBackupOffset = RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, navKey);
    static constexpr int kCandidates = CChooseNavAidPage::kCandidates;
    // Receiver kinds of an ident entry.
    static constexpr int kVor1 = 0, kVor2 = 1, kAdf1 = 4, kAdf2 = 5;

    CRadNavPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ShowData() override;
    void UpdateData() override {}
    void EnterVorCourse(int receiver, const char* text);
    // A VOR (kind 0, 1) or ADF (4, 5) ident, or CLR.
    void EnterNavaid(int kind, const char* text);
    // The ILS entry of 3L: "CLR", "IDENT", "IDENT/FREQ" or "/FREQ". False
    // when refused.
    bool EnterIls(const char* text);
    bool EnterIlsIdent(const char* text) { return EnterIls(text); }
    // Which: 0 take-off, 1 landing, 2 both.
    void ResetIls(int which);
    // A restored flight's ILS tuned again from its ident.
    void Reset();
    bool IsRetuning() const { return retune_ != 0; }
    bool IsChoosing() const { return choosing_ != 0; }
    // Kind 0, 1 or both (2).
    void ClearNavaids(int kind) { ResetIls(kind); }

private:
    bool NavBackup(int panel) const;
    void ShowReceiver(int row, int identColumn, int slashColumn, int frequencyColumn, const char* ident,
                      bool set, double frequency, bool large);
    void StoreNavaid(int kind, int index);
    void StoreIls(int runwayIndex, const RunwayRecord& runway);
    void TuneManualIls(double frequency, bool on);
    bool IlsByIdentAndFrequency(const char* ident, const char* frequencyText, double frequency);
    bool IlsByFrequency(const char* frequencyText, double frequency);
    bool IlsByIdent(const char* ident, const char* airport);
    void CheckIlsRunway(int referenceRunway);

    CChooseNavAidPage chooser_;
    OffsetIls offsetIls_;
    std::int32_t candidates_[kCandidates] = {};
    int pendingKind_ = kVor1;
    std::uint8_t choosing_ = 0;
    int chosen_ = -1;
    std::uint8_t foundByIdent_ = 0;
    std::uint8_t setUp_ = 0;
    std::uint8_t released_ = 1;
    std::uint8_t retune_ = 0;
};
