#pragma once
// The calling thread's scheduling priority: its nice value, and the
// round-robin real-time scheduling where the system allows it.

namespace platform {

// Raises the calling thread's priority to the nice value given (-20 highest
// to 19 lowest), or as near to it as the user may (the nice limit of the
// process's resource limits; an administrator always may); a thread already
// at that priority or higher keeps its own. Gives the nice value the thread
// had, for RestoreThreadPriority.
int RaiseThreadPriority(int nice);
// Gives the calling thread back a nice value RaiseThreadPriority gave.
void RestoreThreadPriority(int nice);

// Asks for round-robin real-time scheduling of the calling thread at the
// priority given (1, the lowest, and up); true when the system gave it (an
// administrator, or a real-time resource limit that allows the priority),
// false and nothing changed otherwise. Threads and processes the thread starts
// from then on begin with the ordinary scheduling and no raised nice value.
bool UseRealTimeScheduling(int priority);
// Gives the calling thread back the ordinary scheduling; its nice value stays.
void LeaveRealTimeScheduling();

}  // namespace platform
