#pragma once
// The "Quick Start" dialog: a button per quick start, each recording its
// choice and closing, and the list of the keyboard short cuts of the cockpit
// levers with the keys assigned to them.
#include <wx/dialog.h>

#include <string>

#include "QuickStartData.h"

class wxListCtrl;

class CQuickStartDlg : public wxDialog {
public:
    enum Control : int {
        kAdiru = 1034,
        kEngines = 1035,
        kApu = 1036,
        kAll = 1037,
        kCockpitFlight = 1038,
        kCockpitGround = 1039,
        kAtGate = 1040,
        kShortCutList = 1121,
    };

    explicit CQuickStartDlg(wxWindow* parent);

    void SetOwner(QuickStartData* data) { data_ = data; }
    bool TransferDataToWindow() override;

    // The name of a key code as the list shows it.
    static std::string KeyName(int code);
    static std::string HexValue(int code);

private:
    void FillShortCutList();
    void OnChoice(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    QuickStartData* data_ = nullptr;
    wxListCtrl* list_ = nullptr;
};
