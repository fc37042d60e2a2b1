#include "WxEventPump.h"

#include <poll.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <cmath>
#include <ctime>

// After the toolkit's headers: Xlib's macros would clash with their names.
#include <X11/Xlib.h>

namespace platform {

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
    if (afterFrameAsked_ && afterFrame_) return true;
    wxEventLoopBase* loop = Loop();
    if (!loop) return false;
    if (loop->Pending()) {
        found_ = Found::kToolkit;
        return true;
    }
    // Events queued inside wx (CallAfter, QueueEvent) wait for an idle pass.
    if (!wxTheApp || !wxTheApp->HasPendingEvents()) return false;
    found_ = Found::kQueued;
    return true;
}

bool WxEventPump::WaitForMessage(double seconds) {
    const wxDisplayInfo display = wxGetDisplayInfo();
    if (display.type != wxDisplayX11 || !display.dpy) return false;
    if (afterFrameAsked_ && afterFrame_) return true;
    if (!(seconds > 0.0)) return true;
    // Pending has just read the connection dry, so anything new arrives on it.
    pollfd connection{ConnectionNumber(static_cast<Display*>(display.dpy)), POLLIN, 0};
    const double whole = std::floor(seconds);
    const timespec timeout{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
    ppoll(&connection, 1, &timeout, nullptr);
    return true;
}

void WxEventPump::Dispatch() {
    // Straight after a Pending that found it, what it found is dispatched
    // without looking again.
    const Found found = found_;
    found_ = Found::kUnknown;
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
