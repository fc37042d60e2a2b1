/*
 * Paints two stacked arrow halves and turns a mouse press in either into a call of the stored
 * callback with plus or minus the step.
 */
#include "WxSpinArrows.h"

#include <wx/dcbuffer.h>

WxSpinArrows::WxSpinArrows(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, int upDelta,
                           std::function<void(int)> onSpin)
    : wxWindow(parent, id, at, size, wxBORDER_NONE), upDelta_(upDelta), onSpin_(std::move(onSpin)) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxSpinArrows::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &WxSpinArrows::OnMouse, this);
    // The second press of a quick pair comes as a double click instead of a button-down; without
    // this binding it would be lost.
    Bind(wxEVT_LEFT_DCLICK, &WxSpinArrows::OnMouse, this);
}

void WxSpinArrows::Click(bool up) {
    // An empty callback is skipped, as calling it would throw.
    if (IsEnabled() && onSpin_) onSpin_(up ? upDelta_ : -upDelta_);
}

// Splits the height at the same half as OnPaint, so the press matches the arrow drawn there.
void WxSpinArrows::OnMouse(wxMouseEvent& event) { Click(event.GetPosition().y < GetClientSize().y / 2); }

void WxSpinArrows::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const int half = size.y / 2;
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.SetBrush(wxBrush(wxColour(225, 225, 225)));
    dc.DrawRectangle(0, 0, size.x, half);
    dc.DrawRectangle(0, half, size.x, size.y - half);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(IsEnabled() ? wxColour(0, 0, 0) : wxColour(160, 160, 160)));
    const int cx = size.x / 2;
    // Half the arrow's width: 6 at width 16, and never below 1.
    const int w = size.x / 2 - 2 > 1 ? size.x / 2 - 2 : 1;
    const wxPoint up[3] = {wxPoint(cx - w, half - 2), wxPoint(cx + w, half - 2), wxPoint(cx, 2)};
    const wxPoint down[3] = {wxPoint(cx - w, half + 2), wxPoint(cx + w, half + 2), wxPoint(cx, size.y - 3)};
    dc.DrawPolygon(3, up);
    dc.DrawPolygon(3, down);
}
