#pragma once
// The real-time loop's message source over the wxWidgets event loop.
#include <poll.h>

#include <ctime>

#include <memory>
#include <vector>

#include "EventPump.h"

class wxEventLoopBase;

namespace platform {

class WxEventPump : public EventPump {
public:
    WxEventPump();
    ~WxEventPump() override;
    WxEventPump(const WxEventPump&) = delete;
    WxEventPump& operator=(const WxEventPump&) = delete;

    // Through the active event loop (a modal dialog's, the application's);
    // when none is active, through a loop of this pump's own. Needs the wx
    // application to be initialised.
    bool Pending() override;
    void Dispatch() override;
    // In poll() on the toolkit's descriptors (the X display connection among
    // them) up to its next timer; at once when anything Pending answers is
    // waiting already; false on any other display than X.
    bool WaitForMessage(double seconds) override;

    // Work of the window for the end of each frame: once asked for, the
    // pump's next turn runs it before any message (asking again before then
    // asks once). Cheaper than a queued event, which also sets the toolkit's
    // idle processing of every window going.
    void SetAfterFrame(void (*work)(void*), void* context);
    void RequestAfterFrame() { afterFrameAsked_ = true; }

private:
    wxEventLoopBase* Loop();
    bool WaitInToolkit(double seconds);
    // ppoll, with the gated worker let run beside it.
    void PollBeside(pollfd* fds, nfds_t count, const timespec& timeout);

    void (*afterFrame_)(void*) = nullptr;
    void* afterFrameContext_ = nullptr;
    bool afterFrameAsked_ = false;
    // What the last Pending found, for the Dispatch that follows it: the
    // toolkit's look at its sources costs a look at the display connection
    // (tens of microseconds), and each message was looked for twice.
    enum class Found { kUnknown, kToolkit, kQueued };
    Found found_ = Found::kUnknown;
    // The toolkit's wait has just checked its sources and found none ready.
    bool sourcesDry_ = false;
    // The last Pending looked at everything and found nothing, and nothing
    // has been dispatched since.
    bool lookedDry_ = false;

    std::unique_ptr<wxEventLoopBase> ownLoop_;
    // The descriptors of the toolkit's last wait.
    std::vector<pollfd> fds_ = std::vector<pollfd>(8);
};

}  // namespace platform
