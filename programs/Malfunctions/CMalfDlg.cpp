/*
 * Shows one page of MalfunctionTable in a fixed set of rows and lets the record behind each row be
 * activated or cleared. SetPage must run before the dialog opens; OnInitDialog then fills the rows
 * and enables the buttons of those the page uses. GetRowRecord is the path from a row to its
 * record for both filling and button presses. Rows count from 1 in most methods, while kPageRows
 * and the page's records count from 0.
 */
#include "CMalfDlg.h"

#include <initializer_list>

#include "MalfunctionLamp.h"

namespace {
using K = ControlKind;
using D = CMalfDlg;
constexpr int kTop = 26;
constexpr int kPitch = 16;

// Activate and Clear start disabled. Row r sits r * kPitch below kTop, so the name at r = 2 is at
// y 26 + 32 = 58 and its lamp 3 lower.
constexpr ControlRow kRows[] = {
    {D::kTitle, K::kStatic, "", 10, 8, 260, 10, true, true},
#define PAGE_ROW(r)                                                                                             \
    {D::kPageRows[r].picture, K::kLamp, "", 10, kTop + 3 + (r) * kPitch, 8, 8, true, true},                     \
        {D::kPageRows[r].name, K::kFrameText, "", 22, kTop + (r) * kPitch, 150, 13, true, true},                \
        {D::kPageRows[r].activate, K::kButton, "Activate", 176, kTop + (r) * kPitch, 44, 13, false, true},      \
        {D::kPageRows[r].clear, K::kButton, "Clear", 224, kTop + (r) * kPitch, 44, 13, false, true}
    PAGE_ROW(0), PAGE_ROW(1), PAGE_ROW(2), PAGE_ROW(3), PAGE_ROW(4), PAGE_ROW(5), PAGE_ROW(6), PAGE_ROW(7),
    PAGE_ROW(8), PAGE_ROW(9), PAGE_ROW(10),
#undef PAGE_ROW
    // The rows' "Arm" buttons are hidden and do nothing.
    {D::kPageRows[0].arm, K::kButton, "Arm", 272, kTop + 0 * kPitch, 30, 13, false, false},
    {D::kPageRows[1].arm, K::kButton, "Arm", 272, kTop + 1 * kPitch, 30, 13, false, false},
    {D::kPageRows[2].arm, K::kButton, "Arm", 272, kTop + 2 * kPitch, 30, 13, false, false},
    {D::kPageRows[3].arm, K::kButton, "Arm", 272, kTop + 3 * kPitch, 30, 13, false, false},
    {D::kPageRows[4].arm, K::kButton, "Arm", 272, kTop + 4 * kPitch, 30, 13, false, false},
    {D::kPageRows[5].arm, K::kButton, "Arm", 272, kTop + 5 * kPitch, 30, 13, false, false},
    {D::kPageRows[6].arm, K::kButton, "Arm", 272, kTop + 6 * kPitch, 30, 13, false, false},
    {D::kPageRows[7].arm, K::kButton, "Arm", 272, kTop + 7 * kPitch, 30, 13, false, false},
    {D::kPageRows[8].arm, K::kButton, "Arm", 272, kTop + 8 * kPitch, 30, 13, false, false},
    {DialogLogic::kOk, K::kButton, "OK", 176, kTop + 11 * kPitch + 4, 44, 14, true, true},
    {DialogLogic::kCancel, K::kButton, "Cancel", 224, kTop + 11 * kPitch + 4, 44, 14, true, true},
};
constexpr DialogTemplate kTemplate = {"Malfunctions", 280, kTop + 11 * kPitch + 24, kRows,
                                      sizeof(kRows) / sizeof(kRows[0])};
}  // namespace

void CMalfDlg::SetPage(int page, void* block) {
    page_ = page;
    list_ = MalfunctionList(block);
}

const DialogTemplate& CMalfDlg::GetTemplate() const { return kTemplate; }

int CMalfDlg::GetRowRecord(int row) const {
    const MalfunctionTable::Page* page = list_.IsAttached() ? MalfunctionTable::FindPage(page_) : nullptr;
    // On a page of 4 rows, row 4 gives records[3] and row 5 gives -1. No block and an unknown page
    // give -1 too, so callers need only test for a negative record.
    if (!page || row < 1 || row > page->rows) return -1;
    return page->records[row - 1];
}

bool CMalfDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    // EnablePageRows only switches buttons on, so everything is switched off first and the rows
    // past the page's count stay off.
    DisablePageRows();
    const MalfunctionTable::Page* page = list_.IsAttached() ? MalfunctionTable::FindPage(page_) : nullptr;
    // A page number outside 1 to 11 shows an empty page.
    view.SetText(kTitle, page ? page->title : "");
    for (int row = 1; row <= MalfunctionTable::kPageRows; ++row) {
        // Starts empty in each pass, so no row can show the name of the row before it. The extra
        // character is for the terminating null.
        char name[MalfunctionList::kNameWidth + 1] = "";
        list_.CopyName(GetRowRecord(row), name);
        view.SetText(kPageRows[row - 1].name, name);
        SetRowBitmap(row);
    }
    // With no page the count is 0 and no button is enabled.
    EnablePageRows(page ? page->rows : 0);
    return true;
}

void CMalfDlg::DisablePageRows() {
    for (const RowIds& ids : kPageRows)
        for (int id : {ids.activate, ids.clear, ids.arm})
            if (id > 0) view_->Enable(id, false);
}

// n is a count, not a row number: 4 enables indexes 0 to 3. The second bound keeps a larger count
// inside kPageRows, and the id test skips the -1 of rows without an Arm button.
void CMalfDlg::EnablePageRows(int n) {
    for (int row = 0; row < n && row < MalfunctionTable::kPageRows; ++row)
        for (int id : {kPageRows[row].activate, kPageRows[row].clear, kPageRows[row].arm})
            if (id > 0) view_->Enable(id, true);
}

void CMalfDlg::SetRowBitmap(int row) {
    const int record = GetRowRecord(row);
    // An empty row gets a grey lamp without asking the list for record -1.
    const MalfunctionList::Picture picture =
        record < 0 ? MalfunctionList::Picture::kGrey : list_.RecordPicture(record);
    view_->SetLamp(kPageRows[row - 1].picture, MalfunctionLamp(picture));
}

void CMalfDlg::OnCommand(int id) {
    for (int row = 1; row <= MalfunctionTable::kPageRows; ++row) {
        if (id == kPageRows[row - 1].activate) return OnActivatePageRow(row);
        if (id == kPageRows[row - 1].clear) return OnClearPageRow(row);
        // Ends here, so an Arm id does not go on to the base class.
        if (id == kPageRows[row - 1].arm) return;
    }
    DialogLogic::OnCommand(id);
}

void CMalfDlg::OnActivatePageRow(int row) {
    const int record = GetRowRecord(row);
    if (record < 0) return;
    // Acts on the list at once, and the dialog keeps no earlier state that Cancel could bring
    // back. The lamp is then read again from the record.
    list_.Activate(record);
    SetRowBitmap(row);
}

void CMalfDlg::OnClearPageRow(int row) {
    const int record = GetRowRecord(row);
    // An empty row has no record to clear, so the call does nothing.
    if (record < 0) return;
    list_.ClearActive(record);
    SetRowBitmap(row);
}
