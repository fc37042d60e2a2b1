#include "WxValueBox.h"

#include <wx/dcbuffer.h>

#include "WxDrawText.h"

WxValueBox::WxValueBox(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, const char* text)
    : wxWindow(parent, id, at, size, wxBORDER_NONE), text_(text ? text : "") {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxValueBox::OnPaint, this);
}

bool WxValueBox::SetValueText(const char* text) {
    if (!text) text = "";
    if (text_ == text) return false;
    text_ = text;
    Refresh(false);
    return true;
}

bool WxValueBox::Enable(bool enable) {
    const bool changed = wxWindow::Enable(enable);
    if (changed) Refresh(false);
    return changed;
}

void WxValueBox::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    // A sunken box: dark above and left, light below and right, filled inside.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(250, 250, 250)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetBrush(wxBrush(wxColour(120, 120, 120)));
    dc.DrawRectangle(0, 0, size.x - 1, size.y - 1);
    dc.SetBrush(wxBrush(IsEnabled() ? wxColour(255, 255, 255) : wxColour(232, 232, 232)));
    dc.DrawRectangle(1, 1, size.x - 2, size.y - 2);
    dc.SetFont(GetFont());
    const wxString text = wxString::FromUTF8(text_);
    const wxColour colour = IsEnabled() ? wxColour(0, 0, 0) : wxColour(140, 140, 140);
    if (lineHeight_ == 0) lineHeight_ = dc.GetCharHeight();
    // Several lines from the top, one line centred; a long text is cut at the frame.
    if (text.Find('\n') != wxNOT_FOUND) {
        dc.SetClippingRegion(1, 1, size.x - 2, size.y - 2);
        WxDrawText(dc, text, 3, 1, colour);
    } else {
        WxDrawText(dc, text, 3, (size.y - lineHeight_) / 2, colour);
    }
}
