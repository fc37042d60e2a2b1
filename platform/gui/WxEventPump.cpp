#include "WxEventPump.h"

#include <poll.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ctime>

#ifdef __WXGTK__
#include <glib.h>
#endif

#include "Clock.h"
#include "GatedWorker.h"
#include "WxWindowPaint.h"

// After the toolkit's headers: Xlib's macros would clash with their names.
#include <X11/Xlib.h>

namespace platform {

namespace {
timespec Timeout(double seconds) {
    const double whole = std::floor(std::max(seconds, 0.0));
    return timespec{static_cast<time_t>(whole), static_cast<long>((std::max(seconds, 0.0) - whole) * 1e9)};
}

// Cairo sends itself a completion event of the shared-memory extension after
// each image it puts to the server through shared memory: a mark of how far
// the server has read, of which it looks only at the sequence number, never
// at the event. No one handles it, and left queued it woke the toolkit for a
// whole iteration after every paint straight onto the window. The server's
// own completion events are never sent ones.
int MarkType(Display* display) {
    static Display* known = nullptr;
    static int type = 0;
    if (display != known) {
        int opcode = 0, event = 0, error = 0;
        type = XQueryExtension(display, "MIT-SHM", &opcode, &event, &error) ? event : 0;
        known = display;
    }
    return type;
}

Bool IsDrawingMark(Display*, XEvent* event, XPointer type) {
    return event->type == *reinterpret_cast<const int*>(type) && event->xany.send_event;
}

// Drops the marks come on the connection (events the connection library
// has read are queued for Xlib only when it asks, as the toolkit's look does).
void DropDrawingMarks(void* connection) {
    auto* display = static_cast<Display*>(connection);
    if (!display || XEventsQueued(display, QueuedAfterReading) == 0) return;
    int type = MarkType(display);
    if (type == 0) return;
    XEvent event;
    while (XCheckIfEvent(display, &event, IsDrawingMark, reinterpret_cast<XPointer>(&type))) {
    }
}
}  // namespace

WxEventPump::WxEventPump() = default;

WxEventPump::~WxEventPump() = default;

wxEventLoopBase* WxEventPump::Loop() {
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive()) return active;
    if (!wxTheApp) return nullptr;
    if (!ownLoop_) ownLoop_ = std::make_unique<wxGUIEventLoop>();
    return ownLoop_.get();
}

void WxEventPump::SetAfterFrame(void (*work)(void*), void* context) {
    afterFrame_ = work;
    afterFrameContext_ = context;
}

bool WxEventPump::Pending() {
    found_ = Found::kUnknown;
    const bool dry = sourcesDry_;
    sourcesDry_ = false;
    lookedDry_ = false;
    if (afterFrameAsked_ && afterFrame_) return true;
    wxEventLoopBase* loop = Loop();
    if (!loop) {
        lookedDry_ = true;
        return false;
    }
    if (!dry) DropDrawingMarks(ApplicationXDisplay());
    if (!dry && loop->Pending()) {
        found_ = Found::kToolkit;
        return true;
    }
    // Events queued inside wx (CallAfter, QueueEvent) wait for an idle pass.
    if (!wxTheApp || !wxTheApp->HasPendingEvents()) {
        lookedDry_ = true;
        return false;
    }
    found_ = Found::kQueued;
    return true;
}

void WxEventPump::PollBeside(pollfd* fds, nfds_t count, const timespec& timeout) {
    // The system's wait alone: the gated worker may run beside it.
    if (beside_) beside_->Open();
    ppoll(fds, count, &timeout, nullptr);
    if (beside_) beside_->Close();
}

bool WxEventPump::WaitForMessage(double seconds) {
    sourcesDry_ = false;
    void* display = ApplicationXDisplay();
    if (!display) return false;
    // What Pending answers besides the toolkit's sources ends the wait at
    // once: the wait may come straight after a Dispatch, in place of a look.
    if (afterFrameAsked_ && afterFrame_) return true;
    if (wxTheApp && wxTheApp->HasPendingEvents()) return true;
    if (!(seconds > 0.0)) return true;
    DropDrawingMarks(display);
#ifdef __WXGTK__
    if (WaitInToolkit(seconds)) return true;
#endif
    // The connection alone tells only what arrives on it: the wait needs a
    // Pending that has just read it dry (and the toolkit's queue with it).
    if (!lookedDry_) return true;
    pollfd connection{ConnectionNumber(static_cast<Display*>(display)), POLLIN, 0};
    const timespec timeout = Timeout(seconds);
    PollBeside(&connection, 1, timeout);
    return true;
}

#ifdef __WXGTK__
static_assert(sizeof(GPollFD) == sizeof(pollfd) && offsetof(GPollFD, revents) == offsetof(pollfd, revents),
              "the toolkit's poll records are the system's");

// The toolkit's own wait, with the time bounded: its main context gives the
// descriptors it watches (the display connection among them) and the time to
// its next timer, which the display connection alone does not tell: a timer
// that came due early in the wait was otherwise seen only when the wait ended,
// just before the deadline, and its work (with the paint it asks for) then made
// the frame late. The wait checks the sources and dispatches nothing; a source
// that is ready already (an event read off the connection and queued, a timer
// come due) makes its prepare give no time, so the wait ends at once. The next
// Pending finds what became ready, and after a wait that found nothing it does
// not look at the sources again: that look, tens of microseconds, came between
// the wait's end and the frame's start. A wait that found a source ready is
// still followed by a full look: what its check found is not always there for
// the toolkit's next iteration, and a Dispatch, that iteration, would then wait
// in it for the next event (a frame late by up to the window's tick).
bool WxEventPump::WaitInToolkit(double seconds) {
    // The wait ends when it was asked to, whatever the looks at the sources cost.
    const std::int64_t end = MonotonicNanoseconds() + static_cast<std::int64_t>(seconds * 1e9);
    GMainContext* context = g_main_context_default();
    if (!g_main_context_acquire(context)) return false;
    gint priority = 0;
    g_main_context_prepare(context, &priority);
    gint timer = -1;
    gint count = 0;
    for (;;) {
        count = g_main_context_query(context, priority, &timer, reinterpret_cast<GPollFD*>(fds_.data()),
                                     static_cast<gint>(fds_.size()));
        if (count <= static_cast<gint>(fds_.size())) break;
        fds_.resize(static_cast<std::size_t>(count));
    }
    // A source found ready gives no time at all: the wait ends at once.
    seconds = static_cast<double>(end - MonotonicNanoseconds()) * 1e-9;
    if (timer >= 0) seconds = std::min(seconds, timer * 1e-3);
    const timespec timeout = Timeout(seconds);
    PollBeside(fds_.data(), static_cast<nfds_t>(count), timeout);
    sourcesDry_ = !g_main_context_check(context, priority, reinterpret_cast<GPollFD*>(fds_.data()), count);
    g_main_context_release(context);
    return true;
}
#endif

void WxEventPump::Dispatch() {
    // Straight after a Pending that found it, what it found is dispatched
    // without looking again.
    const Found found = found_;
    found_ = Found::kUnknown;
    lookedDry_ = false;
    if (afterFrameAsked_ && afterFrame_) {
        afterFrameAsked_ = false;
        afterFrame_(afterFrameContext_);
        return;
    }
    wxEventLoopBase* loop = Loop();
    if (!loop) return;
    if (found == Found::kToolkit || (found == Found::kUnknown && loop->Pending())) {
        if (loop == ownLoop_.get()) {
            // A loop dispatches only while it is the active one.
            wxEventLoopActivator activate(ownLoop_.get());
            loop->Dispatch();
        } else {
            loop->Dispatch();
        }
    } else if (wxTheApp) {
        wxTheApp->ProcessPendingEvents();
    }
}

}  // namespace platform
