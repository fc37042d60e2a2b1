#pragma once
// The one wait of the start-up that exists only so that the banner and the
// start-up viewer can show each message. Tests replace it so they never wait.

// Blocks the calling thread for the given milliseconds (through the hook when set).
void StartupPause(int milliseconds);

// Replaces the wait; null restores the real one.
using StartupPauseFunction = void (*)(int milliseconds);
void SetStartupPause(StartupPauseFunction function);
