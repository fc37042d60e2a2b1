// Scratch-pad entries of the base page: the accept routines by entry type,
// the state word, the standard refusals, the entry limits and the list
// scrolling.
#include <algorithm>
#include <cstring>

#include "CMcduBasePage.h"
#include "FmcSharedData.h"
#include "McduScreenBlock.h"
#include "TextFunctions.h"

CMcduBasePage::EntryLimits CMcduBasePage::limits_ = {};
int CMcduBasePage::listScrollPosition_[2] = {0, 0};
CMcduBasePage::ListWindow CMcduBasePage::listWindow_[2] = {};

const char* CMcduBasePage::ScratchEntryText(const char* text) const {
    if (!text || !text[0] || IsClr(text)) return text ? text : "";
    const McduScreenBlock* screen = Screen();
    if (!screen) return text;
    const char* message = screen->messageText;
    if (message[0] == '\0' || message[0] == '@') return text;
    // The panel puts at most 23 characters of the message on the line.
    const std::size_t shown = std::min<std::size_t>(strnlen(message, sizeof screen->messageText), 23);
    const std::size_t length = std::strlen(text);
    return length >= shown && std::strncmp(text, message, length) == 0 ? "" : text;
}

void CMcduBasePage::SetScratchPad(const char* text) {
    CopyText(entry_.ScratchPad, ScratchEntryText(text), 26);
    entry_.HasScratchEntry = entry_.ScratchPad[0] != '\0' ? 1 : 0;
    entry_.ParsedDecimal = 0.0;
    entry_.ParsedInteger = 0;
}

bool CMcduBasePage::IsClrEntry() const { return std::strcmp(entry_.ScratchPad, "CLR") == 0; }

bool CMcduBasePage::IsClr(const char* text) { return text && EqualIgnoringBlanks(text, "CLR"); }

void CMcduBasePage::AcceptText(const FmcEntryRecord& r) {
    if (r.form != FmcEntryRecord::kText) return;
    if (entry_.HasScratchEntry) {
        CopyText(r.text->Text, entry_.ScratchPad, sizeof r.text->Text);
        r.text->Valid = r.text->Changed = 1;
    } else {
        char text[sizeof r.text->Text];
        CopyText(text, r.text->Text, sizeof text);
        ShowTypeIMessage(text);
    }
}

void CMcduBasePage::AcceptInteger(const FmcEntryRecord& r) {
    if (!entry_.HasScratchEntry || r.form != FmcEntryRecord::kInteger) return;
    r.integer->Value = entry_.ParsedInteger;
    r.integer->Valid = r.integer->Changed = 1;
}

void CMcduBasePage::UpdateFmcSharedInterface(const FmcEntryRecord& r) {
    if (!r.IsSet()) {
        SetError("CMcduBasePage::UpdateFmcSharedInterface", "Argument invalid Pointer");
        return;
    }
    if (!entry_.HasScratchEntry || r.form != FmcEntryRecord::kDecimal) return;
    r.decimal->Value = entry_.ParsedDecimal;
    r.decimal->Valid = r.decimal->Changed = 1;
}

int CMcduBasePage::ProcessEntry(int type, const FmcEntryRecord& r) {
    const char* pad = entry_.ScratchPad;
    switch (type) {
        case 1: AcceptText(r); break;
        case 2:
        case 3:
            if (entry_.HasScratchEntry) NotAllowed();
            break;
        case 4:
        case 16:
            if (GetIntegerEntry(entry_)) AcceptInteger(r);
            break;
        case 5:
            if (GetIntegerInRange(entry_)) AcceptInteger(r);
            break;
        case 6:
            if (GetDecimalEntry(entry_)) UpdateFmcSharedInterface(r);
            break;
        case 9:
            if (GetFlightLevelEntry(entry_)) AcceptText(r);
            break;
        case 11:
            if (r.IsValid() && r.form == FmcEntryRecord::kText && !entry_.HasScratchEntry) {
                char text[sizeof r.text->Text];
                CopyText(text, r.text->Text, sizeof text);
                ShowTypeIMessage(text);
            } else if (CheckNavaidEntry(entry_)) {
                AcceptText(r);
            }
            break;
        case 12: r.SetValid(true); break;
        case 13: {
            double v = 0.0;
            const bool ok = GetFuelLoad(pad, &v);
            entry_.ParsedDecimal = ok ? v : 0.0;
            if (ok) UpdateFmcSharedInterface(r);
            break;
        }
        case 14: {
            double v = 0.0;
            const bool ok = GetWeight(pad, &v);
            entry_.ParsedDecimal = ok ? v : 0.0;
            if (ok) UpdateFmcSharedInterface(r);
            break;
        }
        case 15: {
            int t = 0;
            if (GetTemp(pad, &t) && r.form == FmcEntryRecord::kInteger) {
                r.integer->Value = t;
                r.integer->Valid = 1;
            }
            break;
        }
        case 18:
            if (GetCostIndexEntry(entry_)) AcceptInteger(r);
            break;
        default: break;
    }
    return type;
}

// ---- State word and refusals -----------------------------------------------------------------------

void CMcduBasePage::SetScratchPadState(int state) {
    if (fmcData_) fmcData_->ScratchPadState[side_] = state;
}

int CMcduBasePage::GetScratchPadState() const { return fmcData_ ? fmcData_->ScratchPadState[side_] : 0; }

void CMcduBasePage::EntryOutOfRange() {
    ShowMessage("ENTRY OUT OF RANGE", 0);
    SetScratchPadStateClear();
}

void CMcduBasePage::FormatError() {
    ShowMessage("FORMAT ERROR", 0);
    SetScratchPadStateClear();
}

void CMcduBasePage::NotAllowed() {
    ShowMessage("NOT ALLOWED", 0);
    SetScratchPadStateClear();
}

void CMcduBasePage::NotInDataBase(const char* ident) {
    if (!ident) return;
    char id[25];
    CopyText(id, ident, sizeof id);
    char text[64];
    FormatText(text, sizeof text, "%s NOT IN DATA BASE", id);
    text[24] = '\0';
    ShowTypeIMessage(text);
    SetAnnunciator(1, 1);
    SetScratchPadStateClear();
}

void CMcduBasePage::CheckEmptyLskPress(const char* scratch, int key, const std::int32_t types[12]) {
    if (key == 0 || !scratch || ScratchEntryText(scratch)[0] != '\0' || !types) return;
    int type = 0;
    if (key >= 1 && key <= 6) type = types[2 * (key - 1)];
    else if (key >= 7 && key <= 12) type = types[2 * (key - 7) + 1];
    else return;
    if (type == 7 || type == 8 || type == 21) SetScratchPadStateKeep();
    else if (type == 19) NotAllowed();
}

// ---- Entry limits --------------------------------------------------------------------------------

void CMcduBasePage::SetDefaultLimitsOther() {
    EntryLimits& l = limits_;
    l.WeightMax = l.WeightMin = 1234124.0;
    l.FuelLoadMax = l.FuelLoadMin = 1234124.0;
    l.CgMax = 35.0;
    l.CgMin = 8.0;
    l.LargeWeightMax = 35.0;
    l.LargeWeightMin = 8.0;
    l.TaxiFuelMax = 35.0;
    l.TaxiFuelMin = 8.0;
    l.CostIndexMax = 900;
    l.CostIndexMin = 0;
    l.Fit = fitWord_;
}

CMcduBasePage::EntryLimits CMcduBasePage::WideBodyLimits() {
    return EntryLimits{182.0, 112.0, 111.0, 5.0, 35.0, 8.0, 251.0, 112.0, 4.0, 0.0,
                       20.0,  0.0,   10.0,  0.0, 10.0, 0.0, 900,   0,     fitWord_};
}

void CMcduBasePage::SetDefaultLimitsWide() { limits_ = WideBodyLimits(); }

void CMcduBasePage::SetDefaultLimitsZ15() {
    EntryLimits& l = limits_;
    l = EntryLimits{80.0, 35.0, 21.0, 0.0, 45.0, 8.0, 99.9, 35.0, 4.082331329719976, 0.0,
                    11.0, 0.0,  5.0,  0.0, 7.0,  0.0, 900,  0,    fitWord_};
    if (fitWord_ == 10 || fitWord_ == 13) l.TaxiFuelMax = 4.490564462691974;
    if (fitWord_ == 12) {
        l.FuelLoadMax = 14.0;
        l.TaxiFuelMax = 9.0;
        l.FuelPercentMax = 10.0;
    }
    l.LargeWeightMin = l.WeightMin;
}

// ---- List scrolling ------------------------------------------------------------------------------

int CMcduBasePage::ScrollList(int key, int lower, int upper) {
    if (McduScreenBlock* s = Screen()) s->moreLinesFlag = 1;
    int& p = listScrollPosition_[side_];
    if (key == 14 && p < upper) ++p;
    else if (key == 13 && p > lower) --p;
    return p;
}

int CMcduBasePage::ScrollListWrap(int key, int lower, int upper) {
    if (McduScreenBlock* s = Screen()) s->moreLinesFlag = 1;
    int& p = listScrollPosition_[side_];
    if (key == 14 && ++p > upper) p = lower;
    else if (key == 13 && --p < lower) p = upper;
    return p;
}

void CMcduBasePage::SetListScroll(int key, int lower, int total, int visible) {
    ListWindow& w = listWindow_[side_];
    w.UpperLimit = total - visible;
    w.LowerLimit = lower;
    w.FirstLine = total > visible ? ScrollList(key, lower, w.UpperLimit) : 0;
    for (int i = 0; i < 6; ++i) w.Lines[i] = w.FirstLine + i;
}

void CMcduBasePage::ResetListScroll() {
    if (McduScreenBlock* s = Screen()) s->moreLinesFlag = 0;
    listScrollPosition_[side_] = 0;
    listWindow_[side_].UpperLimit = 0;
    listWindow_[side_].LowerLimit = 0;
    if (fmcData_) fmcData_->ListScroll[side_] = 0;
}

void CMcduBasePage::SetListFirstLine(int line) { listScrollPosition_[side_] = line; }
