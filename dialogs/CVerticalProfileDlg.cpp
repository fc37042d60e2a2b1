/*
 * Draws the plan's vertical profile into a picture and lets a scroll bar move along the waypoints.
 * OnScroll passes the request to plot_ and asks for a repaint, and OnPaint then shows the picture
 * that Render draws afresh. The dialog keeps its own list of waypoints, so it shows the plan as it
 * was when opened.
 */
#include "CVerticalProfileDlg.h"

#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Canvas.h"
#include "PictureBitmap.h"

CVerticalProfileDlg::CVerticalProfileDlg(wxWindow* parent, std::vector<PlanWaypoint> waypoints,
                                         const std::string& note)
    : wxDialog(parent, wxID_ANY, "View Vertical Profile"), waypoints_(std::move(waypoints)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    if (!note.empty()) {
        auto* text = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(note));
        text->SetForegroundColour(wxColour(200, 0, 0));
        column->Add(text, 0, wxALL, 6);
    }
    panel_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(kWidth, kHeight));
    // OnPaint covers the whole panel, so the system needn't erase it first, which could flicker.
    panel_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    column->Add(panel_);
    scroll_ = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxSize(kWidth, -1), wxSB_HORIZONTAL);
    // The range ends where the plan's last waypoint is in view.
    plot_.Layout(kArea, static_cast<int>(waypoints_.size()));
    // The last position a bar reaches is its range minus the thumb size, hence the + 1: a
    // ScrollMax of 5 gives range 6 and positions 0 to 5. Layout must run before, as it gets the
    // waypoint count.
    scroll_->SetScrollbar(0, 1, plot_.ScrollMax() + 1, 10);
    column->Add(scroll_, 0, wxEXPAND);
    SetSizerAndFit(column);
    panel_->Bind(wxEVT_PAINT, &CVerticalProfileDlg::OnPaint, this);
    scroll_->Bind(wxEVT_SCROLL_LINEUP, &CVerticalProfileDlg::OnScroll, this);
    scroll_->Bind(wxEVT_SCROLL_LINEDOWN, &CVerticalProfileDlg::OnScroll, this);
    scroll_->Bind(wxEVT_SCROLL_THUMBTRACK, &CVerticalProfileDlg::OnScroll, this);
    scroll_->Bind(wxEVT_SCROLL_THUMBRELEASE, &CVerticalProfileDlg::OnScroll, this);
    scroll_->Bind(wxEVT_SCROLL_PAGEUP, &CVerticalProfileDlg::OnScroll, this);
    scroll_->Bind(wxEVT_SCROLL_PAGEDOWN, &CVerticalProfileDlg::OnScroll, this);
    // Without a Cancel button Escape closes as the close box does.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_ESCAPE) return event.Skip();
        EndModal(wxID_CANCEL);
    });
}

const draw::Picture& CVerticalProfileDlg::Render() {
    // Created on the first call and reused; the fill below wipes the previous drawing.
    if (!picture_.IsValid()) picture_.Create(kWidth, kHeight);
    draw::Canvas canvas(&picture_);
    canvas.FillSolidRect(draw::Rect{0, 0, kWidth, kHeight}, draw::Rgb(212, 208, 200));
    plot_.Paint(canvas, kArea, waypoints_);
    return picture_;
}

void CVerticalProfileDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(panel_);
    dc.DrawBitmap(PictureToBitmap(Render()), 0, 0);
}

void CVerticalProfileDlg::OnScroll(wxScrollEvent& event) {
    using P = VerticalProfilePlot;
    const wxEventType type = event.GetEventType();
    P::ScrollRequest request = P::kOther;
    if (type == wxEVT_SCROLL_LINEUP) request = P::kLineLeft;
    else if (type == wxEVT_SCROLL_LINEDOWN) request = P::kLineRight;
    else if (type == wxEVT_SCROLL_THUMBTRACK) request = P::kThumbTrack;
    else if (type == wxEVT_SCROLL_THUMBRELEASE) request = P::kThumbPosition;
    // The plot decides the new position, and the thumb follows its answer, not the event.
    scroll_->SetThumbPosition(plot_.Scroll(request, event.GetPosition()));
    panel_->Refresh(false);
}
