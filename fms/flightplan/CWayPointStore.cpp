// CWayPoint: the lines of a saved situation. A waypoint is written as one
// line of fifteen "|" fields, a hold waypoint as a short line of eleven and a
// hold line with its pattern; reading takes back only what is there and whole.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "BlockField.h"
#include "CWayPoint.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"

namespace {
// Written as field 0 of each waypoint and end line; IsReadableLine refuses any other value.
constexpr int kFormatVersion = 1;
constexpr int kFullFields = 15;
constexpr int kShortFields = 11;
constexpr int kHoldFields = 18;
// The last hold field, the status, may be absent, so 17 fields are enough.
constexpr int kMinHoldFields = 17;
// These codes go in field 12 of a waypoint line and tell the load what fields 13 and 14 mean. They
// lie above kMaxGeometryCode, so plain geometry up to 181 is not mistaken for a coded leg.
constexpr double kClimbToAltitudeCode = 200.0;
constexpr double kDirectToFixCode0 = 210.0;
constexpr double kDirectToFixCode1 = 220.0;
constexpr double kMaxGeometryCode = 181.0;
constexpr double kMaxAltitude = 30000.0;  // m
constexpr double kMaxSpeed = 400.0;       // m/s
// 14,000 ft. A hold restored with a target altitude above it gets a 90 s leg instead of 60 s.
constexpr double kHighHoldAltitude = 4267.2;

// A finite number that fills the field (blanks around it allowed).
bool ReadDouble(const char* text, double* out) {
    // Absent fields arrive as null pointers. On any failure the output is left alone, so the
    // caller's default stands.
    if (!text) return false;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text) return false;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
    // Refuses trailing text such as "12x", and the "inf" and "nan" that strtod accepts.
    if (*end || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// The usual decimal conversion: a fraction is cut off; the field must hold a number.
bool ReadInt(const char* text, int* out) {
    double v = 0.0;
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined.
    if (!ReadDouble(text, &v) || v < -2147483647.0 || v > 2147483647.0) return false;
    *out = static_cast<int>(v);
    return true;
}

// n counts from 1, so n = 3 is the double at byte 16. GeometryFloat takes a byte offset instead.
double GeometryDouble(const waypoint& core, int n) { return GetFiniteField<double>(core.geometry, 8 * (n - 1)); }

void SetGeometryDouble(waypoint& core, int n, double v) { std::memcpy(core.geometry + 8 * (n - 1), &v, sizeof(v)); }

float GeometryFloat(const waypoint& core, int offset) { return GetFiniteField<float>(core.geometry, offset); }

bool IsRunwayType(int type) { return type == RUNWAY_WAYPOINT || type == END_RWY_WAYPOINT; }

// The first eleven fields of a waypoint or destination line.
void FormatHead(char* out, int size, const waypoint& core, double targetSpeed) {
    // The order here fixes the field numbers that RestoreLine uses: 2 is the name, 5 the type, 6
    // the constraint kind, 8 the altitude and 9 the speed.
    FormatText(out, size, "%d|%s|%s|%f|%f|%d|%d|%d|%f|%f|%d", kFormatVersion, core.airway, core.ident,
                      core.baseLatitude, core.baseLongitude, core.type, core.constraintKind, core.phase,
                      FiniteOr(core.tgtAlt), targetSpeed, core.dataBaseIndex);
}
}  // namespace

void CWayPoint::WriteWayPointLine(int slot, SettingsFileClass* file) {
    if (!file) return;
    // A hold needs both lines: the first restores position, altitude and speed, from which
    // RestoreHoldLine then rebuilds the pattern.
    if (IsHoldType()) {
        WriteHoldWayPointLines(slot, file);
        WriteHoldLine(slot, file);
        return;
    }
    // A constraint that the predictions find they cannot meet (or ignore) is
    // kept as it was entered: written as UNABLE, its kind and altitude would
    // be lost to the load, which would keep it UNABLE for good.
    waypoint core = core_;
    if (core.constraintKind == CSTR_UNABLE || core.constraintKind == CSTR_IGNORE)
        core.constraintKind = rememberedKind_;
    double f11 = GeometryDouble(core_, 2), f12 = 0.0, f13 = 0.0, f14 = 0.0;
    const int kind = core.constraintKind;
    const bool runway = IsRunwayType(core_.type);
    // Field 11 carries the constraint altitude just for the plain kinds ABOVE to BELOW.
    // RestoreLine tests the same range, so the two must change together.
    if (!runway && kind >= CSTR_ABOVE && kind <= CSTR_BELOW) f11 = constraintAlt_;
    if (IsClimbToAltitudeLeg()) {
        f12 = kClimbToAltitudeCode;
        f13 = codedAltitudeFt_;
        f14 = codedAltitude_;
    } else if (IsDirectToFixLeg()) {
        // RestoreLine turns 220 back into turn 1 and 210 into turn 0. The coded value goes into
        // both 13 and 14, and the load takes it from 14.
        f12 = codedTurn_ == 1 ? kDirectToFixCode1 : kDirectToFixCode0;
        f13 = f14 = codedValue_;
    } else if (runway) {
        // A runway's doubles are written in the order 2, 1, 4, 3, and RestoreLine puts them back
        // in that same order.
        f12 = GeometryDouble(core_, 1);
        f13 = GeometryDouble(core_, 4);
        f14 = GeometryDouble(core_, 3);
    }
    char head[kLineSize];
    FormatHead(head, sizeof(head), core, FiniteOr(GetTgtSpeed()));
    char line[kLineSize + 256];
    FormatText(line, sizeof(line), "WAYPOINT%0d = %s|%f|%f|%f|%f\n", slot, head, FiniteOr(f11), f12,
               f13, f14);
    file->WriteToSettingsFile(line);
}

void CWayPoint::WriteHoldWayPointLines(int slot, SettingsFileClass* file) {
    if (!file) return;
    char head[kLineSize];
    FormatHead(head, sizeof(head), core_, FiniteOr(GetTgtSpeed()));
    char line[kLineSize + 64];
    FormatText(line, sizeof(line), "WAYPOINT%0d = %s\n", slot, head);
    file->WriteToSettingsFile(line);
}

// Writes the six float pairs, latitude first, in the order 0, 2, 1, letter, 3, 5, 4: the two ends
// of each turn come before its centre. After the fix name this puts the turn letter in field 7,
// where RestoreHoldLine looks for it. Any byte other than 'L' is written as 'R'.
void CWayPoint::FormatHoldGeometry(char* out, int size) const {
    if (!out || size < 1) return;
    float p[6][2];
    for (int i = 0; i < 6; ++i) {
        p[i][0] = GeometryFloat(core_, 8 * i);
        p[i][1] = GeometryFloat(core_, 8 * i + 4);
    }
    const char letter = core_.geometry[56] == 'L' ? 'L' : 'R';
    FormatText(out, size, "%f|%f|%f|%f|%f|%f|%c|%f|%f|%f|%f|%f|%f", p[0][0], p[0][1], p[2][0], p[2][1], p[1][0],
               p[1][1], letter, p[3][0], p[3][1], p[5][0], p[5][1], p[4][0], p[4][1]);
}

void CWayPoint::WriteHoldLine(int slot, SettingsFileClass* file) {
    if (!file) return;
    char geometry[512];
    FormatHoldGeometry(geometry, sizeof(geometry));
    char line[kLineSize];
    // After the points come byte 59 (field 14, the entry flag), the course (15), the turn radius
    // (16) and the status (17). The load reads the name, letter, flag, course and status and
    // computes the points and radius anew.
    FormatText(line, sizeof(line), "HOLD%d = %s|%s|%d|%f|%f|%d\n", slot, hold_.GetText(), geometry,
               static_cast<int>(core_.geometry[59]), GeometryFloat(core_, 48), GeometryFloat(core_, 52),
               hold_.GetStatus());
    file->WriteToSettingsFile(line);
}

void CWayPoint::WriteEndLine(SettingsFileClass* file) {
    if (!file) return;
    char head[kLineSize];
    FormatHead(head, sizeof(head), core_, FiniteOr(GetTgtSpeed()));
    char line[kLineSize + 256];
    // Fields 11 to 14 are always geometry here, never leg codes, which is why the load passes
    // endRecord.
    FormatText(line, sizeof(line), "ENDWPT = %s|%f|%f|%f|%f\n", head, GeometryDouble(core_, 2), GeometryDouble(core_, 1),
               GeometryDouble(core_, 4), GeometryDouble(core_, 3));
    file->WriteToSettingsFile(line);
}

bool CWayPoint::IsReadableLine(const char* text) {
    if (!text) return false;
    char work[kLineSize];
    // Works on a copy, because the text is const and the field pointers refer into the buffer that
    // is split.
    CopyText(work, text, sizeof(work));
    char* f[kFullFields + 1] = {};
    const int n = SplitAtChar(work, "|", f, kFullFields - 1);
    int version = 0, type = 0, index = 0;
    double latitude = 0.0, longitude = 0.0;
    // Fields 0 to 10 make a waypoint; without any of them nothing is taken.
    return n >= kShortFields && ReadInt(f[0], &version) && version == kFormatVersion && ReadInt(f[5], &type) &&
           type >= 0 && type < kWayPointTypeCount && ReadDouble(f[3], &latitude) && ReadDouble(f[4], &longitude) &&
           std::fabs(latitude) <= 90.0 && std::fabs(longitude) <= 180.0 && ReadInt(f[10], &index);
}

bool CWayPoint::IsReadableHoldLine(const char* text) {
    if (!text) return false;
    char work[kLineSize];
    CopyText(work, text, sizeof(work));
    char* f[kHoldFields + 1] = {};
    const int n = SplitAtChar(work, "|", f, kHoldFields);
    double course = 0.0;
    // Field 15 is the inbound course, the one number a pattern cannot be rebuilt without.
    return n >= kMinHoldFields && ReadDouble(f[15], &course) && course >= 0.0 && course <= 360.0;
}

bool CWayPoint::RestoreLine(const char* text, bool endRecord) {
    // Tested before anything is set, so a refused line leaves the waypoint untouched. It also
    // means that the reads of type, position and index below cannot fail.
    if (!IsReadableLine(text)) return false;
    char work[kLineSize];
    CopyText(work, text, sizeof(work));
    char* f[kFullFields + 1] = {};
    const int n = SplitAtChar(work, "|", f, kFullFields - 1);
    int type = 0, kind = 0, phase = 0, index = 0;
    double latitude = 0.0, longitude = 0.0, altitude = 0.0, speed = 0.0;
    ReadInt(f[5], &type);
    ReadDouble(f[3], &latitude);
    ReadDouble(f[4], &longitude);
    ReadInt(f[10], &index);
    // A bad kind or phase does not reject the line; it falls back to no constraint or no phase.
    if (!ReadInt(f[6], &kind) || kind < CSTR_ABOVE || kind > CSTR_SPD_ONLY) kind = CSTR_NONE;
    if (!ReadInt(f[7], &phase) || phase < POF_TAKEOFF || phase > POF_DESCENT_LEVEL) phase = POF_NONE;
    // Must precede SetTgtAlt, which copies the altitude into the constraint only if the kind
    // already has one.
    SetAltConstraintKind(kind);
    SetPhase(phase);
    SetType(type);
    const bool altitudeRead = ReadDouble(f[8], &altitude);
    if (altitudeRead) {
        // Altitudes come back in whole metres: 3048.7 becomes 3048. Zero or a negative value
        // becomes 0 and sets no target altitude.
        const int metres = static_cast<int>(Limit(0.0, altitude, kMaxAltitude));
        if (metres > 0) SetTgtAlt(static_cast<double>(metres));
    }
    double field[kFullFields] = {};
    bool present[kFullFields] = {};
    for (int i = kShortFields; i < n && i < kFullFields; ++i) present[i] = ReadDouble(f[i], &field[i]);
    // A runway's field 11 is its geometry: its AT constraint (the threshold,
    // at or below sea level too) is the target altitude that field 8 holds.
    if (IsRunwayType(type)) {
        if ((kind == CSTR_AT || kind == CSTR_SPD_AT) && altitudeRead && std::fabs(altitude) <= kMaxAltitude)
            SetConstraintAlt(altitude);
    } else if (kind >= CSTR_ABOVE && kind <= CSTR_BELOW && present[11]) {
        // Replaces the whole-metre altitude that SetTgtAlt put into the constraint with the exact
        // one from field 11.
        SetConstraintAlt(Limit(-1000.0, field[11], CWayPoint::kNoConstraintAltitude));
    }
    SetName(f[2]);
    SetAirway(f[1]);
    SetLatitude(latitude);
    SetLongitude(longitude);
    core_.dataBaseIndex = index;
    if (ReadDouble(f[9], &speed) && speed > 0.0 && speed <= kMaxSpeed) {
        // The kind already includes its speed part, so SetSpeedConstraint leaves it as it is. It
        // decides again from the number itself whether the speed is Mach or CAS.
        if (kind >= CSTR_SPD_ABOVE && kind <= CSTR_SPD_ONLY) SetSpeedConstraint(speed);
        // The ILS intercept point flies the approach speed it was built with,
        // which its target speed carries (set before any prediction, at no
        // altitude): the predictions of the approach run on from it.
        else if (type == ILS_INCPT_WAYPOINT && speed >= 1.0) SetTgtVtas(speed);
        // Comes after the calls above because they recompute tgtSpeed from the altitude and speed;
        // this puts the saved number back.
        SetTgtSpeed(speed);
    }
    if (IsHoldType()) {
        // Cleared here; RestoreHoldLine fills it from the rebuilt pattern.
        std::memset(core_.geometry, 0, sizeof(core_.geometry));
    } else if (present[11] && present[12] && present[13] && present[14]) {
        const double c = field[12];
        // Taken as plain geometry when field 12 is at most 181, or for any value on an end line.
        // Otherwise the limits 205, 215 and 225 lie midway above the written codes 200, 210 and
        // 220. A value of 225 or more changes nothing.
        if (endRecord || c <= kMaxGeometryCode) {
            SetGeometryDouble(core_, 2, field[11]);
            SetGeometryDouble(core_, 1, field[12]);
            SetGeometryDouble(core_, 4, field[13]);
            SetGeometryDouble(core_, 3, field[14]);
        } else if (c < 205.0) {
            SetClimbToAltitudeLeg(static_cast<int>(Limit(-100000.0, field[13], 100000.0)));
            // Set after the call so that the saved metres are what remains, with the leg record
            // holding the same value.
            codedAltitude_ = Limit(-30000.0, field[14], 30000.0);
            codedLeg_.altitude = codedAltitude_;
        } else if (c < 225.0) {
            SetDirectToFixLeg(c < 215.0 ? 0 : 1);
            codedValue_ = field[14];
        }
    }
    if (core_.type == V2_WAYPOINT) SetFlyOver();
    // A line without a name still restores its data, but the waypoint does not count as in use.
    inUse_ = core_.ident[0] ? 1 : 0;
    return true;
}

// Needs RestoreLine to have run on this waypoint first, since altitude, speed and position are
// taken from core_.
bool CWayPoint::RestoreHoldLine(const char* text, char* fixName, int size) {
    if (!IsReadableHoldLine(text)) return false;
    char work[kLineSize];
    CopyText(work, text, sizeof(work));
    char* f[kHoldFields + 1] = {};
    const int n = SplitAtChar(work, "|", f, kHoldFields);
    double course = 0.0;
    ReadDouble(f[15], &course);
    double flag = 0.0;
    ReadDouble(f[14], &flag);
    HoldRequestRecord r{};
    r.course = course;
    // Chosen anew from the target altitude, as the leg time is not in the line: at 5000 m it is 90
    // s, at 4267.2 m or lower 60 s.
    r.legTime = core_.tgtAlt > kHighHoldAltitude ? 90.0 : 60.0;
    r.speed = core_.tgtSpeed;
    r.latitude = core_.latitude;
    r.longitude = core_.longitude;
    CopyText(r.ident, f[0], sizeof(r.ident));
    char letter[8];
    CopyText(letter, f[7], sizeof(letter));
    RemoveBlanks(letter);
    // Any letter but "L" gives a right-hand pattern. Blanks are removed first so that " L" still
    // counts as left.
    SetHoldFromRecord(&r, std::strcmp(letter, "L") == 0);
    // The flag lives in the pattern's own block, so it must be set before CopyHoldGeometry.
    hold_.SetEntryFlag(flag != 0.0 ? 1 : 0);
    CopyHoldGeometry();
    int status = 0;
    // With 17 fields there is no status to read and the entry kind is left alone.
    if (n > kMinHoldFields && ReadInt(f[17], &status)) SetHoldEntryKind(LimitInt(0, status, 3));
    if (fixName && size > 0) CopyText(fixName, f[0], size);
    return true;
}
