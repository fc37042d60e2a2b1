// CDualFmc: the FMGS pages of the engineering debug display (system 27):
// steering and hold, speeds, performance predictions against the aircraft,
// radios, the descent monitor, VMO/MMO, go-around speeds, the plan, the
// direct-to turn, weights, the speed mode and the fuel state.
#include <cstdio>
#include <cstdarg>

#include "BlockField.h"
#include "CDualFmc.h"
#include "FiniteField.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "TextFunctions.h"

namespace {
// Fills the engineering display with one page of text when its selector is on the FMGS system.
// ShowDebugPage reads and wraps the page number, writes the heading and has DebugLines format the
// page into a local buffer through PageLines, then copies the rows into the block. The values come
// from the active plan, the input and target blocks and the members left by the speed and steering
// code, so a page shows the last results of those methods. A few figures, such as the performance
// predictions, are worked out on the spot.
constexpr std::int16_t kFmgsDebugSystem = 27;
constexpr int kLastPage = 14;
constexpr double kKnotsPerMs = 1.94384;
constexpr double kFeetPerMetre = 3.280839895;

// The order follows the numbering of the flight phases. The phase is unsigned, so one comparison
// covers every number outside the table.
const char* FmgsPhaseName(std::uint32_t phase) {
    static const char* const names[] = {"UNDETERMINED", "PREFLIGHT", "TAKEOFF", "CLIMB",  "CRUISE",
                                        "DESCENT",      "APPROACH",  "GO_AROUND", "DONE"};
    return phase < sizeof names / sizeof names[0] ? names[phase] : "---";
}

// Indexed by the SpeedCode values that the speed-target code stores in atsSpeedCode_, so an entry
// put in the middle would shift the names after it.
const char* SpeedModeName(int code) {
    static const char* const names[] = {
        "SPD->CLB LIMIT", "SPD->CLB CONSTRAINT", "SPD->CLB EXCEPTION", "SPD->CLB EXPEDIENT", "SPD->CLB MACH",
        "SPD->CLB IAS",   "SPD->CRZ LIMIT",      "SPD->CRZ CONSTRAINT", "SPD->CRZ EXCEPTION", "SPD->CRZ MACH",
        "SPD->CRZ IAS",   "SPD->V2",             "SPD->DECEL",         "SPD->APP G DOT",     "SPD->APP F/S SPD",
        "SPD->GO AROUND", "SPD->INVALID",        "SPD->DEFAULT"};
    return code >= 0 && code < static_cast<int>(sizeof names / sizeof names[0]) ? names[code] : "SPD->DEFAULT";
}

char Flag(bool b) { return b ? 'T' : 'F'; }

// The page's lines, each cut to the 24 characters of a debug line.
class PageLines {
public:
    // The rows must be 25 characters, as the array pointer type demands. Starting the count at 0
    // means a page begins at the top whatever the caller's count held.
    PageLines(char (*lines)[25], int* count) : lines_(lines), count_(count) { *count_ = 0; }
    void operator()(const char* format, ...) {
        // One line fewer than the display has, because ShowDebugPage puts the heading in row 0 and
        // these from row 1. Further lines are dropped without a sign.
        if (*count_ >= GenericBlock::kDebugLineCount - 1) return;
        va_list args;
        va_start(args, format);
        // A longer text is cut and still ends in a null. The arguments have to match the format in
        // number and type, since a variadic call does not convert them.
        std::vsnprintf(lines_[*count_], 25, format, args);
        va_end(args);
        ++*count_;
    }

private:
    char (*lines_)[25];
    int* count_;
};
}  // namespace

void CDualFmc::ShowDebugPage() {
    // The block is left alone unless the display is on system 27, so its rows stay free for other
    // systems.
    if (!block_ || GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedPage) != kFmgsDebugSystem) return;
    int page = GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage);
    // Stepping past either end wraps round: -1 becomes 14 and 15 becomes 0.
    if (page < 0) page = kLastPage;
    if (page > kLastPage) page = 0;
    char heading[GenericBlock::kDebugLineSize];
    FormatText(heading, sizeof heading, "       FMGS %d ", page);
    SetTextField(block_, GenericBlock::DebugLineOffset(0), GenericBlock::kDebugLineSize, heading);
    char lines[GenericBlock::kDebugLineCount][25] = {};
    int count = 0;
    DebugLines(page, lines, &count);
    for (int i = 0; i < count; ++i)
        SetTextField(block_, GenericBlock::DebugLineOffset(i + 1), GenericBlock::kDebugLineSize, lines[i]);
    // Pages 13 and 14 have no lines, so they show the bare heading for one pass and the selector
    // is then put back to 0. A step down from page 0 therefore goes to 14 and returns to 0.
    if (page >= 13) page = 0;
    debugPage_ = page;
    // Writing the page back stores the wrapped number, so the next step counts from a page in
    // range.
    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage, static_cast<std::int16_t>(page));
    SetField<std::int16_t>(block_, GenericBlock::kDebugSubPageCount, kLastPage);
}

// The pages read t without a test of their own, so the target block has to be in place before this
// is called. A page number without a case gives no lines.
void CDualFmc::DebugLines(int page, char lines[][25], int* count) {
    PageLines line(lines, count);
    Plan& a = *active_;
    FmcSharedData& d = a.data;
    const FmsInputBlock& in = d.FmsInput;
    const FmsTargetBlock* t = Target();
    CRouteManager& route = a.route;
    const std::uint32_t phase = FmgsPhase();
    switch (page) {
        case 0: {
            const HoldSteeringData& h = d.Hold;
            line("Is In Hold ... %c", Flag(route.IsInHold()));
            line("Exit Requested ...%c", Flag(h.ExitRequested != 0));
            // Without the left-turn flag the hold shows as a right turn.
            line("Turn Direction ...%c", h.TurnLeft ? 'L' : 'R');
            line("Circuits ...%d", h.Circuit);
            line("Up leg crs ...%3.0f", FiniteOr(h.OutboundCourse, 0.0));
            line("Dn leg crs ...%3.0f", FiniteOr(h.InboundCourse, 0.0));
            line("Course ...%3.0f", FiniteOr(h.CourseTarget, 0.0));
            // GetHoldStateText gets the buffer with its size, and the text is copied into the page
            // line before the buffer goes out of scope.
            char state[24];
            line("Leg ...%s", route.GetHoldStateText(state, sizeof state));
            if (route.GetToWayPoint()) line("TO WPT ...%s", route.GetToWayPointName());
            else line("TO WPT ...INVALID");
            if (route.GetFromWayPoint()) line("FROM WPT ...%s", route.GetFromWayPointName());
            else line("FROM WPT...INVALID");
            line("STR CRS ...%f", static_cast<double>(t->desiredCourse));
            line("NAV VALID ...%c", Flag(t->navValid != 0));
            line("DO DEV ...%c", Flag(t->deviationValid != 0));
            break;
        }
        case 1:
            line("Phase Of Flight ... %s", FmgsPhaseName(phase));
            // The three green dot values are stored as TAS, Mach and CAS, so index 2 is the CAS.
            line("Green Dot VCAS ...%3.0f", FiniteOr(d.GreenDot[2] * kKnotsPerMs, 0.0));
            line("Green Dot VTAS ...%3.0f", FiniteOr(d.GreenDot[0] * kKnotsPerMs, 0.0));
            line("Green Dot MACH ...%4.3f", FiniteOr(d.GreenDot[1], 0.0));
            // The Mach word is in thousandths, so 800 shows as 0.800. It reads 0 while a CAS is
            // being commanded.
            line("CMD Mach ...%4.3f", t->targetMach / 1000.0);
            line("CMD Vcas ...%3.0f", t->targetCas * kKnotsPerMs);
            break;
        case 2: {
            const double weight = FiniteOr(d.GrossWeight, 0.0);
            const double alt = FiniteOr(in.standardAltitude, 0.0);
            const double tas = FiniteOr(in.trueAirspeed, 0.0);
            const double mach = atmosphere_.TasToMach(tas, alt);
            // The factor 3600 turns the predicted flow from per second into the hourly figure the
            // page's heading names.
            const double predicted = a.performance.DebugFuelFlow(weight, tas, alt, mach) * 3600.0;
            const double actual = FiniteOr(in.totalFuelFlow, 0.0);
            // Longer than a line, so it appears as "Pilot units ft, knots et".
            line("Pilot units ft, knots etc.");
            line("Weight ...%7.2f", weight / 1000.0);
            line("Alt ...%7.2f", alt * kFeetPerMetre);
            line("Vtas ...%7.2f", tas * kKnotsPerMs);
            line("Mach ...%7.2f", FiniteOr(mach, 0.0));
            line("FUEL BURN ENG L...Kg/Hr");
            line("Pred Ff ...%7.2f", FiniteOr(predicted, 0.0));
            line("Actual Ff ...%7.2f", actual);
            line("Delta ...%7.2f", FiniteOr(predicted - actual, 0.0));
            // From m/s to feet per minute: 5 m/s shows as 984.
            const double rate = FiniteOr(in.altitudeRate, 0.0) * kFeetPerMetre * 60.0;
            const double cas = FiniteOr(in.calibratedAirspeed, 0.0);
            line("CLIMB PREDICTIONS");
            line("Pred ROC ...%7.2f", FiniteOr(a.performance.DebugClimbRate(alt, cas, weight), 0.0) * kFeetPerMetre * 60.0);
            // The aircraft's rate appears beside the prediction of the same direction, and a
            // descent without its minus sign. In exactly level flight both show dashes.
            if (rate > 0.0) line("Actual ROC ...%7.2f", rate);
            else line("Actual ROC ...---");
            line("DESC PREDICTIONS");
            line("Pred Decs ...%7.2f", FiniteOr(a.performance.DebugDescentRate(alt, cas, weight), 0.0) * kFeetPerMetre * 60.0);
            if (rate < 0.0) line("Actual Decs ...%7.2f", -rate);
            else line("Actual Decs ...---");
            break;
        }
        case 3:
            // RadNav holds the two VORs first and the two ADFs after them; the selected and manual
            // flags below are those of the VORs.
            line("VOR 1 ... %d", d.RadNav[0].DataBaseIndex);
            line("VOR 2 ... %d", d.RadNav[1].DataBaseIndex);
            line("ADF 1 ... %d", d.RadNav[2].DataBaseIndex);
            line("ADF 2 ... %d", d.RadNav[3].DataBaseIndex);
            line("SELECTED L ... %c", Flag(d.RadNav[0].Set != 0));
            line("SELECTED R ... %c", Flag(d.RadNav[1].Set != 0));
            line("MANUAL TUNE L ... %c", Flag(d.RadNav[0].Manual != 0));
            line("MANUAL TUNE R ... %c", Flag(d.RadNav[1].Manual != 0));
            break;
        case 4:
            // Shows the conditions that FlightModeMessages tests for its more-drag message, with
            // levelFlag standing for idle thrust. The deviation here is the descent monitor's own,
            // while the message uses the copy in the target block.
            line("IN MNGD PROFILE ... %c", Flag(in.vnavEngaged != 0));
            // 5 is the descent, as in the table of FmgsPhaseName.
            line("IN POF DESCENT ... %c", Flag(phase == 5));
            line("THRUST AT IDLE ... %c", Flag(in.levelFlag != 0));
            line("VDEV VALID ... %c", Flag(d.DescentMonitor.Valid != 0));
            line("VDEV ... %f", FiniteOr(d.DescentMonitor.Deviation, 0.0));
            break;
        case 5:
            line("SPEEDS IN KNOTS");
            // The value that AtsCommands stores as greenDotSpeed_; the green dot itself is on the
            // next two lines, as CAS and as Mach.
            line("VLS ... %5.1f", in.characteristicSpeeds[5] * kKnotsPerMs);
            line("G DOT ... %5.1f", FiniteOr(d.GreenDot[2] * kKnotsPerMs, 0.0));
            line("G DOT ... %5.1f", FiniteOr(d.GreenDot[1], 0.0));
            line("A/THR TGT ... %5.1f", t->targetMach / 1000.0);
            line("A/THR TGT ... %5.1f", t->targetCas * kKnotsPerMs);
            // The window words are already in knots, unlike the CAS word above, so they are not
            // converted.
            line("DES UPPER ... %4d", t->descentWindow[0]);
            line("DES LOWER ... %4d", t->descentWindow[1]);
            line("VMO ... %5.1f", vmoKts_);
            break;
        case 6:
            line("VMO KTS ... %7.3f", vmoKts_);
            line("VMO m/s ... %7.3f", vmoMs_);
            // The ceiling that FinalSpeedLimits last applied, which can be under VMO when MMO is
            // the tighter limit. The VMO/MMO lines below work out the CAS of MMO for the present
            // altitude.
            line("VMO Use Kts ... %7.3f", appliedLimits_[1] * kKnotsPerMs);
            line("VMO Use m/s ... %7.3f", appliedLimits_[1]);
            line("VMO/MMO Kts ... %7.3f", atmosphere_.MachToCas(mmo_, FiniteOr(in.standardAltitude, 0.0)) * kKnotsPerMs);
            line("VMO/MMO m/s ... %7.3f", atmosphere_.MachToCas(mmo_, FiniteOr(in.standardAltitude, 0.0)));
            line("MMO ... %7.3f", mmo_);
            line("MMO Use ... %7.3f", appliedLimits_[3]);
            // Index 2 is the lower Mach limit, not a maximum.
            line("MMO/VMO ... %7.3f", FiniteOr(appliedLimits_[2], 0.0));
            break;
        case 7: {
            static const char* const phases[] = {"XXX", "PREFLT", "T/O", "CLB", "CRZ", "DESCENT", "APP", "G/A", "DONE"};
            line("   G/A Speed Reference ");
            line("BUG SPD ... %7.3f", FiniteOr(d.Vapp, 0.0));
            line("VLS SPD ... %7.3f", FiniteOr(d.VlsApp, 0.0));
            // Repeats the upper bound of the go-around case in PhaseTarget. The margins are typed
            // in again because its constants are local to another file, so a change there has to
            // be made here too.
            line("MAX G/A SPD ... %7.3f", greenDotSpeed_ + (in.oneEngineOut ? 7.716684500781957 : 12.861140834636595));
            line("GA SPD ... %7.3f", gaReferenceCas_);
            line("PHASE ... %s", phase < 9 ? phases[phase] : "---");
            // In the approach and the go-around this is in knots, while the other speeds of the
            // page are in m/s.
            line("O/P APP BUG SPD ... %7.3f", static_cast<double>(t->speedTarget));
            line("O/P TGT FLT SPD ... %7.3f", static_cast<double>(t->targetCas));
            break;
        }
        case 8:
            line("   FLIGHT PLAN");
            line("FROM...%s", route.GetFromWayPointName());
            line(" TYPE... %s", route.GetFromWayPointTypeText());
            line("TO...%s", route.GetToWayPointName());
            line(" TYPE...%s", route.GetToWayPointTypeText());
            // Slot 0 is the FROM waypoint and slot 1 the TO, so the first two entries repeat the
            // lines above and the last two look ahead.
            for (int i = 0; i < 4; ++i) {
                line("WPT %d...%s", i, route.GetWayPointNameOfSlot(i));
                line(" TYPE...%s", route.GetWayPointTypeTextOfSlot(i));
            }
            break;
        case 9: {
            static const char* const states[] = {"BEGIN", "TURNING", "DIRECT"};
            line("   DF TURN CONTROL ");
            line("IN TURN CTL ... %c", Flag(inTurnControl_ != 0));
            line("INIT HDG ... %7.3f", initialHeading_);
            // A state outside 0 to 2 shows as BEGIN instead of reading past the table.
            line("STATE ...%s", states[turnState_ >= 0 && turnState_ <= 2 ? turnState_ : 0]);
            line("BRG REL ... %7.3f", relativeBearing_);
            line("BRG RANGE ... %9.1f", rangeToFix_);
            line("BRG DIR ... %7.3f", bearingToFixDeg_);
            break;
        }
        case 10: {
            // The record has six values, of which five are printed: zero fuel, fuel on board,
            // current and landing weight, and the fuel at take-off. The take-off weight and PERF
            // FOB come from the shared data instead, so the two fuel figures can be compared.
            double w[6];
            a.performance.CopyWeightRecord(w);
            line("TAKE OFF...%5.2f", FiniteOr(d.TakeOffWeight, 0.0) / 1000.0);
            line("FOB...%5.2f", w[1] / 1000.0);
            line("LNDG MASS...%5.2f", w[3] / 1000.0);
            line("TAKE OFF FOB...%5.2f", w[4] / 1000.0);
            line("ZFW...%5.2f", w[0] / 1000.0);
            line("CURRENT...%5.2f", w[2] / 1000.0);
            line("PERF FOB...%5.2f", FiniteOr(d.FuelOnBoard, 0.0) / 1000.0);
            break;
        }
        case 11:
            line("MODE...%s", FmgsPhaseName(phase));
            // A CAS word comes out in whole knots, cut and not rounded, so 129 m/s gives 250. With
            // no CAS the Mach word is shown in thousandths.
            line("SPD CMD...%d", t->targetCas ? static_cast<int>(t->targetCas * kKnotsPerMs) : t->targetMach);
            // Up to 1.0 the value is printed unconverted, with three decimals. Outside the descent
            // DescentSpeed holds it at 0, which shows as 0.000.
            if (descentTarget_ <= 1.0) line("DECENT SPD...%5.3f", descentTarget_);
            else line("DECENT SPD...%5.1f", descentTarget_ * kKnotsPerMs);
            // The high limit is index 1 and the low one index 0, with the Mach pair at 3 and 2, in
            // the order FinalSpeedLimits stores them.
            line("CAS LIM HI...%5.2f", appliedLimits_[1] * kKnotsPerMs);
            line("CAS LIM LO...%5.2f", appliedLimits_[0] * kKnotsPerMs);
            line("MACH LIM HI...%5.2f", appliedLimits_[3]);
            line("MACH LIM LO...%5.2f", FiniteOr(appliedLimits_[2], 0.0));
            line("%s", SpeedModeName(atsSpeedCode_));
            break;
        case 12:
            // The margin of 0.2 keeps small differences from raising the warning: against a
            // requirement of 4,000, a predicted 3,999.9 shows F and 3,999.7 shows T.
            line("EFOB WARN...%c", Flag(d.Efob < d.RequiredEfob - 0.2));
            line("ALTN SET...%c", Flag(d.Altn.Valid != 0));
            line("ALTN FUEL...%5.2f", FiniteOr(d.AlternateFuel.Fuel, 0.0) / 1000.0);
            line("EFOB...%5.2f", FiniteOr(d.Efob, 0.0) / 1000.0);
            line("FINAL...%5.2f", FiniteOr(d.FinalFuel.Fuel, 0.0) / 1000.0);
            line("REQ EFOB...%5.2f", FiniteOr(d.RequiredEfob, 0.0) / 1000.0);
            // The stored flag means invalid, so it is turned round to match the label.
            line("PRED VALID...%c", Flag(!d.PredictionsInvalid));
            line("PERF LOCKOUT...%c", Flag(d.PerfLockout != 0));
            line("DEST SET...%c", Flag(d.FromTo.Valid != 0));
            line("RTE DISC EXISTS...%c", Flag(route.HasDiscontinuity()));
            break;
        default: break;
    }
}
