#pragma once
// The "Initialise Origin Airport" dialog: the window over AirportInitEditor.
#include <wx/dialog.h>

#include <memory>

#include "AirportInitEditor.h"

class wxComboBox;
class wxGauge;
class wxTextCtrl;

class CAirportInitDlg : public wxDialog {
public:
    explicit CAirportInitDlg(wxWindow* parent);

    // The record the dialog fills; set before it runs.
    void SetOwner(OriginAirportData* record);
    AirportInitEditor& Editor() { return *editor_; }
    void ShowState();

private:
    void OnRegionButton(wxCommandEvent& event);
    void OnSelectAirport(wxCommandEvent& event);
    void OnIcaoCode(wxCommandEvent& event);
    void OnInitialisePosition(wxCommandEvent& event);

    std::unique_ptr<AirportInitEditor> editor_;
    wxComboBox* combo_ = nullptr;
    wxGauge* progress_ = nullptr;
    wxTextCtrl* icao_ = nullptr;
};
