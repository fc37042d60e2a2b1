// The standard line builders of the base page: prompts, the destination line,
// weight and CG fields, levels and speeds, entry fields, latitudes and
// longitudes and the runway line.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CMcduBasePage.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "RunwayRecord.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// An integer of a finite, bounded double; 0 otherwise.
int Whole(double v) { return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int>(v) : 0; }
}  // namespace

void CMcduBasePage::ShowEraseInsert() { Write(5, 0, "<-ERASE          INSERT*", kAmber, true); }
void CMcduBasePage::ShowReturnInsert() { Write(5, 0, "<RETURN          INSERT*", kWhite, true); }

// The two halves are written separately because their colours differ. The right half starts at
// column 17, so its seven characters end in column 23, the last of the 24-column line.
void CMcduBasePage::ShowReturnAndInsert() {
    Write(5, 0, "<RETURN", kWhite, true);
    Write(5, 17, "INSERT*", kAmber, true);
}

void CMcduBasePage::ShowErasePrompt() {
    Write(5, 0, "{ERASE", kAmber, true);
    // Key 6 goes with the left end of row 5 and key 12 with the right end. ShowEraseInsert draws
    // similar text but leaves lskEnabled_ alone, so the two are not interchangeable.
    lskEnabled_[6] = 1;
}

void CMcduBasePage::ShowInsertPrompt() {
    Write(5, 17, "INSERT*", kAmber, true);
    lskEnabled_[12] = 1;
}

void CMcduBasePage::ShowFixInfoPrompt() {
    if (!secondary_) Write(0, 15, "FIX INFO>", kWhite, true);
}

// The arrow takes the outermost column, 0 or 23. The prompts below fit their label against it,
// starting at column 1 or ending at column 22.
void CMcduBasePage::ShowArrowGlyph(int row, bool right) { Write(row, right ? 23 : 0, right ? ">" : "<", kWhite, true); }

void CMcduBasePage::ShowDebugPrompt(int row, bool right) {
    ShowArrowGlyph(row, right);
    Write(row, right ? 18 : 1, "DEBUG", kAmber, true);
}

void CMcduBasePage::ShowCfdsReturn(int row, bool right) {
    ShowArrowGlyph(row, right);
    Write(row, right ? 17 : 1, "RETURN", kCyan, true);
}

void CMcduBasePage::ShowAltnEnable() {
    if (!fmcData_ || !fmcData_->Alternate.Exists) return;
    Write(3, 1, "ENABLE", kCyan, false, true);
    Write(3, 0, "{ALTN", kCyan, true);
}

void CMcduBasePage::ShowDestHeader(int row) { Write(row, 0, "DEST    TIME  DIST  EFOB", kWhite, false, true); }

// The header is drawn before the checks, so without a route, shared data or a destination it
// stands with nothing written beneath it.
void CMcduBasePage::ShowDestLine() {
    ShowDestHeader(5);
    if (!route_ || !fmcData_) return;
    CWayPoint* destination = route_->GetDestinationWayPoint();
    if (!destination) return;
    char text[25];
    CopyText(text, destination->GetIdent(), 8);
    Write(5, 0, text, kWhite, true);
    const double eta = destination->GetEta();
    if (eta > 0.0) {
        char hhmm[6];
        CopyText(hhmm, FormatUtcColon(&eta), sizeof hhmm);
        Write(5, 8, hhmm, kWhite, true);
    } else {
        Write(5, 8, "-----", kWhite, true);
    }
    const double nm = fmcData_->TotalRouteDistance * kNmPerMetre;
    // Written as a negated comparison so that NaN, for which every comparison is false, gets the
    // dashes along with negative distances.
    if (!(nm >= 0.0)) {
        Write(5, 14, "----", kWhite, true);
    } else if (nm < 99.9) {
        FormatText(text, sizeof text, "%2d", Whole(nm));
        // The start column moves with the number of digits so that the last digit stays in column
        // 17, next to the unit at 18. A distance of 45.7 gives "45" at 16, and 345.7 gives "345"
        // at 15. Fractions are cut off, not rounded.
        Write(5, 16, text, kWhite, true);
    } else if (nm >= 999.9) {
        FormatText(text, sizeof text, "%4d", Whole(nm) > 9999 ? 9999 : Whole(nm));
        Write(5, 14, text, kWhite, true);
    } else {
        FormatText(text, sizeof text, "%3d", Whole(nm));
        Write(5, 15, text, kWhite, true);
    }
    Write(5, 18, "NM", secondary_ ? kWhite : kGreen, false);
    const double efob = fmcData_->DestinationEfob / 1000.0 * weightFactor_;
    // From 10 upwards only whole units are shown, below that one decimal: 12.34 becomes "  12" and
    // 8.26 becomes " 8.3". The lower bound in the other branch also turns a NaN into -99.0.
    if (efob >= 10.0) FormatText(text, sizeof text, "% 4d", Whole(efob) > 999 ? 999 : Whole(efob));
    else FormatText(text, sizeof text, "% 4.1f", efob > -99.0 ? efob : -99.0);
    Write(5, 20, text, kWhite, true);
}

void CMcduBasePage::ShowZfw(int row, int column) {
    char text[25];
    if (fmcData_ && fmcData_->Zfw.Valid) {
        // Zfw.Value is scaled without the division by 1000 that GrossWeight needs further down, so
        // the two fields are held in different units.
        FormatText(text, sizeof text, "% 5.1f", Limit(-999.0, fmcData_->Zfw.Value * weightFactor_, 9999.0));
        Write(row, column, text, kCyan, true);
    } else {
        Write(row, column, secondary_ ? "[   ]" : "@@@.@", secondary_ ? kCyan : kAmber, true);
    }
}

void CMcduBasePage::ShowZfwcg(int row, int column) {
    char text[25];
    if (fmcData_ && fmcData_->ZfwCg.Valid) {
        FormatText(text, sizeof text, "% 5.1f", Limit(-999.0, fmcData_->ZfwCg.Value, 999.0));
        Write(row, column, text, kCyan, true);
    } else {
        Write(row, column, secondary_ ? "[  ]" : "@@.@", secondary_ ? kCyan : kAmber, true);
    }
}

void CMcduBasePage::ShowGrossWeight(int row, int column, int colour) {
    char text[25];
    // The gross weight is shown as soon as the ZFW is valid. Its own flag, GrossWeightValid, does
    // not hide the figure but only changes how Write draws it.
    if (fmcData_ && fmcData_->Zfw.Valid) {
        FormatText(text, sizeof text, "% 5.1f", Limit(-999.0, fmcData_->GrossWeight / 1000.0 * weightFactor_, 9999.0));
        Write(row, column, text, colour, fmcData_->GrossWeightValid != 0);
    } else {
        Write(row, column, secondary_ ? "[   ]" : "@@@.@", secondary_ ? kCyan : kAmber, true);
    }
}

void CMcduBasePage::ShowCgSlash(int row, int column, int colour) {
    char text[25];
    if (fmcData_ && fmcData_->ZfwCg.Valid) {
        FormatText(text, sizeof text, "/% 4.1f", Limit(-99.0, fmcData_->GrossWeightCg, 999.0));
        Write(row, column, text, colour, fmcData_->GrossWeightCgValid != 0);
    } else {
        Write(row, column, secondary_ ? "/[  ]" : "/@@.@", secondary_ ? kCyan : kAmber, true);
    }
}

void CMcduBasePage::ShowFlightLevelAt(int row, int column, double metres) {
    char text[25];
    // The level is cut down to whole hundreds of feet: 11000 m is about 36089 ft, which gives
    // 360.89 and so FL360.
    FormatText(text, sizeof text, "FL%03d", Whole(metres * kFeetPerMetre / 100.0));
    Write(row, column, text, kGreen, true);
}

// The column argument selects the speed within the set and is also the display row, while the text
// position is fixed at 9. Sets run from 0 to 2, and any other set writes nothing.
void CMcduBasePage::ShowSpeedColumn(int column, int set) {
    if (!fmcData_ || set < 0 || set > 2) return;
    // Adding 0.5 makes the later truncation round to the nearest knot: 72 m/s is about 139.96 kt,
    // becomes 140.46 and shows as 140. It also means that the test for less than 1.0 blanks speeds
    // below half a knot.
    const double knots = fmcData_->CharacteristicSpeeds[set][column] * kKnotsPerMetrePerSecond + 0.5;
    char text[25];
    if (knots < 1.0 || !std::isfinite(knots)) CopyText(text, "   ", sizeof text);
    else FormatText(text, sizeof text, "%3d", Whole(knots) > 999 ? 999 : Whole(knots));
    Write(column, 9, text, kGreen, true);
}

// An ident of four or more characters with a flag of 0 or less writes nothing, so the field keeps
// what it already showed.
void CMcduBasePage::ShowNewDestBoxes(int flag, const char* ident) {
    const char* id = ident ? ident : "";
    if (std::strlen(id) < 4) Write(3, 18, "[    ]", kCyan, true);
    else if (flag > 0) Write(3, 18, id, kGreen, true);
}

void CMcduBasePage::ShowIdentOrBoxes(int row, const char* ident) {
    const char* id = ident ? ident : "";
    const int length = static_cast<int>(strnlen(id, 24));
    // Right-aligned with the last column left free: a four-letter ident starts at column 19 and
    // ends at 22, just as the brackets of the empty field do.
    if (length >= 4) Write(row, 23 - length, id, kGreen, true);
    else Write(row, 17, "[     ]", kCyan, true);
}

void CMcduBasePage::ShowLatLongEntry(int row) {
    if (!fmcData_) return;
    const CrossingWaypointEntry& x = fmcData_->CrossingWaypoints;
    char text[25];
    // A Step of 0 means that no entry has been made and selects the empty brackets. Otherwise the
    // three parts join up: four characters and "^/" fill columns 9 to 14, a step of 10 gives
    // "10^/" at 15, and the count follows at 19.
    if (x.Step != 0) {
        char head[5];
        CopyText(head, x.Text, sizeof head);
        FormatText(text, sizeof text, "%s^/", head);
        Write(row, 9, text, kCyan, true);
        FormatText(text, sizeof text, "%02d^/", LimitInt(-99, x.Step, 99));
        Write(row, 15, text, kCyan, true);
        FormatText(text, sizeof text, "%02d", LimitInt(0, x.Count, 99));
        Write(row, 19, text, kCyan, true);
    } else {
        Write(row, 8, "[   ]^/[ ]^/[ ]", kCyan, true);
    }
}

void CMcduBasePage::ShowLatitude(int row, int column, int colour, double latitude, bool valid) {
    if (!valid) {
        Write(row, column, "--^--.--", kWhite, true);
        return;
    }
    // A valid flag with a value out of range, or with NaN, writes nothing at all, not even dashes.
    if (!(latitude >= -89.999 && latitude <= 89.999)) return;
    char text[16];
    FormatLatLonDdmm(text, latitude, 0);
    // "DDMM.MH": degrees, minutes with a tenth, the hemisphere.
    char part[8];
    FormatText(part, sizeof part, "%.2s^", text);
    Write(row, column, part, colour, true);
    // For 47.5 the text is "4730.0N", so "47^" goes to the first three columns, "30.0" starts at
    // offset 3 and the hemisphere stands at offset 7. That letter is taken from the sign of the
    // value, not from the text.
    FormatText(part, sizeof part, "%.4s", text + 2);
    Write(row, column + 3, part, colour, false);
    Write(row, column + 7, latitude <= 0.0 ? "S" : "N", colour, true);
}

void CMcduBasePage::ShowLongitude(int row, int column, int colour, double longitude, bool valid) {
    if (!valid) {
        Write(row, column, "---^--.--", kWhite, true);
        return;
    }
    if (!(longitude >= -179.999 && longitude <= 179.999)) return;
    char text[16];
    FormatLatLonDdmm(text, longitude, 1);
    char part[8];
    FormatText(part, sizeof part, "%.3s^", text);
    Write(row, column, part, colour, true);
    // Longitudes have three degree digits, so everything after them sits one place further right
    // than in ShowLatitude: 8.25 gives "00815.0E" and is drawn as "008^", "15.0" and "E".
    FormatText(part, sizeof part, "%.4s", text + 3);
    Write(row, column + 4, part, colour, false);
    Write(row, column + 8, longitude <= 0.0 ? "W" : "E", colour, true);
}

// Returns the member buffer navaidIdent_, which the next call overwrites, so a caller that needs
// the ident for longer must copy it.
const char* CMcduBasePage::ShowNavaidLine(const RunwayRecord& runway, const char* selected, int row) {
    char runwayIdent[4];
    CopyText(runwayIdent, runway.runway, sizeof runwayIdent);
    const bool ils = runway.ilsFrequency > 1.0;
    if (ils) FormatText(navaidIdent_, sizeof navaidIdent_, "ILS%s", runwayIdent);
    else if (EqualIgnoringBlanks(runway.ilsIdent, "RNV")) FormatText(navaidIdent_, sizeof navaidIdent_, "RNV%s", runwayIdent);
    else CopyText(navaidIdent_, runwayIdent, sizeof navaidIdent_);
    // The comparison runs after navaidIdent_ has been rebuilt, so selected must not be the pointer
    // returned by an earlier call, or every line would match. It must have the composed form, such
    // as "ILS27L", to turn the line green.
    const int colour = selected && EqualIgnoringBlanks(selected, navaidIdent_) ? kGreen : kCyan;
    char text[25];
    FormatText(text, sizeof text, "%c%-6s", '{', navaidIdent_);
    Write(row, 0, text, colour, true);
    FormatText(text, sizeof text, "% 5dm", Whole(runway.length) > 99999 ? 99999 : Whole(runway.length));
    Write(row, 8, text, colour, true);
    // Row 5 is the last row, so a runway shown there has no line below for its heading and ILS
    // data.
    if (row + 1 <= 5) {
        FormatText(text, sizeof text, "%03d", Whole(runway.heading));
        Write(row + 1, 3, text, kCyan, false, true);
        if (ils) {
            char ilsIdent[5];
            CopyText(ilsIdent, runway.ilsIdent, sizeof ilsIdent);
            FormatText(text, sizeof text, "%4s/%6.2f", ilsIdent, Limit(0.0, runway.ilsFrequency, 999.0));
            Write(row + 1, 9, text, kCyan, false, true);
        }
    }
    return navaidIdent_;
}
