/*
 * Declares a dialog that owns its editor by value, so the editor lives exactly as long as the
 * window.
 */
#pragma once
// The "Ground Services" dialog: the window over GroundServicesEditor.
#include <wx/dialog.h>

#include "GroundServicesEditor.h"

class wxCheckBox;
class wxSlider;

class CGroundServicesDlg : public wxDialog {
public:
    CGroundServicesDlg(wxWindow* parent, const GroundServicesEditor::Links& links);

    GroundServicesEditor& Editor() { return editor_; }
    void ShowState();

private:
    void OnButton(wxCommandEvent& event);
    void OnSlider(wxScrollEvent& event);

    GroundServicesEditor editor_;
    // These controls belong to their wx parent windows, which destroy them; don't delete them
    // here.
    wxSlider* distance_ = nullptr;
    wxCheckBox* extA_ = nullptr;
    wxCheckBox* extB_ = nullptr;
};
