// The FUEL PRED page: the cycle both layouts share, the wide-body layout
// and the GW/CG and FOB entries.
#include "CFuelPredPage.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "OptionFields.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Draws the FUEL PRED figures and takes the gross weight, CG and fuel entries, one pass through
// Process() per cycle. A pass sets the weight unit, detects a fresh key press and sends title and
// labels; Preflight() then chooses between dashes and the live page. On the live page the key goes
// to FlightKey() before the figures are drawn, so an entry shows in the same cycle. The layout
// steps are virtual, which lets a derived page change them and keep the cycle. Entries and figures
// meet in the shared FmcSharedData; the performance manager is told of changes when there is one.
constexpr float kEnginesRunning = 200.0f;  // kg/h
constexpr int kDay = 86400;
constexpr double kMaxFuelShown = 999.9;  // in the display unit
constexpr const char* kSourceHelp = "Expected /FQ or /FF or /FF+FQ or /FQ+FF as entry";

// Tonnes in the display unit for the screen, or false for no figure.
bool Figure(double kilograms, double factor, double* shown) {
    // Kilograms become tonnes and then the display unit: 62500 kg with a factor of 1.0 gives 62.5.
    const double v = kilograms / 1000.0 * factor;
    // On false *shown keeps its old value, so callers initialise it and test the result before
    // use.
    if (!std::isfinite(v) || std::fabs(v) >= 10000.0) return false;
    *shown = v;
    return true;
}

void FormatClock(char* out, int size, long long seconds) {
    // The second modulo brings negative times into the day too: -60 becomes 86340 and prints
    // 23:59, while 90000 becomes 3600 and prints 01:00.
    const long long s = ((seconds % kDay) + kDay) % kDay;
    FormatText(out, size, "%02d:%02d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60));
}
}  // namespace

CFuelPredPage::CFuelPredPage()
    : CFuelPredPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 FuelPredPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 FuelPredPage.h $Revision: 1.0 $ ") {}

CFuelPredPage::CFuelPredPage(const char* sourceIdent, const char* headerIdent)
    : CMcduBasePage(sourceIdent, headerIdent) {}

void CFuelPredPage::SetUpKeys() {
    for (std::int32_t& t : entryTypes_) t = 0;
    for (std::int32_t& n : nextPages_) n = 0;
}

// The array order must match FobSource, which indexes it. The shorter texts are padded to the five
// characters of "FF+FQ", so each source fills the same cells.
const char* CFuelPredPage::FobText() const {
    static const char* const kTexts[3] = {"FF+FQ", "FF   ", "FQ   "};
    return kTexts[fobSource_ < 3 ? fobSource_ : 0];
}

// True in phases 0, 1 and 8 while the fuel flow is 200 kg/h or less. With the initEng option set
// the flow is ignored: phase 1 with 450 kg/h is then still preflight, otherwise not. Reads the
// shared data unchecked, so Process() tests for null first.
bool CFuelPredPage::Preflight() const {
    const FmcSharedData& d = *GetFmcData();
    const std::uint32_t phase = d.FmsInput.fmgsPhase;
    const bool initEng =
        Block() && GetField<std::uint8_t>(Block(), OptionFieldArea::kOffset + offsetof(OptionFieldArea, initEng)) != 0;
    const bool running = !initEng && d.FmsInput.totalFuelFlow > kEnginesRunning;
    return (phase <= 1 || phase == 8) && !running;
}

int CFuelPredPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    const bool kilograms =
        Block() && GetField<std::uint8_t>(Block(), OptionFieldArea::kOffset + offsetof(OptionFieldArea, unitsKg)) != 0;
    // Set before any key or figure is handled, because the figures below are scaled by this
    // factor. A null Block() selects pounds.
    SetWeightFactor(kilograms ? 1.0 : kPoundsPerKilogram);
    if (!isSetUp_) {
        isSetUp_ = 1;
        SetUpKeys();
    }
    // A key acts only in the first cycle after one without a key: the sequence 0, 3, 3, 0 gives
    // one press. previousNoKey_ starts at 1, so a key in the very first cycle counts.
    const bool edge = previousNoKey_ && key != 0 && key <= 12;
    SetScratchPad(scratch);
    const bool empty = IsScratchPadEmpty();
    // With an empty scratch pad: the wide-body page takes only 3L and 3R,
    // the narrow-body page refuses 1L, 1R, 2L and 2R.
    if (edge && empty) {
        const bool refused = IsNarrow() ? (key == 1 || key == 2 || key == 7 || key == 8) : (key != 3 && key != 9);
        if (refused) NotAllowed();
    }
    McduTextRecord t{};
    CopyText(t.Text, "FUEL PRED", sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    ShowLabels();
    if (Preflight()) {
        ShowPreflight();
        // Before flight no text is stored on either layout; only the narrow-body page answers it
        // with a refusal.
        if (edge && !empty && IsNarrow()) NotAllowed();
    } else {
        if (edge && !empty) FlightKey(key);
        CWayPoint* destination = Route() ? Route()->GetDestinationWayPoint() : nullptr;
        if (destination) ShowFlight(*destination);
        else ShowWithoutDestination();
    }
    // Updated last, since the edge test above needs the value of the previous cycle.
    previousNoKey_ = key == 0 ? 1 : 0;
    return pageId;
}

// Entry 2 * row is the label of data row "row": "GW  /CG" at index 4 belongs to the figures
// written to row 2.
void CFuelPredPage::ShowLabels() {
    static const char* const kLines[12] = {" AT      UTC        EFOB", "", "", "", "GW  /CG       FOB", "",
                                           "RTE REV    CRZTEMP/TROPO", "", "FINAL/TIME", "", "EXTRA/TIME", ""};
    ShowPaddedLines(kLines, kWhite);
}

void CFuelPredPage::ShowCrzTempTropo() {
    const FmcSharedData& d = *GetFmcData();
    char text[16];
    if (d.CruiseTemp.Valid) {
        // The limits keep the two fields apart: the widest text, "-99/", fills columns 15 to 18,
        // and the tropopause starts at 19 with at most five digits.
        FormatText(text, sizeof text, "%d/", LimitInt(-99, d.CruiseTemp.Value, 99));
        Write(3, 15, text, kCyan, false);
    }
    if (d.Tropo.Valid) {
        FormatText(text, sizeof text, "%d", LimitInt(0, d.Tropo.Value, 99999));
        Write(3, 19, text, kCyan, false);
    }
}

void CFuelPredPage::ShowPreflight() {
    Write(2, 0, "---.-/--.-", kCyan, false);
    for (int row = 3; row <= 5; ++row) Write(row, 0, "-.-/-.-", kCyan, false);
    if (!IsNarrow()) ShowCrzTempTropo();
}

void CFuelPredPage::ShowGrossWeightAt(int row, int column, int colour) {
    const FmcSharedData& d = *GetFmcData();
    double gw = 0.0;
    // Needs a valid ZFW as well as a figure in range; without them the secondary plan shows cyan
    // brackets and the active one an amber mask. The space flag in the format keeps a column for
    // the sign, so 162.5 fills six columns and ends just before a CG written at column 6.
    if (d.Zfw.Valid && Figure(d.GrossWeight, GetWeightFactor(), &gw) && gw >= 0.0) {
        char text[16];
        FormatText(text, sizeof text, "% 5.1f", gw);
        Write(row, column, text, colour, d.GrossWeightValid != 0);
    } else if (IsSecondary()) {
        Write(row, column, "[   ]", kCyan, true);
    } else {
        Write(row, column, "@@@.@", kAmber, true);
    }
}

void CFuelPredPage::ShowCgAt(int row, int column, int colour) {
    const FmcSharedData& d = *GetFmcData();
    if (d.ZfwCg.Valid && std::isfinite(d.GrossWeightCg) && std::fabs(d.GrossWeightCg) < 100.0) {
        char text[16];
        FormatText(text, sizeof text, "/% 4.1f", d.GrossWeightCg);
        Write(row, column, text, colour, d.GrossWeightCgValid != 0);
    } else if (IsSecondary()) {
        Write(row, column, "/[  ]", kCyan, true);
    } else {
        Write(row, column, "/@@.@", kAmber, true);
    }
}

void CFuelPredPage::ShowWithoutDestination() {
    // The dashes go first, because the gross weight below is written over the ones in row 2.
    ShowPreflight();
    const FmcSharedData& d = *GetFmcData();
    double fob = 0.0;
    char text[16];
    // Less than 0.1 in the display unit counts as no fuel: 40 kg is 0.04 t and shows dashes.
    if (Figure(d.FuelOnBoard, GetWeightFactor(), &fob) && fob >= 0.1) FormatText(text, sizeof text, "% 5.1f", fob);
    else CopyText(text, "-----", sizeof text);
    Write(0, IsNarrow() ? 13 : 19, text, kGreen, true);
    ShowGrossWeightAt(2, 0, kCyan);
}

void CFuelPredPage::ShowDestinationLines(CWayPoint& destination) {
    const FmcSharedData& d = *GetFmcData();
    char ident[12];
    CopyText(ident, destination.GetIdent(), 9);
    Write(0, 0, ident, kGreen, true);
    const int eta = destination.GetEta();
    char text[16];
    if (eta > 0) FormatClock(text, sizeof text, eta);
    else CopyText(text, "-----", sizeof text);
    Write(0, 9, text, kGreen, true);
    double efob = 0.0;
    const bool haveEfob = Figure(d.DestinationEfob, GetWeightFactor(), &efob) && efob > 0.0;
    if (haveEfob) FormatText(text, sizeof text, "% 5.1f", efob);
    else CopyText(text, "---", sizeof text);
    Write(0, 19, text, kGreen, true);
    char alternate[8];
    CopyText(alternate, d.Altn.Text, 5);
    // Leaves row 1 unwritten when there is no alternate, including one typed as "NONE".
    if (!d.Altn.Valid || !alternate[0] || std::strcmp(alternate, "NONE") == 0) return;
    Write(1, 0, alternate, kGreen, true);
    // The flight time to the alternate is held to one day and added in 64 bits; FormatClock()
    // wraps past midnight. An ETA of 85800 (23:50) plus 1800 s is 87600 and prints 00:20.
    if (eta > 0) FormatClock(text, sizeof text, static_cast<long long>(eta) + LimitInt(0, d.Alternate.TimeSeconds, kDay));
    else CopyText(text, "-----", sizeof text);
    Write(1, 9, text, kGreen, true);
    double alternateFuel = 0.0;
    const bool haveAlternate = Figure(d.AlternateFuel.Fuel, GetWeightFactor(), &alternateFuel);
    // Both terms are already in the display unit, so 6.2 less 2.1 leaves 4.1. The result counts
    // only if both figures exist and something remains.
    const double left = efob - alternateFuel;
    if (haveEfob && haveAlternate && left > 0.0) FormatText(text, sizeof text, "% 5.1f", left);
    else CopyText(text, "---", sizeof text);
    Write(1, 19, text, kGreen, true);
}

void CFuelPredPage::ShowFlight(CWayPoint& destination) {
    ShowDestinationLines(destination);
    ShowGrossWeightAt(2, 0, kCyan);
    ShowCgAt(2, 6, kCyan);
    ShowFuelOnBoard(FobText(), 2, 13);
    ShowRouteReserve(3);
    ShowCrzTempTropo();
    ShowFinalFuelTime(4);
    ShowExtraFuelTime(5);
}

// The results are dropped because the entry methods handle their own refusals. Other keys pressed
// with text do nothing here.
void CFuelPredPage::FlightKey(int key) {
    const char* s = GetScratchPadEntry().ScratchPad;
    if (key == 3) EnterGrossWeightCg(s);
    else if (key == 9) EnterFuelOnBoard(s);
}

bool CFuelPredPage::EnterGrossWeightCg(const char* text) {
    if (!text || !text[0]) return false;
    char s[26];
    CopyText(s, text, sizeof s);
    char* slash = std::strchr(s, '/');
    if (slash && std::strchr(slash + 1, '/')) {
        Refuse("Expected NNN.N as entry", nullptr, "FORMAT ERROR", true);
        return false;
    }
    double weight = 0.0, cg = 0.0;
    const bool haveCg = slash != nullptr;
    // Without a slash the pointer is null and differs from s, so a bare "62.5" is a weight.
    // "/25.0" is a CG alone and "62.5/25.0" is both.
    const bool haveWeight = slash != s;
    if (slash) {
        char cgText[26];
        // Copied before the slash is overwritten, because GetCgNNN() is given the text with its
        // slash.
        CopyText(cgText, slash, sizeof cgText);
        *slash = '\0';
        // Both halves are parsed before anything is stored, so a bad CG does not leave a new
        // weight behind.
        if (haveWeight && !GetWeightNNN(s, &weight)) return false;
        if (!GetCgNNN(cgText, &cg)) return false;
    } else if (!GetWeightNNN(s, &weight)) {
        return false;
    }
    FmcSharedData& d = *GetFmcData();
    CPerformanceManager* perf = Performance();
    if (haveCg) {
        if (perf) {
            perf->SetGrossWeightCg(cg);
            perf->SetWeightChanged();
        }
        d.ZfwCg.Valid = 1;
        if (perf) perf->UpdateWeights();
    }
    if (haveWeight) {
        if (perf) {
            perf->SetGrossWeight(weight);
            perf->SetWeightChanged();
        }
        // The ZFW is taken from ZeroFuelWeight, read after SetGrossWeight() has run, and turned
        // from kilograms into tonnes: 58000 gives 58.0. The valid flag is what lets
        // ShowGrossWeightAt() show a figure.
        d.Zfw.Value = d.ZeroFuelWeight / 1000.0;
        d.Zfw.Valid = 1;
        if (perf) perf->UpdateWeights();
    }
    if (perf) perf->ComputeApproachSpeed();
    return true;
}

bool CFuelPredPage::EnterFuelOnBoard(const char* text) {
    if (!text || !text[0]) return false;
    char s[26];
    CopyText(s, text, sizeof s);
    char* slash = std::strchr(s, '/');
    // Stays -1 when no source is typed, which later keeps the present source. "12.5/FQ" splits
    // into "12.5" and kFq.
    int source = -1;
    if (slash) {
        *slash = '\0';
        const char* suffix = slash + 1;
        if (std::strcmp(suffix, "FQ") == 0) source = kFq;
        else if (std::strcmp(suffix, "FF") == 0) source = kFf;
        else if (std::strcmp(suffix, "FF+FQ") == 0 || std::strcmp(suffix, "FQ+FF") == 0) source = kFfFq;
        else {
            Refuse(kSourceHelp, nullptr, "FORMAT ERROR", true);
            return false;
        }
    }
    double value = 0.0;
    // A source without a figure, such as "/FQ", leaves s empty and is refused here.
    if (!s[0] || !IsDecimalText(s) || !GetDecimal(s, &value) || !std::isfinite(value) || value < 0.0) {
        Refuse("Expected NN.N as entry", nullptr, "FORMAT ERROR", true);
        return false;
    }
    // No block-fuel limit, but no figure the page cannot show either.
    if (value > kMaxFuelShown) {
        // Compared in the unit as typed, before conversion: 999.9 passes and 1000 does not, in
        // tonnes or thousands of pounds alike.
        SetHelpTextF("%.1f Beyond Max Fuel on board of %.1f", value, kMaxFuelShown);
        Refuse(nullptr, nullptr, "OUT OF RANGE", true);
        return false;
    }
    const double tonnes = FromDisplayUnits(value);
    // Stored only after every check has passed, so a refused entry keeps the old source.
    if (source >= 0) fobSource_ = static_cast<std::uint8_t>(source);
    FmcSharedData& d = *GetFmcData();
    CPerformanceManager* perf = Performance();
    // The fuel on board fills in the block fuel only when there is none; a block figure already
    // entered stays.
    if (!d.BlockFuel.Valid) {
        d.BlockFuel.Value = tonnes;
        d.BlockFuel.Valid = 1;
        if (perf) perf->SetBlockFuel(tonnes);
    }
    if (perf) {
        perf->SetBlockFuelUnlimited(tonnes);
        perf->SetWeightChanged();
        perf->UpdateWeights();
    }
    return true;
}
