#pragma once
// The About box: the version texts and the Update button, which opens the
// product's update page.
#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
public:
    enum Control : int { kFirstText = 1003, kUpdate = 1076, kSecondText = 1077 };
    // The update page of the installation.
    static constexpr const char* kUpdatePage = "Help\\Veltrane_Update.html";

    CAboutDlg(wxWindow* parent, const char* first, const char* second);

private:
    void OnUpdate(wxCommandEvent& event);
};
