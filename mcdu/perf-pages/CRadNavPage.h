#pragma once
// The RAD NAV page (23): the receivers as the FMS has tuned them, VOR 1 and 2
// with their courses, the ILS with its course, ADF 1 and 2; a VOR course
// typed on 2L or 2R; the ILS resets. A receiver's lines go while the NAV
// back-up of its radio management panel is engaged. The page cycle takes
// the VOR course entries and the ILS ident (3L), which a restored flight
// runs again to tune its ILS.
#include <cstdint>

#include "CMcduBasePage.h"

class CRadNavPage : public CMcduBasePage {
public:
    // The NAV back-up flags of the two radio management panels in the block.
    static constexpr std::size_t kNavBackupOffset = 52668;

    CRadNavPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ShowData() override;
    void UpdateData() override {}
    void EnterVorCourse(int receiver, const char* text);
    // Which: 0 take-off, 1 landing, 2 both.
    void ResetIls(int which);
    // A restored flight's ILS tuned again from its ident.
    void Reset();
    // The ILS ident entry: the runway end of that ILS tuned by hand. False
    // after "NOT IN DATA BASE" or a format refusal.
    bool EnterIlsIdent(const char* text);
    bool IsRetuning() const { return retune_ != 0; }
    // Kind 0, 1 or both (2).
    void ClearNavaids(int kind) { ResetIls(kind); }

private:
    bool NavBackup(int panel) const;
    void ShowReceiver(int row, int identColumn, int slashColumn, int frequencyColumn, const char* ident,
                      bool set, double frequency, bool large);

    std::uint8_t released_ = 1;
    std::uint8_t retune_ = 0;
};
