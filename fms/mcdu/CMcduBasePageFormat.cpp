// Data formats of the base page (times, altitudes, speeds, the altitude
// column of a flight-plan line, route texts) and its waypoint services (INIT
// entries, pilot-defined and crossing waypoints, places).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "CMcduBasePage.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
constexpr double kTransitionCasMach = 7620.00000003048;  // m, 25000 ft

// The UTC breakdown of a time value; false when it cannot be broken down.
bool BreakDown(double time, std::tm* out) {
    if (!std::isfinite(time) || time < 0.0 || time > 253402300799.0) return false;
    const std::time_t t = static_cast<std::time_t>(time);
    return gmtime_r(&t, out) != nullptr;
}

}  // namespace

// ---- Times -----------------------------------------------------------------------------------------

const char* CMcduBasePage::FormatUtcHhmm(double time) {
    std::tm t{};
    if (BreakDown(time, &t)) std::snprintf(timeText_, sizeof timeText_, "%02d%02d", t.tm_hour, t.tm_min);
    else CopyText(timeText_, "xxxx", sizeof timeText_);
    return timeText_;
}

const char* CMcduBasePage::FormatUtcColon(const double* time) {
    std::tm t{};
    if (time && BreakDown(*time, &t)) std::snprintf(timeText_, sizeof timeText_, "%02d:%02d", t.tm_hour, t.tm_min);
    else CopyText(timeText_, "xx:xx", sizeof timeText_);
    return timeText_;
}

const char* CMcduBasePage::FormatUtcMmss(double time) {
    std::tm t{};
    if (BreakDown(time, &t)) std::snprintf(timeText_, sizeof timeText_, "%02d:%02d", t.tm_min, t.tm_sec);
    else CopyText(timeText_, "xx:xx", sizeof timeText_);
    return timeText_;
}

const char* CMcduBasePage::FormatUtcHhmmss(double time) {
    std::tm t{};
    if (BreakDown(time, &t))
        std::snprintf(timeText_, sizeof timeText_, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    else CopyText(timeText_, "xx:xx", sizeof timeText_);
    return timeText_;
}

void CMcduBasePage::FormatTime(char* dst, double time) {
    if (dst) CopyText(dst, FormatUtcColon(&time), 6);
}

void CMcduBasePage::FormatEta(char* dst, double distance, double speed) {
    if (!dst) return;
    const std::uint32_t clock = fmcData_ ? fmcData_->FmsInput.clockTime : 0;
    const double seconds = distance / (speed + 1e-10);
    if (clock == 0 || !std::isfinite(seconds)) {
        CopyText(dst, "---", 6);
        return;
    }
    const double eta = clock + std::trunc(seconds);
    CopyText(dst, FormatUtcColon(&eta), 6);
}

void CMcduBasePage::FormatEtaAtSpeed(char* dst, double distance) {
    if (!dst) return;
    const double speed = fmcData_ ? fmcData_->FmsInput.groundSpeed : 0.0;
    if (!fmcData_ || fmcData_->FmsInput.clockTime == 0 || !(speed >= 5.0)) {
        CopyText(dst, "---", 6);
        return;
    }
    FormatEta(dst, distance, speed);
}

// ---- Altitudes and speeds ----------------------------------------------------------------------------

void CMcduBasePage::FormatFlightLevel(char* buf, int size, double metres) {
    const double hundreds = metres * kFeetPerMetre / 100.0;
    const int level = std::isfinite(hundreds) && std::fabs(hundreds) < 1e6 ? static_cast<int>(hundreds) : 0;
    std::snprintf(buf, static_cast<std::size_t>(size), "FL%03d", level);
}

void CMcduBasePage::FormatAltitudeDigits(char* buf, int size, double feet) {
    if (!buf || size < 6) return;
    // Each digit from what the higher ones left, limited to 9.
    double rest = std::isfinite(feet) && feet > 0.0 ? feet : 0.0;
    const double units[4] = {10000.0, 1000.0, 100.0, 10.0};
    bool leading = true;
    for (int i = 0; i < 4; ++i) {
        const double q = std::floor(rest / units[i]);
        const int d = q > 9.0 ? 9 : static_cast<int>(q);
        rest -= d * units[i];
        leading = leading && d == 0;
        buf[i] = leading ? ' ' : static_cast<char>('0' + d);
    }
    buf[4] = '0';
    buf[5] = '\0';
}

void CMcduBasePage::FormatAltitudeOrFl(char* buf, int size, double metres, double transition) {
    const double feet = metres * kFeetPerMetre + 0.5;
    if (metres <= transition) {
        FormatAltitudeDigits(buf, size, feet);
        return;
    }
    const double hundreds = feet / 100.0;
    std::snprintf(buf, static_cast<std::size_t>(size), "FL%03d",
                  std::isfinite(hundreds) && std::fabs(hundreds) < 1e6 ? static_cast<int>(hundreds) : 0);
}

void CMcduBasePage::FormatAltitudeOrFl2(char* buf, int size, double metres) {
    FormatAltitudeOrFl(buf, size, metres, fmcData_ ? fmcData_->TransitionAltitude : 0.0);
}

const char* CMcduBasePage::FormatPredictedAltitude(const waypoint& w, double transition) {
    if (!route_ || route_->GetSlotOfUniqueId(w.uniqueId) < 0) {
        CopyText(altitudeText_, "----", sizeof altitudeText_);
        return altitudeText_;
    }
    const double altitude = route_->GetPredictedAltOfUniqueId(w.uniqueId);
    FormatAltitudeOrFl(altitudeText_, 10, altitude, transition);
    return altitudeText_;
}

const char* CMcduBasePage::FormatWaypointAltitude(const waypoint& w) {
    return FormatPredictedAltitude(w, fmcData_ ? fmcData_->TransitionAltitude : 0.0);
}

const char* CMcduBasePage::FormatSpeedMach(double value, double altitude) {
    const bool mach = value > 0.0 && value < 1.0;
    if (altitude >= kTransitionCasMach) {
        const double m = mach ? value : atmosphere_.TasToMach(value, altitude);
        const double hundredths = m * 100.0;
        std::snprintf(speedText_, sizeof speedText_, ".%2d",
                      std::isfinite(hundredths) && std::fabs(hundredths) < 100.0 ? static_cast<int>(hundredths) : 0);
    } else {
        const double tas = mach ? atmosphere_.MachToTas(value, altitude) : value;
        const double knots = (atmosphere_.TasToCas(tas, altitude) + 0.5) * kKnotsPerMetrePerSecond;
        std::snprintf(speedText_, sizeof speedText_, "%-3d",
                      std::isfinite(knots) && std::fabs(knots) < 1000.0 ? static_cast<int>(knots) : 0);
    }
    return speedText_;
}

// ---- INIT entries --------------------------------------------------------------------------------------

void CMcduBasePage::SetCruiseFlightLevel(double metres) {
    if (!fmcData_) return;
    fmcData_->CruiseAltitude = metres;
    fmcData_->CruiseFlightLevelText.Valid = 1;
    FormatFlightLevel(fmcData_->CruiseFlightLevelText.Text, 25, metres);
}

void CMcduBasePage::ParseCrzFlTemp(const char* text) {
    if (!fmcData_ || !text || !*text) return;
    char copy[25];
    CopyText(copy, text, sizeof copy);
    char* slash = std::strchr(copy, '/');
    if (slash) {
        *slash = '\0';
        int temperature = 0;
        if (GetTemp(slash + 1, &temperature)) {
            // Stored negative, whatever the sign typed.
            fmcData_->CruiseTemp.Value = -std::abs(temperature);
            fmcData_->CruiseTemp.Valid = fmcData_->CruiseTemp.Changed = 1;
        }
        if (copy[0] == '\0') return;
    }
    double metres = 0.0;
    if (!GetFlightLevel(copy, &metres)) return;
    FormatFlightLevel(fmcData_->CruiseFlightLevelText.Text, 25, metres);
    fmcData_->CruiseAltitude = metres;
    fmcData_->CruiseFlightLevelText.Valid = 1;
    fmcData_->CrzFlEntryState = 100;
}

void CMcduBasePage::UpdateCrzTemp() {
    if (!fmcData_) return;
    IntEntry& t = fmcData_->CruiseTemp;
    if (!t.Changed) {
        fmcData_->CruiseTempValue = atmosphere_.GetTemperature(fmcData_->CruiseAltitude) - 273.15;
        t.Value = static_cast<std::int32_t>(fmcData_->CruiseTempValue);
        t.Valid = 1;
    }
    t.Changed = 0;
}

bool CMcduBasePage::ParseTropo(const char* text) {
    double metres = 0.0;
    if (!fmcData_ || !GetAltitude(text, &metres, true)) return false;
    fmcData_->Tropo.Value = static_cast<std::int32_t>(metres * kFeetPerMetre);
    fmcData_->Tropo.Valid = fmcData_->Tropo.Changed = 1;
    return true;
}

void CMcduBasePage::SplitFromTo() {
    if (!fmcData_) return;
    if (!GetTextPart(fmcData_->FromTo.Text, fmcData_->Origin, 5, 0)) CopyText(fmcData_->Origin, "----", 5);
    if (!GetTextPart(fmcData_->FromTo.Text, fmcData_->Destination, 5, 1)) CopyText(fmcData_->Destination, "----", 5);
}

void CMcduBasePage::SetFromToValid() {
    if (fmcData_) fmcData_->FromTo.Valid = 1;
}

void CMcduBasePage::ClearFromToValid() {
    if (fmcData_) fmcData_->FromTo.Valid = 0;
}

void CMcduBasePage::SetPredictionRequest() {
    if (fmcData_) fmcData_->PredictionRequest = 1;
}

void CMcduBasePage::ApplyRouteRevision(int value) {
    if (!fmcData_ || !route_ || !fmcData_->Revision.Pending) return;
    route_->ApplyRouteRevision(value);
    fmcData_->Revision.Applied = 1;
}

// ---- Flight-plan lines --------------------------------------------------------------------------------

bool CMcduBasePage::IsSpecialWaypoint(int kind) {
    switch (kind) {
        case 9: case 11: case 12: case 18: case 20: case 41: case 46: case 47: return true;
        default: return false;
    }
}

bool CMcduBasePage::IsProfilePoint(int kind) { return kind == 13 || kind == 14 || kind == 24 || kind == 25; }

bool CMcduBasePage::IsSameAltitude(const waypoint& w, double altitude) {
    if (!route_ || route_->GetSlotOfUniqueId(w.uniqueId) < 0) return false;
    return std::fabs(route_->GetPredictedAltOfUniqueId(w.uniqueId) - altitude) < 1.0 && altitude > 0.0;
}

void CMcduBasePage::ShowWaypointLine(const WaypointLine& line, const waypoint& w, const WaypointLineFlags& flags) {
    int colour = mcducolour::kGreen;
    if (w.type == 42 || w.type == 43 || flags.WhiteDisplay == 1 || secondary_) colour = mcducolour::kWhite;
    if (IsSpecialWaypoint(w.type)) colour = mcducolour::kAmber;
    if (flags.ConstraintFlag) colour = mcducolour::kMagenta;
    const bool large = !(!flags.ConstraintFlag && w.constraintKind == 5);
    const double transitionAltitude = fmcData_ ? fmcData_->TransitionAltitude : 0.0;
    const double transitionLevel = fmcData_ ? fmcData_->TransitionLevel : 0.0;
    char text[16];
    if (w.type == 25) {
        FormatAltitudeOrFl(text, sizeof text, line.Altitude, transitionAltitude);
    } else if (w.type == 24) {
        FormatAltitudeOrFl(text, sizeof text, line.Altitude, transitionLevel);
    } else if (IsSameAltitude(w, line.Altitude) && w.constraintKind == 5) {
        CopyText(text, "  \" ", sizeof text);
    } else if (w.tgtAlt > 10.0 && (flags.AltitudeDisplayCode == 7 || flags.AltitudeDisplayCode == 8)) {
        CopyText(text, FormatWaypointAltitude(w), sizeof text);
    } else if (fmcData_ && !fmcData_->CruiseFlightLevelText.Valid && w.constraintKind == 5) {
        CopyText(text, "-----", sizeof text);
    } else if (w.tgtAlt >= 10.0 && route_ && route_->GetPredictedAltOfUniqueId(w.uniqueId) != 0.0) {
        // An arrival leg keeps its constraint before any prediction reached
        // it: no altitude to show yet.
        CopyText(text, FormatPredictedAltitude(w, w.phase == 2 ? transitionAltitude : transitionLevel), sizeof text);
    } else {
        CopyText(text, "-----", sizeof text);
    }
    Write(line.Row, line.Column, text, colour, large);
    if (flags.ConstraintFlag) {
        if (w.constraintKind == 2) Write(line.Row, 18, "+", mcducolour::kMagenta, large);
        else if (w.constraintKind == 4) Write(line.Row, 18, "-", mcducolour::kMagenta, large);
        return;
    }
    switch (w.constraintKind) {
        case 2: case 3: case 4: case 6: case 7: case 8: case 9: case 10: {
            const int c = w.constraintKind == 6 ? mcducolour::kAmber
                                                : (w.constraintKind == 7 ? mcducolour::kWhite : mcducolour::kMagenta);
            Write(line.Row, 18, "*", c, large);
            break;
        }
        default: break;
    }
}

void CMcduBasePage::CopyIdent(char* dst, const char* src) {
    if (dst) CopyText(dst, src ? src : "", 10);
}

// ---- Route texts ---------------------------------------------------------------------------------------

int CMcduBasePage::BuildRouteLines(const char* text) {
    routeLineCount_ = 0;
    if (!text) return 0;
    static char copy[2048];
    CopyText(copy, text, sizeof copy);
    CutAtNewLine(copy);
    const char* items[200];
    int count = 0;
    for (char* p = copy; *p && count < 200;) {
        char* bar = std::strchr(p, '|');
        if (bar) *bar = '\0';
        if (*p) items[count++] = p;
        if (!bar) break;
        p = bar + 1;
    }
    if (count > 0) {
        if (const char* equals = std::strchr(items[0], '=')) items[0] = equals + 1;
    }
    int lines = (count + 3) / 4;
    if (lines > 20) lines = 20;
    for (int l = 0; l < lines; ++l) {
        char line[64] = "";
        int used = 0;
        for (int i = l * 4; i < count && i < l * 4 + 4; ++i) {
            char item[7];
            CopyText(item, items[i], sizeof item);
            used += std::snprintf(line + used, sizeof line - static_cast<std::size_t>(used), "%6s", item);
        }
        CopyText(routeLines_[l], line, 25);
    }
    routeLineCount_ = lines;
    return lines;
}

int CMcduBasePage::ShowRouteLines(int first, int last, int index) {
    if (last > 5) last = 5;
    int r = first < 0 ? 0 : first;
    for (; r < last; ++r) {
        if (index < routeLineCount_) Write(r, 0, routeLines_[index], mcducolour::kGreen, false);
        ++index;
        if (r < 5) {
            if (index < routeLineCount_) Write(r + 1, 0, routeLines_[index], mcducolour::kGreen, false, true);
            ++index;
        }
    }
    return r;
}

// ---- Pilot-defined and crossing waypoints --------------------------------------------------------------

bool CMcduBasePage::InsertPdWaypoint(int slot, const PlaceBearingDistance& record, bool temporary) {
    if (!route_) return false;
    char name[10];
    FormatText(name, sizeof name, "PD%02d", NextWaypointNumber(4));
    CRouteManager::PlaceDistanceEntry entry{};
    entry.distance = record.Distance;
    CopyText(entry.place, record.Place, sizeof entry.place);
    return route_->InsertPdWaypintAtPlace(slot, name, &entry, temporary);
}

bool CMcduBasePage::InsertPbdWaypoint(int slot, int place, const PlaceBearingDistance& record, bool temporary) {
    if (!route_) return false;
    char name[10];
    FormatText(name, sizeof name, "PBD%02d", NextWaypointNumber(1));
    return route_->InsertPdWaypintByIndex(slot, name, place, record.Bearing, record.Distance, temporary);
}

bool CMcduBasePage::InsertPbdFromPlace(int mode, int slot, const char* ident, const PlaceBearingDistance& record) {
    waypoint place{};
    if (!FindPlace(ident, &place)) return false;
    if (mode == 1 && route_) {
        CRouteManager::PlaceBearingDistanceEntry entry{};
        entry.slot = slot;
        FormatText(entry.ident, sizeof entry.ident, "PBD%02d", NextWaypointNumber(1));
        entry.bearing = record.Bearing;
        entry.distance = record.Distance;
        entry.latitude = place.latitude;
        entry.longitude = place.longitude;
        entry.temporary = static_cast<std::uint8_t>(record.Place[0]);
        route_->InsertPdWaypintFromRecord(&entry);
    }
    return true;
}

bool CMcduBasePage::CreateCrossingWaypoints(const char* text) {
    if (!fmcData_ || !text) return false;
    static constexpr const char* kHelp = "Expected an Entry of [N,S,E,W]XXX/Y/Z or XXX[N,S,E,W]/Y/Z";
    LogText("-------------------------------- XING Point Start -----------------------\n");
    CrossingWaypointEntry& x = fmcData_->CrossingWaypoints;
    const bool deleteOld = x.Step != 0;
    char copy[25];
    CopyText(copy, text, sizeof copy);
    char* fields[4] = {};
    int n = 0;
    for (char* p = copy; *p && n < 4;) {
        while (*p == '/') ++p;
        if (!*p) break;
        fields[n++] = p;
        while (*p && *p != '/') ++p;
        if (*p) *p++ = '\0';
    }
    if (n < 3) {
        SetHelpText(kHelp);
        FormatError();
        return false;
    }
    CopyText(x.Text, fields[0], sizeof x.Text);
    char head[5];
    CopyText(head, fields[0], sizeof head);
    const bool latitude = std::strpbrk(head, "NS") != nullptr;
    if (!std::strpbrk(head, "NSEW")) {
        SetHelpText(kHelp);
        FormatError();
        return false;
    }
    const bool negative = std::strpbrk(head, "WS") != nullptr;
    int value = 0;
    for (const char* c = head; *c; ++c)
        if (*c >= '0' && *c <= '9') value = value * 10 + (*c - '0');
    if (negative) value = -value;
    // Crossings of longitudes end at 179.9 degrees, not 189.9.
    const double limit = latitude ? 89.9 : 179.9;
    if (value < -limit || value > limit) {
        EntryOutOfRange();
        SetHelpText(latitude ? "Latitude limited to +/- 90" : "Longitude limited to +/- 180");
        return false;
    }
    int step = 0;
    if (!GetSignedInteger(fields[1], &step)) {
        SetHelpText("Expected increment (Y) to be an +/-integer");
        FormatError();
        return false;
    }
    // A step of 0 would give every waypoint at the same crossing.
    if (step < -20 || step > 20 || step == 0) {
        EntryOutOfRange();
        SetHelpText("Xing Step size between 1 and 20 degrees");
        return false;
    }
    int count = 0;
    if (!GetUnsignedInteger(fields[2], &count)) {
        SetHelpText("Expected Number of waypoints (Z) to be an integer");
        FormatError();
        return false;
    }
    if (count < 1 || count > 20) {
        EntryOutOfRange();
        SetHelpText("Steps are beteen 1 and 99 but are limited to 20 in this Aid");
        return false;
    }
    if (std::strchr(head, 'W')) step = -step;
    if (std::strchr(head, 'S')) step = -step;
    const int added = route_ ? route_->InsertCrossingPoints(value, step, count, latitude, deleteOld) : 0;
    SetHelpTextF("%d Waypoints added to flight plan", added);
    if (added >= 1) {
        x.Step = step;
        x.Count = count;
        LogText("\n-------------------------------- XING Point End -----------------------\n");
        return true;
    }
    SetHelpText("No suitable crossing waypoints found between ORIG and DEST");
    ShowMessage("NO WAYPOINTS CREATED", 0);
    SetScratchPadStateKeep();
    return false;
}

// ---- Places ----------------------------------------------------------------------------------------------

bool CMcduBasePage::FindAirportPlace(const char* ident, waypoint* out) {
    AirportRecord a{};
    if (!ident || !out || !airports_.GetAirportInfo(ident, &a)) return false;
    *out = waypoint{};
    CopyText(out->ident, a.ident, sizeof out->ident);
    out->latitude = a.latitude;
    out->longitude = a.longitude;
    out->tgtAlt = a.elevation;
    CopyText(out->airway, a.ident, sizeof out->airway);
    return true;
}

bool CMcduBasePage::FindRoutePlace(const char* ident, waypoint* out) {
    if (!ident || !out || !route_) return false;
    const int id = route_->GetUniqueIdByName(ident);
    return id >= 0 && route_->AcquireWayPointInfo(out, id);
}

bool CMcduBasePage::FindPlace(const char* ident, waypoint* out) {
    return FindAirportPlace(ident, out) || FindRoutePlace(ident, out);
}

bool CMcduBasePage::GetPlaceRecord(const char* ident, PlaceRecord* place) {
    if (!ident || !place) return false;
    AirportRecord a{};
    if (airports_.GetAirportInfo(ident, &a)) {
        *place = PlaceRecord{};
        place->Kind = 22;
        place->Latitude = a.latitude;
        place->Longitude = a.longitude;
        place->Elevation = static_cast<std::int32_t>(a.elevation);
        place->AirportFigure = 0;
        CopyText(place->AirportIdent, a.ident, sizeof place->AirportIdent);
        return true;
    }
    waypoint w{};
    if (!FindRoutePlace(ident, &w)) return false;
    *place = PlaceRecord{};
    place->Kind = 20;
    place->Latitude = w.latitude;
    place->Longitude = w.longitude;
    place->Elevation = std::isfinite(w.tgtAlt) && std::fabs(w.tgtAlt) < 1e9 ? static_cast<std::int32_t>(w.tgtAlt) : 0;
    CopyText(place->Name, ident, sizeof place->Name);
    return true;
}

bool CMcduBasePage::GetAirportPlace(const char* ident, PlaceRecord* place) {
    if (!ident || !place || !airportDb_) return false;
    const int index = airportDb_->FindAirportIndex(ident);
    AirportRecord a{};
    if (index < 1 || !airportDb_->GetAirportRecord(index, &a)) return false;
    *place = PlaceRecord{};
    place->Kind = 22;
    place->Latitude = a.latitude;
    place->Longitude = a.longitude;
    place->Elevation = static_cast<std::int32_t>(a.elevation);
    CopyText(place->AirportIdent, a.ident, sizeof place->AirportIdent);
    return true;
}

// ---- Helpers ------------------------------------------------------------------------------------------------

float CMcduBasePage::GetDistanceFromPresentPosition(double latitude, double longitude) const {
    if (!fmcData_) return 0.0f;
    const LonLat here{fmcData_->FmsInput.longitude, fmcData_->FmsInput.latitude};
    const LonLat there{longitude, latitude};
    return static_cast<float>(GetGreatCircleDistance2(&here, &there));
}

int CMcduBasePage::RoundTo50(double value) {
    const double v = (value + 0.5) / 50.0;
    return std::isfinite(v) && std::fabs(v) < 1e7 ? static_cast<int>(v) * 50 : 0;
}

int CMcduBasePage::RoundToStep(double value, double step) {
    if (!(std::fabs(step) >= 1.0) || !std::isfinite(step) || std::fabs(step) > 1e7) return 0;
    const double v = (value + 0.5) / step;
    return std::isfinite(v) && std::fabs(v) < 1e7 ? static_cast<int>(v) * static_cast<int>(step) : 0;
}
