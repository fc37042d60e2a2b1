/*
 * Holds one lamp state and paints it as a bordered square; SetLamp asks for a repaint only when
 * the state changes, and OnPaint picks the fill from the stored state.
 */
#include "WxLamp.h"

#include <wx/dcbuffer.h>

WxLamp::WxLamp(wxWindow* parent, int id, const wxPoint& at) : wxWindow(parent, id, at, wxSize(11, 11), wxBORDER_NONE) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxLamp::OnPaint, this);
}

bool WxLamp::SetLamp(Lamp lamp) {
    if (lamp == lamp_) return false;
    lamp_ = lamp;
    Refresh(false);
    return true;
}

void WxLamp::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // Grey stays for a state that none of the tests below matches.
    wxColour colour(150, 150, 150);
    if (lamp_ == Lamp::kGreen) colour = wxColour(0, 210, 0);
    if (lamp_ == Lamp::kRed) colour = wxColour(230, 0, 0);
    if (lamp_ == Lamp::kOrange) colour = wxColour(250, 150, 0);
    dc.SetPen(wxPen(wxColour(64, 64, 64)));
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(0, 0, 11, 11);
}
