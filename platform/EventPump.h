#pragma once
// The window-message source that the real-time loop serves between frames:
// the toolkit's event loop in the programs (platform/gui), a plain queue in
// tests. Nothing here names a toolkit.

namespace platform {

class GatedWorker;

class EventPump {
public:
    virtual ~EventPump() = default;
    // True when a message is waiting.
    virtual bool Pending() = 0;
    // Removes one waiting message and dispatches it to its handler.
    virtual void Dispatch() = 0;
    // Waits until a message may be waiting or the seconds have passed, and
    // dispatches nothing. Asked just after Pending answered false, or just
    // after a Dispatch in place of that look: a message already waiting (any
    // that Pending would find) ends the wait at once. False, at once, from a
    // source that cannot wait so (its user then asks Pending, sleeps and asks
    // again).
    virtual bool WaitForMessage(double /*seconds*/) { return false; }
    // The worker whose gate a wait holds open while it waits in the system
    // alone (no toolkit code running then); null: none.
    void SetBesideWork(GatedWorker* worker) { beside_ = worker; }

protected:
    GatedWorker* beside_ = nullptr;
};

}  // namespace platform
