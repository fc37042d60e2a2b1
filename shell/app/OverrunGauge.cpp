/*
 * Paints a horizontal bar whose length follows a value within a fixed range. SetValue limits and
 * stores the value and asks for a repaint only on a change; OnPaint then draws the whole rectangle
 * from the stored value.
 */
#include "OverrunGauge.h"

#include <wx/settings.h>

#include <memory>

#include "PaintContext.h"

// A range below 1 becomes 1, as OnPaint divides by it.
OverrunGauge::OverrunGauge(wxWindow* parent, wxWindowID id, int range, const wxPoint& at, const wxSize& size)
    : wxWindow(parent, id, at, size, wxBORDER_NONE), range_(range > 0 ? range : 1) {
    // The toolkit leaves the background alone, so OnPaint must cover the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &OverrunGauge::OnPaint, this);
}

void OverrunGauge::SetValue(int value) {
    value = value < 0 ? 0 : (value > range_ ? range_ : value);
    if (value == value_) return;
    value_ = value;
    Refresh(false);
}

void OverrunGauge::OnPaint(wxPaintEvent&) {
    std::unique_ptr<wxPaintDC> dc;
    cairo_t* cr = PaintContext(*this, dc);
    if (!cr) return;
    // The toolkit's colours are asked for once: each question is a style look-up.
    if (!coloursKnown_) {
        trough_ = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        border_ = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
        bar_ = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        coloursKnown_ = true;
    }
    auto source = [cr](const wxColour& c) { cairo_set_source_rgb(cr, c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0); };
    const wxSize size = GetClientSize();
    cairo_save(cr);
    source(border_);
    cairo_paint(cr);
    // The trough within a one-pixel border, the bar from its left end.
    const double inner = size.x - 2.0;
    source(trough_);
    cairo_rectangle(cr, 1.0, 1.0, inner, size.y - 2.0);
    cairo_fill(cr);
    // A client width of 102 with value 5 of 20 gives 100 * 5 / 20 = 25 pixels.
    const double filled = inner * value_ / range_;
    if (filled > 0.0) {
        source(bar_);
        cairo_rectangle(cr, 1.0, 1.0, filled, size.y - 2.0);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}
