/*
 * Stores a level and a colour and paints them as the filled part of a framed box, in greys when
 * the window is disabled.
 */
#include "WxLevelBar.h"

#include <wx/dcbuffer.h>

WxLevelBar::WxLevelBar(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, bool vertical)
    : wxWindow(parent, id, at, size, wxBORDER_NONE), vertical_(vertical) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxLevelBar::OnPaint, this);
}

bool WxLevelBar::SetLevel(int position, Rgb colour) {
    // Clamped before the comparison, so 130 after 100 counts as no change.
    position = position < 0 ? 0 : (position > 100 ? 100 : position);
    if (position == position_ && colour == colour_) return false;
    position_ = position;
    colour_ = colour;
    Refresh(false);
    return true;
}

void WxLevelBar::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(128, 128, 128)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetBrush(wxBrush(IsEnabled() ? wxColour(255, 255, 255) : wxColour(236, 236, 236)));
    dc.DrawRectangle(1, 1, size.x - 2, size.y - 2);
    dc.SetBrush(wxBrush(IsEnabled() ? wxColour(colour_.r, colour_.g, colour_.b) : wxColour(190, 190, 190)));
    if (vertical_) {
        // Multiplied before dividing, or integer division would give 0 for levels below 100. At
        // height 102 and level 25, h is 25 and the bar starts at y 76, ending just above the
        // frame's bottom line.
        const int h = (size.y - 2) * position_ / 100;
        dc.DrawRectangle(1, size.y - 1 - h, size.x - 2, h);
    } else {
        dc.DrawRectangle(1, 1, (size.x - 2) * position_ / 100, size.y - 2);
    }
}
