#pragma once
// The autothrust's engagement: once per step decides whether the A/THR is
// unpowered, off, armed, active, locked in TOGA thrust or in alpha-floor
// protection, why it was last disconnected, and sets its lamps.
#include <cstdint>

#include "AtBase.h"
#include "KT_Remember.h"
#include "KtDelay.h"

class AtEngagement : public AtBase {
public:
    AtEngagement();

    void Iterate();
    void SetState(int state) { data_->state = state; }
    void ClearManualDisable() {
        data_->manualDisable = 0;
        data_->disconnectPbTimer = 0.0;
    }
    bool IsArmOk() const { return armOk_ != 0; }
    // The aircraft put onto the ground by the instructor, its levers to idle:
    // an armed or engaged A/THR ends as those levers end it.
    void PutOnGround();

private:
    bool Engageable();
    bool EquipmentOk();
    bool LeversInActiveRange() const;
    void Change(int state, const char* log, const char* status);
    void NotOn(bool press);
    void Armed(bool press, bool held);
    void Active(bool press, bool held);
    void SetLamps();

    KtDelay dataPresent_;
    KT_Remember pushButton_;
    KT_Remember bothIdle_;
    KT_Remember leverAdvanced_;
    std::uint8_t armOk_ = 1;
    std::uint8_t lastBothIdle_ = 0;
    // Both levers came to IDLE on this step.
    bool idleArrival_ = false;
};
