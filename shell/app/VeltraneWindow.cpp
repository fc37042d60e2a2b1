#include "VeltraneWindow.h"

#include <cairo.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "CAboutDlg.h"
#include "CStopSimDlg.h"
#include "MessageBox.h"
#include "CVeltraneDlg.h"
#include "Clock.h"
#include "KT_ShellOpenFile.h"
#include "OverrunGauge.h"
#include "PaintContext.h"
#include "PictureBitmap.h"
#include "Picture.h"
#include "StatusText.h"
#include "WxCloseBoxWatch.h"
#include "WxEventPump.h"
#include "WxFileChooser.h"
#include "WxInstructorDialogs.h"
#include "WxKeyCodes.h"
#include "WxDirectPaint.h"
#include "WxWindowPaint.h"

namespace {
std::atomic<bool> g_closeRequested{false};

// Base units of the template's font ("MS Sans Serif" 8): a dialog unit is a
// quarter of 6 pixels across and an eighth of 13 pixels down.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;

enum class Kind { kButton, kStatic, kGroup, kCheck, kPicture, kGauge };
struct ControlRow {
    int id;  // -1: no id of its own
    Kind kind;
    const char* caption;
    int x, y, w, h;
    bool enabled;
    bool visible;
};
constexpr ControlRow kTemplate[] = {
    {1000, Kind::kStatic, "", 493, 2, 106, 10, true, true},
    {1001, Kind::kStatic, "", 609, 1, 151, 10, true, true},
    {1008, Kind::kGauge, "", 9, 417, 36, 8, true, true},
    {1009, Kind::kButton, "START", 70, 31, 45, 12, false, false},
    {-1, Kind::kGroup, "Controls", 0, 91, 45, 86, true, true},
    {-1, Kind::kGroup, "Set Up", 0, 183, 45, 69, true, true},
    {1011, Kind::kButton, "Airport IP", 1, 195, 42, 12, false, true},
    {-1, Kind::kGroup, "Utilities", 0, 253, 45, 143, true, true},
    {1012, Kind::kButton, "Quick Start", 1, 264, 42, 12, false, true},
    {1013, Kind::kButton, "Ground", 1, 277, 42, 12, false, true},
    {1014, Kind::kButton, "START", 2, 26, 42, 14, true, true},
    {1015, Kind::kButton, "JOY STICK", 2, 100, 42, 12, true, true},
    {1016, Kind::kButton, "Routes", 1, 290, 42, 12, true, true},
    {1017, Kind::kButton, "Weather", 1, 303, 42, 12, false, true},
    {-1, Kind::kStatic, "G", 0, 438, 8, 8, true, true},
    {1004, Kind::kStatic, "", 9, 438, 36, 10, true, true},
    {-1, Kind::kStatic, "M", 0, 427, 8, 8, true, true},
    {1005, Kind::kStatic, "", 9, 427, 36, 10, true, true},
    {-1, Kind::kStatic, "F", 0, 451, 8, 8, true, true},
    {1006, Kind::kStatic, "", 9, 448, 36, 10, true, true},
    {1018, Kind::kButton, "Help", 1, 316, 42, 12, true, true},
    {1019, Kind::kButton, "Weights", 1, 208, 42, 12, true, true},
    {1020, Kind::kButton, "Repositions", 1, 221, 42, 12, true, true},
    {1022, Kind::kButton, "Map", 1, 329, 42, 12, true, true},
    {1023, Kind::kButton, "V Profile", 1, 342, 42, 12, true, true},
    {1035, Kind::kStatic, "Frame", 6, 396, 35, 10, true, true},
    {1036, Kind::kStatic, "Frame", 6, 407, 38, 10, true, true},
    {1039, Kind::kPicture, "", 2, 148, 14, 12, true, true},
    {-1, Kind::kStatic, "Cmd", 20, 150, 20, 8, true, true},
    {1010, Kind::kPicture, "", 0, 0, 45, 13, true, true},
    {1024, Kind::kButton, "Sys Reset", 2, 42, 42, 12, true, true},
    {1082, Kind::kGroup, "IOS", 0, 16, 45, 74, true, true},
    {1025, Kind::kButton, "Malfs", 2, 56, 42, 12, true, true},
    {1041, Kind::kPicture, "", 2, 74, 14, 12, true, true},
    {1021, Kind::kButton, "Auto T/O", 0, 162, 42, 12, true, true},
    {1026, Kind::kButton, "Options", 1, 234, 42, 12, true, true},
    {-1, Kind::kStatic, "O", 0, 417, 8, 8, true, true},
    {1027, Kind::kButton, "Load", 1, 355, 42, 12, false, true},
    {1028, Kind::kButton, "Save", 1, 368, 42, 12, true, true},
    {1098, Kind::kStatic, "", 2, 136, 34, 9, true, true},
    {1099, Kind::kStatic, "", 2, 126, 34, 9, true, true},
    {1101, Kind::kCheck, "Spd Up", 0, 384, 42, 8, true, true},
    {1102, Kind::kStatic, "TOUCH", 2, 116, 40, 8, true, true},
    {1120, Kind::kCheck, "", 36, 128, 8, 8, true, true},
    {1121, Kind::kCheck, "", 36, 138, 8, 8, true, true},
};

// The command buttons and check boxes and the dialog operation of each.
struct CommandRow {
    int id;
    void (CVeltraneDlg::*handler)();
};
constexpr CommandRow kCommands[] = {
    {1009, &CVeltraneDlg::OnStart},           {1011, &CVeltraneDlg::OnAirportInit},
    {1012, &CVeltraneDlg::OnQuickStart},      {1013, &CVeltraneDlg::OnGroundServices},
    {1014, &CVeltraneDlg::OnStateButton},     {1015, &CVeltraneDlg::OnJoystickProgram},
    {1016, &CVeltraneDlg::OnRoutes},          {1017, &CVeltraneDlg::OnWeather},
    {1018, &CVeltraneDlg::OnHelp},            {1019, &CVeltraneDlg::OnWeights},
    {1020, &CVeltraneDlg::OnRepositions},     {1021, &CVeltraneDlg::OnAutoTakeoff},
    {1022, &CVeltraneDlg::OnMaps},            {1023, &CVeltraneDlg::OnVerticalProfile},
    {1024, &CVeltraneDlg::OnSystemReset},     {1025, &CVeltraneDlg::OnMalfunctions},
    {1026, &CVeltraneDlg::OnOptions},         {1027, &CVeltraneDlg::OnLoadScenario},
    {1028, &CVeltraneDlg::OnSaveScenario},    {1101, &CVeltraneDlg::OnSpeedUp},
    {1120, &CVeltraneDlg::OnJoystickSlot1},   {1121, &CVeltraneDlg::OnJoystickSlot2},
};

// The answer a box is closed with when the program is told to end: the default
// button of a message box, Yes for the stop confirmation (the stop is what was
// asked for), the cancel answer of any other dialog.
int DefaultAnswer(wxDialog& box) {
    if (dynamic_cast<CStopSimDlg*>(&box)) return wxID_OK;
    const int message = MessageBoxDefaultAnswer(box);
    if (message >= 0) return message;
    return box.GetEscapeId() == wxID_ANY ? wxID_CANCEL : box.GetEscapeId();
}

wxBitmap ToBitmap(const draw::Picture& picture) { return PictureToBitmap(picture); }

// Keys act whatever control has the focus.
class KeyFilter : public wxEventFilter {
public:
    explicit KeyFilter(CVeltraneDlg& dialog) : dialog_(dialog) {}
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP) {
            const int code = platform::VirtualKeyFromEvent(static_cast<wxKeyEvent&>(event));
            if (code) {
                if (type == wxEVT_KEY_DOWN) dialog_.OnKeyDown(code);
                else dialog_.OnKeyUp(code);
            }
        } else if (type == wxEVT_ACTIVATE_APP && !static_cast<wxActivateEvent&>(event).GetActive()) {
            dialog_.OnKeysReleased();
        }
        return Event_Skip;
    }

private:
    CVeltraneDlg& dialog_;
};
}  // namespace

VeltraneWindow::VeltraneWindow(CVeltraneDlg& dialog)
    : wxDialog(nullptr, wxID_ANY, "Veltrane", wxPoint(0, 0), wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX),
      dialog_(dialog),
      pump_(std::make_unique<platform::WxEventPump>()),
      instructorDialogs_(std::make_unique<WxInstructorDialogs>(this)),
      keyFilter_(std::make_unique<KeyFilter>(dialog)),
      timer_(this) {
    pump_->SetAfterFrame([](void* window) { static_cast<VeltraneWindow*>(window)->AfterFrame(); }, this);
    SetClientSize(DluSize(778, 457));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    CreateControls();
    Bind(wxEVT_PAINT, &VeltraneWindow::OnPaint, this);
    Bind(wxEVT_CLOSE_WINDOW, &VeltraneWindow::OnClose, this);
    Bind(wxEVT_SHOW, &VeltraneWindow::OnShow, this);
    // One member function of the window, which finds the command by the
    // control's id.
    for (const CommandRow& row : kCommands) {
        const bool check = row.id == 1101 || row.id == 1120 || row.id == 1121;
        Bind(check ? wxEVT_CHECKBOX : wxEVT_BUTTON, &VeltraneWindow::OnCommand, this, row.id);
    }
    Bind(wxEVT_LEFT_DOWN, &VeltraneWindow::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &VeltraneWindow::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &VeltraneWindow::OnMouse, this);
    Bind(wxEVT_RIGHT_DOWN, &VeltraneWindow::OnMouse, this);
    Bind(wxEVT_RIGHT_UP, &VeltraneWindow::OnMouse, this);
    Bind(wxEVT_MOTION, &VeltraneWindow::OnMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &VeltraneWindow::OnMouse, this);
    Bind(wxEVT_MENU, &VeltraneWindow::OnAboutCommand, this, CVeltraneDlg::kAboutCommand);
    Bind(wxEVT_TIMER, &VeltraneWindow::OnTimer, this);
    wxEvtHandler::AddFilter(keyFilter_.get());
    closeBoxWatch_ = std::make_unique<platform::WxCloseBoxWatch>(
        *this, [](void* window) { static_cast<VeltraneWindow*>(window)->OnCloseBox(); }, this);
    closeBoxWatch_->Watch();
    dialog_.SetView(this);
    dialog_.SetInstructorDialogs(instructorDialogs_.get());
    // Load and Save ask for their files through the toolkit's file dialog.
    platform::InstallWxFileChooser();
    tickDue_ = platform::MonotonicNanoseconds();
    ScheduleTick();
}

VeltraneWindow::~VeltraneWindow() {
    timer_.Stop();
    wxEvtHandler::RemoveFilter(keyFilter_.get());
    if (!dialog_.IsEnded()) dialog_.OnClose();
    dialog_.SetInstructorDialogs(nullptr);
    dialog_.SetView(nullptr);
}

void VeltraneWindow::RequestClose() { g_closeRequested = true; }

wxPoint VeltraneWindow::Dlu(int x, int y) const { return wxPoint(x * kBaseX / 4, y * kBaseY / 8); }

wxSize VeltraneWindow::DluSize(int w, int h) const { return wxSize(w * kBaseX / 4, h * kBaseY / 8); }

void VeltraneWindow::CreateControls() {
    wxFont font(wxFontInfo(7).Family(wxFONTFAMILY_SWISS));
    for (const ControlRow& row : kTemplate) {
        const wxWindowID id = row.id > 0 ? row.id : wxID_ANY;
        const wxPoint at = Dlu(row.x, row.y);
        const wxSize size = DluSize(row.w, row.h);
        wxWindow* control = nullptr;
        switch (row.kind) {
            case Kind::kButton: control = new wxButton(this, id, row.caption, at, size); break;
            case Kind::kStatic:
                // The bound texts change while the simulation runs; the others never.
                if (row.id > 0) control = new StatusText(this, id, row.caption, at, size);
                else control = new wxStaticText(this, id, row.caption, at, size, wxST_NO_AUTORESIZE);
                break;
            case Kind::kGroup: control = new wxStaticBox(this, id, row.caption, at, size); break;
            case Kind::kCheck: {
                // The toolkit's check mark needs a little more height than the template gives.
                auto* box = new wxCheckBox(this, id, row.caption, at, size);
                const wxSize best = box->GetBestSize();
                box->SetSize(wxSize(row.caption[0] ? size.x : std::max(size.x, best.x), std::max(size.y, best.y)));
                control = box;
                break;
            }
            case Kind::kPicture: control = new wxStaticBitmap(this, id, wxNullBitmap, at, size); break;
            case Kind::kGauge: control = new OverrunGauge(this, id, 100, at, size); break;
        }
        control->SetFont(font);
        control->Enable(row.enabled);
        control->Show(row.visible);
        if (Slot* slot = SlotOf(row.id)) {
            slot->window = control;
            slot->status = dynamic_cast<StatusText*>(control);
        }
    }
    overrunBar_ = static_cast<OverrunGauge*>(SlotOf(CVeltraneDlg::kOverrunBar)->window);
}

void VeltraneWindow::Initialise() {
    // The pictures of the template until the dialog shows its own.
    dialog_.LoadStateBitmaps();
    SetPicture(CVeltraneDlg::kStatePicture, CVeltraneDlg::kBitmapInitialise);
    SetPicture(CVeltraneDlg::kLamp, 170);
    SetPicture(CVeltraneDlg::kJoystickLamp, 170);
    dialog_.OnInitDialog();
}

void VeltraneWindow::SetTitle(const char* text) { wxDialog::SetTitle(wxString::FromUTF8(text)); }

void VeltraneWindow::ShowMessage(const char* text, const char* caption, Icon icon) {
    long style = wxOK;
    if (icon == kInformation) style |= wxICON_INFORMATION;
    if (icon == kExclamation) style |= wxICON_EXCLAMATION;
    if (icon == kError) style |= wxICON_ERROR;
    ShowMessageBox(this, text, caption, style);
}

// Every setter compares with what the control shows and leaves it alone when
// they agree: setting a control makes the toolkit lay out and draw again.
VeltraneWindow::Slot* VeltraneWindow::SlotOf(int id) {
    return id >= kFirstControl && id < kFirstControl + kControlSlots ? &slots_[id - kFirstControl] : nullptr;
}

wxWindow* VeltraneWindow::ControlOf(int id) {
    const Slot* slot = SlotOf(id);
    return slot ? slot->window : nullptr;
}

void VeltraneWindow::EnableControl(int id, bool on) {
    wxWindow* control = ControlOf(id);
    // A picture keeps its colours whether enabled or not.
    if (!control || dynamic_cast<wxStaticBitmap*>(control)) return;
    if (control->IsThisEnabled() != on) control->Enable(on);
}

void VeltraneWindow::SetControlText(int id, const char* text) {
    Slot* slot = SlotOf(id);
    if (!slot || !slot->window || !text) return;
    // The texts set every frame mostly repeat: compared as they come, before
    // any conversion to the toolkit's strings.
    if (slot->textKnown && slot->text == text) return;
    slot->text = text;
    slot->textKnown = true;
    if (slot->status) {
        // Repainted once the frame is over.
        if (slot->status->ChangeText(text)) {
            slot->repaint = true;
            RequestAfterFrame();
        }
        return;
    }
    const wxString label = wxString::FromUTF8(text);
    if (slot->window->GetLabel() != label) slot->window->SetLabel(label);
}

void VeltraneWindow::SetCheck(int id, bool on) {
    auto* box = dynamic_cast<wxCheckBox*>(ControlOf(id));
    if (box && box->GetValue() != on) box->SetValue(on);
}

void VeltraneWindow::SetProgressPosition(int position) {
    // The gauge repaints its own rectangle: no new layout of the window.
    if (overrunBar_) overrunBar_->SetValue(position);
}

void VeltraneWindow::SetPicture(int id, int bitmap) {
    auto* control = dynamic_cast<wxStaticBitmap*>(ControlOf(id));
    if (!control) return;
    auto shown = shownPictures_.find(id);
    if (shown != shownPictures_.end() && shown->second == bitmap) return;
    auto cached = bitmaps_.find(bitmap);
    if (cached == bitmaps_.end()) {
        const draw::Picture* picture = dialog_.GetStateBitmap(bitmap);
        // A picture that is not loaded leaves the control empty.
        if (picture && picture->IsValid()) cached = bitmaps_.emplace(bitmap, ToBitmap(*picture)).first;
    }
    control->SetBitmap(cached != bitmaps_.end() ? cached->second : wxNullBitmap);
    shownPictures_[id] = bitmap;
}

int VeltraneWindow::GetShownPicture(int id) const {
    auto it = shownPictures_.find(id);
    return it == shownPictures_.end() ? 0 : it->second;
}

bool VeltraneWindow::AskYesNo(const char* text, const char* caption) {
    return ShowMessageBox(this, text, caption, wxYES_NO) == wxID_YES;
}

void VeltraneWindow::ShowAbout(const char* first, const char* second) {
    CAboutDlg about(this, first, second);
    about.ShowModal();
}

bool VeltraneWindow::IsKeyboardAvailable() { return IsShown() && !IsIconized() && wxTheApp && wxTheApp->IsActive(); }

void VeltraneWindow::GetClientSize(int& width, int& height) { wxDialog::GetClientSize(&width, &height); }

int VeltraneWindow::GetGroupBoxRight() {
    const wxWindow* group = ControlOf(CVeltraneDlg::kIosGroup);
    if (!group) return 0;
    const wxRect r = group->GetRect();
    return r.GetRight() + 1;
}

int VeltraneWindow::GetFrameWidth() { return wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X, this) > 0 ? wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X, this) : 4; }

int VeltraneWindow::GetBorderHeight() {
    const int border = wxSystemSettings::GetMetric(wxSYS_BORDER_Y, this);
    return border > 0 ? border : 1;
}

// The rectangles are painted once the frame's work is over (AfterFrame).
void VeltraneWindow::InvalidateRect(int left, int top, int right, int bottom) {
    const wxRect area(left, top, right - left, bottom - top);
    if (area.IsEmpty()) return;
    invalid_.push_back(area);
    cockpitInvalidated_ = true;
    if (!inAfterFrame_) RequestAfterFrame();
}

void VeltraneWindow::PaintInvalid() {
    std::vector<wxRect> rects;
    rects.swap(invalid_);
    // Straight onto the window: a paint through the toolkit draws the dialog
    // again under the rectangles, visiting every control of the window, and
    // copies it through a picture on the server, several times what the
    // rectangles' pixels cost. Only where the cockpit view is all there is:
    // the button column and the controls over the view are the toolkit's to
    // draw.
    const int column = ColumnRight();
    if (pastColumnOf_ != column || pastColumnChildren_ != GetChildren().size()) {
        pastColumn_.clear();
        for (wxWindow* child : GetChildren())
            if (!child->IsTopLevel() && child->GetRect().GetRight() >= column) pastColumn_.emplace_back(child);
        pastColumnOf_ = column;
        pastColumnChildren_ = GetChildren().size();
    }
    overView_.clear();
    for (const wxWeakRef<wxWindow>& child : pastColumn_)
        if (child && child->IsShown()) overView_.push_back(child->GetRect());
    std::vector<wxRect> direct;
    std::vector<wxRect> toolkit;
    direct.reserve(rects.size());
    for (const wxRect& r : rects) {
        bool mine = r.x >= column;
        for (const wxRect& control : overView_)
            if (mine && control.Intersects(r)) mine = false;
        (mine ? direct : toolkit).push_back(r);
    }
    cairo_t* cr = direct.empty() || IsIconized()
                      ? nullptr
                      : painter_.Begin(*this, direct.data(), static_cast<int>(direct.size()));
    if (cr) {
        PaintClient(cr);
        painter_.End();
        platform::WxDirectPaint::Flush();
        textsUnsent_ = false;
        if (paintedHook_)
            for (const wxRect& r : direct) paintedHook_(r);
    } else {
        toolkit.insert(toolkit.end(), direct.begin(), direct.end());
    }
    if (toolkit.empty()) return;
    // The window's own refresh of a rectangle: a top-level window's (GTK)
    // drops the rectangle and has the toolkit draw the whole window again,
    // every control of the button column and all of the cockpit view, for
    // each changed key lamp.
    for (const wxRect& r : toolkit) wxWindow::Refresh(false, &r);
    // Painted without first waiting for the X server to finish what was sent
    // before, as wxWindow::Update would.
    platform::PaintInvalidNow(*this);
}

bool VeltraneWindow::ScheduleCockpitDraw() {
    cockpitDrawAsked_ = true;
    RequestAfterFrame();
    return true;
}

// While the real-time loop runs, its pump runs the work as soon as the frame
// has returned, ahead of the toolkit's messages; otherwise the toolkit does,
// at its next turn.
void VeltraneWindow::RequestAfterFrame() {
    if (dialog_.IsLoopRunning()) {
        pump_->RequestAfterFrame();
        return;
    }
    if (afterFrameQueued_) return;
    afterFrameQueued_ = true;
    CallAfter([this] {
        afterFrameQueued_ = false;
        AfterFrame();
    });
}

void VeltraneWindow::AfterFrame() {
    inAfterFrame_ = true;
    RepaintTexts(false);
    if (cockpitDrawAsked_) {
        cockpitDrawAsked_ = false;
        dialog_.DrawCockpit();
    }
    // What the draw changed is painted now, at the start of the frame's
    // period: left to the toolkit's own frame clock, which keeps a phase of
    // its own, the paint came at any time, also just before the next frame,
    // which it then made late.
    if (cockpitInvalidated_) {
        cockpitInvalidated_ = false;
        PaintInvalid();
    }
    // The texts' paint goes to the server with the cockpit's, or alone.
    if (textsUnsent_) {
        textsUnsent_ = false;
        platform::WxDirectPaint::Flush();
    }
    inAfterFrame_ = false;
}

bool VeltraneWindow::ConfirmStop() { return CStopSimDlg::Confirm(this); }

platform::EventPump* VeltraneWindow::GetEventPump() { return pump_.get(); }

int VeltraneWindow::ColumnRight() {
    return dialog_.GetPictureOriginX() > 0 ? dialog_.GetPictureOriginX() : GetGroupBoxRight() + 2;
}

void VeltraneWindow::OnPaint(wxPaintEvent&) {
    std::unique_ptr<wxPaintDC> dc;
    cairo_t* cr = PaintContext(*this, dc);
    if (!cr) return;
    // Only the parts to repaint: mostly the few rectangles the cockpit changed,
    // or a text of the button column, which leaves the cockpit alone.
    const wxRegion& update = GetUpdateRegion();
    for (wxRegionIterator part(update); part; ++part)
        cairo_rectangle(cr, part.GetX(), part.GetY(), part.GetW(), part.GetH());
    cairo_clip(cr);
    PaintClient(cr);
}

void VeltraneWindow::PaintClient(cairo_t* cr) {
    int width = 0;
    int height = 0;
    wxDialog::GetClientSize(&width, &height);
    // The button column on the dialog's colour (a style look-up, made once),
    // the cockpit area dark where the picture does not cover it: the
    // picture's copy replaces all that lies under its rectangle, which is
    // dark only when no picture is copied.
    if (!face_.IsOk()) face_ = GetBackgroundColour();
    const wxColour& face = face_;
    const int ox = ColumnRight();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    const bool cockpit = x2 > ox;
    const int left = std::max(ox, dialog_.GetPictureOriginX()), top = std::max(0, dialog_.GetPictureOriginY());
    const int right = std::min(width, dialog_.GetPictureOriginX() + dialog_.GetPictureWidth());
    const int bottom = std::min(height, dialog_.GetPictureOriginY() + dialog_.GetPictureHeight());
    const bool picture = right > left && bottom > top;
    cairo_save(cr);
    cairo_set_source_rgb(cr, face.Red() / 255.0, face.Green() / 255.0, face.Blue() / 255.0);
    cairo_rectangle(cr, 0, 0, ox, height);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_rectangle(cr, ox, 0, width - ox, height);
    if (picture) {
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    const bool copied = cockpit && !IsIconized() && !dialog_.StartupFailed() && dialog_.PaintCockpit(cr);
    if (picture && !copied) {
        cairo_save(cr);
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void VeltraneWindow::OnMouse(wxMouseEvent& event) {
    const wxPoint p = event.GetPosition();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) dialog_.OnLButtonDown(p.x, p.y);
    else if (type == wxEVT_LEFT_UP) dialog_.OnLButtonUp(p.x, p.y);
    else if (type == wxEVT_LEFT_DCLICK) dialog_.OnLButtonDblClk(p.x, p.y);
    else if (type == wxEVT_RIGHT_DOWN) {
        // On the button column the right button offers the About box.
        if (p.x < dialog_.GetPictureOriginX()) {
            wxMenu menu;
            menu.Append(CVeltraneDlg::kAboutCommand, "&About Veltrane...");
            PopupMenu(&menu, p);
            return;
        }
        dialog_.OnRButtonDown(p.x, p.y);
    } else if (type == wxEVT_RIGHT_UP) dialog_.OnRButtonUp(p.x, p.y);
    else if (type == wxEVT_MOTION) dialog_.OnMouseMove(p.x, p.y);
    else if (type == wxEVT_MOUSEWHEEL) dialog_.OnMouseWheel(event.GetWheelRotation());
    event.Skip();
}

void VeltraneWindow::OnCommand(wxCommandEvent& event) {
    // Called through a local reference: g++'s vptr check of a member call
    // such as (dialog_.*handler)() reads an unset register on one of its two
    // branches (non-virtual target), which reports, and under the sanitizers
    // ends, a call that is sound.
    CVeltraneDlg& dialog = dialog_;
    for (const CommandRow& row : kCommands)
        if (row.id == event.GetId()) {
            // START runs the simulation's loop until the simulation stops.
            // Run from within the click's handler, the toolkit would still be
            // in the middle of that click while the simulation runs, and on a
            // busy machine took the next click on the same button (RUN, a
            // moment later) as part of it and dropped it: the loop starts once
            // the click has been handled.
            const bool starts = row.id == CVeltraneDlg::kHiddenStart || row.id == CVeltraneDlg::kStateButton;
            if (starts && !dialog.IsLoopRunning()) {
                if (startQueued_) return;
                startQueued_ = true;
                CallAfter([this, handler = row.handler] {
                    startQueued_ = false;
                    CVeltraneDlg& queued = dialog_;
                    (queued.*handler)();
                });
                return;
            }
            (dialog.*row.handler)();
            return;
        }
}

void VeltraneWindow::OnShow(wxShowEvent& event) {
    event.Skip();
    if (event.IsShown()) platform::LeaveFrameSyncWithoutWindowManager(*this);
}

void VeltraneWindow::OnAboutCommand(wxCommandEvent&) { dialog_.OnSysCommand(CVeltraneDlg::kAboutCommand); }

void VeltraneWindow::OnCloseBox() {
    // GTK takes a close itself while no other box is modal over the window;
    // the file dialog of Load is, until its loop ends, a moment after its
    // Return. A close then ends the dialog (and with it the load) at the
    // next tick, and the window after it.
    bool modal = platform::WxFileChooser::ShownDialog() != nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* box = dynamic_cast<wxDialog*>(window); box && box != this && box->IsModal()) modal = true;
    if (modal || !IsEnabled()) RequestClose();
}

void VeltraneWindow::OnClose(wxCloseEvent&) {
    if (closing_) return;
    closing_ = true;
    dialog_.OnClose();
    if (IsModal()) EndModal(wxID_CANCEL);
    else Hide();
}

// A changed text is repainted at once when the last repaint is a while ago,
// else with the next frame after that, or the next timer tick while no
// frames run: the step count and the timings change every frame, faster than
// anyone reads them.
void VeltraneWindow::RepaintTexts(bool now) {
    const std::int64_t time = platform::MonotonicNanoseconds();
    if (!now && time - textsRepainted_ < kTextRepaintInterval) return;
    bool any = false, painted = false;
    const int column = ColumnRight();
    for (Slot& slot : slots_)
        if (slot.repaint) {
            slot.repaint = false;
            // Straight onto the window where it stands on the button column's
            // plain colour: through the toolkit each text had it draw the
            // dialog under it again, with every control it visits. Over the
            // cockpit the picture shows through the text.
            if (slot.status && slot.status->GetRect().GetRight() < column && slot.status->PaintNow())
                painted = true;
            else
                slot.window->Refresh(false);
            any = true;
        }
    // Within the frame's work the flush waits for the cockpit's paint.
    if (painted && inAfterFrame_)
        textsUnsent_ = true;
    else if (painted)
        platform::WxDirectPaint::Flush();
    if (any) textsRepainted_ = time;
}

// The tick keeps a grid of its own: a timer restarted from its own handler
// would come due a period after each time it was served, and while the
// real-time loop runs, that is when a frame's wait ended. The tick's work and
// the toolkit's idle pass after it then came just before a deadline at every
// tick and made that frame late; the frame moved its later deadlines with it,
// and the next tick came as late again.
void VeltraneWindow::ScheduleTick() {
    const std::int64_t now = platform::MonotonicNanoseconds();
    tickDue_ += kTickPeriod;
    if (tickDue_ <= now) tickDue_ += ((now - tickDue_) / kTickPeriod + 1) * kTickPeriod;
    // Whole milliseconds, rounded up: the tick never comes before its time.
    timer_.StartOnce(static_cast<int>((tickDue_ - now + 999999) / 1000000));
}

void VeltraneWindow::OnTimer(wxTimerEvent&) {
    ScheduleTick();
    closeBoxWatch_->Watch();
    RepaintTexts(!dialog_.IsLoopRunning());
    if (!g_closeRequested) {
        // A document the desktop took and then could not open (no
        // application for it, or one that did not start) is reported late,
        // once this tick is over: the toolkit runs no timer inside its own
        // handler, and this one has to answer the box when the program is
        // told to end.
        std::string failure;
        if (!reportingStart_ && KT_ShellOpenFile::TakeFailedStart(failure)) {
            reportingStart_ = true;
            CallAfter([this, failure] {
                ShowMessage(failure.c_str(), "", kNoIcon);
                reportingStart_ = false;
            });
        }
        return;
    }
    // A modal box open over the window (its nested loop runs this timer) is
    // answered first, the innermost one per tick; then the window closes.
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
        auto* box = dynamic_cast<wxDialog*>(*it);
        if (box && box != this && box->IsModal()) {
            box->EndModal(DefaultAnswer(*box));
            return;
        }
    }
    // Load's file dialog is the toolkit's own, outside its list of windows,
    // and opens only over this window: cancelled after any box over it.
    if (wxDialog* chooser = platform::WxFileChooser::ShownDialog(); chooser && chooser->IsModal()) {
        chooser->EndModal(wxID_CANCEL);
        return;
    }
    g_closeRequested = false;
    Close(true);
}
