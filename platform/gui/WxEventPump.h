#pragma once
// The real-time loop's message source over the wxWidgets event loop.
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

private:
    wxEventLoopBase* Loop();

    wxEventLoopBase* ownLoop_ = nullptr;
};

}  // namespace platform
