/*
 * Asks for a yes or no and returns it as the modal result; Yes, No and the close box all end
 * through Finish, and Confirm wraps the whole exchange in one call.
 */
#include "CStopSimDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CStopSimDlg::CStopSimDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Veltrane") {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, kFirstText), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 8);
    column->Add(new wxStaticText(this, wxID_ANY, kSecondText), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kYes, "Yes"), 0, wxALL, 8);
    buttons->Add(new wxButton(this, kNo, "No"), 0, wxALL, 8);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    SetSizerAndFit(column);
    Bind(wxEVT_BUTTON, &CStopSimDlg::OnYes, this, kYes);
    Bind(wxEVT_BUTTON, &CStopSimDlg::OnNo, this, kNo);
    Bind(wxEVT_CLOSE_WINDOW, &CStopSimDlg::OnClose, this);
    // Neither button has a standard id, so Escape is tied to No by hand.
    SetEscapeId(kNo);
}

void CStopSimDlg::Finish(int result) {
    // EndDialog only hides a dialog that isn't modal, so the result is stored first for that case.
    SetReturnCode(result);
    EndDialog(result);
}

void CStopSimDlg::OnYes(wxCommandEvent&) { Finish(wxID_OK); }

void CStopSimDlg::OnNo(wxCommandEvent&) { Finish(wxID_CANCEL); }

void CStopSimDlg::OnClose(wxCloseEvent&) { Finish(wxID_CANCEL); }

bool CStopSimDlg::Confirm(wxWindow* parent) {
    CStopSimDlg dialog(parent);
    return dialog.ShowModal() == wxID_OK;
}
