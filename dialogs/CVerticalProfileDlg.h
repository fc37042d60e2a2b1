#pragma once
// The "View Vertical Profile" window: the picture of VerticalProfilePlot for
// the active plan, with a horizontal scroll bar that moves it 100 pixels a step
// as far as the plan's last waypoint.
#include <string>
#include <vector>
#include <wx/dialog.h>

#include "Picture.h"
#include "VerticalProfilePlot.h"

class wxPanel;
class wxScrollBar;

class CVerticalProfileDlg : public wxDialog {
public:
    static constexpr int kWidth = 1195, kHeight = 620;
    // The client rectangle of the drawing group; the text rows lie below it.
    static constexpr draw::Rect kArea{4, 16, 1188, 508};

    // The note, when there is one, says above the picture why it cannot show
    // all it is for (the predictions need the weights).
    CVerticalProfileDlg(wxWindow* parent, std::vector<PlanWaypoint> waypoints, const std::string& note = "");

    const draw::Picture& Render();
    VerticalProfilePlot& Plot() { return plot_; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnScroll(wxScrollEvent& event);

    std::vector<PlanWaypoint> waypoints_;
    VerticalProfilePlot plot_;
    draw::Picture picture_;
    wxPanel* panel_ = nullptr;
    wxScrollBar* scroll_ = nullptr;
};
