/*
 * Keeps its items in a map by id and paints them all in one window. AddItem and the setters change
 * the stored item and invalidate its rectangle; OnPaint later draws the items that touch the
 * invalid region. Rectangles come in and go out in the parent's coordinates but are stored
 * relative to this window.
 */
#include "WxItemCanvas.h"

#include <wx/dcbuffer.h>

#include "WxDrawText.h"

WxItemCanvas::WxItemCanvas(wxWindow* parent, const wxRect& area)
    : wxWindow(parent, wxID_ANY, area.GetPosition(), area.GetSize(), wxBORDER_NONE) {
    // wxAutoBufferedPaintDC needs this style; OnPaint then has to fill the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(parent->GetFont());
    background_ = parent->GetBackgroundColour();
    Bind(wxEVT_PAINT, &WxItemCanvas::OnPaint, this);
}

void WxItemCanvas::AddItem(ControlKind kind, int id, const PixelRect& rect, const char* text) {
    // With the canvas at (100, 50), a rect whose corner is (110, 60) is stored at (10, 10).
    // GetItemRect adds the position back.
    const wxPoint origin = GetPosition();
    Item item{kind, wxRect(rect.left - origin.x, rect.top - origin.y, rect.right - rect.left, rect.bottom - rect.top),
              text ? text : "", true};
    // Adding an id again replaces its earlier item.
    items_[id] = item;
    RefreshRect(item.rect, false);
}

bool WxItemCanvas::SetItemText(int id, const char* text) {
    auto it = items_.find(id);
    if (it == items_.end()) return false;
    if (!text) text = "";
    // Equal text returns before RefreshRect, so a read-out set again and again to the same value
    // causes no painting.
    if (it->second.text == text) return false;
    it->second.text = text;
    RefreshRect(it->second.rect, false);
    return true;
}

bool WxItemCanvas::EnableItem(int id, bool on) {
    auto it = items_.find(id);
    if (it == items_.end() || it->second.enabled == on) return false;
    it->second.enabled = on;
    RefreshRect(it->second.rect, false);
    return true;
}

std::string WxItemCanvas::GetItemText(int id) const {
    auto it = items_.find(id);
    return it == items_.end() ? std::string() : it->second.text;
}

bool WxItemCanvas::IsItemEnabled(int id) const {
    auto it = items_.find(id);
    return it != items_.end() && it->second.enabled;
}

wxRect WxItemCanvas::GetItemRect(int id) const {
    auto it = items_.find(id);
    if (it == items_.end()) return wxRect();
    wxRect r = it->second.rect;
    r.Offset(GetPosition());
    return r;
}

void WxItemCanvas::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxRegion update = GetUpdateRegion();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(background_));
    dc.DrawRectangle(update.GetBox());
    dc.SetFont(GetFont());
    // Measured at the first paint and then kept; 0 means not measured yet. The font has to be
    // selected first, as the height is that of the device context's font.
    if (lineHeight_ == 0) lineHeight_ = dc.GetCharHeight();
    // One font object per colour for the whole paint.
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    Fonts fonts;
    if (gc) {
        fonts.black = gc->CreateFont(GetFont(), wxColour(0, 0, 0));
        fonts.grey = gc->CreateFont(GetFont(), wxColour(140, 140, 140));
    }
    for (const auto& [id, item] : items_)
        if (update.Contains(item.rect) != wxOutRegion) Draw(dc, gc, fonts, item);
}

void WxItemCanvas::Draw(wxDC& dc, wxGraphicsContext* gc, const Fonts& fonts, const Item& item) {
    const wxRect& r = item.rect;
    const wxString text = wxString::FromUTF8(item.text);
    int x = r.GetLeft();
    int y = r.GetTop();
    if (item.kind == ControlKind::kValueBox || item.kind == ControlKind::kFrameText) {
        // A sunken box: dark above and left, light below and right, filled inside.
        static const wxBrush dark(wxColour(120, 120, 120));
        static const wxBrush light(wxColour(250, 250, 250));
        static const wxBrush white(wxColour(255, 255, 255));
        static const wxBrush grey(wxColour(232, 232, 232));
        // Each rectangle leaves an edge of the one before. At width 20 light covers columns 0 to
        // 19, dark 0 to 18 and the fill 1 to 18, so column 0 stays dark and column 19 light. This
        // counts on the transparent pen set in OnPaint.
        dc.SetBrush(light);
        dc.DrawRectangle(r);
        dc.SetBrush(dark);
        dc.DrawRectangle(r.GetLeft(), r.GetTop(), r.GetWidth() - 1, r.GetHeight() - 1);
        dc.SetBrush(item.enabled ? white : grey);
        dc.DrawRectangle(r.GetLeft() + 1, r.GetTop() + 1, r.GetWidth() - 2, r.GetHeight() - 2);
        x += 3;
        y += (r.GetHeight() - lineHeight_) / 2;
    }
    // Static labels stay black when disabled; the other kinds turn grey.
    const bool dim = !item.enabled && item.kind != ControlKind::kStatic;
    if (gc) {
        gc->SetFont(dim ? fonts.grey : fonts.black);
        gc->DrawText(text, x, y);
    } else {
        WxDrawText(dc, text, x, y, dim ? wxColour(140, 140, 140) : wxColour(0, 0, 0));
    }
}
