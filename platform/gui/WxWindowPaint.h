#pragma once
// Paints of a window under GTK on X11 that do not wait for the X server.
// wxWidgets offers no call for either; where the toolkit is not GTK on X11,
// or the calls are not found, each does what wxWidgets does.
class wxWindow;

namespace platform {

// The application's X display (a Display*), looked up once it is known:
// the look finds a top-level window and asks its display's type, a
// microsecond or more at every paint and wait. Null while the application
// shows on no X display.
void* ApplicationXDisplay();

// Paints what is invalid in the window at once, as wxWindow::Update does,
// without the round trip to the X server Update makes first (it waits until
// the server has carried out everything sent before, a wait on another
// process in every frame that paints).
void PaintInvalidNow(wxWindow& window);

// Without a window manager GTK asks the X server, at the end of each paint of
// a top-level window, whether one has come that reports drawn frames (a
// property of the root window: a round trip, and a look that never ends the
// checks, as none is there). For a window shown on such a display the frame
// synchronisation with a window manager is left off: there is none to answer
// it. The window must be shown; true when it was left off.
bool LeaveFrameSyncWithoutWindowManager(wxWindow& topLevel);

}  // namespace platform
