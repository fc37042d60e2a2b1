/*
 * Runs the main malfunction window on a shared block that it opens itself. OnInitDialog attaches
 * list_ to the block, and the handlers act through list_ or open a modal dialog on the same block.
 * What the user sees is drawn by ShowRows from the rows list_ holds; RefreshMalfunctionList has
 * the list renew them first. showArmed_ is kept here and passed to the list whenever its rows are
 * refreshed or cleared.
 */
#include "CMalfunctionsDlg.h"

#include <initializer_list>

#include "CArmedDlg.h"
#include "CMalfDlg.h"
#include "AboutTextDlg.h"
#include "KT_P_0001_02_Shm.h"
#include "MalfunctionLamp.h"

namespace {
using K = ControlKind;
using C = CMalfunctionsDlg;

constexpr int kListX = 100;
constexpr int kTop = 34;
constexpr int kPitch = 17;

// The list rows' Clear buttons start disabled and are switched by ShowRows. OK and Cancel are in
// the template but not shown.
constexpr ControlRow kRows[] = {
    {-1, K::kGroup, "Systems", 4, kTop - 12, 88, 11 * kPitch + 14, true, true},
    {C::kPageButtons[0], K::kButton, "Fuel System", 9, kTop + 0 * kPitch, 78, 14, true, true},
    {C::kPageButtons[1], K::kButton, "Hydraulic System", 9, kTop + 1 * kPitch, 78, 14, true, true},
    {C::kPageButtons[2], K::kButton, "Electrical System", 9, kTop + 2 * kPitch, 78, 14, true, true},
    {C::kPageButtons[3], K::kButton, "Air Data / IRS", 9, kTop + 3 * kPitch, 78, 14, true, true},
    {C::kPageButtons[4], K::kButton, "Engines", 9, kTop + 4 * kPitch, 78, 14, true, true},
    {C::kPageButtons[5], K::kButton, "Displays", 9, kTop + 5 * kPitch, 78, 14, true, true},
    {C::kPageButtons[6], K::kButton, "Bleed/Pressure", 9, kTop + 6 * kPitch, 78, 14, true, true},
    {C::kPageButtons[7], K::kButton, "Cabin", 9, kTop + 7 * kPitch, 78, 14, true, true},
    {C::kPageButtons[8], K::kButton, "Flight Controls", 9, kTop + 8 * kPitch, 78, 14, true, true},
    {C::kPageButtons[9], K::kButton, "Landing Gear", 9, kTop + 9 * kPitch, 78, 14, true, true},
    {C::kPageButtons[10], K::kButton, "APU", 9, kTop + 10 * kPitch, 78, 14, true, true},
    {-1, K::kGroup, "Active Malfunctions", kListX - 4, kTop - 12, 232, 9 * kPitch + 14, true, true},
#define LIST_ROW(r)                                                                                              \
    {C::kListRows[r].picture, K::kLamp, "", kListX, kTop + 3 + (r) * kPitch, 8, 8, true, true},                 \
        {C::kListRows[r].name, K::kFrameText, " ", kListX + 12, kTop + (r) * kPitch, 170, 13, true, true},       \
        {C::kListRows[r].clear, K::kButton, "Clear", kListX + 186, kTop + (r) * kPitch, 36, 13, false, true}
    LIST_ROW(0), LIST_ROW(1), LIST_ROW(2), LIST_ROW(3), LIST_ROW(4), LIST_ROW(5), LIST_ROW(6), LIST_ROW(7),
    LIST_ROW(8),
#undef LIST_ROW
    {C::kClearAll, K::kButton, "Clear All", kListX + 150, kTop + 9 * kPitch + 6, 72, 14, true, true},
    {C::kRandomOne, K::kButton, "Random 1 Failure", 340, kTop, 90, 14, true, true},
    {C::kRandomTwo, K::kButton, "Random 2 Failures", 340, kTop + kPitch + 2, 90, 14, true, true},
    {C::kWithinTwentyMinutes, K::kCheck, "Within 20 Minutes", 340, kTop + 3 * kPitch, 110, 10, true, true},
    {-1, K::kStatic, "Default setting\nMalfunction activated within 1 -2 hours", 340, kTop + 4 * kPitch, 110, 26,
     true, true},
    {C::kShowArmed, K::kCheck, "Show Armed Malfunctions", 340, kTop + 6 * kPitch + 4, 116, 10, true, true},
    {C::kArmedMalfunction, K::kButton, "Armed Malfunction", 340, kTop + 7 * kPitch + 4, 90, 14, true, true},
    {DialogLogic::kOk, K::kButton, "OK", 380, 220, 50, 14, true, false},
    {DialogLogic::kCancel, K::kButton, "Cancel", 320, 220, 50, 14, true, false},
};
constexpr DialogTemplate kTemplate = {"Z26 Malfunctions V3", 462, 236, kRows, sizeof(kRows) / sizeof(kRows[0])};
}  // namespace

CMalfunctionsDlg::CMalfunctionsDlg() = default;
// Defined where KT_P_0001_02_Shm is a complete type, which deleting the object behind shm_
// requires.
CMalfunctionsDlg::~CMalfunctionsDlg() = default;

const DialogTemplate& CMalfunctionsDlg::GetTemplate() const { return kTemplate; }

bool CMalfunctionsDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    shm_ = std::make_unique<KT_P_0001_02_Shm>();
    if (!shm_->IsValid()) {
        view.ShowMessage(shm_->GetErrorText(), "CMalfunctionsDlg::OnInitDialog");
        // Dropped only after the message, whose text comes from this object. From here on shm_ is
        // null, so the handlers that use its view test IsAttached() first.
        shm_.reset();
        // Without the block nothing can act: every button stays disabled.
        EnableButtons(false);
        // Still called, so that the lamps, names and Clear buttons show the rows of the unattached
        // list.
        ShowRows();
        return true;
    }
    // Attached before anything else, since the names, the rows and the state of the time window
    // all go through list_.
    list_ = MalfunctionList(shm_->GetView());
    list_.WriteMalfunctionNames();
    RefreshMalfunctionList();
    view.SetCheck(kWithinTwentyMinutes, list_.IsShortWindow());
    view.SetCheck(kShowArmed, showArmed_);
    return true;
}

// Leaves out the list rows' Clear buttons, which depend on the record in each row and are set by
// ShowRows.
void CMalfunctionsDlg::EnableButtons(bool on) {
    for (int id : kPageButtons) view_->Enable(id, on);
    for (int id : {kClearAll, kRandomOne, kRandomTwo, kWithinTwentyMinutes, kShowArmed, kArmedMalfunction})
        view_->Enable(id, on);
}

void CMalfunctionsDlg::OnAbout() {
    AboutTextDlg about("About Malfunctions", "Malfunctions Version 1.0");
    // Needs a view but no block, so the text can be shown even when the shared block could not be
    // opened.
    if (view_) view_->RunModal(about);
}

void CMalfunctionsDlg::OnCommand(int id) {
    // Pages count from 1 and the buttons from 0: kPageButtons[4], "Engines", opens page 5.
    for (int page = 1; page <= 11; ++page)
        if (id == kPageButtons[page - 1]) return OnSystemPage(page);
    for (int row = 1; row <= MalfunctionList::kRows; ++row)
        if (id == kListRows[row - 1].clear) return OnClearListRow(row);
    switch (id) {
        case kClearAll: return OnClearAll();
        case kRandomOne: return OnRandomOneFailure();
        case kRandomTwo: return OnRandomTwoFailures();
        case kWithinTwentyMinutes: return OnWithinTwentyMinutes();
        case kShowArmed: return OnShowArmed();
        case kArmedMalfunction: return OnArmedMalfunction();
        // Whatever no button above claims goes to the base class.
        default: DialogLogic::OnCommand(id);
    }
}

// Draws the rows as list_ holds them and does not renew them, so a change in the block shows only
// after the list itself has been brought up to date.
void CMalfunctionsDlg::ShowRows() {
    if (!view_) return;
    for (int row = 1; row <= MalfunctionList::kRows; ++row) {
        const MalfunctionList::Row& shown = list_.GetRow(row);
        const ListRowIds& ids = kListRows[row - 1];
        view_->SetLamp(ids.picture, MalfunctionLamp(shown.picture));
        view_->SetText(ids.name, shown.name);
        // A negative record marks an empty row, which has nothing to clear.
        view_->Enable(ids.clear, shown.record >= 0);
    }
}

void CMalfunctionsDlg::RefreshMalfunctionList() {
    // Must come before ShowRows, which would otherwise draw the old rows.
    list_.Refresh(showArmed_);
    ShowRows();
}

void CMalfunctionsDlg::OnSystemPage(int page) {
    if (!IsAttached()) return;
    CMalfDlg dialog;
    // The page works on the same block as this window's list, so what it activates or clears is
    // there for the refresh below.
    dialog.SetPage(page, shm_->GetView());
    view_->RunModal(dialog);
    // Runs however the page was closed, because its buttons act at once and Cancel may follow a
    // change.
    RefreshMalfunctionList();
}

void CMalfunctionsDlg::OnClearListRow(int row) {
    // The list is told whether armed records are shown, as in a refresh, and ShowRows then draws
    // the rows it holds.
    list_.ClearRow(row, showArmed_);
    ShowRows();
}

void CMalfunctionsDlg::OnClearAll() {
    list_.ClearAll(showArmed_);
    ShowRows();
}

// The armed records show at the next refresh, with Show Armed on.
void CMalfunctionsDlg::OnRandomOneFailure() { list_.RandomOneFailure(); }
// Like OnRandomOneFailure, changes the list without drawing the rows.
void CMalfunctionsDlg::OnRandomTwoFailures() { list_.RandomTwoFailures(); }

void CMalfunctionsDlg::OnWithinTwentyMinutes() {
    if (!IsAttached()) return;
    // The box takes the value ToggleWindow returns, so it shows the list's state and not merely
    // that it was clicked.
    view_->SetCheck(kWithinTwentyMinutes, list_.ToggleWindow());
}

void CMalfunctionsDlg::OnShowArmed() {
    if (!IsAttached()) return;
    // Flipped before the refresh, which reads it: from false the box becomes ticked and the list
    // is refreshed with armed records included.
    showArmed_ = !showArmed_;
    view_->SetCheck(kShowArmed, showArmed_);
    RefreshMalfunctionList();
}

void CMalfunctionsDlg::OnArmedMalfunction() {
    if (!IsAttached()) return;
    CArmedDlg dialog;
    dialog.SetBlock(shm_->GetView());
    view_->RunModal(dialog);
    // Set rather than flipped, so the armed records show after the dialog whether or not the box
    // was ticked before, and even if nothing was armed. It must precede the refresh.
    showArmed_ = true;
    view_->SetCheck(kShowArmed, true);
    RefreshMalfunctionList();
}

void CMalfunctionsDlg::OnDestroy() {
    // The list was built on the view that shm_ owns, so it lets go first; in the other order it
    // would for a moment hold a pointer to a released view.
    list_ = MalfunctionList(nullptr);
    shm_.reset();
}
