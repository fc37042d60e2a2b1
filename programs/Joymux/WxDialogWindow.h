#pragma once
// The window of any of Joymux's dialogs: its template's controls at their
// places (dialog units of the "MS Sans Serif" 8 font), the dialog's logic
// told of each event, message boxes and sub-dialogs run over it. A close
// requested from a signal handler ends whatever is open, the innermost
// first, and then the dialog as its close box does.
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <map>
#include <memory>
#include <vector>

#include "DialogLogic.h"
#include "DialogView.h"

class WxChoiceBox;
class WxItemCanvas;

class WxDialogWindow : public wxDialog, public DialogView {
public:
    WxDialogWindow(wxWindow* parent, DialogLogic& logic);
    ~WxDialogWindow() override;

    // Runs the logic's initialisation (the controls exist by then).
    void Initialise();
    // Nothing when the dialog has ended already (closed during its initialisation).
    int ShowModal() override;
    // Safe from a signal handler: everything open closes at the next tick.
    static void RequestClose();
    // Also true once the main program this program has seen running is gone
    // (looked at once a second).
    static bool IsCloseRequested();
    // A dialog program's main: SIGTERM and SIGINT close what is open as the
    // close box does, then the application runs its one dialog. The exit status.
    // Once the main program has been seen running, the dialog closes the same
    // way when the main program's process is gone, graceSeconds later.
    static int RunProgram(wxApp* app, int argc, char** argv, double graceSeconds = 0.0);
    // The innermost modal dialog or message box open, or null.
    static wxDialog* Innermost();

    // DialogView (beside the window's own SetTitle and Enable)
    using wxDialog::Enable;
    using wxDialog::SetTitle;
    void SetTitle(const char* text) override;
    void SetText(int id, const char* text) override;
    void SetCheck(int id, bool on) override;
    bool GetCheck(int id) override;
    void Enable(int id, bool on) override;
    void SetBar(int id, int position, Rgb colour) override;
    void SetLamp(int id, Lamp lamp) override;
    int GetNumber(int id) override;
    int GetPosition(int id) override;
    void SetPosition(int id, int position) override;
    void ClearChoice(int id) override;
    void AddChoice(int id, const char* entry) override;
    void SetChoiceText(int id, const char* text) override;
    int GetChoiceSelection(int id) override;
    void SelectChoice(int id, int index) override;
    void SetListColumns(int id, const char* first, int firstWidth, const char* second, int secondWidth) override;
    void ClearList(int id) override;
    void AddListItem(int id, const char* first, const char* second) override;
    void CreateControl(ControlKind kind, int id, const PixelRect& rect, const char* text) override;
    PixelRect GetRect(int id) override;
    void ShowMessage(const char* text, const char* caption) override;
    int RunModal(DialogLogic& dialog) override;
    void EndDialog(int code) override;
    bool StartTimer(int id, int milliseconds) override;
    void StopTimer(int id) override;
    void* GetWindowHandle() override { return this; }

    // Dialog units to pixels.
    static wxPoint Dlu(int x, int y);
    static wxSize DluSize(int w, int h);
    // The control of an id, for tests and the program.
    wxWindow* Control(int id) const;
    DialogLogic& GetLogic() { return logic_; }
    // The text a control shows (a label, a value box, a choice's field).
    std::string GetText(int id) const;
    bool IsControlEnabled(int id) const;
    // What a user's click or pick does.
    void Click(int id);
    void Pick(int id, int index);
    void Spin(int id, bool up);
    // A trackbar moved and let go; an edit's text typed.
    void Slide(int id, int position);
    void Type(int id, const char* text);
    // Draws what changed since the last call, at once; false when nothing did.
    bool DrawChanges();

private:
    void CreateControls();
    wxWindow* MakeControl(ControlKind kind, int id, const wxPoint& at, const wxSize& size, const char* caption);
    void OnClose(wxCloseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnCloseCheck(wxTimerEvent& event);
    WxChoiceBox* Choice(int id) const;
    // The canvas that draws the run-time controls inside the group box
    // holding the rectangle; null when no group box holds it.
    WxItemCanvas* CanvasFor(const PixelRect& rect);

    DialogLogic& logic_;
    std::map<int, wxWindow*> controls_;
    std::map<int, WxItemCanvas*> canvases_;  // by group box row
    std::map<int, WxItemCanvas*> items_;     // the canvas of each drawn item
    std::map<int, std::unique_ptr<wxTimer>> timers_;
    wxTimer closeCheck_;
    bool destroyed_ = false;
    bool changed_ = false;
    bool ended_ = false;
};
