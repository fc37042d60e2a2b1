/*
 * Paints go in pairs: Begin finds the X window under a widget and gives a clipped context on it,
 * and End closes that context. The Cairo surface outlives the pair and is reused while the X
 * window stays the same, so a repeated paint makes only a new context. Flush is separate, so that
 * several pairs can share one send to the server.
 */
#include "WxDirectPaint.h"

#include <wx/gdicmn.h>
#include <wx/window.h>

#include "GdkCalls.h"
#include "WxWindowPaint.h"

// After the toolkit's headers: Xlib's macros would clash with their names.
#include <X11/Xlib.h>
#include <cairo-xlib.h>

namespace platform {

namespace {
Display* XDisplay() { return static_cast<Display*>(ApplicationXDisplay()); }
}  // namespace

WxDirectPaint::~WxDirectPaint() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

cairo_t* WxDirectPaint::Begin(wxWindow& window, const wxRect* rects, int count) {
    // A context still open from an earlier Begin refuses a new one, so each successful Begin needs
    // its End first.
    if (cr_ || count <= 0) return nullptr;
#ifdef __WXGTK3__
    Display* display = XDisplay();
    const GdkCalls& gdk = GdkCalls::Get();
    if (!display || !gdk.widgetMapped || !gdk.widgetWindow || !gdk.hasNative || !gdk.isViewable || !gdk.position ||
        !gdk.parent || !gdk.width || !gdk.height || !gdk.xid || !gdk.visual || !gdk.xVisual)
        return nullptr;
    GtkWidget* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (!widget || !gdk.widgetMapped(widget)) return nullptr;
    GdkWindow* drawing = window.GTKGetDrawingWindow();
    if (!drawing) drawing = gdk.widgetWindow(widget);
    if (!drawing || !gdk.isViewable(drawing)) return nullptr;
    // The window's place in the X window that holds it: the toolkit's own
    // windows inside an X window are placed by the toolkit alone.
    int x = 0, y = 0;
    GdkWindow* native = drawing;
    // Adds up positions until a window with an X window of its own is reached. A drawing window at
    // (10, 20) in a parent at (5, 30) that is native gives (15, 50); a drawing window that is
    // itself native gives (0, 0).
    while (native && !gdk.hasNative(native)) {
        int px = 0, py = 0;
        gdk.position(native, &px, &py);
        x += px;
        y += py;
        native = gdk.parent(native);
    }
    if (!native) return nullptr;
    const unsigned long xid = gdk.xid(native);
    const int width = gdk.width(native), height = gdk.height(native);
    if (!xid || width <= 0 || height <= 0) return nullptr;
    if (surface_ && xid != xid_) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
    if (!surface_) {
        Visual* visual = static_cast<Visual*>(gdk.xVisual(gdk.visual(native)));
        if (!visual) return nullptr;
        surface_ = cairo_xlib_surface_create(display, xid, visual, width, height);
        xid_ = xid;
    } else {
        // Cairo does not learn of a resize of the X window by itself, and would go on drawing
        // within the old size.
        cairo_xlib_surface_set_size(surface_, width, height);
    }
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        return nullptr;
    }
    cr_ = cairo_create(surface_);
    cairo_translate(cr_, x, y);
    // The rectangles form one path after the translation, so they are in the window's coordinates
    // and the clip is their union.
    for (int i = 0; i < count; ++i) cairo_rectangle(cr_, rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    cairo_clip(cr_);
    return cr_;
#else
    (void)window;
    (void)rects;
    return nullptr;
#endif
}

void WxDirectPaint::End() {
    if (!cr_) return;
    cairo_destroy(cr_);
    cr_ = nullptr;
    cairo_surface_flush(surface_);
}

void WxDirectPaint::Flush() {
    if (Display* display = XDisplay()) XFlush(display);
}

}  // namespace platform
