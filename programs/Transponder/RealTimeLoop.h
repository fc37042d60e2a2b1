#pragma once
// Transponder's 60 Hz loop: each frame is the dialog's feed step, unless
// the loop has been stopped.
#include "RTLoop.h"

class CTransponderDlg;

class RealTimeLoop : public RTLoop {
public:
    RealTimeLoop(CTransponderDlg* owner, int rate);
    ~RealTimeLoop() override;
    int Iterate(int subframe, int state) override;
    // The dialog of the loop that runs, or null.
    static CTransponderDlg* Owner();

private:
    CTransponderDlg* owner_;
};
