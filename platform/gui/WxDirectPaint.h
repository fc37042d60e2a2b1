#pragma once
// Paints of a window's rectangles at once, straight onto the X window that
// holds it, outside the toolkit's paint cycle. A paint through the toolkit
// draws the top-level window again under the rectangles: it visits every
// control of the window, draws those the rectangles meet into a picture on
// the server and copies that to the window, for the smallest change, many
// times what drawing the rectangles costs. Where the window is not shown on
// X11 under GTK, or the calls are not found, Begin gives null and the caller
// repaints through the toolkit.
#include <cairo.h>

class wxRect;
class wxWindow;

namespace platform {

class WxDirectPaint {
public:
    WxDirectPaint() = default;
    ~WxDirectPaint();
    WxDirectPaint(const WxDirectPaint&) = delete;
    WxDirectPaint& operator=(const WxDirectPaint&) = delete;

    // A Cairo context in the window's client coordinates, clipped to the
    // rectangles; null when the window cannot be painted so. End ends it.
    cairo_t* Begin(wxWindow& window, const wxRect* rects, int count);
    void End();
    // Sends what the paints ended since drew to the X server, without waiting
    // for it (one flush after several paints).
    static void Flush();

private:
    cairo_surface_t* surface_ = nullptr;
    unsigned long xid_ = 0;
    cairo_t* cr_ = nullptr;
};

}  // namespace platform
