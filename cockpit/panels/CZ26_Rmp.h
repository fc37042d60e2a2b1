#pragma once
// A radio management panel (layout ids 37, 38 and 39 for RMP 1, 2 and 3):
// the radio keys, the transfer key, ON/OFF, the dual tuning knob, the active
// and standby windows and, on RMP 1 and 2, back-up navigation under the
// STBY NAV guard. The communications model reads the selected radio, the
// transfer request and the new active frequency, and writes the active
// frequencies and the lamps back.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "CPanelDisplay.h"
#include "GuardedCover.h"
#include "KT_Remember.h"
#include "RmpChannel.h"
#include "RmpPanelAreas.h"
#include "RotaryKnobClass.h"
#include "SwitchClass.h"

class CZ26_Rmp : public BasePanel {
public:
    enum Mode : int { kVhf1, kVhf2, kVhf3, kHf1, kHf2, kAm, kVor, kIls, kMls, kAdf };
    enum Key : int { kSel = 6, kNav = 7, kVorKey = 8, kBfo = 12, kTransfer = 13 };
    static constexpr int kKeyCount = RmpOutputs::kKeyCount;
    static constexpr int kWindowSize = 8;  // seven cells and the terminator

    CZ26_Rmp();

    // 0, 1, 2 for RMP 1, 2, 3 (clamped); the panel starts on that VHF.
    void SetRmpNumber(int n);
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    // External mode: the keys and the switch from the output area.
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }

    int GetRmpNumber() const { return rmp_; }
    int GetMode() const { return mode_; }
    bool IsBackUpNavigationOn() const { return backUp_ != 0; }
    bool IsFine() const { return fine_; }
    const RmpChannel& GetCommunicationChannel(int mode) const { return comm_[mode < 0 || mode > kAm ? 0 : mode]; }
    const CButtonClass& GetKey(int i) const { return keys_[i < 0 || i >= kKeyCount ? 0 : i]; }
    // The window texts the next Draw shows.
    void FormatWindows(char (&standby)[kWindowSize], char (&active)[kWindowSize]) const;

private:
    void StartChannels();
    void TuneCommunication(int steps, bool transfer);
    void TuneNavigation(int steps, bool transfer);
    void ReleaseNavigation();
    float InputFloat(std::size_t offset) const;

    int rmp_ = 0;
    int mode_ = 0;
    int backUp_ = 0;
    int savedMode_ = 0;
    int navigationSelection_ = 0;  // 0 frequency, 1 course
    bool fine_ = true;
    CButtonClass keys_[kKeyCount];
    SwitchClass onOff_;
    RotaryKnobClass knob_;
    GuardedCover guard_;
    GuardedCover guardOn_;
    CPanelDisplay activeWindow_;
    CPanelDisplay standbyWindow_;
    RmpChannel comm_[6];
    RmpChannel vorFrequency_, vorCourse_, ilsFrequency_, ilsCourse_, adfFrequency_;
    KT_Remember knobEdge_, navEdge_, transferEdge_;
    std::uint8_t lamps_[kKeyCount] = {};
    RmpOutputs* out_ = nullptr;
    RmpInputs* in_ = nullptr;
};
