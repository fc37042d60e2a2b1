#include "VeltraneWindow.h"

#include <cairo.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <atomic>

#include "CStopSimDlg.h"
#include "CVeltraneDlg.h"
#include "Picture.h"
#include "WxEventPump.h"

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

// The state pictures until the bitmaps exist: word, text and background colours.
struct StatePicture {
    int bitmap;
    const char* text;
    unsigned char fg[3];
    unsigned char bg[3];
};
constexpr StatePicture kStatePictures[] = {
    {144, "INITIALISE", {0, 0, 0}, {255, 255, 0}}, {171, "RUNNING", {0, 0, 0}, {0, 255, 0}},
    {147, "FAILED APP", {0, 0, 0}, {255, 0, 0}},   {174, "CRASHED", {0, 0, 0}, {255, 0, 0}},
    {146, "PUASED", {0, 0, 0}, {0, 128, 255}},     {172, "POS FRZ", {0, 0, 0}, {0, 255, 255}},
    {173, "RESETING", {0, 0, 0}, {255, 0, 255}},   {195, "STALL", {0, 0, 255}, {255, 0, 0}},
    {189, "L BTN D", {128, 128, 128}, {0, 255, 0}}, {190, "L BTN R", {128, 128, 128}, {0, 255, 0}},
    {191, "L DBL", {128, 128, 128}, {0, 255, 0}},  {193, "M. PULL", {128, 128, 128}, {0, 255, 0}},
    {194, "M. PUSH", {128, 128, 128}, {0, 255, 0}},
};
}  // namespace

VeltraneWindow::VeltraneWindow(CVeltraneDlg& dialog)
    : wxDialog(nullptr, wxID_ANY, "Veltrane", wxPoint(0, 0), wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX),
      dialog_(dialog),
      pump_(std::make_unique<platform::WxEventPump>()),
      timer_(this) {
    SetClientSize(DluSize(778, 457));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    CreateControls();
    Bind(wxEVT_PAINT, &VeltraneWindow::OnPaint, this);
    Bind(wxEVT_CLOSE_WINDOW, &VeltraneWindow::OnClose, this);
    Bind(wxEVT_BUTTON, &VeltraneWindow::OnStateButton, this, CVeltraneDlg::kStateButton);
    Bind(wxEVT_BUTTON, &VeltraneWindow::OnHiddenStart, this, CVeltraneDlg::kHiddenStart);
    Bind(wxEVT_TIMER, &VeltraneWindow::OnTimer, this);
    dialog_.SetView(this);
    timer_.Start(100);
}

VeltraneWindow::~VeltraneWindow() {
    timer_.Stop();
    if (!dialog_.IsEnded()) dialog_.OnClose();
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
            case Kind::kStatic: control = new wxStaticText(this, id, row.caption, at, size, wxST_NO_AUTORESIZE); break;
            case Kind::kGroup: control = new wxStaticBox(this, id, row.caption, at, size); break;
            case Kind::kCheck: control = new wxCheckBox(this, id, row.caption, at, size); break;
            case Kind::kPicture:
                control = new wxStaticText(this, id, "", at, size, wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL);
                break;
            case Kind::kGauge: control = new wxGauge(this, id, 100, at, size); break;
        }
        control->SetFont(font);
        control->Enable(row.enabled);
        control->Show(row.visible);
        if (row.id > 0) controls_[row.id] = control;
    }
    statePicture_ = static_cast<wxStaticText*>(controls_[CVeltraneDlg::kStatePicture]);
    overrunBar_ = static_cast<wxGauge*>(controls_[CVeltraneDlg::kOverrunBar]);
    SetPicture(CVeltraneDlg::kStatePicture, CVeltraneDlg::kBitmapInitialise);
}

void VeltraneWindow::Initialise() { dialog_.OnInitDialog(); }

void VeltraneWindow::SetTitle(const char* text) { wxDialog::SetTitle(wxString::FromUTF8(text)); }

void VeltraneWindow::ShowMessage(const char* text, const char* caption, Icon icon) {
    long style = wxOK;
    if (icon == kInformation) style |= wxICON_INFORMATION;
    if (icon == kExclamation) style |= wxICON_EXCLAMATION;
    if (icon == kError) style |= wxICON_ERROR;
    wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), style, this);
}

void VeltraneWindow::EnableControl(int id, bool on) {
    auto it = controls_.find(id);
    if (it != controls_.end()) it->second->Enable(on);
}

void VeltraneWindow::SetControlText(int id, const char* text) {
    auto it = controls_.find(id);
    if (it == controls_.end()) return;
    const wxString label = wxString::FromUTF8(text);
    if (it->second->GetLabel() != label) it->second->SetLabel(label);
}

void VeltraneWindow::SetCheck(int id, bool on) {
    auto it = controls_.find(id);
    if (it == controls_.end()) return;
    if (auto* box = dynamic_cast<wxCheckBox*>(it->second)) box->SetValue(on);
}

void VeltraneWindow::SetProgressPosition(int position) {
    if (overrunBar_) overrunBar_->SetValue(position < 0 ? 0 : (position > 100 ? 100 : position));
}

void VeltraneWindow::SetPicture(int id, int bitmap) {
    auto it = controls_.find(id);
    if (it == controls_.end()) return;
    auto* picture = static_cast<wxStaticText*>(it->second);
    for (const StatePicture& p : kStatePictures) {
        if (p.bitmap != bitmap) continue;
        picture->SetForegroundColour(wxColour(p.fg[0], p.fg[1], p.fg[2]));
        picture->SetBackgroundColour(wxColour(p.bg[0], p.bg[1], p.bg[2]));
        picture->SetLabel(p.text);
        picture->Refresh();
        return;
    }
    // Lamps: plain squares.
    wxColour colour(128, 128, 128);
    if (bitmap == 160) colour = wxColour(255, 0, 0);
    if (bitmap == 161) colour = wxColour(0, 255, 0);
    if (bitmap == 179) colour = wxColour(0, 0, 128);
    if (bitmap == 180) colour = wxColour(255, 128, 0);
    picture->SetBackgroundColour(colour);
    picture->SetLabel("");
    picture->Refresh();
}

void VeltraneWindow::GetClientSize(int& width, int& height) { wxDialog::GetClientSize(&width, &height); }

int VeltraneWindow::GetGroupBoxRight() {
    auto it = controls_.find(CVeltraneDlg::kIosGroup);
    if (it == controls_.end()) return 0;
    const wxRect r = it->second->GetRect();
    return r.GetRight() + 1;
}

int VeltraneWindow::GetFrameWidth() { return wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X, this) > 0 ? wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X, this) : 4; }

int VeltraneWindow::GetBorderHeight() {
    const int border = wxSystemSettings::GetMetric(wxSYS_BORDER_Y, this);
    return border > 0 ? border : 1;
}

void VeltraneWindow::InvalidateRect(int left, int top, int right, int bottom) {
    const wxRect area(left, top, right - left, bottom - top);
    RefreshRect(area, false);
}

bool VeltraneWindow::ConfirmStop() { return CStopSimDlg::Confirm(this); }

platform::EventPump* VeltraneWindow::GetEventPump() { return pump_.get(); }

void VeltraneWindow::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (dialog_.StartupFailed()) return;
    dialog_.PaintCockpit();
    const draw::Picture* picture = dialog_.GetPicture();
    if (!picture || !picture->IsValid() || !dialog_.GetBlock()) return;
    auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr) return;
    int width = 0;
    int height = 0;
    wxDialog::GetClientSize(&width, &height);
    const int ox = dialog_.GetPictureOriginX();
    const int oy = dialog_.GetPictureOriginY();
    cairo_save(cr);
    cairo_rectangle(cr, ox, oy, width - ox, height - oy);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, picture->Surface(), ox - dialog_.GetViewX(), oy - dialog_.GetViewY());
    cairo_paint(cr);
    cairo_restore(cr);
}

void VeltraneWindow::OnClose(wxCloseEvent&) {
    if (closing_) return;
    closing_ = true;
    dialog_.OnClose();
    if (IsModal()) EndModal(wxID_CANCEL);
    else Hide();
}

void VeltraneWindow::OnStateButton(wxCommandEvent&) { dialog_.OnStateButton(); }

void VeltraneWindow::OnHiddenStart(wxCommandEvent&) { dialog_.OnStart(); }

void VeltraneWindow::OnTimer(wxTimerEvent&) {
    if (g_closeRequested.exchange(false)) Close(true);
}
