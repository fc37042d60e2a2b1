#pragma once
// The "Program Options" dialog: the window over OptionsEditor, which holds
// what every control shows and does.
#include <wx/dialog.h>

#include <memory>

#include "OptionsEditor.h"

class wxChoice;
class wxSlider;
class wxStaticText;

class COptionsDlg : public wxDialog {
public:
    COptionsDlg(wxWindow* parent, const OptionsData& record, const char* optionFile = "Options.ini");
    ~COptionsDlg() override;

    OptionsEditor& Editor() { return editor_; }
    // Shows the editor's state in every control.
    void ShowState();

private:
    void AddBox(wxWindow* parent, wxSizer* sizer, int id, const char* label);
    void OnBox(wxCommandEvent& event);
    void OnRate(wxCommandEvent& event);
    void OnPilot(wxCommandEvent& event);
    void OnTrackbar(wxScrollEvent& event);
    void OnButton(wxCommandEvent& event);

    OptionsEditor editor_;
    wxChoice* rate_ = nullptr;
    wxChoice* pilot_ = nullptr;
    wxSlider* trackbars_[OptionsEditor::kTrackbarCount] = {};
    wxStaticText* readouts_[OptionsEditor::kTrackbarCount] = {};
};
