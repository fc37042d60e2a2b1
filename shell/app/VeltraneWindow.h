#pragma once
// The main dialog's window: the template's controls, the cockpit picture and
// the view that the dialog's simulation drives.
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <functional>

#include "WxDirectPaint.h"

#include "MainDialogView.h"

class CVeltraneDlg;
class StatusText;
class InstructorDialogs;
class wxEventFilter;
class OverrunGauge;
namespace platform {
class WxEventPump;
class WxCloseBoxWatch;
}

class VeltraneWindow : public wxDialog, public MainDialogView {
public:
    VeltraneWindow(CVeltraneDlg& dialog);
    ~VeltraneWindow() override;

    // Runs the start-up of the dialog's simulation.
    void Initialise();
    // Set from a signal handler: the window closes at its next timer tick.
    static void RequestClose();

    // MainDialogView (beside the window's own SetTitle)
    using wxDialog::SetTitle;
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
    bool ScheduleCockpitDraw() override;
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
    // Called with each rectangle painted straight onto the window, outside
    // the toolkit's paint cycle (for checks).
    void SetDirectPaintHook(std::function<void(const wxRect&)> hook) { paintedHook_ = std::move(hook); }

private:
    // The template's controls by id (1000 to 1121), and what the dialog last
    // set in each.
    static constexpr int kFirstControl = 1000;
    static constexpr int kControlSlots = 122;
    struct Slot {
        wxWindow* window = nullptr;
        StatusText* status = nullptr;
        std::string text;
        bool textKnown = false;
        bool repaint = false;
    };
    Slot* SlotOf(int id);
    wxWindow* ControlOf(int id);
    // Repaints of changed texts and the cockpit draw, once the frame is over.
    void RequestAfterFrame();
    void AfterFrame();
    void RepaintTexts(bool now);
    // Ten times a second: the step count and the timings still read as
    // running figures.
    static constexpr std::int64_t kTextRepaintInterval = 100000000;  // ns
    void CreateControls();
    void OnPaint(wxPaintEvent& event);
    // What the paint handler draws in its clip: the button column's colour,
    // the cockpit view's black and the cockpit picture over it.
    void PaintClient(cairo_t* cr);
    // Paints the rectangles invalidated since the last time: those of the
    // cockpit view straight onto the window, the others through the toolkit.
    void PaintInvalid();
    // Where the cockpit view begins: the button column, on the dialog's
    // colour, lies left of it.
    int ColumnRight();
    void OnMouse(wxMouseEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnAboutCommand(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // The close box pressed: where GTK drops the close (a modal box over
    // the window), the window closes at its next tick.
    void OnCloseBox();
    void OnShow(wxShowEvent& event);
    void OnTimer(wxTimerEvent& event);
    // Starts the timer for the next tick of a fixed grid of kTickPeriod.
    void ScheduleTick();
    static constexpr std::int64_t kTickPeriod = 100000000;  // ns

    CVeltraneDlg& dialog_;
    Slot slots_[kControlSlots];
    std::map<int, wxBitmap> bitmaps_;
    std::map<int, int> shownPictures_;
    OverrunGauge* overrunBar_ = nullptr;
    std::unique_ptr<platform::WxEventPump> pump_;
    std::unique_ptr<InstructorDialogs> instructorDialogs_;
    std::unique_ptr<wxEventFilter> keyFilter_;
    std::unique_ptr<platform::WxCloseBoxWatch> closeBoxWatch_;
    wxTimer timer_;
    bool closing_ = false;
    bool reportingStart_ = false;  // a failed start is being shown
    bool cockpitDrawAsked_ = false;
    bool cockpitInvalidated_ = false;  // since the last paint asked for at once
    // What was invalidated since, to paint at the end of the frame's work.
    std::vector<wxRect> invalid_;
    std::vector<wxRect> overView_;  // the controls that stand over the cockpit view
    // The controls that reach past the column, looked up again when the
    // column moves or a child comes or goes: the window lays out nothing
    // after creating its controls. (A dialog is a window of its own, which
    // the server keeps above a paint of this one.)
    std::vector<wxWeakRef<wxWindow>> pastColumn_;
    int pastColumnOf_ = -1;
    std::size_t pastColumnChildren_ = 0;
    bool inAfterFrame_ = false;
    // Texts painted straight onto the window in the frame's work, not yet flushed.
    bool textsUnsent_ = false;
    platform::WxDirectPaint painter_;
    std::function<void(const wxRect&)> paintedHook_;
    bool afterFrameQueued_ = false;
    bool startQueued_ = false;  // a click on START waits for its handling to end
    std::int64_t textsRepainted_ = 0;
    std::int64_t tickDue_ = 0;  // when the timer's tick is next due
    wxColour face_;
};
