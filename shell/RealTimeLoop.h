#pragma once
// The main program's real-time loop: each frame calls the main dialog's
// frame function.
#include "RTLoop.h"

class CVeltraneDlg;

class RealTimeLoop : public RTLoop {
public:
    RealTimeLoop(CVeltraneDlg* dialog, int rate);
    ~RealTimeLoop() override;

    int Iterate(int subframe, int state) override;

    static CVeltraneDlg* GetDialog();
};
