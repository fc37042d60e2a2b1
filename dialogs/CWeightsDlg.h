/*
 * Shows and edits one weights record through an editor object: the handlers pass input to the
 * editor, and ShowState copies the result back to the controls.
 */
#pragma once
// The "Initial Weights" dialog: the window over WeightsEditor.
#include <wx/dialog.h>

#include "WeightsEditor.h"

class wxCheckBox;
class wxSlider;
class wxSpinEvent;
class wxTextCtrl;

class CWeightsDlg : public wxDialog {
public:
    CWeightsDlg(wxWindow* parent, WeightsData& record);

    WeightsEditor& Editor() { return editor_; }
    void ShowState();

private:
    void OnSlider(wxScrollEvent& event);
    void OnSpin(wxSpinEvent& event);
    void OnButton(wxCommandEvent& event);

    WeightsEditor editor_;
    // The caller's record, not a copy, so it must outlive the dialog.
    WeightsData& record_;
    wxSlider* fuel_ = nullptr;
    wxSlider* zfw_ = nullptr;
    wxTextCtrl* entry_ = nullptr;
    wxCheckBox* freeze_ = nullptr;
    wxCheckBox* fast_ = nullptr;
    wxWindow* lamp_ = nullptr;
};
