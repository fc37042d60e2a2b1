// Procedure selections of the departure and arrival pages, the mass, CG and
// fuel entries with their range checks in the display unit, and the fuel
// display of the fuel pages and the F-PLN fuel column.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "BlockField.h"
#include "CMcduBasePage.h"
#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "OptionFields.h"
#include "TextFunctions.h"
#include "FiniteField.h"

using namespace mcducolour;

namespace {
constexpr const char* kNumberHelp = "Expected NN.N as entry";

}  // namespace

// ---- Procedure selections ------------------------------------------------------------------------------

bool CMcduBasePage::SelectProcedureList(int kind) {
    // Points selection_ and procedureList_ at the records for one kind, 0 for arrival and 1 for
    // departure. They point into the shared data, so writing through them changes it at once. On
    // failure both are set to null, so that no pair from an earlier call stays in use.
    if (!fmcData_ || (kind != 0 && kind != 1)) {
        selection_ = nullptr;
        procedureList_ = nullptr;
        return false;
    }
    selection_ = &fmcData_->ProcedureSelection.Selection[kind];
    procedureList_ = &fmcData_->ProcedureSelection.Lists[kind];
    return true;
}

void CMcduBasePage::ClearProcedureSelection(int kind) {
    if (!fmcData_ || kind < 0 || kind > 2) return;
    SelectionRecord& r = fmcData_->ProcedureSelection.Selection[kind];
    r = SelectionRecord{};
    // The reset above also zeroes the kind codes, so they must be put back.
    // ChangeProcedureSelection decides by them which other entries to clear, and with all codes at
    // 0 a change to any entry would clear the others too.
    const std::int32_t codes[4] = {0, 3, 1, 4};
    for (int i = 0; i < 4; ++i) r.Entries[i].KindCode = codes[i];
}

// An entry moves through two states. With confirm false both flags are reset and the name is
// stored as it is. With confirm true only an entry marked Temporary is touched: it becomes
// Selected and takes the given name. Confirming twice therefore changes nothing the second time.
void CMcduBasePage::SetProcedureSelection(bool confirm, SelectionEntry& entry, const char* name) {
    if (!confirm) {
        entry.Temporary = 0;
        entry.Selected = 0;
        CopyText(entry.Name, name ? name : "", sizeof entry.Name);
        return;
    }
    if (!entry.Temporary) return;
    entry.Temporary = 0;
    entry.Selected = 1;
    CopyText(entry.Name, name ? name : "", sizeof entry.Name);
}

void CMcduBasePage::ClearSelectionEntry(int kind, int entry) {
    if (!fmcData_ || kind < 0 || kind > 2) return;
    // The entry number is used directly as an index, so callers must pass 0 to 3. The kind code of
    // the entry is kept, unlike its flags and name.
    SetProcedureSelection(false, fmcData_->ProcedureSelection.Selection[kind].Entries[entry], "");
}

void CMcduBasePage::ConfirmProcedureSelection(int kind) {
    if (!SelectProcedureList(kind)) return;
    SelectionEntry* e = selection_->Entries;
    // Entry i takes its final name from list name i. Entries without a pending choice are skipped
    // inside SetProcedureSelection, so calling it for all four leaves earlier selections as they
    // were.
    char (*names)[27] = procedureList_->Names;
    SetProcedureSelection(true, e[2], names[2]);
    SetProcedureSelection(true, e[1], names[1]);
    SetProcedureSelection(true, e[0], names[0]);
    SetProcedureSelection(true, e[3], names[3]);
}

void CMcduBasePage::LoadStoredProcedureNames(int kind) {
    if (!SelectProcedureList(kind)) return;
    FmcSharedData& d = *fmcData_;
    SelectionEntry* e = selection_->Entries;
    char text[8];
    if (kind == 0 && d.ArrivalExist) {
        // Stored texts and entries are numbered differently, so each pair maps an entry to its
        // text: arrival text 1 goes to entry 2 and text 4 to entry 1. Departures load no text into
        // entry 1, which keeps its content.
        const int order[4][2] = {{0, 0}, {2, 1}, {3, 3}, {1, 4}};  // entry, text
        for (const auto& o : order) {
            CopyText(text, d.ArrivalTexts[o[1]], sizeof text);
            MarkProcedureName(text, e[o[0]]);
        }
    } else if (kind == 1 && d.DepartureExist) {
        const int order[3][2] = {{0, 0}, {2, 1}, {3, 3}};
        for (const auto& o : order) {
            CopyText(text, d.DepartureTexts[o[1]], sizeof text);
            MarkProcedureName(text, e[o[0]]);
        }
    }
}

// Stored names are already part of the route, so the entry becomes Selected directly, without the
// Temporary stage that ConfirmProcedureSelection waits for.
void CMcduBasePage::MarkProcedureName(const char* text, SelectionEntry& entry) {
    CopyText(entry.Name, text ? text : "", sizeof entry.Name);
    entry.Selected = 1;
    entry.Temporary = 0;
}

void CMcduBasePage::ChangeProcedureSelection(int kind, SelectionEntry& entry, const char* name) {
    // Picking the name that the entry already holds is no change. Returning here keeps the
    // dependent entries from being cleared and a confirmed entry from falling back to Temporary.
    if (!name || EqualIgnoringBlanks(name, entry.Name)) return;
    // A change invalidates the choices that depend on it. Kind 0 clears the procedure, via and
    // transition entries, kinds 1 and 3 clear only via and transition, and other kinds, such as 4,
    // clear nothing.
    switch (entry.KindCode) {
        case 0:
            ClearProcedureEntry(kind);
            ClearViaEntry(kind);
            ClearTransitionEntry(kind);
            break;
        case 1:
        case 3:
            ClearViaEntry(kind);
            ClearTransitionEntry(kind);
            break;
        default: break;
    }
    SetProcedureSelection(false, entry, name);
    // This has to follow SetProcedureSelection, which resets both flags when confirm is false. Set
    // earlier, the mark would be lost and the confirmation would later skip this entry.
    entry.Temporary = 1;
}

bool CMcduBasePage::IsProcedureSelected(const SelectionEntry& entry, const char* name) {
    char own[sizeof entry.Name];
    CopyText(own, entry.Name, sizeof own);
    // A pending choice does not count: an entry that is only Temporary gives false even when the
    // names agree.
    return entry.Selected && name && EqualIgnoringBlanks(own, name);
}

// Selected is tested first and wins if both flags are set. Green is a confirmed choice, yellow a
// pending one and cyan neither.
std::uint8_t CMcduBasePage::ProcedureColour(const SelectionEntry& entry) {
    if (entry.Selected) return kGreen;
    if (entry.Temporary) return kYellow;
    return kCyan;
}

void CMcduBasePage::ShowProcedureLine(int fieldCode, const SelectionEntry& entry) {
    char name[sizeof entry.Name];
    CopyText(name, entry.Name, sizeof name);
    const int length = static_cast<int>(std::strlen(name));
    int column = 23;
    switch (fieldCode) {
        case 100: column = 0; break;
        case 101: column = 11; break;
        case 102:
        // Codes 102 and 104 are right-aligned: a six-letter name starts at column 18 and ends at
        // 23. An empty name starts its dashes at 19.
        case 104: column = length ? 24 - length : 19; break;
        case 103: column = 9; break;
        default: break;
    }
    const bool shown = entry.Temporary || entry.Selected;
    text_ = McduTextRecord{};
    CopyText(text_.Text, shown ? name : "----", sizeof text_.Text);
    text_.Colour = ProcedureColour(entry);
    text_.LargeFont = 1;
    text_.Row = 0;
    text_.Column = column;
    text_.DashesForEmpty = 1;
    // The column was worked out from the stored name, but an entry that is neither pending nor
    // selected shows four dashes instead. A three-letter name gives column 21, where the dashes
    // would run past the 24th character, so they move back to 20.
    if (!shown && column + 4 > 24) text_.Column = 20;
    SendText(text_);
}

void CMcduBasePage::ShowListEnd(int row) { Write(row, 11, "END", kWhite, true); }

void CMcduBasePage::DisableAllLsks() {
    // Key numbers start at 1, so element 0 is not touched.
    for (int k = 1; k <= 12; ++k) lskEnabled_[k] = 0;
}

// ---- Units ---------------------------------------------------------------------------------------------

double CMcduBasePage::ToDisplayUnits(double tonnes) const {
    // The setting is read from the block at each call, so a change of unit takes effect at once.
    // Without a block the result is in pounds: 10 t become about 22.05 thousand pounds.
    const bool kg = block_ && GetField<std::uint8_t>(block_, OptionFieldArea::kOffset + offsetof(OptionFieldArea, unitsKg));
    return kg ? tonnes : tonnes * kPoundsPerKilogram;
}

// The exact counterpart of ToDisplayUnits, including pounds as the unit when there is no block.
// The two must change together, or limits quoted in refusals would no longer match what the crew
// types.
double CMcduBasePage::FromDisplayUnits(double value) const {
    const bool kg = block_ && GetField<std::uint8_t>(block_, OptionFieldArea::kOffset + offsetof(OptionFieldArea, unitsKg));
    return kg ? value : value / kPoundsPerKilogram;
}

// ---- Mass and fuel entries --------------------------------------------------------------------------------

bool CMcduBasePage::WeightRange(double value, double min, double max, const char* aboveFormat, const char* belowFormat,
                                bool cg) {
    // The value as typed and the limit in display units (a CG as stored).
    const double typed = cg ? value : ToDisplayUnits(value);
    char help[160];
    if (value > max) {
        std::snprintf(help, sizeof help, aboveFormat, FiniteOr(typed), cg ? max : ToDisplayUnits(max));
        Refuse(help, nullptr, "OUT OF RANGE", true);
        return false;
    }
    if (value < min) {
        std::snprintf(help, sizeof help, belowFormat, FiniteOr(typed), cg ? min : ToDisplayUnits(min));
        Refuse(help, nullptr, "OUT OF RANGE", true);
        return false;
    }
    return true;
}

bool CMcduBasePage::MassEntry(const char* text, double* value, double min, double max, const char* aboveFormat,
                              const char* belowFormat) {
    double v = 0.0;
    // An empty entry fails without a message, while text that is not a number is refused with one.
    // In both cases the caller's value stays unchanged, since it is written only after the range
    // check.
    if (!text || !*text || !value) return false;
    if (!IsDecimalText(text) || !GetDecimal(text, &v)) {
        Refuse(kNumberHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    // Converted before the check because the limits are held in tonnes.
    const double tonnes = FromDisplayUnits(v);
    if (!WeightRange(tonnes, min, max, aboveFormat, belowFormat, false)) return false;
    *value = tonnes;
    return true;
}

// Returns a pointer into the caller's text, past the slash if one is required, so "/32.5" yields
// "32.5". Null means that the refusal has already been sent and the caller should just stop. The
// text itself must not be null.
const char* CMcduBasePage::AfterSlash(const char* text, bool slash) {
    if (!slash) return text;
    if (text[0] == '/') return text + 1;
    Refuse("Expected /NN.N as entry", nullptr, "FORMAT ERROR", true);
    return nullptr;
}

bool CMcduBasePage::GetWeight(const char* text, double* value) {
    return MassEntry(text, value, limits_.WeightMin, limits_.WeightMax, "%7.2f Beyond Max Weight range of %f",
                     "%7.2f Below min Weight range of %f");
}

bool CMcduBasePage::GetWeightSlash(const char* text, bool slash, double* value) {
    if (!text || !*text) return false;
    const char* rest = AfterSlash(text, slash);
    return rest && GetWeight(rest, value);
}

bool CMcduBasePage::GetWeightNNN(const char* text, double* value) {
    // A leading slash is caught here to give a message with the NNN.N form; MassEntry would only
    // offer the general number help. The range is the LargeWeight pair, not the one GetWeight
    // uses.
    if (text && text[0] == '/') {
        Refuse("Expected NNN.N as entry", nullptr, "FORMAT ERROR", true);
        return false;
    }
    return MassEntry(text, value, limits_.LargeWeightMin, limits_.LargeWeightMax, "%7.2f Beyond Max Weight range of %f",
                     "%7.2f Below min Weight range of %f");
}

bool CMcduBasePage::GetCg(const char* text, double* value) {
    double v = 0.0;
    // Unlike in MassEntry, a null text is refused with a message here. GetCgSlash filters out null
    // and empty text first, so through that path they fail silently.
    if (!text || !value || !IsDecimalText(text) || !GetDecimal(text, &v)) {
        Refuse(kNumberHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    if (!WeightRange(v, limits_.CgMin, limits_.CgMax, "%7.2f Beyond Max Cg range of %f", "%7.2f Below Min Cg range of %f",
                     true))
        return false;
    *value = v;
    return true;
}

bool CMcduBasePage::GetCgSlash(const char* text, bool slash, double* value) {
    if (!text || !*text) return false;
    const char* rest = AfterSlash(text, slash);
    return rest && GetCg(rest, value);
}

bool CMcduBasePage::GetCgNNN(const char* text, double* value) {
    if (!text || !*text || !value) return false;
    double v = 0.0;
    // The slash is mandatory here, whereas GetCgSlash lets its caller decide whether one is
    // expected.
    if (text[0] != '/') {
        Refuse("Expected /NNN.N as entry", nullptr, "FORMAT ERROR", true);
        return false;
    }
    if (!IsDecimalText(text + 1) || !GetDecimal(text + 1, &v)) {
        Refuse(kNumberHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    if (!WeightRange(v, limits_.CgMin, limits_.CgMax, "%7.2f Beyond Max Cg range of %7.2f",
                     "%7.3f below min cg range of %7.2f", true))
        return false;
    *value = v;
    return true;
}

// The texts come in the order CG, weight, but the results in the order weight, CG. Both results
// are written only after both checks have passed, so a refused pair never leaves half of itself
// behind.
bool CMcduBasePage::GetWeightAndCg(const char* cgText, const char* weightText, double* weight, double* cg) {
    if (!cgText || !weightText || !weight || !cg) return false;
    double c = 0.0, w = 0.0;
    if (!IsDecimalText(cgText) || !IsDecimalText(weightText) || !GetDecimal(cgText, &c) || !GetDecimal(weightText, &w)) {
        Refuse(kNumberHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    w = FromDisplayUnits(w);
    // The CG is checked first and a failure returns at once, so when both numbers are out of range
    // only the CG is reported.
    if (!WeightRange(c, limits_.CgMin, limits_.CgMax, "%7.2f Beyond Max Cg range of %6.2f",
                     "%7.2f below min cg range of %6.2f", true))
        return false;
    if (!WeightRange(w, limits_.WeightMin, limits_.WeightMax, "%7.2f Beyond Max Weight range of %7.2f",
                     "%7.2f Below Min Weight range of %7.2f", false))
        return false;
    *weight = w;
    *cg = c;
    return true;
}

bool CMcduBasePage::GetZfwZfwcgFirst(const char* text, double* weight, double* cg) {
    if (!text || !*text) return false;
    char first[25], second[25];
    SplitSlashEntry(text, first, sizeof first, second, sizeof second);
    // The weight stands before the slash, and GetWeightAndCg wants the CG text first, hence the
    // swapped order: "60.5/28.3" passes "28.3" and then "60.5". GetZfwZfwcgSecond reads the
    // opposite layout and passes the parts straight through.
    return GetWeightAndCg(second, first, weight, cg);
}

bool CMcduBasePage::GetZfwZfwcgSecond(const char* text, double* weight, double* cg) {
    if (!text || !*text) return false;
    char first[25], second[25];
    SplitSlashEntry(text, first, sizeof first, second, sizeof second);
    return GetWeightAndCg(first, second, weight, cg);
}

bool CMcduBasePage::GetWeightCgText(const char* text, double* weight, double* cg) {
    if (!text || !*text || !weight || !cg) return false;
    char first[25], second[26];
    // GetCgNNN insists on a leading slash, so one is placed in front and the split writes behind
    // it. "160.4/28.5" ends up as "160.4" and "/28.5". The buffer is one character longer to make
    // room.
    second[0] = '/';
    SplitSlashEntry(text, first, sizeof first, second + 1, sizeof second - 1);
    double w = 0.0, c = 0.0;
    // Results go to locals first, so a good weight with a bad CG changes neither output. A refused
    // weight stops the test before the CG is looked at.
    if (!GetWeightNNN(first, &w) || !GetCgNNN(second, &c)) return false;
    *weight = w;
    *cg = c;
    return true;
}

bool CMcduBasePage::GetTaxiFuel(const char* text, double* value) {
    return MassEntry(text, value, limits_.TaxiFuelMin, limits_.TaxiFuelMax, "%7.2f Beyond Max Taxi value of %7.2f",
                     "%7.2f Below Min Taxi value of %7.2f");
}

bool CMcduBasePage::GetFuelLoad(const char* text, double* value) {
    return MassEntry(text, value, limits_.FuelLoadMin, limits_.FuelLoadMax, "%7.2f Beyond Max Fuel Load of %7.2f",
                     "%7.2f Below Min Fuel Load of %7.2f");
}

bool CMcduBasePage::GetFuelLoadSlash(const char* text, double* value) {
    if (!text || !*text || !value) return false;
    double v = 0.0;
    // A leading slash marks a percentage, accepted from 0 to 15 and returned as typed; without it
    // the number is a mass and is returned in tonnes. The result does not say which it was, so
    // callers must look at the slash themselves, as EnterRouteReserve does.
    const bool percent = text[0] == '/';
    if (!GetDecimal(percent ? text + 1 : text, &v)) {
        Refuse(kNumberHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    const bool ok = percent ? CheckRange(0.0, v, 15.0)
                            : CheckMassRange(limits_.FuelPercentMin, FromDisplayUnits(v), limits_.FuelPercentMax);
    if (!ok) {
        EntryOutOfRange();
        return false;
    }
    *value = percent ? v : FromDisplayUnits(v);
    return true;
}

// Takes its arguments in the order min, value, max, unlike WeightRange, and all three in tonnes.
// Only the figures in the message are converted to display units.
bool CMcduBasePage::CheckMassRange(double min, double value, double max) {
    char help[160];
    if (value > max) {
        std::snprintf(help, sizeof help, "%f Beyond Max value of %f", FiniteOr(ToDisplayUnits(value)), ToDisplayUnits(max));
        Refuse(help, nullptr, "OUT OF RANGE", true);
        return false;
    }
    if (value < min) {
        std::snprintf(help, sizeof help, "%f below Min value of %f", FiniteOr(ToDisplayUnits(value)), ToDisplayUnits(min));
        Refuse(help, nullptr, "OUT OF RANGE", true);
        return false;
    }
    return true;
}

bool CMcduBasePage::EnterRouteReserve(const char* text) {
    double v = 0.0;
    if (!text || !*text || !GetFuelLoadSlash(text, &v)) return false;
    if (performance_) performance_->SetRouteReserve(v, text[0] == '/');
    return true;
}

bool CMcduBasePage::EnterAlternateFuel(const char* text) {
    if (!text || !*text) return false;
    double v = 0.0;
    // A clear request is not a number, so it has to be handled before the text is parsed.
    if (IsClr(text)) {
        if (performance_) performance_->ClearAlternateFuel();
        return true;
    }
    if (!GetFuelOrTime(text, &v)) return false;
    if (performance_) performance_->SetAlternateFuel(FromDisplayUnits(v));
    return true;
}

bool CMcduBasePage::EnterFinalFuel(const char* text) {
    double v = 0.0;
    if (!text || !*text || !GetFuelSlashTime(text, &v)) return false;
    // "/30" is a time and is passed on unconverted, while "2.5" is a fuel mass and goes through
    // FromDisplayUnits. The flag tells the performance manager which of the two it receives.
    const bool time = text[0] == '/';
    if (performance_) performance_->SetFinalFuel(time ? v : FromDisplayUnits(v), time);
    return true;
}

// ---- Fuel display --------------------------------------------------------------------------------------------

void CMcduBasePage::ShowRouteReserve(int row) {
    if (!fmcData_) return;
    const double reserve = fmcData_->RouteReserve / 1000.0 * weightFactor_;
    const double percent = fmcData_->RouteReservePercent;
    char text[25];
    // Zero or less counts as not set for either part, and each missing part gets dashes of the
    // same width, so the slash stays in column 5: 1.8 with 5 percent reads "  1.8/5.0".
    if (reserve > 0.0 && percent > 0.0)
        FormatText(text, sizeof text, "%5.1f/%3.1f", Limit(0.0, reserve, 999.9), Limit(0.0, percent, 99.9));
    else if (reserve > 0.0) FormatText(text, sizeof text, "%5.1f/-.-", Limit(0.0, reserve, 999.9));
    else if (percent > 0.0) FormatText(text, sizeof text, "---.-/%3.1f", Limit(0.0, percent, 99.9));
    else CopyText(text, "---.-/-.-", sizeof text);
    Write(row, 0, text, kCyan, true);
}

void CMcduBasePage::ShowAlternateFuelTime(int row) {
    if (fmcData_) ShowFuelTimeField(kCyan, row, fmcData_->AlternateFuel);
}

void CMcduBasePage::ShowFinalFuelTime(int row) {
    if (fmcData_) ShowFuelTimeField(kCyan, row, fmcData_->FinalFuel);
}

bool CMcduBasePage::ShowExtraFuelTime(int row) {
    return fmcData_ && ShowFuelTimeField(kGreen, row, fmcData_->ExtraFuel);
}

bool CMcduBasePage::ShowFuelTimeField(int colour, int row, const FuelTimeEntry& entry) {
    text_ = McduTextRecord{};
    text_.Colour = static_cast<std::uint8_t>(colour);
    // The large font marks a value that was entered; fuel and time carry separate flags, so one
    // half can be large and the other small.
    text_.LargeFont = entry.FuelEntered ? 1 : 0;
    text_.Row = row;
    text_.Column = 0;
    text_.DashesForEmpty = 1;
    if (entry.Fuel > 0.0) FormatText(text_.Text, sizeof text_.Text, "% 5.1f", Limit(0.0, entry.Fuel * weightFactor_ / 1000.0, 9999.9));
    else CopyText(text_.Text, "---.-", sizeof text_.Text);
    bool ok = SendText(text_);
    text_.LargeFont = entry.TimeEntered ? 1 : 0;
    text_.Column = 6;
    // The second half reuses the record of the first and changes only what differs. The colour
    // given by the caller stays unless there is no time, when the dashes turn white.
    if (entry.Time < 1) {
        text_.Colour = kWhite;
        CopyText(text_.Text, "/----", sizeof text_.Text);
    } else {
        FormatText(text_.Text, sizeof text_.Text, "/%04d", LimitInt(0, entry.Time, 9999));
    }
    // SendText stands before ok on purpose: the other way round, a failed fuel part would keep the
    // time part from being sent.
    return SendText(text_) && ok;
}

void CMcduBasePage::ShowFuelOnBoard(const char* text, int row, int column) {
    if (!fmcData_) return;
    const double tonnes = fmcData_->FuelOnBoard / 1000.0 * weightFactor_;
    char value[25];
    if (tonnes < 0.1 || !std::isfinite(tonnes)) CopyText(value, "-----", sizeof value);
    else FormatText(value, sizeof value, "% 5.1f", Limit(0.0, tonnes, 9999.9));
    Write(row, column, value, kGreen, true);
    Write(row, column + 5, "/", kWhite, true);
    char label[25];
    CopyText(label, text ? text : "", sizeof label);
    Write(row, column + 6, label, kGreen, true);
}

void CMcduBasePage::ShowRightFuel(double fuel, int row) {
    char text[25];
    // Only a negative fuel means that there is no value; 0 is shown as a real 0.0.
    if (fuel < 0.0) CopyText(text, "  ---", sizeof text);
    else FormatText(text, sizeof text, "% 5.1f", Limit(0.0, fuel / 1000.0 * weightFactor_, 999.9));
    Write(row, 19, text, kGreen, false);
}

void CMcduBasePage::ShowWaypointFuel(int row, int column, bool label, const std::uint8_t* line) {
    if (!line || !route_) return;
    std::uint16_t id = 0;
    // The line starts with a two-byte waypoint id in the byte order of the machine. It is copied
    // out because the byte pointer need not be aligned for a 16-bit read. The third byte is read
    // below, so line must hold at least three bytes.
    std::memcpy(&id, line, sizeof id);
    CWayPoint* w = route_->AcquireWayPoint(id);
    if (!w) return;
    const int type = w->GetType();
    int colour = kGreen;
    // The order sets the priority: a third byte of 1 gives white even for a special waypoint,
    // which is otherwise amber, and the white of the secondary plan comes last.
    if (line[2] == 1) colour = kWhite;
    else if (IsSpecialWaypoint(type)) colour = kAmber;
    else if (secondary_) colour = kWhite;
    if (IsProfilePoint(type)) return;
    char text[25];
    if (IsSpecialWaypoint(type)) {
        CopyText(text, "---.-", sizeof text);
    } else {
        const double fuel = Limit(0.0, w->GetFuelOnBoard() * weightFactor_ / 1000.0, 999.9);
        // Up to 9.9 one decimal is shown, above that only whole units, cut off: 7.26 reads "7.3"
        // and 12.7 reads "12". Both are padded on the right to five characters, the width of the
        // dashes, so a shorter number covers a longer text left in the field.
        if (fuel <= 9.9) FormatText(text, sizeof text, "%-5.1f", fuel);
        else FormatText(text, sizeof text, "%-5d", static_cast<int>(fuel));
    }
    Write(row, column, text, colour, false, label);
}
