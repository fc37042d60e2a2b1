/*
 * Turns a dialog template into toolkit controls and links them with the dialog's logic both ways.
 * Events of the controls call the logic, which answers through the DialogView methods by control
 * id. An id leads either to a real control in controls_ or to an item drawn on a canvas in items_,
 * so text, enabling and rectangles look in items_ first. Setters note a visible change in
 * changed_, which DrawChanges uses up. A timer in the window without a parent watches for a
 * requested close and ends the open dialogs one by one.
 */
#include "WxDialogWindow.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <csignal>
#include <atomic>
#include <chrono>
#include <cstdlib>

#include "CTrnShm.h"
#include "CVisShm.h"
#include "CockpitShm.h"
#include "KT_P_0001_02_Shm.h"
#include "KT_ShellOpenFile.h"
#include "MainProgramLock.h"
#include "SharedBlock.h"
#include "WxChoiceBox.h"
#include "WxItemCanvas.h"
#include "WxLamp.h"
#include "WxLevelBar.h"
#include "WxSpinArrows.h"
#include "WxValueBox.h"

namespace {
// Written by the signal handler as well as by the watch, hence atomic. Once set it stays set, so
// each later tick carries on closing.
std::atomic<bool> g_closeRequested{false};
// The modal dialogs and message boxes open, innermost last.
std::vector<wxDialog*> g_modal;

// Base units of the template font ("MS Sans Serif" 8): a dialog unit is a
// quarter of 6 pixels across and an eighth of 13 pixels down.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;
constexpr int kAboutCommand = 0x10;
// Also the longest wait, apart from a busy event loop, between a signal and the first dialog being
// ended.
constexpr int kCloseCheckPeriod = 100;  // ms

// The main program's process, watched once a second: a companion program ends
// when the main program it has seen is gone (closed, or killed), after the
// grace its own ending takes.
bool g_mainSeen = false;
std::chrono::steady_clock::time_point g_nextWatch;
// The zero time point stands for "not found gone yet".
std::chrono::steady_clock::time_point g_goneSince;
double g_graceSeconds = 0.0;

bool MainProgramGone() {
    const auto now = std::chrono::steady_clock::now();
    if (now < g_nextWatch) return false;
    g_nextWatch = now + std::chrono::seconds(1);
    if (MainProgramLock::IsHeld()) {
        g_mainSeen = true;
        // A main program that comes back within the grace cancels the countdown; a later loss gets
        // the full grace again.
        g_goneSince = {};
        return false;
    }
    // A program started on its own, without the main program, is not ended by this watch.
    if (!g_mainSeen) return false;
    if (g_goneSince == std::chrono::steady_clock::time_point{}) g_goneSince = now;
    return std::chrono::duration<double>(now - g_goneSince).count() >= g_graceSeconds;
}

// What a killed main program left behind and nobody holds any more.
void RemoveStaleBlocks() {
    for (const char* name : {KT_P_0001_02_Shm::kName, CVisShm::kName, CTrnShm::kName, CockpitShm::kName})
        SharedBlock::RemoveIfUnheld(name);
    MainProgramLock::RemoveStale();
}

// Keeps g_modal matched to the modal calls on each way out of a scope, exceptions included. The
// destructor drops the last entry whatever it is, so marks must end in the reverse order of their
// making.
struct ModalMark {
    explicit ModalMark(wxDialog* dialog) { g_modal.push_back(dialog); }
    ~ModalMark() { g_modal.pop_back(); }
};
}  // namespace

// Keeps a reference to the logic, which must outlive the window because the destructor still calls
// it. The logic's initialisation is left to Initialise.
WxDialogWindow::WxDialogWindow(wxWindow* parent, DialogLogic& logic)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(logic.GetTemplate().title), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | (parent ? 0 : wxMINIMIZE_BOX)),
      logic_(logic),
      closeCheck_() {
    const DialogTemplate& t = logic.GetTemplate();
    SetClientSize(DluSize(t.width, t.height));
    // Set before CreateControls, because MakeControl gives each control the window's font of that
    // moment.
    SetFont(wxFont(wxFontInfo(7).Family(wxFONTFAMILY_SWISS)));
    CreateControls();
    Bind(wxEVT_CLOSE_WINDOW, &WxDialogWindow::OnClose, this);
    Bind(wxEVT_RIGHT_DOWN, &WxDialogWindow::OnRightDown, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        logic_.OnBackgroundClick();
        // Lets the toolkit go on with its own handling of the click.
        event.Skip();
    });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { logic_.OnAbout(); }, kAboutCommand);
    closeCheck_.Bind(wxEVT_TIMER, &WxDialogWindow::OnCloseCheck, this);
    // One watching timer is enough: sub-dialogs have a parent and are reached from here through
    // Innermost.
    if (!parent) closeCheck_.Start(kCloseCheckPeriod);
    if (parent) CentreOnParent();
}

// The timers stop first so that no tick reaches the logic while it shuts down. OnDestroy runs
// here, while the controls still exist and the view can still be asked for their contents.
WxDialogWindow::~WxDialogWindow() {
    closeCheck_.Stop();
    for (auto& [id, timer] : timers_) timer->Stop();
    if (!destroyed_) {
        destroyed_ = true;
        logic_.OnDestroy();
    }
}

// The logic may end the dialog in here, which ShowModal then notices through ended_.
void WxDialogWindow::Initialise() { logic_.OnInitDialog(*this); }

// EndDialog before the modal loop can only hide the window; starting the loop afterwards would
// bring the ended dialog back up.
int WxDialogWindow::ShowModal() { return ended_ ? wxID_CANCEL : wxDialog::ShowModal(); }

// Does no more than store the flag, since a signal handler must not call into the toolkit. The
// timer does the rest.
void WxDialogWindow::RequestClose() { g_closeRequested = true; }
bool WxDialogWindow::IsCloseRequested() {
    // The flag is tested first, so the watch and the removal of stale blocks stop once a close is
    // requested. A close asked for by a signal removes no blocks here.
    if (!g_closeRequested && MainProgramGone()) {
        RemoveStaleBlocks();
        g_closeRequested = true;
    }
    return g_closeRequested;
}

namespace {
void OnTerminate(int) { WxDialogWindow::RequestClose(); }
}  // namespace

// The handlers are installed before the toolkit starts, so a signal during start-up is kept in the
// flag until the first tick. The application object must come from new, because wxEntryCleanup
// deletes it.
int WxDialogWindow::RunProgram(wxApp* app, int argc, char** argv, double graceSeconds) {
    g_graceSeconds = graceSeconds;
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv)) return 1;
    // Only the application's OnInit runs; no main loop follows. The dialog therefore has to run
    // modally inside OnInit, and the exit status is 0 whatever OnInit returns.
    wxTheApp->CallOnInit();
    wxEntryCleanup();
    return 0;
}
wxDialog* WxDialogWindow::Innermost() { return g_modal.empty() ? nullptr : g_modal.back(); }

// Multiplies before dividing, and drops the fraction: x 7 gives 42 / 4 = 10 and y 7 gives 91 / 8 =
// 11.
wxPoint WxDialogWindow::Dlu(int x, int y) { return wxPoint(x * kBaseX / 4, y * kBaseY / 8); }
wxSize WxDialogWindow::DluSize(int w, int h) { return wxSize(w * kBaseX / 4, h * kBaseY / 8); }

// The order of the rows is the order of creation, which the toolkit also uses for moving with the
// Tab key.
void WxDialogWindow::CreateControls() {
    const DialogTemplate& t = logic_.GetTemplate();
    for (int i = 0; i < t.count; ++i) {
        const ControlRow& row = t.rows[i];
        wxWindow* control = MakeControl(row.kind, row.id, Dlu(row.x, row.y), DluSize(row.w, row.h), row.caption);
        control->Enable(row.enabled);
        control->Show(row.visible);
    }
}

wxWindow* WxDialogWindow::MakeControl(ControlKind kind, int id, const wxPoint& at, const wxSize& size,
                                      const char* caption) {
    // A control without a positive id gets one from the toolkit and is not entered in controls_,
    // so the logic cannot address it later.
    const wxWindowID wid = id > 0 ? id : wxID_ANY;
    const wxString text = wxString::FromUTF8(caption ? caption : "");
    wxWindow* control = nullptr;
    switch (kind) {
        case ControlKind::kButton:
            control = new wxButton(this, wid, text, at, size);
            // Bound on the dialog, since command events travel up from the control to its parent.
            if (id > 0) Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { logic_.OnCommand(id); }, wid);
            break;
        // Without wxST_NO_AUTORESIZE a new label would resize the control away from its template
        // size.
        case ControlKind::kStatic: control = new wxStaticText(this, wid, text, at, size, wxST_NO_AUTORESIZE); break;
        case ControlKind::kFrameText:
        case ControlKind::kValueBox: control = new WxValueBox(this, wid, at, size, caption); break;
        case ControlKind::kGroup: control = new wxStaticBox(this, wid, text, at, size); break;
        case ControlKind::kCheck: {
            // The toolkit's check mark needs a little more height than the template gives.
            auto* box = new wxCheckBox(this, wid, text, at, size);
            box->SetSize(wxSize(size.x, std::max(size.y, box->GetBestSize().y)));
            control = box;
            if (id > 0) Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { logic_.OnCommand(id); }, wid);
            break;
        }
        case ControlKind::kLamp: control = new WxLamp(this, wid, at); break;
        case ControlKind::kBar: control = new WxLevelBar(this, wid, at, size, false); break;
        case ControlKind::kVerticalBar: control = new WxLevelBar(this, wid, at, size, true); break;
        case ControlKind::kSpin:
        case ControlKind::kSpinUpPositive:
            control = new WxSpinArrows(this, wid, at, size, kind == ControlKind::kSpin ? -1 : 1,
                                       [this, id](int delta) { logic_.OnSpin(id, delta); });
            break;
        case ControlKind::kChoice:
            // Reached by a user's pick only; SelectChoice changes the selection without telling
            // the logic.
            control = new WxChoiceBox(this, wid, at, size, [this, id](int index) { logic_.OnSelectionChange(id, index); });
            break;
        case ControlKind::kList:
            control = new wxListCtrl(this, wid, at, size, wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
            break;
        case ControlKind::kEdit:
            control = new wxTextCtrl(this, wid, text, at, size);
            // The event also follows SetValue, but not ChangeValue. Type relies on the first and
            // SetText on the second.
            if (id > 0) Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { logic_.OnCommand(id); }, wid);
            break;
        case ControlKind::kSlider: {
            // The range is fixed at 0 to 100, so positions are given on that scale.
            auto* slider = new wxSlider(this, wid, 0, 0, 100, at, size);
            control = slider;
            if (id > 0) {
                // The position is taken when the mouse button is let go, as the trackbar's own
                // release; a key press moves it and is taken at the next release.
                slider->Bind(wxEVT_LEFT_UP, [this, id](wxMouseEvent& event) {
                    event.Skip();
                    // Put off until the slider has dealt with the release itself, so that
                    // GetPosition gives the logic the final position.
                    CallAfter([this, id] { logic_.OnCommand(id); });
                });
            }
            break;
        }
    }
    control->SetFont(GetFont());
    // If an id is used twice, the later control takes the entry and the earlier one can no longer
    // be addressed.
    if (id > 0) controls_[id] = control;
    return control;
}

// Null for an unknown id and also for an item drawn on a canvas, which has no window of its own.
wxWindow* WxDialogWindow::Control(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

WxChoiceBox* WxDialogWindow::Choice(int id) const { return dynamic_cast<WxChoiceBox*>(Control(id)); }

std::string WxDialogWindow::GetText(int id) const {
    // Drawn items come first, as Control does not know them. An id found nowhere gives an empty
    // string.
    if (auto it = items_.find(id); it != items_.end()) return it->second->GetItemText(id);
    wxWindow* control = Control(id);
    if (auto* box = dynamic_cast<WxValueBox*>(control)) return box->GetValueText();
    if (auto* choice = dynamic_cast<WxChoiceBox*>(control)) return choice->GetFieldText();
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue().utf8_string();
    return control ? control->GetLabel().utf8_string() : std::string();
}

bool WxDialogWindow::IsControlEnabled(int id) const {
    if (auto it = items_.find(id); it != items_.end()) return it->second->IsItemEnabled(id);
    wxWindow* control = Control(id);
    return control && control->IsEnabled();
}

void WxDialogWindow::Click(int id) {
    wxWindow* control = Control(id);
    if (!control || !control->IsEnabled()) return;
    // SetValue sends no event, so the box is switched by hand and the logic is then told directly,
    // in the order a real click has.
    if (auto* check = dynamic_cast<wxCheckBox*>(control)) check->SetValue(!check->GetValue());
    logic_.OnCommand(id);
}

void WxDialogWindow::Pick(int id, int index) {
    if (WxChoiceBox* choice = Choice(id)) choice->Pick(index);
}

// Several changes between two calls cost one redraw. Update paints the invalid areas now instead
// of waiting for the event loop.
bool WxDialogWindow::DrawChanges() {
    if (!changed_) return false;
    changed_ = false;
    Update();
    return true;
}

void WxDialogWindow::Slide(int id, int position) {
    wxWindow* control = Control(id);
    if (!control || !control->IsEnabled()) return;
    // Moving the slider from code sends no command, hence the direct call that follows.
    SetPosition(id, position);
    logic_.OnCommand(id);
}

// SetValue raises the text event, so the logic gets its command through the binding made in
// MakeControl.
void WxDialogWindow::Type(int id, const char* text) {
    if (auto* edit = dynamic_cast<wxTextCtrl*>(Control(id)); edit && edit->IsEnabled())
        edit->SetValue(wxString::FromUTF8(text));
}

void WxDialogWindow::Spin(int id, bool up) {
    if (auto* spin = dynamic_cast<WxSpinArrows*>(Control(id))) spin->Click(up);
}

// ---- DialogView --------------------------------------------------------------------

void WxDialogWindow::SetTitle(const char* text) { wxDialog::SetTitle(wxString::FromUTF8(text)); }

void WxDialogWindow::SetText(int id, const char* text) {
    if (auto it = items_.find(id); it != items_.end()) {
        // The call stands left of || on purpose: with changed_ first, an earlier change would skip
        // the call and the new text would be lost. The other setters follow the same order.
        changed_ = it->second->SetItemText(id, text) || changed_;
        return;
    }
    wxWindow* control = Control(id);
    if (!control) return;
    if (auto* box = dynamic_cast<WxValueBox*>(control)) {
        changed_ = box->SetValueText(text) || changed_;
        return;
    }
    if (auto* choice = dynamic_cast<WxChoiceBox*>(control)) {
        changed_ = choice->SetFieldText(text) || changed_;
        return;
    }
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) {
        // Set by the program: no change command.
        const wxString value = wxString::FromUTF8(text ? text : "");
        // Text that is already there is left alone, so repeated updates neither disturb the cursor
        // nor count as a change.
        if (edit->GetValue() != value) edit->ChangeValue(value), changed_ = true;
        return;
    }
    const wxString label = wxString::FromUTF8(text ? text : "");
    if (control->GetLabel() == label) return;
    control->SetLabel(label);
    changed_ = true;
}

// Sends no event, so a logic that sets its own box is not called back by it.
void WxDialogWindow::SetCheck(int id, bool on) {
    if (auto* check = dynamic_cast<wxCheckBox*>(Control(id))) check->SetValue(on);
}

bool WxDialogWindow::GetCheck(int id) {
    auto* check = dynamic_cast<wxCheckBox*>(Control(id));
    return check && check->GetValue();
}

void WxDialogWindow::Enable(int id, bool on) {
    if (auto it = items_.find(id); it != items_.end()) {
        changed_ = it->second->EnableItem(id, on) || changed_;
        return;
    }
    wxWindow* control = Control(id);
    // Setting the state a control already has does not count as a change for DrawChanges.
    if (!control || control->IsEnabled() == on) return;
    control->Enable(on);
    changed_ = true;
}

void WxDialogWindow::SetBar(int id, int position, Rgb colour) {
    if (auto* bar = dynamic_cast<WxLevelBar*>(Control(id))) changed_ = bar->SetLevel(position, colour) || changed_;
}

void WxDialogWindow::SetLamp(int id, Lamp lamp) {
    if (auto* indicator = dynamic_cast<WxLamp*>(Control(id))) changed_ = indicator->SetLamp(lamp) || changed_;
}

// Reads the leading number: "12abc" gives 12, and empty text or "abc" gives 0. Values outside the
// range are held at 2147483647 and -2147483647, so the result can be negated without overflow.
int WxDialogWindow::GetNumber(int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(Control(id));
    if (!edit) return 0;
    const std::string text = edit->GetValue().utf8_string();
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value > 2147483647L ? 2147483647 : value < -2147483647L ? -2147483647 : static_cast<int>(value);
}

// A result of 0 may also mean that the id is no slider.
int WxDialogWindow::GetPosition(int id) {
    auto* slider = dynamic_cast<wxSlider*>(Control(id));
    return slider ? slider->GetValue() : 0;
}

void WxDialogWindow::SetPosition(int id, int position) {
    if (auto* slider = dynamic_cast<wxSlider*>(Control(id)); slider && slider->GetValue() != position) {
        slider->SetValue(position);
        changed_ = true;
    }
}

void WxDialogWindow::ClearChoice(int id) {
    if (WxChoiceBox* choice = Choice(id)) choice->Clear();
}

void WxDialogWindow::AddChoice(int id, const char* entry) {
    if (WxChoiceBox* choice = Choice(id)) choice->Append(entry);
}

void WxDialogWindow::SetChoiceText(int id, const char* text) {
    if (WxChoiceBox* choice = Choice(id)) choice->SetFieldText(text);
}

int WxDialogWindow::GetChoiceSelection(int id) {
    WxChoiceBox* choice = Choice(id);
    // -1 stands both for no selection and for an id that is no choice box.
    return choice ? choice->GetSelection() : -1;
}

void WxDialogWindow::SelectChoice(int id, int index) {
    if (WxChoiceBox* choice = Choice(id)) choice->Select(index);
}

void WxDialogWindow::SetListColumns(int id, const char* first, int firstWidth, const char* second, int secondWidth) {
    auto* list = dynamic_cast<wxListCtrl*>(Control(id));
    if (!list) return;
    // Removes rows as well as columns, so columns must be set before the first AddListItem.
    // ClearList keeps them.
    list->ClearAll();
    list->InsertColumn(0, wxString::FromUTF8(first), wxLIST_FORMAT_LEFT, firstWidth);
    list->InsertColumn(1, wxString::FromUTF8(second), wxLIST_FORMAT_LEFT, secondWidth);
}

void WxDialogWindow::ClearList(int id) {
    if (auto* list = dynamic_cast<wxListCtrl*>(Control(id))) list->DeleteAllItems();
}

void WxDialogWindow::AddListItem(int id, const char* first, const char* second) {
    auto* list = dynamic_cast<wxListCtrl*>(Control(id));
    if (!list) return;
    // The row must exist before its second column can be filled, and the returned index is used
    // for the steps after it. The list allows one selection, so the mark moves to the newest row,
    // which is scrolled into view.
    const long row = list->InsertItem(list->GetItemCount(), wxString::FromUTF8(first));
    list->SetItem(row, 1, wxString::FromUTF8(second));
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->EnsureVisible(row);
}

// Takes pixels, not dialog units. Texts and value boxes that lie inside a group box become items
// on a shared canvas; other kinds, and those outside any group box, become controls of their own.
void WxDialogWindow::CreateControl(ControlKind kind, int id, const PixelRect& rect, const char* text) {
    if (kind == ControlKind::kStatic || kind == ControlKind::kValueBox) {
        if (WxItemCanvas* canvas = CanvasFor(rect)) {
            canvas->AddItem(kind, id, rect, text);
            items_[id] = canvas;
            return;
        }
    }
    // Right and bottom lie just outside the rectangle: left 10 and right 30 make a width of 20.
    MakeControl(kind, id, wxPoint(rect.left, rect.top), wxSize(rect.right - rect.left, rect.bottom - rect.top), text);
}

// The first group box in template order that holds the whole rectangle wins; one that only
// overlaps it does not count.
WxItemCanvas* WxDialogWindow::CanvasFor(const PixelRect& rect) {
    const DialogTemplate& t = logic_.GetTemplate();
    for (int i = 0; i < t.count; ++i) {
        const ControlRow& row = t.rows[i];
        if (row.kind != ControlKind::kGroup) continue;
        // Inside the frame, below the caption.
        const wxRect group(Dlu(row.x, row.y), DluSize(row.w, row.h));
        // A group at 0, 0 of 100 by 50 pixels leaves an inner area starting at 1, 12 and measuring
        // 98 by 37.
        const wxRect inner(group.GetLeft() + 1, group.GetTop() + 12, group.GetWidth() - 2, group.GetHeight() - 13);
        if (!inner.Contains(wxRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top))) continue;
        // A reference to the map's slot, null at first use, so the new canvas is stored by the
        // assignment below. The window owns it as its child.
        WxItemCanvas*& canvas = canvases_[i];
        if (!canvas) canvas = new WxItemCanvas(this, inner);
        return canvas;
    }
    return nullptr;
}

PixelRect WxDialogWindow::GetRect(int id) {
    if (auto it = items_.find(id); it != items_.end()) {
        const wxRect r = it->second->GetItemRect(id);
        // wxRect's right and bottom are the last pixels inside, so 1 is added: left 10 and width
        // 20 give 29, returned as 30, which fits what CreateControl expects.
        return {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
    }
    wxWindow* control = Control(id);
    if (!control) return {0, 0, 0, 0};
    const wxRect r = control->GetRect();
    return {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
}

void WxDialogWindow::ShowMessage(const char* text, const char* caption) {
    // While the logic initialises, the window is not shown yet and cannot serve as parent. The
    // generic box runs the toolkit's own modal loop, so OnCloseCheck can end it with EndModal.
    wxGenericMessageDialog box(IsShown() ? this : nullptr, wxString::FromUTF8(text ? text : ""),
                               wxString::FromUTF8(caption ? caption : ""), wxOK | wxCENTRE);
    ModalMark mark(&box);
    box.ShowModal();
}

int WxDialogWindow::RunModal(DialogLogic& dialog) {
    WxDialogWindow child(this, dialog);
    child.Initialise();
    // Declared after the child, so it is removed before the child is destroyed and g_modal keeps
    // no dangling pointer.
    ModalMark mark(&child);
    return child.ShowModal();
}

void WxDialogWindow::EndDialog(int code) {
    // Set in either case: it makes a later ShowModal return at once and further close events do
    // nothing.
    ended_ = true;
    if (IsModal()) EndModal(code);
    else Hide();
}

bool WxDialogWindow::StartTimer(int id, int milliseconds) {
    auto& timer = timers_[id];
    // The timer and its binding are made once per id. Starting again only restarts it with the new
    // period; a second binding would call OnTimer twice a tick.
    if (!timer) {
        timer = std::make_unique<wxTimer>(this, id);
        Bind(wxEVT_TIMER, [this, id](wxTimerEvent&) { logic_.OnTimer(id); }, id);
    }
    return timer->Start(milliseconds);
}

void WxDialogWindow::StopTimer(int id) {
    auto it = timers_.find(id);
    // The timer object stays in the map, ready for the next StartTimer.
    if (it != timers_.end()) it->second->Stop();
}

// ---- Events ------------------------------------------------------------------------

void WxDialogWindow::OnClose(wxCloseEvent&) {
    if (ended_) return;
    // The window does not close by itself; it stays until the logic calls EndDialog.
    logic_.OnClose();
}

void WxDialogWindow::OnRightDown(wxMouseEvent& event) {
    const char* item = logic_.GetAboutItem();
    if (!item) return event.Skip();
    wxMenu menu;
    menu.Append(kAboutCommand, wxString::FromUTF8(item));
    // The choice comes back as a menu event with kAboutCommand, which the constructor's binding
    // passes to OnAbout.
    PopupMenu(&menu, event.GetPosition());
}

void WxDialogWindow::OnCloseCheck(wxTimerEvent&) {
    if (!IsCloseRequested()) {
        // A help page the desktop took and then could not show (once at a
        // time: the box's own loop runs this timer too).
        static bool reporting = false;
        std::string failure;
        if (!reporting && KT_ShellOpenFile::TakeFailedStart(failure)) {
            reporting = true;
            ShowMessage(failure.c_str(), "");
            reporting = false;
        }
        return;
    }
    // Innermost first: a message box or sub-dialog ends, its caller goes on,
    // and the next check ends the next one out.
    if (wxDialog* open = Innermost()) {
        // One of our dialogs is closed through its logic, as by its close box; a message box has
        // no logic and is cancelled.
        if (auto* window = dynamic_cast<WxDialogWindow*>(open)) window->logic_.OnClose();
        else open->EndModal(wxID_CANCEL);
        return;
    }
    // Asked again at each tick until the logic has ended the dialog.
    if (!ended_) logic_.OnClose();
}
