#pragma once
// The Cairo context of a paint handler: the toolkit's own (GTK 3), without
// the cost of a wxPaintDC, which asks the style for the window's colours and
// font each time; where there is none, a wxPaintDC's (kept alive in `dc`).
#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/window.h>

#include <memory>

inline cairo_t* PaintContext(wxWindow& window, std::unique_ptr<wxPaintDC>& dc) {
#ifdef __WXGTK3__
    if (cairo_t* cr = window.GTKPaintContext()) return cr;
#endif
    dc = std::make_unique<wxPaintDC>(&window);
    return static_cast<cairo_t*>(dc->GetImpl()->GetCairoContext());
}
