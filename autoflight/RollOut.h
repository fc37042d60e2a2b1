#pragma once
// The roll-out: keeps the aircraft on the localiser centre line after
// touchdown; stepped by the channel's yaw guidance, for which it gives the
// yaw demand.
#include "Loc.h"

class RollOut : public Loc {
public:
    struct DebugRecord {
        double lawOutput, limited, spare0, spare1, command;
    };

    RollOut();

    void SetUp() override;
    void SetDefaults();
    void SetActive(bool off) {
        if (off) ClearEstablished();
        else SetEstablished();
    }
    double Compute(bool engage, double currentTrack);
    void GetDebugRecord(DebugRecord& out) const { out = debug_; }

private:
    DebugRecord debug_{};
};
