/*
 * Drives one MCDU side from Update, which takes a key press and the scratchpad text, runs the
 * current page in UpdateSide, lets HandleFunctionKey override the page that results and then
 * copies the outcome from the shared record into the screen block. The state that carries over is
 * pageId_ together with the side's McduSubsystem word, so a page chosen in one update first runs
 * in the next. The shared record has to be set and InitialiseMcduManager has to succeed before
 * Update does anything. Update ends with CheckCrzFlightLevel, which counts updates to let the
 * selected altitude settle before it changes the cruise level.
 */
#include "CMcduManagement.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "McduSideCheck.h"
#include "OptionFields.h"
#include "TextFunctions.h"

namespace {
constexpr const char* kInitPlace = "CMcduManagement::InitialiseMcduManager";
constexpr double kFeetToMetres = 0.3048;
constexpr double kShortRoute = 370320.82701;  // m, 200 NM

// Function keys 1 to 11 and the page each selects in the FMGC (0: none).
constexpr int kFunctionPages[12] = {0, 3, 4, 53, 2, 26, 37, 23, 42, 12, 66, 14};
}  // namespace

CMcduManagement::CMcduManagement() { poweredLatch_.SetBool(false); }

CMcduManagement::~CMcduManagement() = default;

// Keeps the pointer, so the record must outlive this object or be replaced. With a null record
// Update runs the page with no key and an empty scratchpad.
void CMcduManagement::SetKeyRecord(int side, McduKeyRecord* record) {
    if (side == 0 || side == 1) keyRecords_[side] = record;
}

bool CMcduManagement::InitialiseMcduManager(void* block, CRouteManager* route, CPerformanceManager* performance,
                                            int side) {
    // Set before the checks, so a failed second initialisation also stops Update, even if the
    // first one succeeded.
    notInitialised_ = 1;
    if (!CheckMcduSideAndBlock(*this, kInitPlace, side, block)) return false;
    if (!route) {
        SetError(kInitPlace, "Route Manager pointer is NULL");
        return false;
    }
    if (!performance) {
        SetError(kInitPlace, "Performance Manager pointer is NULL");
        return false;
    }
    side_ = side;
    block_ = block;
    pageId_ = previousPageId_ = kMenuPage;
    pageChanged_ = 0;
    route_ = route;
    performance_ = performance;
    // Runs after the members above are filled, because it takes no arguments and has to find the
    // side, block and managers in them.
    if (!InitialisePages()) return false;
    if (!servicePage_.Initialise(block, side, fmcData_)) {
        SetErrorText(servicePage_.GetErrorText());
        return false;
    }
    notInitialised_ = 0;
    return true;
}

// Both pointers are checked before either is stored, so a failure keeps the previous pair.
bool CMcduManagement::InitialiseSecFltPlan(CRouteManager* route, CPerformanceManager* performance) {
    if (!route) {
        SetError("CMcduManagement::InitialiseSecFltPlan", "2nd Flt Plan Route Manager pointer is NULL");
        return false;
    }
    if (!performance) {
        SetError(kInitPlace, "2nd Flt Plan Performance Manager pointer is NULL");
        return false;
    }
    secRoute_ = route;
    secPerformance_ = performance;
    return true;
}

// Reaches just the records that are already set; one handed over later does not get these flags
// from here.
void CMcduManagement::SetFit(std::uint8_t narrow, std::uint8_t wide, std::uint8_t other, int fit) {
    narrowBodyFit_ = narrow;
    wideBodyFit_ = wide;
    otherFit_ = other;
    for (FmcSharedData* d : {fmcData_, secFmcData_}) {
        if (!d) continue;
        d->NarrowBodyFit = narrow;
        d->WideBodyFit = wide;
        d->OtherFit = other;
    }
    CMcduBasePage::SetFitWord(fit);
}

void CMcduManagement::SetFitZ15Family(int fit) {
    SetFit(1, 0, 0, fit);
    CMcduBasePage::SetDefaultLimitsZ15();
}

void CMcduManagement::SetFitWide(int fit) {
    SetFit(0, 1, 0, fit);
    CMcduBasePage::SetDefaultLimitsWide();
}

void CMcduManagement::SetFitOther(int fit) {
    SetFit(0, 0, 1, fit);
    CMcduBasePage::SetDefaultLimitsOther();
}

// ---- The update ----------------------------------------------------------------------------------

void CMcduManagement::SetClrEntry(bool on) {
    // Both plans' records get the flag, while Update reads it back from fmcData_.
    for (FmcSharedData* d : {fmcData_, secFmcData_})
        if (d) d->ClrEntry[side_] = on ? 1 : 0;
}

void CMcduManagement::Update() {
    if (notInitialised_ || !fmcData_) return;
    const McduKeyRecord* keys = keyRecords_[side_];
    std::int32_t keyCode = 0;
    char scratch[25] = "";
    if (keys) {
        keyCode = keys->keyCode;
        // At most 24 characters, whatever the record holds.
        CopyText(scratch, keys->scratchPadText, sizeof scratch);
    }
    CopyText(fmcData_->ScratchPadCopy, scratch, sizeof fmcData_->ScratchPadCopy);

    int key = 0;
    // Passes a key once per press. The codes 0, 5, 5, 0, 5 over five updates give the keys 0, 5,
    // 0, 0, 5; a change from one key straight to another is not passed until a 0 has come between.
    if (keyArmed_) {
        key = keyCode;
        keyArmed_ = 0;
    }
    // Must follow the block above, which also disarms when the code is 0.
    if (keyCode == 0) keyArmed_ = 1;

    const int oldId = pageId_;
    // Cleared before the page runs, so the copy into moreLinesFlag below shows what this update's
    // run left there.
    fmcData_->ListScroll[side_] = 0;
    if (CMcduBasePage::IsClr(scratch)) SetClrEntry(true);
    UpdateSide(key, scratch);
    // Comes after the page has run, so a function key wins over the page change the page itself
    // asked for.
    pageId_ = HandleFunctionKey(pageId_);

    TypeOneMessageEntry& message = fmcData_->TypeOneMessage[side_];
    if (message.Pending) {
        char text[sizeof message.Text];
        CopyText(text, message.Text, sizeof text);
        default_.PostFmgcMessage(text, message.Colour);
        message.Pending = 0;
    }
    pageChanged_ = pageId_ != oldId ? 1 : 0;
    if (pageChanged_) previousPageId_ = oldId;

    McduScreenBlock& screen = GenericBlock::AreaAt<McduScreenArea>(block_)->side[side_];
    screen.moreLinesFlag = fmcData_->ListScroll[side_];
    screen.clrAllowed = fmcData_->PageResult[side_];
    CheckCrzFlightLevel();
    // The CLR state ends with a key outside 13 to 16 or when the scratchpad no longer holds CLR.
    // Key 14 keeps it, key 20 ends it, and the page has already run with the flag set in either
    // case.
    if (fmcData_->ClrEntry[side_] && ((key != 0 && (key < 13 || key > 16)) || !CMcduBasePage::IsClr(scratch)))
        SetClrEntry(false);
}

void CMcduManagement::UpdateSide(int key, const char* scratch) {
    FmcSharedData& d = *fmcData_;
    if (key != 0) d.ScratchPadState[side_] = 0;
    if (d.PageResetRequest[side_][0]) {
        ResetPages();
        d.PageResetRequest[side_][0] = 0;
    }
    stepAlts_.CheckDeletedSteps();
    rta_.CheckRtaWaypoint();
    print_.CheckPrintResult();  // a print's end is learned on whatever page is shown
    if (d.DirToActive && d.OffsetActive) fromLatRev_.CancelOffset();
    // A completed direct-to cancels the offset active then, not one inserted later.
    d.DirToActive = 0;

    std::int32_t& subsystem = d.McduSubsystem[side_];
    const int last = d.LastPageId[side_];
    // The page differs from the one run last, so the way back is noted. Going from page 3 to page
    // 2 in subsystem 1 stores 3 as returnPageId_, 2 as returnChangePageId_ and 1 as
    // returnSubsystem_. In subsystem 0 nothing is stored, so a visit to the menu keeps these
    // values.
    if (last != pageId_) {
        if (subsystem != 0) {
            if (last != kMenuPage) returnPageId_ = last;
            returnSubsystem_ = subsystem;
            returnChangePageId_ = pageId_;
        }
        servicePage_.ResetListScroll();
    }
    // Passed on before the shared word is overwritten, so the page about to run can learn which
    // page came before it.
    CMcduBasePage::SetLastPageId(last);
    d.LastPageId[side_] = pageId_;

    runningPage_ = 1;
    bool clr = false;
    pageId_ = RunSubsystem(subsystem, key, scratch, pageId_, &clr);
    if (pageId_ == kReturnPage) {
        // The word as the MCDU MENU's RETURN left it.
        const std::int32_t left = subsystem;
        subsystem = returnSubsystem_;
        // With the word still 0 the side goes back to the page it left for the menu, page 2 in the
        // example above; otherwise to the one before it, page 3.
        pageId_ = left != 0 ? returnPageId_ : returnChangePageId_;
    }
    // LastPageId still names the page that has just run, so the flight plan gets the scroll index
    // before it is next shown.
    if (d.LastPageId[side_] == 66) flightPlan_.SetScrollIndex(airportKey_.GetScrollIndex());
    runningPage_ = 0;
    d.PageResult[side_] = clr ? 1 : 0;

    McduScreenBlock& screen = GenericBlock::AreaAt<McduScreenArea>(block_)->side[side_];
    // On the ground the lower lamp of this side shows the MCDU is not on the
    // FMGC; only that bit is written, so a page's upper lamp stays.
    if (!d.FmsInput.airGround) {
        std::int32_t& lamp = side_ == 0 ? screen.leftLampCode : screen.rightLampCode;
        // A lamp code of 1 becomes 3 outside subsystem 1 and goes back to 1 inside it.
        lamp = subsystem != 1 ? (lamp | 2) : (lamp & ~2);
    }
    const bool kilograms =
        GetField<std::uint8_t>(block_, OptionFieldArea::kOffset + offsetof(OptionFieldArea, unitsKg)) != 0;
    CMcduBasePage::SetWeightFactor(kilograms ? 1.0 : CMcduBasePage::kPoundsPerKilogram);
    screen.scratchPadState = d.ScratchPadState[side_];
}

int CMcduManagement::HandleFunctionKey(int pageId) {
    FmcSharedData& d = *fmcData_;
    std::int32_t& subsystem = d.McduSubsystem[side_];
    const McduKeyRecord* keys = keyRecords_[side_];
    const int functionKey = keys ? keys->functionKey : 0;
    poweredLatch_.SetBool(d.McduPowered[side_] != 0);
    // Losing power sends this side to the menu. Recording key 9 as the last one keeps a menu key
    // that is still held from counting as a new press.
    if (poweredLatch_.Fell()) {
        subsystem = 0;
        lastFunctionKey_ = 9;
        return kMenuPage;
    }
    // With both sides unpowered key 9 is the one key that acts; the others are still recorded, so
    // a held key is not taken as new when power returns.
    if (!d.McduPowered[0] && !d.McduPowered[1]) {
        const bool menu = functionKey == 9 && lastFunctionKey_ != 9;
        lastFunctionKey_ = functionKey;
        if (menu) {
            subsystem = 0;
            return kMenuPage;
        }
        return pageId;
    }
    // A held key counts once: 3, 3, 0, 3 gives 3, 0, 0, 3. Unlike the keys in Update, a direct
    // change from 3 to 4 gives 4 at once.
    newFunctionKey_ = functionKey != lastFunctionKey_ ? functionKey : 0;
    lastFunctionKey_ = functionKey;
    if (newFunctionKey_ == 9) {
        subsystem = 0;
        return kMenuPage;
    }
    const bool fmgcKey = (newFunctionKey_ >= 1 && newFunctionKey_ <= 8) || newFunctionKey_ == 10 || newFunctionKey_ == 11;
    if (subsystem != 1 && fmgcKey) {
        subsystem = 1;
        servicePage_.ClearMessage();
    }
    if (subsystem == 1 && fmgcKey) return kFunctionPages[newFunctionKey_];
    return pageId;
}

// ---- Resets and services ---------------------------------------------------------------------------

void CMcduManagement::ResetToMenu() {
    pageId_ = kMenuPage;
    if (fmcData_) fmcData_->McduSubsystem[side_] = 0;
    returnSubsystem_ = 0;
    returnPageId_ = returnChangePageId_ = kMenuPage;
}

// Clears the valid flags and leaves the stored texts and values in place.
void CMcduManagement::ResetInitData() {
    if (!fmcData_) return;
    FmcSharedData& d = *fmcData_;
    for (TextEntry* e : {&d.CoRoute, &d.FromTo, &d.AltnCoRoute, &d.Altn, &d.FlightNumber, &d.CruiseFlightLevelText})
        e->Valid = 0;
    d.CostIndex.Valid = d.Tropo.Valid = 0;
    d.RefLatitude.Valid = d.RefLongitude.Valid = 0;
    d.OriginDestinationValid = 0;
    d.ArrivalTemporaryState = 0;
    departure_.ClearSelections();
}

void CMcduManagement::ResetCruiseLevel() {
    if (!route_) return;
    const double nm = route_->GetTotalDistance() * CMcduBasePage::kNmPerMetre;
    // The levels are in metres: 7620 is 25000 ft and 9144 is 30000 ft. A route of exactly 200 NM
    // gets the higher one.
    servicePage_.SetCruiseFlightLevel(nm < 200.0 ? 7620.0 : 9144.0);
    servicePage_.SetHelpText("Reset CRZ FL");
}

// Acts when the FCU altitude has been steady for a while in phase 4. The update that sees a change
// sets the timer to 120 and takes it to 119 at once, so the new level is applied on the 120th
// update, counting that one. Outside phase 4 the timer is held full, but a pending change is kept.
void CMcduManagement::CheckCrzFlightLevel() {
    const FmcSharedData& d = *fmcData_;
    if (d.FmsInput.fmgsPhase != 4) {
        crzCheckTimer_ = kCrzCheckUpdates;
    } else {
        // The FCU value is in hundreds of feet: 350 becomes 35000 ft, or 10668 m.
        const double fcu = d.FmsInput.fcuAltitude * 100.0 * kFeetToMetres;
        if (std::fabs(fcu - lastFcuAltitude_) >= 10.0) {
            crzCheckTimer_ = kCrzCheckUpdates;
            crzCheckPending_ = 1;
        }
        lastFcuAltitude_ = fcu;
        if (crzCheckTimer_ > 0) --crzCheckTimer_;
    }
    if (crzCheckTimer_ >= 1 || !crzCheckPending_) return;
    const bool shortRoute = route_ && route_->GetTotalDistance() < kShortRoute;
    const bool atDescent = route_ && route_->IsToWayPointTod();
    // Below the cruise level on a short route or at the top of descent the
    // change waits.
    if (lastFcuAltitude_ < d.CruiseAltitude && (shortRoute || atDescent)) return;
    SetError("CMcduManagement::CheckCrzFlightLevel", "Changed PROG FLT LVL to FCU Value");
    // Takes the FCU value in hundreds of feet, not the metres used for the comparison above.
    progress_.SetCruiseLevel(d.FmsInput.fcuAltitude);
    crzCheckPending_ = 0;
}

void CMcduManagement::ShowMessage(const char* text) { servicePage_.ShowTypeIMessage(text); }

void CMcduManagement::ResetPrintPages() {
    print_.WriteReport();
    windHistory_.Reset();
}

void CMcduManagement::ResetWindHistory() { windHistory_.Clear(); }
