#include "WxEventPump.h"

#include <wx/app.h>
#include <wx/evtloop.h>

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
    if (afterFrameAsked_ && afterFrame_) return true;
    wxEventLoopBase* loop = Loop();
    if (!loop) return false;
    if (loop->Pending()) return true;
    // Events queued inside wx (CallAfter, QueueEvent) wait for an idle pass.
    return wxTheApp && wxTheApp->HasPendingEvents();
}

void WxEventPump::Dispatch() {
    if (afterFrameAsked_ && afterFrame_) {
        afterFrameAsked_ = false;
        afterFrame_(afterFrameContext_);
        return;
    }
    wxEventLoopBase* loop = Loop();
    if (!loop) return;
    if (loop->Pending()) {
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
