// The lateral revision from the present position: the page cycle and the offset.
#include "CFromLatRevPage.h"

#include <cmath>
#include <cstring>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Draws the page on each cycle and turns key presses into a lateral offset that is pending,
// applied, dropped or cancelled. Process redraws from the shared FMC data and the route first,
// then acts on one key. IsDoAble makes a typed offset pending, InsertOffset hands it to the route,
// and DropPending brings back the one it covered. The state lives in the shared record:
// Offset.Entered marks a pending offset, OffsetActive an applied one, and OffsetSaved says that
// the applied text waits in PreviousText.
constexpr std::int32_t kEntryTypes[12] = {19, 7, 20, 20, 7, 19, 19, 19, 19, 19, 8, 19};
const char kLines[12][25] = {"", "               FIX INFO>", "OFFSET   LL XING/INCR/NO", " [  ]    [     ] /[]/[] ",
                             "", "<HOLD", "", "", "", "", "", ""};
}  // namespace

CFromLatRevPage::CFromLatRevPage()
    : CLatRevBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 FromLatRevPage $Revision: 1.0 $ ",
                      "%Z% KT-P-0001-02 KT-P-0001-02-7150 FromLatRevPage.h $Revision: 1.0 $ ", kEntryTypes) {}

int CFromLatRevPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    if (!setUp_) {
        InitialiseWayPointEntry();
        setUp_ = 1;
    }
    int next = pageId;
    const bool sec = IsSecondary();
    // In a hold, the HOLD prompt of the active plan leads to the current page id, so the press
    // goes nowhere; the secondary plan ignores that state.
    const int holdId = sec ? 89 : (d->Hold.InHold ? pageId : 67);
    const int fixInfoId = sec ? pageId : 45;
    CheckEntryLskPress(*this, scratch, key, entryTypes_);

    McduTextRecord t{};
    CopyText(t.Text, "   LAT REV FROM      ", sizeof t.Text);
    t.Colour = kWhite;
    SendTitle(t);
    McduTextRecord ident{};
    ident.Column = 18;
    ident.LargeFont = 1;
    // Only phase 1 reads the revised waypoint into info_; the position further down is drawn only
    // when info_ has a non-zero uniqueId.
    if (d->FmsInput.fmgsPhase == 1) {
        if (Route()->GetWayPointInfo(d->RevisionSlot, &info_)) {
            CopyText(ident.Text, info_.ident, 6);
            ident.Colour = kWhite;
            SendTitlePart(ident);
        }
    } else {
        CopyText(ident.Text, "PPOS", sizeof ident.Text);
        ident.Colour = kGreen;
        SendTitlePart(ident);
    }
    ShowPageLines(*this, kLines, kWhite);
    if (info_.uniqueId != 0) {
        char lat[11], lon[11], text[25];
        FormatLatLonDdmm(lat, sizeof lat, info_.latitude, 0);
        FormatLatLonDdmm(lon, sizeof lon, info_.longitude, 1);
        FormatText(text, 20, "%s %s", lat, lon);
        Write(0, 4, text, kGreen, false, true);
    }
    if (d->Offset.Entered && !sec) ShowEraseInsert();
    else ShowReturnPrompt();
    ShowLatLongEntry(1);
    if (sec) {
        Write(1, 0, "       ", kWhite, false, true);
        Write(1, 0, "       ", kWhite, false, false);
    } else {
        ShowOffset();
    }
    SetScratchPad(scratch);

    if (key == 0) HandleLsk(0, FmcEntryRecord());
    // A held key acts once, because keyReleased_ is set again only by a cycle with key 0.
    if (keyReleased_ && key >= 1 && key <= 12) {
        HandleLsk(0, FmcEntryRecord());
        switch (key) {
            case 2: IsDoAble(GetScratchPadEntry().ScratchPad); break;
            case 3: {
                const int r = HandleLsk(key, FmcEntryRecord());
                if (r == 7 || r == 8) next = holdId;
                break;
            }
            case 7: {
                const int r = HandleLsk(key, FmcEntryRecord());
                if (r == 7 || r == 8) next = fixInfoId;
                break;
            }
            case 6: next = EraseOrReturn(pageId); break;
            case 12: next = InsertOffset(pageId); break;
            default: HandleLsk(key, FmcEntryRecord()); break;
        }
    }
    // This key has its own latch: crossingDone_ keeps a held key from creating the crossing
    // waypoints on every cycle, and the release at the end of Process clears it.
    if (key == 8 && !crossingDone_) {
        CreateCrossingWaypoints(GetScratchPadEntry().ScratchPad);
        crossingDone_ = 1;
    }
    keyReleased_ = key == 0 ? 1 : 0;
    if (keyReleased_) crossingDone_ = 0;
    return next;
}

// With a saved offset, its text goes back and it is marked active again. Without one, only Entered
// is cleared, which is enough for ShowOffset to draw nothing.
void CFromLatRevPage::DropPending() {
    FmcSharedData& d = *GetFmcData();
    if (d.OffsetSaved) {
        d.OffsetActive = 1;
        d.OffsetSaved = 0;
        std::memcpy(d.Offset.Text, d.Offset.PreviousText, sizeof d.Offset.Text);
        d.Offset.Text[sizeof d.Offset.Text - 1] = '\0';
    }
    d.Offset.Entered = 0;
}

// The checks run in order: clear request, empty pad, unreadable text, airGround state, then
// distance. The shared offset is overwritten only after they have all passed, so a refused entry
// can still fall back to the applied one.
void CFromLatRevPage::IsDoAble(const char* text) {
    if (IsSecondary()) {
        NotAllowed();
        return;
    }
    FmcSharedData& d = *GetFmcData();
    const int side = GetSide() == 1 ? 1 : 0;
    if ((d.ClrEntry[side] || IsClrEntry()) && d.OffsetActive) {
        CancelOffset();
        ClearPendingEntry();
        return;
    }
    if (!text || !*text) {
        // 2L with an empty pad drops a pending offset; a replaced one comes back.
        if (d.Offset.Entered) DropPending();
        return;
    }
    double value = 0.0;
    if (!GetOffset(text, &value)) {
        if (d.Offset.Entered) DropPending();
        return;
    }
    if (d.FmsInput.airGround != 0) {
        NotAllowed();
        return;
    }
    const double toDistance = Route()->GetDistanceToToWayPoint();
    // The distance to the TO waypoint must be greater than the offset, whichever side it is on: 12
    // against -10 gives 1.2 and passes, 10 against 10 gives 1.0 and is refused. A zero offset
    // stops at the first test, before the division, and the negated comparisons also refuse a NaN.
    if (!(std::fabs(value) > 0.0) || !(toDistance / std::fabs(value) > 1.0)) {
        ShowTypeIMessage("ENTRY OUT OF RANGE");
        LogText("CFromLatRevPage::IsDoAble -> Too close to do Offset");
        SetHelpText("Too close to the TO Waypoint to set the Offset");
        if (d.Offset.Entered) DropPending();
        SetScratchPadStateKeep();
        return;
    }
    // Saved only for the first replacement. A second entry typed over a pending one finds
    // OffsetSaved set, so PreviousText still holds the applied offset and not the first pending
    // text.
    if (d.OffsetActive && !d.OffsetSaved) {
        d.OffsetSaved = 1;
        std::memcpy(d.Offset.PreviousText, d.Offset.Text, sizeof d.Offset.PreviousText);
    }
    CopyText(d.Offset.Text, text, sizeof d.Offset.Text);
    d.Offset.Value = value;
    d.Offset.Entered = 1;
    ClearPendingEntry();
}

// With an offset pending, the first press erases it and stays on the page; the next press returns
// to page 26.
int CFromLatRevPage::EraseOrReturn(int pageId) {
    if (IsSecondary()) return 78;
    FmcSharedData& d = *GetFmcData();
    if (d.Offset.Entered) {
        DropPending();
        SetScratchPadStateKeep();
        return pageId;
    }
    return 26;
}

// OffsetSaved is cleared so that a later DropPending can't bring back the offset this one
// replaced. Without a pending entry the key does nothing.
int CFromLatRevPage::InsertOffset(int pageId) {
    if (IsSecondary()) return pageId;
    FmcSharedData& d = *GetFmcData();
    if (!d.Offset.Entered) return pageId;
    d.OffsetActive = 1;
    d.OffsetSaved = 0;
    d.Offset.Entered = 0;
    Route()->ApplyOffsets(d.Offset.Value);
    return 26;
}

// An offset of 0.0 is what removes it from the route. The text may stay in the record, since
// ShowOffset draws nothing once both flags are clear.
void CFromLatRevPage::CancelOffset() {
    FmcSharedData* d = GetFmcData();
    if (!d) return;
    d->OffsetActive = 0;
    d->Offset.Entered = 0;
    d->OffsetSaved = 0;
    d->Offset.Value = 0.0;
    if (Route()) Route()->ApplyOffsets(0.0);
    if (Performance()) Performance()->RequestRecompute();
}

void CFromLatRevPage::ShowOffset() {
    const FmcSharedData& d = *GetFmcData();
    char text[8], field[12];
    CopyText(text, d.Offset.Text, sizeof d.Offset.Text);
    FormatText(field, sizeof field, " %s  ", text);
    // A pending offset hides the applied one, because both share the same text field.
    if (d.Offset.Entered) Write(1, 1, field, kYellow, true);
    else if (d.OffsetActive) Write(1, 1, field, kGreen, true);
}
