#pragma once
// The ECAM control panel of the pedestal (layout id 3): twenty momentary page
// and function keys (EMER CANC under a cover) and the E/WD and SD
// display-unit knobs. Key presses become a page request, the CLR, RCL and
// STS bytes and a hold counter; the keys light from the ECAM control panel
// model's input area.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "EcamPanelInputs.h"
#include "EcamPanelOutputs.h"
#include "GuardedCover.h"
#include "KT_Remember.h"

class CEcamCntlPanel : public BasePanel {
public:
    static constexpr int kKeyCount = 20;
    enum Key : int { kTakeOff = 0, kEmerCancel = 1, kEng = 2, kFuel = 14, kAll = 15, kClrLeft = 16, kSts = 17,
                     kRcl = 18, kClrRight = 19 };

    CEcamCntlPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void RefreshFromBlock() override;
    void Draw(draw::Canvas* dc) override;
    const CButtonClass& GetKey(int i) const { return keys_[i < 0 || i >= kKeyCount ? 0 : i]; }
    const CButtonClass& GetEwdKnob() const { return ewdKnob_; }
    const GuardedCover& GetCover() const { return cover_; }

private:
    int RequestPage(int key);

    CButtonClass keys_[kKeyCount];
    GuardedCover cover_;
    CButtonClass ewdKnob_;
    CButtonClass sdKnob_;
    KT_Remember lastPressed_;
    int selection_ = -1;
    int litKey_ = EcamPanelInputs::kNoKey;
    EcamPanelOutputs* out_ = nullptr;
    EcamPanelInputs* in_ = nullptr;
};
