#pragma once
// The calling thread's scheduling priority (its nice value).

namespace platform {

// Raises the calling thread's priority to the nice value given (-20 highest
// to 19 lowest), or as near to it as the user may (the nice limit of the
// process's resource limits; an administrator always may); a thread already
// at that priority or higher keeps its own. Gives the nice value the thread
// had, for RestoreThreadPriority.
int RaiseThreadPriority(int nice);
// Gives the calling thread back a nice value RaiseThreadPriority gave.
void RestoreThreadPriority(int nice);

}  // namespace platform
