#pragma once
// The window manager's close of a top-level window (its close box), seen as
// GDK hands the event on, before GTK takes it: while a modal dialog holds its
// grab (the file dialog of Load, for a moment after its Return, until its
// loop has ended) GTK drops the close of every other window, and wxWidgets
// never hears of it. The owner is told of each close and decides what it does.
#include <wx/window.h>

namespace platform {

class WxCloseBoxWatch {
public:
    using Closed = void (*)(void* context);
    // Watches the window's closes from the first call of Watch on; nothing
    // where the toolkit's calls are not found.
    WxCloseBoxWatch(wxWindow& window, Closed closed, void* context);
    ~WxCloseBoxWatch();
    WxCloseBoxWatch(const WxCloseBoxWatch&) = delete;
    WxCloseBoxWatch& operator=(const WxCloseBoxWatch&) = delete;
    // Puts the watch in GDK's path again: a yield of the toolkit puts GTK's
    // own handler back in its place.
    void Watch();

private:
    static void Handle(void* event, void* data);

    wxWindow& window_;
    Closed closed_;
    void* context_;
    bool watching_ = false;
};

}  // namespace platform
