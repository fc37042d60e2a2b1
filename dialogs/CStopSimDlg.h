#pragma once
// The stop confirmation: "Yes" ends with the OK result, "No" and closing the
// window with the cancel result.
#include <wx/dialog.h>

class CStopSimDlg : public wxDialog {
public:
    enum : int { kYes = 1012, kNo = 1013 };
    static constexpr const char* kFirstText = "This action will stop the simulation";
    static constexpr const char* kSecondText = "Do you wish to continue ?";

    explicit CStopSimDlg(wxWindow* parent);

    // True when the user chose Yes.
    static bool Confirm(wxWindow* parent);

private:
    void Finish(int result);
    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
};
