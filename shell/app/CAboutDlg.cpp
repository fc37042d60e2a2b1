/*
 * Builds a small dialog at fixed places from two UTF-8 texts of the caller and has its Update
 * button open a help page, with a message box when that fails.
 */
#include "CAboutDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "KT_ShellOpenFile.h"
#include "MessageBox.h"

namespace {
// Dialog units of the template's font ("MS Sans Serif" 8) in pixels.
wxPoint At(int x, int y) { return wxPoint(x * 6 / 4, y * 13 / 8); }
// Multiplying before dividing loses less to integer division: the 235 by 100 dialog becomes 352 by
// 162 pixels.
wxSize Size(int w, int h) { return wxSize(w * 6 / 4, h * 13 / 8); }
}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent, const char* first, const char* second)
    : wxDialog(parent, wxID_ANY, "About Veltrane", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU) {
    SetClientSize(Size(235, 100));
    new wxStaticText(this, wxID_ANY, "Veltrane", At(40, 10), Size(120, 10));
    new wxButton(this, wxID_OK, "OK", At(178, 7), Size(50, 14));
    new wxStaticText(this, kFirstText, wxString::FromUTF8(first), At(0, 38), Size(160, 50));
    new wxStaticText(this, kSecondText, wxString::FromUTF8(second), At(179, 36), Size(54, 35));
    new wxButton(this, kUpdate, "Update", At(179, 79), Size(50, 14));
    // OK needs no handler here: wxDialog itself closes on wxID_OK.
    Bind(wxEVT_BUTTON, &CAboutDlg::OnUpdate, this, kUpdate);
}

void CAboutDlg::OnUpdate(wxCommandEvent&) {
    KT_ShellOpenFile launcher(kUpdatePage, this);
    if (!launcher.ShowHelpFile(true, "open")) ShowMessageBox(this, launcher.GetErrorText(), "", wxOK);
}
