#pragma once
// The main dialog's window: the template's controls, the cockpit picture and
// the view that the dialog's simulation drives.
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>

#include <map>
#include <memory>

#include "MainDialogView.h"

class CVeltraneDlg;
class InstructorDialogs;
class wxEventFilter;
class wxGauge;
namespace platform {
class WxEventPump;
}

class VeltraneWindow : public wxDialog, public MainDialogView {
public:
    VeltraneWindow(CVeltraneDlg& dialog);
    ~VeltraneWindow() override;

    // Runs the start-up of the dialog's simulation.
    void Initialise();
    // Set from a signal handler: the window closes at its next timer tick.
    static void RequestClose();

    // MainDialogView
    void SetTitle(const char* text) override;
    void ShowMessage(const char* text, const char* caption, Icon icon) override;
    void EnableControl(int id, bool on) override;
    void SetControlText(int id, const char* text) override;
    void SetCheck(int id, bool on) override;
    void SetProgressPosition(int position) override;
    void SetPicture(int id, int bitmap) override;
    void GetClientSize(int& width, int& height) override;
    int GetGroupBoxRight() override;
    int GetFrameWidth() override;
    int GetBorderHeight() override;
    void InvalidateRect(int left, int top, int right, int bottom) override;
    bool ConfirmStop() override;
    bool AskYesNo(const char* text, const char* caption) override;
    void ShowAbout(const char* first, const char* second) override;
    bool IsKeyboardAvailable() override;
    platform::EventPump* GetEventPump() override;
    void* GetWindowHandle() override { return this; }

    // The bitmap resource shown last in a picture control; 0 for none.
    int GetShownPicture(int id) const;
    // Dialog units of the template to pixels.
    wxPoint Dlu(int x, int y) const;
    wxSize DluSize(int w, int h) const;

private:
    void CreateControls();
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnAboutCommand(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnTimer(wxTimerEvent& event);

    CVeltraneDlg& dialog_;
    std::map<int, wxWindow*> controls_;
    std::map<int, wxBitmap> bitmaps_;
    std::map<int, int> shownPictures_;
    wxGauge* overrunBar_ = nullptr;
    std::unique_ptr<platform::WxEventPump> pump_;
    std::unique_ptr<InstructorDialogs> instructorDialogs_;
    std::unique_ptr<wxEventFilter> keyFilter_;
    wxTimer timer_;
    bool closing_ = false;
};
