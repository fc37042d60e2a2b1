/*
 * Paints a window's invalid part, and turns off its frame synchronisation, through a table of GTK
 * calls fetched at run time, entries of which may be null. Both public functions first gather the
 * table, the X display and the native widget. If one is missing, painting falls back to
 * wxWindow::Update and the other function returns false. A build without GTK 3 holds only these
 * fallbacks.
 */
#include "WxWindowPaint.h"

#include <wx/utils.h>
#include <wx/window.h>

#include "GdkCalls.h"

// After the toolkit's headers: Xlib's macros would clash with their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

Display* XDisplay() { return static_cast<Display*>(ApplicationXDisplay()); }

// An EWMH window manager names its check window on the root window.
bool HasWindowManager(Display* display) {
    // With True the atom is looked up but not created; None means that no client has named it yet,
    // so there is no property to read.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && format == 32 && items == 1;
    // Xlib can hand back memory even when the type or format does not match, so the release
    // depends on the pointer alone.
    if (data) XFree(data);
    return found;
}

}  // namespace

void* ApplicationXDisplay() {
    static void* display = nullptr;
    // Only a display that was found is kept; after a null result the next call asks again.
    if (!display) {
        const wxDisplayInfo info = wxGetDisplayInfo();
        if (info.type == wxDisplayX11) display = info.dpy;
    }
    return display;
}

void PaintInvalidNow(wxWindow& window) {
#ifdef __WXGTK3__
    const GdkCalls& gtk = GdkCalls::Get();
    Display* display = XDisplay();
    GtkWidget* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (display && gtk.widgetMapped && gtk.widgetWindow && gtk.processUpdates && widget) {
        // What wxWindow::Update does after its wait for the server.
        const wxSize size = window.GetSize();
        // An unmapped or empty window has nothing to draw, so this returns without falling through
        // to Update.
        if (!gtk.widgetMapped(widget) || size.x <= 0 || size.y <= 0) return;
        GdkWindow* drawing = window.GTKGetDrawingWindow();
        if (!drawing) drawing = gtk.widgetWindow(widget);
        if (!drawing) return;
        gtk.processUpdates(drawing, 1);
        // XFlush sends the buffered requests and, unlike XSync, does not wait for the server to
        // handle them.
        XFlush(display);
        return;
    }
#endif
    window.Update();
}

bool LeaveFrameSyncWithoutWindowManager(wxWindow& topLevel) {
#ifdef __WXGTK3__
    const GdkCalls& gtk = GdkCalls::Get();
    Display* display = XDisplay();
    GtkWidget* widget = static_cast<GtkWidget*>(topLevel.GetHandle());
    if (!display || !gtk.widgetWindow || !gtk.setFrameSync || !widget) return false;
    GdkWindow* window = gtk.widgetWindow(widget);
    if (!window || HasWindowManager(display)) return false;
    gtk.setFrameSync(window, 0);
    return true;
#else
    (void)topLevel;
    return false;
#endif
}

}  // namespace platform
