#include "WxValueBox.h"

#include <wx/dcbuffer.h>

WxValueBox::WxValueBox(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, const char* text)
    : wxWindow(parent, id, at, size, wxBORDER_NONE), text_(text ? text : "") {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxValueBox::OnPaint, this);
}

void WxValueBox::SetValueText(const char* text) {
    if (!text) text = "";
    if (text_ == text) return;
    text_ = text;
    Refresh(false);
}

bool WxValueBox::Enable(bool enable) {
    const bool changed = wxWindow::Enable(enable);
    if (changed) Refresh(false);
    return changed;
}

void WxValueBox::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(IsEnabled() ? wxColour(255, 255, 255) : wxColour(232, 232, 232)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    // The sunken edge: dark above and left, light below and right.
    dc.SetPen(wxPen(wxColour(120, 120, 120)));
    dc.DrawLine(0, 0, size.x - 1, 0);
    dc.DrawLine(0, 0, 0, size.y - 1);
    dc.SetPen(wxPen(wxColour(250, 250, 250)));
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
    dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEnabled() ? wxColour(0, 0, 0) : wxColour(140, 140, 140));
    dc.SetClippingRegion(1, 1, size.x - 2, size.y - 2);
    const wxString text = wxString::FromUTF8(text_);
    // Several lines from the top, one line centred.
    const int lineHeight = dc.GetCharHeight();
    if (text.Find('\n') != wxNOT_FOUND) dc.DrawText(text, 3, 1);
    else dc.DrawText(text, 3, (size.y - lineHeight) / 2);
}
