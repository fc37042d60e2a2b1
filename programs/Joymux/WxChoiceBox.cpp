/*
 * Paints a choice box itself and offers its entries in a popup menu. A click goes from OnClick
 * through Pick to Select, which stores the index and shows the entry, and then to the callback.
 * The shown text and the selection are separate state, so the field can hold text that is no
 * entry.
 */
#include "WxChoiceBox.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>

#include "WxDrawText.h"

WxChoiceBox::WxChoiceBox(wxWindow* parent, int id, const wxPoint& at, const wxSize& size,
                         std::function<void(int)> onPick)
    : wxWindow(parent, id, at, size, wxBORDER_NONE), onPick_(std::move(onPick)) {
    // wxAutoBufferedPaintDC needs this style; OnPaint then has to cover the whole area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxChoiceBox::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &WxChoiceBox::OnClick, this);
}

void WxChoiceBox::Clear() {
    entries_.clear();
    // An old index would point into a removed list; the field keeps its text.
    selection_ = -1;
}

void WxChoiceBox::Append(const char* entry) { entries_.emplace_back(entry ? entry : ""); }

bool WxChoiceBox::SetFieldText(const char* text) {
    if (!text) text = "";
    // Equal text causes no repaint, and false tells the caller that nothing is to be drawn.
    if (text_ == text) return false;
    text_ = text;
    Refresh(false);
    return true;
}

void WxChoiceBox::Select(int index) {
    if (index < 0 || index >= GetCount()) return;
    selection_ = index;
    SetFieldText(entries_[static_cast<std::size_t>(index)].c_str());
}

void WxChoiceBox::Pick(int index) {
    if (!IsEnabled() || index < 0 || index >= GetCount()) return;
    Select(index);
    // Called after Select, so the receiver already finds the new selection and text. Select alone
    // calls nobody.
    if (onPick_) onPick_(index);
}

bool WxChoiceBox::Enable(bool enable) {
    const bool changed = wxWindow::Enable(enable);
    if (changed) Refresh(false);
    return changed;
}

void WxChoiceBox::OnClick(wxMouseEvent&) {
    if (!IsEnabled() || entries_.empty()) return;
    wxMenu menu;
    // Entry 2 gets the id wxID_HIGHEST + 3, and taking off wxID_HIGHEST + 1 below gives 2 again.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        menu.Append(wxID_HIGHEST + 1 + static_cast<int>(i), wxString::FromUTF8(entries_[i]));
    const int chosen = GetPopupMenuSelectionFromUser(menu, wxPoint(0, GetClientSize().y));
    if (chosen != wxID_NONE) Pick(chosen - wxID_HIGHEST - 1);
}

void WxChoiceBox::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.SetBrush(wxBrush(IsEnabled() ? wxColour(255, 255, 255) : wxColour(232, 232, 232)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    const int arrow = size.y - 2;
    dc.SetBrush(wxBrush(wxColour(225, 225, 225)));
    dc.DrawRectangle(size.x - arrow - 1, 1, arrow, size.y - 2);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(IsEnabled() ? wxColour(0, 0, 0) : wxColour(160, 160, 160)));
    const int cx = size.x - 1 - arrow / 2;
    const int cy = size.y / 2;
    const wxPoint tip[3] = {wxPoint(cx - 3, cy - 1), wxPoint(cx + 3, cy - 1), wxPoint(cx, cy + 2)};
    dc.DrawPolygon(3, tip);
    dc.SetFont(GetFont());
    // Keeps long text from running over the arrow and the border.
    dc.SetClippingRegion(1, 1, size.x - arrow - 3, size.y - 2);
    if (lineHeight_ == 0) lineHeight_ = dc.GetCharHeight();
    WxDrawText(dc, wxString::FromUTF8(text_), 3, (size.y - lineHeight_) / 2,
               IsEnabled() ? wxColour(0, 0, 0) : wxColour(140, 140, 140));
}
