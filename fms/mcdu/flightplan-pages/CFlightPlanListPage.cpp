// The flight-plan list: full and partial draws, the lines by waypoint type
// and their columns.
#include "CFlightPlanListPage.h"

#include <cmath>
#include <cstring>

#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FiniteField.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
constexpr const char* kBlank24 = "                        ";

bool IsHold(int type) { return type == 1 || type == 19; }
bool IsProcedureLeg(int type) { return type == 0 || type == 2 || type == 32; }
// Types 7 and 45 are the end lines of the plan and of the alternate plan. The types listed here
// get neither a speed nor a track label.
bool NoTrackColumn(int type) { return type == 7 || type == 10 || type == 45; }

// Whole degrees of a course brought into 0..359.
int WholeDegrees(double course) {
    const double c = Normalise360(FiniteOr(course));
    const int d = static_cast<int>(c);
    // Keeps the result to three digits whatever the normalising returns. The cast cuts the
    // fraction off, so -0.5 becomes 359.5 and then 359, and an exact 360 would become 0.
    return d >= 0 && d < 360 ? d : 0;
}
}  // namespace

// Checks the three pointers the list cannot work without, reporting a missing one and returning
// false, then stores them and initialises the base page. ShowList and ShowListRows test plan_ and
// data_ again, so a list that was never bound draws no rows.
bool CFlightPlanListPage::Initialise(const Binding& b) {
    constexpr const char* kPlace = "CMcduBasePage::Initialise";
    if (!b.Block) {
        SetError(kPlace, "Shared Memory is NULL");
        return false;
    }
    if (!b.FmcData) {
        SetError(kPlace, "FMC Shared pointer NULL");
        return false;
    }
    if (!b.Route) {
        SetError(kPlace, "Route Manager ptr is NULL");
        return false;
    }
    // Anything but 1 becomes side 0, because side_ is used as an array index.
    side_ = b.Side == 1 ? 1 : 0;
    data_ = b.FmcData;
    plan_ = b.Route;
    BindRecord r = b.Owner;
    r.Side = side_;
    r.FmcData = data_;
    r.Route = plan_;
    // The owner's record is passed on only when its four further pointers are all set; otherwise
    // the base page is initialised with side and data alone.
    if (r.NavAids && r.Airports && r.Runways && r.Performance) return CMcduBasePage::Initialise(b.Block, r);
    return CMcduBasePage::Initialise(b.Block, side_, data_);
}

// Loads one slot into info_ and row_, from which the drawing methods below take their data. False
// means that there is nothing to draw, and the callers skip the row.
bool CFlightPlanListPage::FillRow(int row, int slot) {
    if (!plan_ || slot < 0 || slot >= CRouteManager::kSlots) return false;
    if (!plan_->GetWayPointInfo(slot, &info_)) return false;
    info_.ident[sizeof info_.ident - 1] = '\0';
    info_.airway[sizeof info_.airway - 1] = '\0';
    // Points into info_ and is no copy, so it names this waypoint only until the next FillRow.
    row_.Ident = info_.ident;
    // A missing or negative time becomes 0, which ShowTimeColumn prints as dashes.
    row_.Eta = static_cast<std::uint32_t>(info_.eta > 0 ? info_.eta : 0);
    row_.Row = row;
    row_.NextRow = row + 1;
    row_.NextNm = std::isfinite(info_.distanceToNext) ? info_.distanceToNext * kNmPerMetre : 0.0;
    row_.PathCode = 0;  // the plan keeps no path-terminator codes
    return true;
}

// Draws rows 0 to 4 and tells the plan which slot stands at the top. Slot 0 is the FROM waypoint
// and slot 1 the TO waypoint, each with its own layout; a slot that cannot be read leaves its row
// undrawn.
void CFlightPlanListPage::ShowList(const std::int32_t slots[6], bool pageB) {
    for (int i = 0; i < 6; ++i) slots_[i] = slots[i];
    pageB_ = pageB ? 1 : 0;
    if (header_) Write(0, 0, pageB_ ? "         EFOB   WIND   " : "         TIME   SPD/ALT", kWhite, false, true);
    previousAltitude_ = 0.0;
    previousSpeed_ = 0.0;
    if (!plan_ || !data_) return;
    data_->ListSelection = slots_[0];
    // Page 3 is the DIR TO page, which uses row 0 for its own field. The plan is still told the
    // top slot even when the row is not drawn.
    const bool drawRow0 = data_->LastPageId[side_] != 3 && GetLastPageId() != 3;
    waypoint w{};
    if (slots_[0] == 0 && plan_->GetWayPointInfo(0, &w)) {
        if (drawRow0) ShowFromLine(0);
        plan_->SetToFromSlot(0, side_);
    } else if (slots_[0] > 0 && FillRow(0, slots_[0])) {
        plan_->SetToFromSlot(info_.slot, side_);
        if (drawRow0) DrawRow(0, slots_[0] == 1);
        previousAltitude_ = plan_->GetPredictedAltOfUniqueId(info_.uniqueId);
        previousSpeed_ = info_.tgtSpeed;
    } else if (slots_[0] != 0) {
        // The cast gives 65535, a value beyond the slots FillRow accepts, to say that no waypoint
        // stands at the top.
        plan_->SetToFromSlot(static_cast<std::uint16_t>(-1), side_);
    }
    for (int r = 1; r <= 4; ++r) {
        if (!FillRow(r, slots_[r])) continue;
        DrawRow(r, r == 1 && slots_[r] == 1);
        // The row just drawn becomes the reference for the next one: ShowSpeedColumn prints a
        // ditto mark when the speed is equal, and ShowAltitudeColumn hands the altitude to the
        // line drawing. A skipped row leaves the reference as it was.
        previousAltitude_ = plan_->GetPredictedAltOfUniqueId(info_.uniqueId);
        previousSpeed_ = info_.tgtSpeed;
    }
}

// Draws only rows first to last, for a page that uses the upper rows itself. Rows above first are
// blanked, so the caller has to write its own text there after this call. An invalid range draws
// nothing but the header.
void CFlightPlanListPage::ShowListRows(const std::int32_t slots[6], bool pageB, int first, int last) {
    SetWeightFactor(GetWeightFactor());
    for (int i = 0; i < 6; ++i) slots_[i] = slots[i];
    pageB_ = pageB ? 1 : 0;
    if (header_) Write(0, 0, pageB_ ? "         EFOB   WIND   " : "         TIME   SPD/ALT", kWhite, false, true);
    if (first > last || first < 0 || last >= 6 || !plan_ || !data_) return;
    // Every draw starts afresh: no ditto mark from an earlier cycle's rows.
    previousAltitude_ = 0.0;
    previousSpeed_ = 0.0;
    for (int r = 0; r < first; ++r) {
        // The small and the large font are cleared separately. The small line of the following row
        // is cleared too, so the label line above the first list row is empty before that row is
        // drawn.
        Write(r, 0, kBlank24, kWhite, false, true);
        Write(r, 0, kBlank24, kWhite, false, false);
        if (r + 1 < 6) Write(r + 1, 0, kBlank24, kWhite, false, true);
    }
    DrawFirstRow(first);
    int next = first + 1;
    if (first == 0 && last >= 1) {
        DrawFirstRow(1);
        next = 2;
    }
    for (int r = next; r <= last; ++r) {
        if (!FillRow(r, slots_[r])) continue;
        // Slot 1 can stand in row 2 when row 1 shows slot 0, the FROM waypoint; it then still gets
        // the TO layout.
        DrawRow(r, r == 2 && slots_[r] == 1);
        previousAltitude_ = plan_->GetPredictedAltOfUniqueId(info_.uniqueId);
    }
}

// Draws a row that may hold the FROM waypoint and reports its slot to the plan as the top one.
// When a list starts at row 0 it runs for rows 0 and 1, and the later report is the one that
// stands.
void CFlightPlanListPage::DrawFirstRow(int row) {
    const int slot = slots_[row];
    waypoint w{};
    if (slot == 0 && plan_->GetWayPointInfo(0, &w)) {
        ShowFromLine(row);
        plan_->SetToFromSlot(0, side_);
    } else if (slot != 0 && FillRow(row, slot)) {
        plan_->SetToFromSlot(info_.slot, side_);
        DrawRow(row, slot == 1);
    } else if (slot != 0) {
        plan_->SetToFromSlot(static_cast<std::uint16_t>(-1), side_);
    }
}

// Needs a successful FillRow before it. The TO line gets the standard layout whatever its type,
// except a discontinuity, which keeps its own text.
void CFlightPlanListPage::DrawRow(int row, bool toLine) {
    row_.Row = row;
    row_.NextRow = row + 1;
    if (toLine) {
        if (info_.type == 4) ShowWaypointByType();
        else ShowStandardLine(true);
    } else {
        ShowWaypointByType();
    }
}

// The order of the tests is the priority: the secondary plan is white throughout, and a special
// waypoint in slot 1 is amber rather than white.
int CFlightPlanListPage::RowColour() const {
    if (IsSecondary()) return kWhite;
    if (IsSpecialWaypoint(info_.type)) return kAmber;
    if (info_.type >= 42 && info_.type <= 44) return kCyan;
    if (info_.slot == 1) return kWhite;
    return kGreen;
}

void CFlightPlanListPage::ShowWaypointByType() {
    const int r = row_.Row;
    char text[25];
    switch (info_.type) {
        case 4: Write(r, 0, "---F-PLN DISCONTINUITY--", kWhite, true); return;
        case 7: Write(r, 0, "---- END OF F-PLN ----", kWhite, true); return;
        case 45: Write(r, 0, "-- END OF ALTN F-PLN --", kWhite, true); return;
        case 26:
        case 30:
        case 27:
            CopyText(text, row_.Ident, 9);
            Write(r, 0, text, kCyan, true);
            if (info_.type != 27) rowColour_ = kCyan;
            if (!(r == 4 && header_)) ShowDistanceLabel(rowColour_);
            return;
        case 42:
        case 43: ShowMissedApproachLine(); return;
        case 44:
            CopyText(text, row_.Ident, 9);
            Write(r, 0, text, kCyan, true);
            Write(r, 8, "HOLD", kWhite, false);
            return;
        default: ShowStandardLine(false); return;
    }
}

void CFlightPlanListPage::ShowStandardLine(bool toLine) {
    const int r = row_.Row;
    // Set before the columns are drawn, because they and the leg labels take their colour from
    // this member.
    rowColour_ = static_cast<std::uint8_t>(RowColour());
    char text[25];
    if (!toLine && IsHold(info_.type)) FormatText(text, sizeof text, "%.8s %c", row_.Ident, HoldTurnLetter());
    else if (row_.PathCode == 9) FormatText(text, sizeof text, "%.8s}", row_.Ident);
    else FormatText(text, sizeof text, "%.9s", row_.Ident);
    Write(r, 0, text, rowColour_, true);
    if (info_.flyOver && info_.type != 32 && row_.PathCode != 9) Write(r, 7, ";", kWhite, true);
    // May be null. The column methods test it themselves: the time still appears if it comes from
    // the prediction, while the speed column stays empty.
    CWayPoint* w = plan_->AcquireWayPoint(info_.uniqueId);
    if (!pageB_) {
        ShowTimeColumn(w);
        ShowSpeedColumn(w);
        ShowAltitudeColumn(w);
    } else {
        // Packs the key that ShowWaypointFuel expects: the bytes of the unique id first, then in
        // the third byte whether this is the TO waypoint.
        std::uint8_t line[3] = {};
        std::memcpy(line, &info_.uniqueId, sizeof info_.uniqueId);
        line[2] = info_.slot == 1 ? 1 : 0;
        if (!(info_.type == 13 || info_.type == 14 || info_.type == 24 || info_.type == 25))
            ShowWaypointFuel(r, 11, false, line);
        ShowWindColumn();
    }
    // The TO line always gets its leg labels; for other rows the rule for row 4 under a header
    // applies.
    if (toLine || !(r == 4 && header_)) ShowLegLabels(toLine, true);
}

// A waypoint that cannot be found also gives R.
char CFlightPlanListPage::HoldTurnLetter() {
    CWayPoint* w = plan_ ? plan_->AcquireWayPoint(info_.uniqueId) : nullptr;
    return w && w->GetHoldTurnDirection() ? 'L' : 'R';
}

// The first matching case fills the column: a hold, a missed approach line, a time constraint, and
// last the predicted time. A constraint whose waypoint cannot be found writes nothing.
void CFlightPlanListPage::ShowTimeColumn(CWayPoint* w) {
    const int r = row_.Row;
    const int colour = info_.slot == 1 ? kWhite : rowColour_;
    char text[25];
    if (IsHold(info_.type)) {
        Write(r, 8, " SPD", colour, false);
        return;
    }
    if (info_.type >= 42 && info_.type <= 44) {
        Write(r, 8, "----", colour, false);
        return;
    }
    if (info_.timeConstraint) {
        if (!w) return;
        char time[8];
        FormatTime(time, w->GetRequiredTime());
        if (info_.changed) {
            const int kind = w->GetTimeConstraintKind();
            // The sign takes column 7, so the time itself starts in column 8 as in the other rows.
            FormatText(text, sizeof text, "%c%s", kind == 4 ? '+' : (kind == 3 ? '-' : ' '), time);
            Write(r, 7, text, kMagenta, false);
        } else {
            Write(r, 8, time, colour, false);
            Write(r, 7, "*", w->IsTimeConstraintMet() ? kMagenta : kAmber, true);
        }
        return;
    }
    if (row_.Eta == 0) CopyText(text, "-----", sizeof text);
    else FormatTime(text, row_.Eta);
    Write(r, 8, text, colour, false);
}

// The text is chosen in steps and a later one replaces an earlier one: ditto, predicted speed or
// dashes first, then the speed limit of types 25 and 24, and last a speed constraint of the
// waypoint.
void CFlightPlanListPage::ShowSpeedColumn(CWayPoint* w) {
    if (NoTrackColumn(info_.type) || !w) return;
    const int r = row_.Row;
    int colour = info_.slot == 1 ? kWhite : rowColour_;
    bool large = IsProcedureLeg(info_.type);
    if (info_.changed) {
        colour = kMagenta;
        large = true;
    }
    char text[25];
    const double speed = info_.tgtSpeed;
    // The test against 0 keeps the first row, which has no row above it to refer to, from showing
    // a ditto mark.
    if (speed == previousSpeed_ && previousSpeed_ > 0.0) {
        CopyText(text, " \" /", sizeof text);
    } else if (speed != 0.0 && std::isfinite(speed) && info_.tgtVtas > 0.0) {
        // A procedure leg keeps its coded speed before any prediction gave
        // it an airspeed: no speed to show yet.
        CopyText(text, FormatSpeedMach(info_.tgtVtas, plan_->GetPredictedAltOfUniqueId(info_.uniqueId)), 4);
    } else {
        CopyText(text, "---/", sizeof text);
    }
    // Converts to whole knots by cutting off the fraction. Non-finite values and those of 1000 or
    // more become 0, so the result fits three digits.
    const auto knots = [](double v) {
        const double k = v * kKnotsPerMetrePerSecond;
        return std::isfinite(k) && std::fabs(k) < 1000.0 ? static_cast<int>(k) : 0;
    };
    if (info_.type == 25 && data_) FormatText(text, sizeof text, "%3d", knots(data_->SpeedLimits.ClimbSpeed));
    if (info_.type == 24 && data_) FormatText(text, sizeof text, "%3d", knots(data_->SpeedLimits.DescentSpeed));
    const bool speedConstraint = info_.constraintKind >= 8 && info_.constraintKind <= 11;
    if (speedConstraint) {
        const double c = w->GetSpeedConstraint();
        // A constraint of at most 1.0 is printed as a Mach number with three decimals; a larger
        // one is in metres per second. Adding half a knot first turns the cut into rounding: 128.6
        // m/s is 249.98 knots and prints as 250, not 249.
        if (c <= 1.0) FormatText(text, sizeof text, "%0.3f", std::isfinite(c) && c > -10.0 ? c : 0.0);
        else FormatText(text, sizeof text, "%3d", knots(c + 0.5 / kKnotsPerMetrePerSecond));
    }
    Write(r, 14, text, colour, large);
    if (speedConstraint) Write(r, 13, "*", kMagenta, true);
}

void CFlightPlanListPage::ShowAltitudeColumn(CWayPoint* w) {
    const int r = row_.Row;
    // A hold has no altitude in this column, only the prompt that fits its entry kind; another
    // kind leaves it empty.
    if (IsHold(info_.type)) {
        if (!w) return;
        const int kind = w->GetHoldEntryKind();
        const int colour = IsSecondary() ? kWhite : kAmber;
        if (kind == 1 || kind == 2) Write(r, 19, "EXIT*", colour, true);
        else if (kind == 3) Write(r, 19, "HOLD*", colour, true);
        return;
    }
    WaypointLine line{r, 19, previousAltitude_};
    // The two speed limit types show the altitude at which their limit applies, in place of the
    // altitude of the row above.
    if (info_.type == 25 && data_) line.Altitude = data_->SpeedLimits.ClimbAltitude;
    if (info_.type == 24 && data_) line.Altitude = data_->SpeedLimits.DescentAltitude;
    WaypointLineFlags flags{static_cast<std::uint8_t>(info_.slot == 1 ? 1 : 0), 0, 0};
    ShowWaypointLine(line, info_, flags);
    if (info_.type == 15 && row_.NextRow < 6) {
        char text[25];
        FormatText(text, sizeof text, "-%3.1f%c", 3.0, '^');
        Write(row_.NextRow, 19, text, IsSecondary() ? kWhite : kGreen, false, true);
    }
}

void CFlightPlanListPage::ShowWindColumn() {
    const int r = row_.Row;
    const int colour = info_.slot == 1 ? kWhite : rowColour_;
    char text[25];
    if (IsSpecialWaypoint(info_.type)) {
        CopyText(text, "---/---", sizeof text);
    } else {
        CWayPoint* w = plan_->AcquireWayPoint(info_.uniqueId);
        double direction = w ? w->GetWindDirection() : 0.0;
        double speed = w ? w->GetWindSpeed() : 0.0;
        if (!std::isfinite(direction)) direction = 0.0;
        if (!std::isfinite(speed)) speed = 0.0;
        int d = static_cast<int>(Limit(0.0, direction, 359.0));
        // The stored direction is turned round by half a circle for display: 090 is shown as 270,
        // and 200 gives 380, brought back to 020.
        d = static_cast<int>(Normalise360(d + 180.0));
        if (d >= 360) d -= 360;
        const double s = Limit(0.0, speed, 1000.0);
        int knots = static_cast<int>(static_cast<int>(s) * kKnotsPerMetrePerSecond + 0.5);
        // Limited so that the value fits its three digits.
        knots = knots < 0 ? 0 : (knots > 500 ? 500 : knots);
        FormatText(text, sizeof text, "%03d%c/%03d", d, '^', knots);
    }
    Write(r, 16, text, colour, false);
}

void CFlightPlanListPage::ShowAirwayLabel() {
    if (row_.NextRow >= 6) return;
    // A name of ten or more characters is left out, not shortened.
    if (std::strlen(info_.airway) < 10)
        Write(row_.NextRow, 0, info_.airway, IsSpecialWaypoint(info_.type) ? kAmber : kWhite, false, true);
}

void CFlightPlanListPage::ShowDistanceLabel(int colour) {
    const int t = info_.type;
    if (row_.NextRow >= 6 || t == 1 || t == 7 || t == 10 || t == 18 || t == 19 || t == 45) return;
    char text[25];
    const double nm = row_.NextNm;
    // Whole miles with the fraction cut off, so a leg under one mile shows dashes: 0.7 gives ----
    // and 12.8 gives 12. The upper bound keeps the number within five digits.
    const int whole = std::isfinite(nm) && nm > 0.0 && nm < 99999.0 ? static_cast<int>(nm) : 0;
    if (whole == 0) CopyText(text, "----", sizeof text);
    else FormatText(text, sizeof text, "%-5d", whole);
    Write(row_.NextRow, 15, text, info_.slot == 1 ? kWhite : colour, false, true);
}

void CFlightPlanListPage::ShowLegLabels(bool, bool) {
    const int next = row_.NextRow;
    if (next >= 6) return;
    const int t = info_.type;
    const int colour = info_.slot == 1 ? kWhite : rowColour_;
    if (!NoTrackColumn(t)) {
        char text[25];
        CWayPoint* w = plan_->AcquireWayPoint(info_.uniqueId);
        const double variation = w ? w->GetMagneticVariation() : 0.0;
        // A hold shows its own course as stored. Other legs subtract the magnetic variation from
        // the plan's course: 5 degrees with a variation of 10 gives -5, shown as 355. If the
        // waypoint cannot be found, the variation counts as 0.
        if (t == 20 || t == 21) CopyText(text, "HOLD", sizeof text);
        else if (IsHold(t) && w) FormatText(text, sizeof text, "CRS%03d", WholeDegrees(w->GetHoldCourse()));
        else FormatText(text, sizeof text, "%s%03d", t == 0 || t == 2 ? "CRS" : "TRK",
                        WholeDegrees(info_.course - variation));
        Write(next, 8, text, colour, false, true);
    }
    ShowDistanceLabel(rowColour_);
    ShowAirwayLabel();
}

// Type 42 is a waypoint line with dashes for time and speed, which page B leaves out. Type 43 is a
// hold, drawn with its turn letter and the same text on both pages.
void CFlightPlanListPage::ShowMissedApproachLine() {
    const int r = row_.Row;
    char text[25];
    if (info_.type == 42) {
        FormatText(text, sizeof text, row_.PathCode == 9 ? "%.8s}" : "%.9s", row_.Ident);
        Write(r, 0, text, kCyan, true);
        if (row_.PathCode == 9) ShowAirwayLabel();
        if (!pageB_) {
            Write(r, 8, "----", kWhite, false);
            Write(r, 14, "--- / ", kWhite, false);
            ShowAltitudeColumn(plan_->AcquireWayPoint(info_.uniqueId));
        }
        return;
    }
    FormatText(text, sizeof text, "%.8s %c", row_.Ident, HoldTurnLetter());
    Write(r, 0, text, kCyan, true);
    ShowAirwayLabel();
    Write(r, 8, " SPD", kWhite, false);
}

// Reads slot 0 into a local record, so info_ and row_ keep the row loaded before. The callers must
// have checked plan_ and data_.
void CFlightPlanListPage::ShowFromLine(int row) {
    waypoint from{};
    if (!plan_->GetWayPointInfo(0, &from)) return;
    from.ident[sizeof from.ident - 1] = '\0';
    const int colour = IsSecondary() ? kWhite : kGreen;
    // The FROM ident goes into the title only while the plan is settled: no temporary waypoints,
    // no pending revision and no active offset.
    if (header_ && !plan_->HasTemporaryWayPoints() && !data_->Revision.Pending && !data_->OffsetActive) {
        McduTextRecord t{};
        CopyText(t.Text, from.ident, 9);
        t.Colour = static_cast<std::uint8_t>(colour);
        t.Column = 9;
        SendTitlePart(t);
    }
    char text[25];
    CopyText(text, from.ident, 9);
    Write(row, 0, text, colour, true);
    // In phase 1 the line shows the predicted time, or dashes without one, and the airway below
    // it. In the other phases it shows the last time in the log instead.
    if (data_->FmsInput.fmgsPhase == 1) {
        if (from.eta > 0) FormatTime(text, from.eta);
        else CopyText(text, "-----", sizeof text);
        Write(row, 8, text, colour, true);
        from.airway[sizeof from.airway - 1] = '\0';
        if (row + 1 < 6 && std::strlen(from.airway) < 10) Write(row + 1, 0, from.airway, kWhite, false, true);
    } else {
        char seq[25];
        CopyText(seq, data_->Log.LastTime, 7);
        Write(row, 8, seq, colour, true);
    }
}
