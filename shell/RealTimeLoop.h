#pragma once
// The main program's real-time loop: each frame calls the main dialog's
// frame function. While its thread runs with real-time scheduling, the loop
// gives that up for good once the thread has used most of a processor over a
// second: frames that no longer keep their period (a slow machine, a build
// with run-time checks) would otherwise hold a processor from every ordinary
// process, the X server among them.
#include "ProcessorShareWatch.h"
#include "RTLoop.h"

class CVeltraneDlg;

class RealTimeLoop : public RTLoop {
public:
    RealTimeLoop(CVeltraneDlg* dialog, int rate);
    ~RealTimeLoop() override;

    int Iterate(int subframe, int state) override;

    // The thread that runs the loop was given real-time scheduling; the
    // watch starts with the next frame.
    void WatchRealTime(bool granted);
    // True while the loop's thread keeps the real-time scheduling it was given.
    bool IsRealTime() const { return realTime_; }

    static constexpr double kRealTimeWindow = 1.0;    // s of wall time
    static constexpr double kRealTimeMaxShare = 0.8;  // of one processor

    static CVeltraneDlg* GetDialog();

private:
    bool realTime_ = false;
    platform::ProcessorShareWatch share_{kRealTimeWindow, kRealTimeMaxShare};
};
