// The HOLD page: set-up of the hold on entry, the PPOS hold, the entries.
#include "CHoldPage.h"

#include <cmath>
#include <cstring>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"
#include "Terrain.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Shows and edits the holding pattern at the revised waypoint. On entry SetUpHold finds or creates
// the hold, with CreatePposHold supplying a point ahead of the aircraft when the plan's first
// waypoint is revised. Each later cycle finds the hold again, copies its values into the page's
// fields, draws them, and only then handles the keys, so an edit appears on the next cycle. The
// edits go straight into the hold waypoint, and temporary_ decides whether the last row offers
// erase and insert or just a return.
constexpr std::int32_t kEntryTypes[12] = {20, 19, 20, 19, 20, 19, 19, 19, 19, 19, 7, 20};
const char kLines[12][25] = {"INB CRS", "", "TURN", "", "TIME/DIST", "", "", "       LAST  EXIT",
                             "       UTC   FUEL", "", "", ""};
constexpr double kPposDistance = 15000.0;  // m ahead of the aircraft
constexpr int kTmpPpos = 41;

// The local static builds the model on the first call and keeps that one instance for later calls.
Terrain& MagneticModel() {
    static Terrain model;
    return model;
}

// For these types the waypoint is itself the hold. Other types, including 20, 21 and 22, reach
// their hold through the associated id.
bool IsHoldType(int type) { return type == 1 || type == 18 || type == 19 || type == 43; }
}  // namespace

CHoldPage::CHoldPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 HoldPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 HoldPage.h $Revision: 1.0 $ ") {
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
}

int CHoldPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    // A last page id other than this page's own marks a new visit, so the set-up isn't repeated on
    // each cycle. When it fails, the page draws nothing and keeps its id.
    if (GetLastPageId() != (IsSecondary() ? 89 : 67)) setUpDone_ = SetUpHold() ? 1 : 0;
    if (!setUpDone_) return pageId;
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    SetScratchPad(scratch);
    // The order matters: the title takes its text from hold_, and ShowHold prints the fields that
    // ReadHold has just filled.
    FindHoldWaypoint();
    ShowTitle();
    ShowPageLines(*this, kLines, kWhite);
    ReadHold();
    ShowHold();
    if (temporary_) ShowEraseInsert();
    else ShowReturnPrompt();
    HandleLsks(key, GetScratchPadEntry().ScratchPad);
    if (key == 0) keyReleased_ = 1;
    // Erase and insert wait until a cycle without a key has been seen.
    return keyReleased_ ? HandleEraseInsert(pageId, key) : pageId;
}

bool CHoldPage::SetUpHold() {
    FmcSharedData& d = *GetFmcData();
    hold_ = nullptr;
    if (!Route()->GetWayPointInfo(d.RevisionSlot, &revised_)) return false;
    // CreatePposHold refills revised_ with the new point, so the switch below works on that point
    // and not on the old first waypoint.
    if (Route()->IsFirstWayPoint(revised_.uniqueId) && !CreatePposHold()) return false;
    switch (revised_.type) {
        // Nothing is created for these types, so there is nothing to erase or insert: 6L only
        // returns and 6R is refused.
        case 1: case 18: case 19: case 20: case 21: case 22: case 43: temporary_ = 0; break;
        case 42: {
            temporary_ = 0;
            CWayPoint* w = Route()->AcquireWayPoint(revised_.uniqueId);
            // A missed-approach waypoint that already carries its hold keeps it.
            if (!(w && w->GetAssociatedHoldId() > 0 && Route()->AcquireWayPoint(w->GetAssociatedHoldId())))
                Route()->InsertHoldWayPointFromPage(revised_.uniqueId, true, "HOLD");
            break;
        }
        default: {
            // A missing id and an id that finds no waypoint both leave linked null, and both lead
            // to a new hold.
            CWayPoint* w = Route()->AcquireWayPoint(revised_.uniqueId);
            CWayPoint* linked = w && w->GetAssociatedHoldId() > 0 ? Route()->AcquireWayPoint(w->GetAssociatedHoldId())
                                                                  : nullptr;
            if (linked) {
                // The hold made on an earlier visit is shown, not a second one.
                temporary_ = IsSpecialWaypoint(linked->GetType()) && !IsSecondary() ? 1 : 0;
            } else {
                // Only the active plan gets a temporary hold that must be inserted; on the
                // secondary plan it counts as permanent at once.
                temporary_ = IsSecondary() ? 0 : 1;
                Route()->InsertHoldWayPointAt(revised_.uniqueId);
            }
            break;
        }
    }
    if (Performance()) Performance()->ComputeHoldExitTime();
    return true;
}

// Projects a point kPposDistance ahead along the course, inserts it as a waypoint and makes it the
// revised one. An invalid position or course returns false before the route is touched.
bool CHoldPage::CreatePposHold() {
    FmcSharedData& d = *GetFmcData();
    const FmsInputBlock& in = d.FmsInput;
    const LonLat start{in.longitude, in.latitude};
    if (!std::isfinite(start.latitude) || !std::isfinite(start.longitude) || std::fabs(start.latitude) > 90.0 ||
        std::fabs(start.longitude) > 180.0)
        return false;
    double course = 0.0;
    // In mode 5 the stored inbound course is used and the heading isn't checked at all.
    if (in.afcsMode == 5) {
        course = d.Hold.InboundCourse;
    } else {
        // A heading of 999.9 (not valid) or outside -180..180 makes no PPOS point.
        if (!std::isfinite(in.heading) || in.heading < -180.0f || in.heading > 180.0f) return false;
        // Brings a signed heading into the 0 to 360 range, so -90 becomes 270.
        course = Convert180To360(in.heading);
    }
    if (!std::isfinite(course)) return false;
    LonLat point{};
    if (!ComputeDestination(&start, course, kPposDistance, &point)) return false;
    waypoint block{};
    CopyText(block.ident, "PPOS", sizeof block.ident);
    CopyText(block.airway, "HOLD", sizeof block.airway);
    block.dataBaseIndex = -1;
    block.entrySlot = 999999;
    block.constraintKind = 5;
    block.type = kTmpPpos;
    block.phase = 6;
    block.latitude = point.latitude;
    block.longitude = point.longitude;
    block.tgtAlt = in.standardAltitude;
    block.tgtSpeed = in.trueAirspeed;
    const int id = Route()->InsertThisWayPoint(&block, 1);
    CWayPoint* w = id > 0 ? Route()->AcquireWayPoint(id) : nullptr;
    if (!w) return false;
    w->SetTgtVtas(in.trueAirspeed);
    w->SetTgtAlt(in.standardAltitude);
    // The factor is pi/180: a course of 90 degrees is stored as about 1.571 radians.
    w->SetCourseRad(course * 0.017453292519943295);
    w->SetAuxPosition1(start);
    w->SetAuxPosition2(start);
    w->SetAuxPosition3(start);
    w->SetAuxPosition4(0.0, 0);
    w->SetLegDistance(kPposDistance);
    w->ClearAuxPositions();
    w->SetTurnDistance(0.0);
    w->SnapshotCourse();
    // Later reads through RevisionSlot must find the inserted point, so the slot moves with it.
    d.RevisionSlot = 1;
    return Route()->GetWayPointInfo(1, &revised_);
}

// The pointer is looked up again on each cycle and not carried over, and it stays null when the
// waypoint has no hold.
void CHoldPage::FindHoldWaypoint() {
    hold_ = nullptr;
    CWayPoint* w = Route()->AcquireWayPoint(revised_.uniqueId);
    if (IsHoldType(revised_.type)) hold_ = w;
    else if (w && w->GetAssociatedHoldId() > 0) hold_ = Route()->AcquireWayPoint(w->GetAssociatedHoldId());
}

void CHoldPage::ReadHold() {
    if (!hold_) {
        ShowNoHold();
        return;
    }
    variation_ = hold_->GetMagneticVariation();
    trueCourse_ = hold_->GetHoldCourse();
    // Magnetic course is true course minus variation, wrapped into one turn: true 5 with variation
    // 10 gives -5, shown as 355.
    magneticCourse_ = Normalise360(trueCourse_ - (FiniteOr(variation_)));
    legTime_ = hold_->GetHoldLegTime();
    legDistance_ = hold_->GetHoldLegDistance();
    turn_[0] = hold_->GetHoldTurnDirection() ? 'L' : 'R';
    if (hold_->IsHoldModified()) ShowRevert();
}

void CHoldPage::ShowTitle() {
    McduTextRecord t{};
    t.Colour = kWhite;
    if (revised_.type == 19) {
        CopyText(t.Text, "DATABASE HOLD AT", sizeof t.Text);
        SendTitleAt(1, t);
    } else if (revised_.type == 22) {
        CopyText(t.Text, "HOLD AT", sizeof t.Text);
        SendTitle(t);
    } else {
        CopyText(t.Text, "COMPUTED HOLD AT", sizeof t.Text);
        SendTitleAt(1, t);
    }
    McduTextRecord i{};
    CopyText(i.Text, hold_ ? hold_->GetHoldText() : revised_.ident, 6);
    // A hold without a text of its own is titled with the ident of the revised waypoint.
    if (hold_ && i.Text[0] == '\0') CopyText(i.Text, revised_.ident, 6);
    i.Colour = kGreen;
    i.LargeFont = 1;
    i.Column = 18;
    SendTitlePart(i);
}

void CHoldPage::ShowHold() {
    if (!hold_) return;
    char text[25];
    const double c = FiniteOr(magneticCourse_);
    int rounded = static_cast<int>(c + 0.5);
    // Rounding can reach a full circle: 359.6 becomes 360 and is shown as 0.
    if (rounded >= 360) rounded -= 360;
    FormatText(text, sizeof text, "%d", rounded);
    Write(0, 0, text, kCyan, true);
    Write(1, 0, turn_, kCyan, true);
    // The leg time is held in seconds and shown in minutes, so 90 s reads "1.5/". The limit keeps
    // the field to four characters before the slash.
    const double minutes = Limit(0.0, legTime_ / 60.0, 99.9);
    FormatText(text, sizeof text, "%3.1f/", minutes);
    Write(2, 1, text, kCyan, true);
    FormatText(text, sizeof text, "%3.1f", Limit(0.0, legDistance_ * kNmPerMetre, 99.9));
    Write(2, 5, text, kGreen, false);
    const FmcSharedData& d = *GetFmcData();
    // A HoldExitFuel of 1000 or less puts dashes in both the time and the fuel field.
    if (d.HoldExitFuel / 1000.0 > 1.0) {
        Write(4, 7, FormatUtcHhmm(d.HoldExitTime), kGreen, true);
        FormatText(text, sizeof text, "%3.1f", Limit(0.0, d.HoldExitFuel / 1000.0 * GetWeightFactor(), 999.9));
        Write(4, 13, text, kGreen, true);
    } else {
        Write(4, 7, "----", kGreen, true);
        Write(4, 13, "----", kGreen, true);
    }
}

void CHoldPage::ShowNoHold() {
    Write(0, 0, "---", kCyan, true);
    Write(1, 0, "R", kCyan, true);
    Write(2, 5, "---/---", kCyan, true);
    Write(4, 7, "----  ----", kCyan, true);
}

void CHoldPage::ShowRevert() {
    Write(1, 15, "REVERT TO", kWhite, false, true);
    Write(1, 15, revised_.type == 19 ? "DATABASE}" : "COMPUTED}", kGreen, true);
}

// Gates the pattern restart after a turn or time edit; otherwise the edit just changes the stored
// hold.
bool CHoldPage::FlyingThisHold() const { return hold_ && hold_->IsHoldExitArmed(); }

void CHoldPage::HandleLsks(int key, const char* text) {
    if (!hold_) return;
    switch (key) {
        case 1: ModifyInbndCrs(text); break;
        case 2: ModifyDirection(text); break;
        case 3: ModifyTime(text); break;
        case 8: RevertHold(text); break;
        default: break;
    }
}

// The crew types a magnetic course, but the hold stores a true one, so the variation at the hold's
// position is added before storing. Both 0 and 360 are accepted.
void CHoldPage::ModifyInbndCrs(const char* text) {
    if (!hold_ || !text || !*text || !GetIntegerEntry(entry_)) {
        FormatError();
        return;
    }
    const int course = entry_.ParsedInteger;
    if (course < 0 || course > 360) {
        EntryOutOfRange();
        return;
    }
    const LonLat p = hold_->GetPosition();
    const double variation = MagneticModel().GetMagVar(p.latitude, p.longitude);
    // Rounded to the nearest degree, so an entered course reads back as entered.
    const double v = FiniteOr(variation);
    // With a variation of 2.6 an entry of 350 is stored as 353; ReadHold then gets 350.4, which
    // ShowHold rounds back to 350.
    const int rounded = static_cast<int>(std::lround(Limit(-180.0, v, 180.0)));
    hold_->SetHoldCourseInt(course + rounded);
    ClearPendingEntry();
    if (hold_->IsHoldExitPending()) {
        Route()->InitialiseHoldPatern(hold_);
        LogFormat("CHoldPage::ModifyInbndCrs->with new course of %d", course);
    }
}

void CHoldPage::ModifyDirection(const char* text) {
    // The text must be exactly one capital letter; an empty pad fails the length test and gives a
    // format error.
    if (!hold_ || !text || std::strlen(text) != 1 || (text[0] != 'L' && text[0] != 'R')) {
        FormatError();
        return;
    }
    hold_->SetHoldTurnDirection(text[0] == 'L');
    ClearPendingEntry();
    if (FlyingThisHold()) {
        Route()->InitialiseHoldPatern(hold_);
        LogFormat("CHoldPage::ModifyDirection->with new time of %c", text[0]);
    }
}

void CHoldPage::ModifyTime(const char* text) {
    if (!hold_ || !text || !*text || !GetDecimalEntry(entry_)) {
        FormatError();
        return;
    }
    // The entry is in minutes and the hold keeps seconds: 1.5 gives 90 s, 0.4 gives 24 s and is
    // too short, 10 gives 600 s and is still accepted.
    const double seconds = entry_.ParsedDecimal * 60.0;
    if (!std::isfinite(seconds)) {
        FormatError();
        return;
    }
    // 0.5 min is 30 s however the decimal rounds.
    if (seconds < 30.0 - 1e-6) {
        ShowTypeIMessage("TOO SHORT A HOLD");
        SetScratchPadStateClear();
        return;
    }
    if (seconds > 600.0 + 1e-6) {
        ShowTypeIMessage("TOO LONG A HOLD");
        SetScratchPadStateClear();
        return;
    }
    hold_->SetHoldLegTime(seconds);
    ClearPendingEntry();
    if (FlyingThisHold()) {
        Route()->InitialiseHoldPatern(hold_);
        LogFormat("CHoldPage::ModifyTime->with new time of %d", static_cast<int>(seconds));
    }
}

// Acts only on an empty scratchpad; typed text is refused and the hold stays as it is.
void CHoldPage::RevertHold(const char* text) {
    if (!hold_) return;
    if (text && *text) {
        NotAllowed();
        return;
    }
    hold_->RestoreHold();
}

// 6L deletes a temporary hold before leaving, while a permanent one is left alone. 6R needs a
// temporary hold to make permanent and otherwise stays on the page with a refusal.
int CHoldPage::HandleEraseInsert(int pageId, int key) {
    if (key == 6) {
        if (temporary_) Route()->DeleteTemporaryHold();
        SetScratchPadStateKeep();
        return FlightPlanId();
    }
    if (key == 12) {
        if (temporary_) {
            Route()->MakeTemporaryHoldPermanent();
            SetScratchPadStateKeep();
            return FlightPlanId();
        }
        NotAllowed();
    }
    return pageId;
}
