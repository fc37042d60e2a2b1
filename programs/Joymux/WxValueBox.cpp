#include "WxValueBox.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WrappedLines.h"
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
    // Several lines from the top, each broken at the frame, and the last of
    // them when they are more than it holds (a stream of lines shows its
    // end); one line centred, a long one cut at the frame.
    if (text.Find('\n') != wxNOT_FOUND) {
        dc.SetClippingRegion(1, 1, size.x - 2, size.y - 2);
        const std::vector<std::string> lines = WrappedLines::Wrap(text_, size.x - 6, [&dc](const std::string& piece) {
            return dc.GetTextExtent(wxString::FromUTF8(piece)).x;
        });
        const std::size_t shown = static_cast<std::size_t>(std::max(1, (size.y - 2) / std::max(1, lineHeight_)));
        const std::size_t first = lines.size() > shown ? lines.size() - shown : 0;
        for (std::size_t i = first; i < lines.size(); ++i)
            WxDrawText(dc, wxString::FromUTF8(lines[i]), 3, 1 + static_cast<int>(i - first) * lineHeight_, colour);
    } else {
        WxDrawText(dc, text, 3, (size.y - lineHeight_) / 2, colour);
    }
}
