#pragma once
// The "Repositions" dialog: the window over RepoEditor. Enter is "Confirm"
// while that button is enabled, and does nothing otherwise.
#include <wx/dialog.h>

#include "RepoEditor.h"

class wxChoice;
class wxTextCtrl;

class CRepoDlg : public wxDialog {
public:
    // Where the choices lie in the client area, for a person's or a test's clicks.
    static constexpr int kButtonX = 10, kButtonWidth = 130, kButtonHeight = 28;
    static constexpr int kTakeOffY = 10, kCruiseY = 70, kTodY = 130, kApproachY = 190, kInAirY = 260,
                         kOnGroundY = 360, kPositionY = 440;
    // The right column: the phases of flight, the details and the cruise waypoint.
    static constexpr int kRightX = 570;
    static constexpr int kConfirmX = kRightX + 10, kConfirmY = 380;

    CRepoDlg(wxWindow* parent, RepoDialogData& record, RepoSources sources);

    RepoEditor& Editor() { return editor_; }

private:
    void ShowState();
    void OnButton(wxCommandEvent& event);
    void OnKey(wxKeyEvent& event);

    RepoEditor editor_;
    wxChoice* waypoints_ = nullptr;
    wxTextCtrl* latitude_ = nullptr;
    wxTextCtrl* longitude_ = nullptr;
    wxTextCtrl* heading_ = nullptr;
};
