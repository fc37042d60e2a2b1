/*
 * Passes the wait to the function set, or sleeps for milliseconds / 1000.0, so 250 gives 0.25
 * seconds.
 */
#include "StartupPause.h"

#include "Clock.h"

namespace {
StartupPauseFunction g_pause = nullptr;
}

void SetStartupPause(StartupPauseFunction function) { g_pause = function; }

void StartupPause(int milliseconds) {
    if (g_pause) {
        g_pause(milliseconds);
        return;
    }
    platform::SleepSeconds(milliseconds / 1000.0);
}
