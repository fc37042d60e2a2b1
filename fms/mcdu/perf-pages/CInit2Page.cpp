// The INIT B page: weights and fuel before engine start, the fuel planning
// prompt and the predicted figures.
#include "CInit2Page.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "OptionFields.h"
#include "PageTitle.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Runs the INIT B page: it takes taxi fuel, ZFW and CG, block fuel, reserves and trip wind, and
// steers the fuel planning. Process() hands over to page 42 once the flight or the fuel flow has
// begun; otherwise it handles a fresh key through DoKey() and redraws everything with ShowPage().
// Entries go to the shared data and, where there is one, to the performance manager. Fuel planning
// is a small state machine kept in a shared planning word, while mode_ holds the page's own view
// of it and picks the title.
constexpr double kDefaultTaxi = 0.2;       // t
constexpr float kEnginesRunning = 200.0f;  // kg/h
constexpr int kCruisePhase = 3;

// A figure in range for the screen: NaN and infinities are no figure.
bool Shown(double v, double limit = 1e6) { return std::isfinite(v) && std::fabs(v) < limit; }
}  // namespace

CInit2Page::CInit2Page()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 Init2Page $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 Init2Page.h $Revision: 1.0 $ ") {}

// Puts the default taxi fuel into the shared data in kilograms, 0.2 t as 200, and clears
// taxiEntered_ so that it is shown as a default. Setting isSetUp_ keeps Process() from resetting
// again on the next cycle.
void CInit2Page::ResetPage() {
    CMcduBasePage::ResetPage();
    if (FmcSharedData* d = GetFmcData()) d->TaxiFuel = kDefaultTaxi * 1000.0;
    isSetUp_ = 1;
    taxiEntered_ = 0;
    mode_ = 0;
}

// Returns a reference into the shared data, so assigning to it changes the planning state itself.
// The shared data must exist.
std::int32_t& CInit2Page::PlanningStateWord() const { return GetFmcData()->FuelPlanningWords[FmcSharedData::kPlanningState]; }

// With the initEng option set the flow is disregarded and the page stays available with engines
// running.
bool CInit2Page::FuelFlowing() const {
    const FmcSharedData& d = *GetFmcData();
    const bool initEng = Block() && GetField<std::uint8_t>(Block(), OptionFieldArea::kOffset +
                                                                            offsetof(OptionFieldArea, initEng)) != 0;
    return !initEng && d.FmsInput.totalFuelFlow > kEnginesRunning;
}

int CInit2Page::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    if (!isSetUp_) ResetPage();
    const std::uint32_t phase = d->FmsInput.fmgsPhase;
    // Phases 2 to 7 leave the page at once: the key is not handled and nothing is drawn.
    if ((phase >= 2 && phase <= 7) || FuelFlowing()) return 42;
    // Worked out before the key is handled, as both FuelPlanningKey() and ShowPage() rely on it. A
    // ZFW typed in this cycle therefore opens the planning prompt from the next one.
    planUsable_ = d->Zfw.Valid && Route() && !Route()->HasDiscontinuity();
    SetScratchPad(scratch);
    int next = pageId;
    // Only the first cycle of a press acts. Key 15 changes the page, but this page is still drawn
    // once before the new number takes effect.
    if (previousNoKey_ && key != 0) {
        if (key == 15) next = IsSecondary() ? 76 : 2;
        else DoKey(key);
    }
    ShowPage();
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}

void CInit2Page::DoKey(int key) {
    FmcSharedData& d = *GetFmcData();
    CPerformanceManager* perf = Performance();
    const char* s = GetScratchPadEntry().ScratchPad;
    const bool empty = IsScratchPadEmpty();
    // These keys have no entry behind them. Keys 3 to 5 are passed on even with an empty scratch
    // pad, and key 9 requires one.
    if (empty && (key == 2 || key == 6 || key == 10 || key == 11)) {
        NotAllowed();
        return;
    }
    double v = 0.0;
    switch (key) {
        case 1:
            if (!empty && GetTaxiFuel(s, &v)) {
                // The parsed value is in tonnes; the shared data holds kilograms, so 0.4 is stored
                // as 400, while the performance manager gets 0.4.
                d.TaxiFuel = v * 1000.0;
                if (perf) perf->SetTaxiFuel(v);
                taxiEntered_ = 1;
            }
            break;
        case 3: EnterRouteReserve(s); break;
        case 4: EnterAlternateFuel(s); break;
        case 5: EnterFinalFuel(s); break;
        case 7:
            if (!empty) EnterZfw();
            break;
        case 8:
            // A block fuel needs a ZFW first, the same condition under which ShowPage() draws the
            // BLOCK field.
            if (!empty && d.Zfw.Valid) EnterBlock();
            break;
        case 9: FuelPlanningKey(); break;
        case 12:
            if (!empty && d.FromTo.Valid && GetWindComponent(s, &v)) {
                d.Init2Work.Flag[0] = 1;
                // The wind is kept as a whole number of millionths of a metre per second, and
                // ShowPage() divides by 1e6 again: 10.5 m/s is stored as 10500000 and shows as
                // TL020.
                d.Init2Work.Word[0] = static_cast<std::int32_t>(std::lround(v * 1e6));
                ApplyTripWind(v);
            }
            break;
        default: break;
    }
}

void CInit2Page::EnterZfw() {
    FmcSharedData& d = *GetFmcData();
    CPerformanceManager* perf = Performance();
    char text[26];
    CopyText(text, GetScratchPadEntry().ScratchPad, sizeof text);
    const bool narrow = IsZ15FamilyFit();
    char* slash = std::strchr(text, '/');
    if (slash && std::strchr(slash + 1, '/')) {
        FormatError();
        return;
    }
    // Wide bodies type CG/ZFW, the narrow bodies ZFW/CG.
    char first[26] = {}, second[26] = {};
    // The second half keeps a leading slash, which marks a CG for GetCgNNN(); a weight is read
    // from one character further on.
    if (slash) {
        *slash = '\0';
        CopyText(first, text, sizeof first);
        second[0] = '/';
        CopyText(second + 1, slash + 1, sizeof second - 1);
    } else {
        CopyText(first, text, sizeof first);
    }
    // Narrow "58.0/25.0" gives the weight "58.0" and the CG "/25.0"; wide "25.0/58.0" gives the CG
    // "25.0" and the weight "58.0". Without a slash the same text is a weight on the narrow bodies
    // and a CG on the wide ones.
    const char* cgText = narrow ? (slash ? second : nullptr) : (first[0] ? first : nullptr);
    const char* weightText = narrow ? (first[0] ? first : nullptr) : (slash ? second + 1 : nullptr);
    if (!cgText && !weightText) {
        FormatError();
        return;
    }
    double cg = 0.0, weight = 0.0;
    // Both parts must parse before either is stored, so a half-wrong entry changes nothing.
    if (cgText && !(cgText[0] == '/' ? GetCgNNN(cgText, &cg) : GetCg(cgText, &cg))) return;
    if (weightText && !GetWeightNNN(weightText, &weight)) return;
    if (cgText) {
        d.ZfwCg.Value = cg;
        d.ZfwCg.Valid = 1;
        if (perf) perf->SetZeroFuelWeightCg(cg);
    }
    if (weightText) {
        d.Zfw.Value = weight;
        d.Zfw.Valid = 1;
        if (perf) {
            perf->SetZeroFuelWeight(weight);
            perf->SetWeightChanged();
        }
    }
}

// A rejected figure leaves value and mode as they were. An accepted one, in tonnes, switches the
// title to fuel prediction.
void CInit2Page::EnterBlock() {
    double v = 0.0;
    if (!GetFuelLoad(GetScratchPadEntry().ScratchPad, &v)) return;
    FmcSharedData& d = *GetFmcData();
    d.BlockFuel.Value = v;
    d.BlockFuel.Valid = 1;
    if (CPerformanceManager* perf = Performance()) {
        perf->SetBlockFuel(v);
        perf->SetWeightChanged();
    }
    mode_ = 1;
}

void CInit2Page::FuelPlanningKey() {
    if (!IsScratchPadEmpty()) {
        NotAllowed();
        return;
    }
    // Without a ZFW or a continuous route the key is ignored without a message; ShowPage() hides
    // the prompt under the same condition.
    if (!planUsable_) return;
    FmcSharedData& d = *GetFmcData();
    std::int32_t& state = PlanningStateWord();
    if (mode_ != 2) {
        // The first press only places the request and enters planning mode. The result is read
        // from the same word on a later press.
        if (state == kIdle) {
            state = kRequested;
            mode_ = 2;
        } else if (state == kFailed) {
            mode_ = 1;
        }
        return;
    }
    switch (state) {
        case kComputed:
            // Confirming copies the planned fuel from kilograms to tonnes, 18400 to 18.4, and
            // returns the state to idle so that another planning can be requested.
            d.BlockFuel.Value = d.BlockFuelComputed / 1000.0;
            d.BlockFuel.Valid = 1;
            state = kIdle;
            if (CPerformanceManager* perf = Performance()) perf->SetBlockFuel(d.BlockFuel.Value);
            mode_ = 1;
            break;
        case kFailed:
            state = kIdle;
            mode_ = 1;
            break;
        case kIdle: mode_ = 1; break;
        default: break;
    }
}

void CInit2Page::ApplyTripWind(double component) {
    const FmcSharedData& d = *GetFmcData();
    // FlagE in the first entry of any one of the three wind tables keeps the trip wind off the
    // waypoints. DoKey() has stored the entry by then, so it is still displayed.
    for (int table = 0; table < 3; ++table)
        if (d.Winds[table][0].FlagE) return;
    CRouteManager* route = Route();
    if (!route || !std::isfinite(component)) return;
    const int count = route->GetNumberOfWayPoints();
    for (int slot = 0; slot < count; ++slot) {
        CWayPoint* w = route->GetWayPoint(slot);
        if (!w || w->GetPhase() != kCruisePhase) continue;
        const double course = w->GetCourse();
        // The speed passed on is never negative; the sign goes into the direction instead. On a
        // course of 270, +10 gives 10 at 270 and -10 gives 10 at 90, since 450 wraps to 90.
        if (component >= 0.0) w->SetWind(component, course);
        else w->SetWind(-component, std::fmod(course + 180.0, 360.0));
    }
}

void CInit2Page::ShowFuelTime(int row, const FuelTimeEntry& e, int colour) {
    char text[16];
    const double fuel = ToDisplayUnits(e.Fuel / 1000.0);
    // A negative fuel means no figure. Fuel and time are judged apart, so one can show dashes
    // beside a valid other.
    if (e.Fuel >= 0.0 && Shown(fuel, 1000.0)) FormatText(text, sizeof text, "% 5.1f", fuel);
    else CopyText(text, "---.-", sizeof text);
    Write(row, 0, text, colour, e.FuelEntered != 0);
    if (e.Time >= 0 && e.Time <= 9999) FormatText(text, sizeof text, "/%04d", e.Time);
    else CopyText(text, "/----", sizeof text);
    Write(row, 6, text, colour, e.TimeEntered != 0);
}

void CInit2Page::ShowPage() {
    FmcSharedData& d = *GetFmcData();
    const bool secondary = IsSecondary();
    const bool narrow = IsZ15FamilyFit();
    static const char* const kTitles[3] = {"%s INIT", "%s INIT FUEL PREDICTION", "%s INIT FUEL PLANING"};
    McduTextRecord t{};
    FormatText(t.Text, sizeof t.Text, kTitles[mode_ < 3 ? mode_ : 0], secondary ? "SEC" : "");
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    ShowTitleArrow(*this, "{");
    static const char kLines[12][25] = {"TAXI           ZFWCG/ZFW", "", "TRIP/TIME", "", "RTE RSV/%",
                                        "", "ALTN TIME            TOW", "", "FINAL TIME            LW",
                                        "", "EXTRA TIME     TRIP WIND", ""};
    char lines[12][25];
    // Each line is filled with blanks to 24 characters and terminated, so ShowLines() gets
    // full-width rows.
    for (int i = 0; i < 12; ++i) {
        int n = 0;
        for (; n < 24 && kLines[i][n]; ++n) lines[i][n] = kLines[i][n];
        for (; n < 24; ++n) lines[i][n] = ' ';
        lines[i][24] = '\0';
    }
    ShowLines(lines, kWhite);
    // Must follow ShowLines(): it replaces the nine characters of "ZFWCG/ZFW" from column 15 on.
    if (narrow) Write(0, 15, "ZFW/ZFWCG", kWhite, false, true);
    char text[32];
    // Taxi, trip, reserve and computed block fuel are held in kilograms, hence the division;
    // Zfw.Value and BlockFuel.Value are already tonnes and go to ToDisplayUnits() directly.
    const double taxi = ToDisplayUnits(d.TaxiFuel / 1000.0);
    if (Shown(taxi, 100.0)) FormatText(text, sizeof text, "%3.1f", taxi);
    else CopyText(text, "-.-", sizeof text);
    Write(0, 0, text, kCyan, taxiEntered_ != 0);
    // The CG from 12 and the weight from 18 keep the '/' at 17 clear of both.
    const int cgColumn = narrow ? 20 : 12, weightColumn = narrow ? 14 : 18, slashColumn = narrow ? 19 : 17;
    if (d.ZfwCg.Valid && Shown(d.ZfwCg.Value, 100.0)) {
        FormatText(text, sizeof text, "% 5.1f", d.ZfwCg.Value);
        // The format puts a blank before a CG such as 25.0. The narrow layout skips it, so that
        // the digits start right after the slash at column 19.
        Write(0, cgColumn, narrow ? text + 1 : text, kCyan, true);
    } else {
        Write(0, cgColumn + (narrow ? 0 : 1), secondary ? "[  ]" : "@@.@", secondary ? kCyan : kAmber, true);
    }
    Write(0, slashColumn, "/", kWhite, true);
    const double zfw = ToDisplayUnits(d.Zfw.Value);
    if (d.Zfw.Valid && Shown(zfw, 1000.0)) {
        FormatText(text, sizeof text, "%5.1f", zfw);
        Write(0, weightColumn, text, kCyan, true);
    } else {
        Write(0, weightColumn, secondary ? "[   ]" : "@@@.@", secondary ? kCyan : kAmber, true);
    }
    // TRIP/TIME
    const double trip = ToDisplayUnits(d.TripFuel / 1000.0);
    // Less than 100 kg of trip fuel counts as no prediction and shows dashes.
    if (d.TripFuel >= 100.0 && Shown(trip, 1000.0)) {
        // The planning words' trip time; TripTime is the fuel a planning pass sums.
        FormatText(text, sizeof text, "%4.1f/%04d", trip, d.PlanningTripTime());
    } else {
        CopyText(text, "---.-/-----", sizeof text);
    }
    Write(1, 0, text, kGreen, false);
    if (d.Zfw.Valid) {
        Write(1, 19, "BLOCK", kWhite, false, true);
        const std::int32_t state = PlanningStateWord();
        const double block = ToDisplayUnits(d.BlockFuel.Value);
        const double planned = ToDisplayUnits(d.BlockFuelComputed / 1000.0);
        // The order decides what is seen: dashes while computing, then the planned figure until it
        // is confirmed, then the stored block fuel if it is at least 1 t, and last the empty
        // field.
        if (state == kComputing) {
            Write(1, 18, "---.-", kCyan, true);
        } else if (state == kComputed && Shown(planned, 1000.0)) {
            FormatText(text, sizeof text, "%5.1f", planned);
            Write(1, 18, text, kCyan, false);
        } else if (d.BlockFuel.Valid && d.BlockFuel.Value >= 1.0 && Shown(block, 1000.0)) {
            FormatText(text, sizeof text, "%5.1f", block);
            Write(1, 18, text, kCyan, true);
        } else {
            Write(1, 18, secondary ? "[   ]" : "@@@.@", secondary ? kCyan : kAmber, true);
        }
    }
    // RTE RSV/%
    const double reserve = ToDisplayUnits(d.RouteReserve / 1000.0);
    // Negative values mean none, and each half falls back to its own dashes: a reserve of 1.2
    // without a percentage gives "  1.2/-.-".
    const bool haveFuel = d.RouteReserve >= 0.0 && Shown(reserve, 1000.0);
    const bool havePercent = d.RouteReservePercent >= 0.0 && Shown(d.RouteReservePercent, 100.0);
    char fuelText[12], percentText[12];
    if (haveFuel) FormatText(fuelText, sizeof fuelText, "%5.1f", reserve);
    else CopyText(fuelText, "---.-", sizeof fuelText);
    if (havePercent) FormatText(percentText, sizeof percentText, "%3.1f", d.RouteReservePercent);
    else CopyText(percentText, "-.-", sizeof percentText);
    FormatText(text, sizeof text, "%s/%s", fuelText, percentText);
    Write(2, 0, text, kCyan, true);
    ShowFuelTime(3, d.AlternateFuel, kCyan);
    ShowFuelTime(4, d.FinalFuel, kCyan);
    ShowFuelTime(5, d.ExtraFuel, kGreen);
    if (d.Zfw.Valid) {
        const double weights[2] = {ToDisplayUnits(d.TakeOffWeight / 1000.0), ToDisplayUnits(d.LandingWeight / 1000.0)};
        for (int i = 0; i < 2; ++i) {
            // Index 0 is the take-off weight in row 3, index 1 the landing weight in row 4.
            if (weights[i] > 0.0 && Shown(weights[i], 1000.0)) {
                FormatText(text, sizeof text, "%5.1f", weights[i]);
                Write(3 + i, 19, text, kGreen, false);
            } else {
                Write(3 + i, 20, "--.-", kWhite, false);
            }
        }
    }
    if (d.FromTo.Valid) {
        if (d.Init2Work.Flag[0]) {
            const double knots = d.Init2Work.Word[0] / 1e6 * kKnotsPerMetrePerSecond;
            // Limited before the conversion so that three digits suffice; the fraction is dropped,
            // and -20.4 kt shows as HD020.
            const int whole = static_cast<int>(std::fabs(knots) < 999.0 ? std::fabs(knots) : 999.0);
            FormatText(text, sizeof text, knots >= 0.0 ? "TL%03d" : "HD%03d", whole);
        } else {
            CopyText(text, "HD000", sizeof text);
        }
        Write(5, 19, text, kCyan, d.Init2Work.Flag[0] != 0);
    }
    if (planUsable_) {
        // Key 9 serves both prompts: it plans until a result is there and then confirms it as
        // block fuel. The label turns green while mode_ is 2.
        if (PlanningStateWord() != kComputed) {
            Write(2, 17, "  FUEL", mode_ == 2 ? kGreen : kAmber, false, true);
            Write(2, 13, "  PLANNING}", kAmber, true);
        } else {
            Write(2, 16, "  BLOCK", kAmber, false, true);
            Write(2, 14, "  CONFIRM*", kAmber, true);
        }
    }
}
