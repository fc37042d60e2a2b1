/*
 * Turns the text of SID, STAR and missed-approach files into Procedure records and puts a chosen
 * one into the route as waypoints. A read walks the file from header to header; where one fits the
 * airport and runway, it looks up the runway end, parses the leg lines up to a blank line or the
 * next header, and lists the name with its transition. Legs build on earlier ones through
 * previous_ and the intercept members, so lines must be parsed in file order. InsertProcedure
 * takes an index into the procedures that were read. CheckFile runs the same leg parser to collect
 * refused and damaged lines.
 */
#include "SidStarReader.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CRouteManager.h"
#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "NavDataFile.h"
#include "TextFunctions.h"

namespace {
bool registered = false;

constexpr int kLineLimit = 255;
constexpr int kFieldsUsed = 20;
constexpr int kMinFields = 18;
// Just inside the pole and the 180 degree meridian. The 99 and 999 of a leg without a position
// fall outside, which is how ParseLeg tells that it has to build one.
constexpr double kPositionLatitude = 89.99;
constexpr double kPositionLongitude = 179.99;
constexpr double kFeetPerMetreFile = 3.28083989501;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kMinClimbDistance = 1000.0;
constexpr double kInterceptDistance = 1000.0;
constexpr double kHeadingLegDistance = 5000.0;
constexpr int kProcedureIndex = 30000;

bool IsHeader(const char* line) { return std::strchr(line, '[') && std::strchr(line, ']'); }

// The field's text without blanks, at most n - 1 characters.
void Compact(char* out, const char* field, int n) {
    // The text is cut before its blanks are removed, so leading blanks use up room too. A null
    // field reads as empty.
    CopyText(out, field ? field : "", n);
    RemoveBlanks(out);
}

// The unset values 91 and 181 and the file's 99 and 999 all fail here, so a position can be
// carried along unset and tested before use. A NaN fails as well.
bool ValidPosition(double latitude, double longitude) {
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}
}  // namespace

// LonLat takes the longitude first. 181 and 91 lie outside ValidPosition and stand for a point
// that is not known.
SidStarReader::SidStarReader()
    : runway_{},
      runwayFound_(false),
      farEnd_{181.0, 91.0},
      previous_{181.0, 91.0},
      lineLatitude_(0.0),
      lineLongitude_(0.0),
      lineCourse_(0.0),
      lineAltitudeFt_(0.0),
      lineVariation_(0.0),
      interceptPending_(false),
      interceptLeg_(0),
      interceptCourse_(0.0),
      mode_(kSid),
      procedureCount_(0),
      nameCount_(0),
      hasPending_(false) {
    RegisterClassIdents(registered, "SidStarReader", {"%Z% NavDataBase KT3111:09 SidStarReader $Revision: 1.6 $"});
    std::memset(path_, 0, sizeof(path_));
    std::memset(procedures_, 0, sizeof(procedures_));
    std::memset(names_, 0, sizeof(names_));
    std::memset(line_, 0, sizeof(line_));
    std::memset(pending_, 0, sizeof(pending_));
}

SidStarReader::~SidStarReader() = default;

// ReadFile also returns true for a file without a fitting procedure, so the count decides the
// result. The request gets 0 after a failed open, so that the count of an earlier read is not
// passed on.
bool SidStarReader::ReadSids(ProcedureRequest* request) {
    const bool ok = ReadFile(request, kSid, true);
    if (request) request->procedureCount = ok ? procedureCount_ : 0;
    return ok && procedureCount_ > 0;
}

bool SidStarReader::ReadStars(ProcedureRequest* request) {
    const bool ok = ReadFile(request, kStar, true);
    if (request) request->procedureCount = ok ? procedureCount_ : 0;
    return ok && procedureCount_ > 0;
}

// Missed approaches are read in kStar mode: ParseLeg builds missing positions only for kSid, so
// these legs must bring their own. The count is returned and request->procedureCount stays as it
// was.
int SidStarReader::ReadMapp(ProcedureRequest* request) { return ReadFile(request, kStar, false) ? procedureCount_ : 0; }

// Returns the number of names held, not the number copied, so it can exceed n. A null out just
// asks for the count.
int SidStarReader::GetProcedureList(ProcedureName* out, int n) const {
    if (out) {
        const int k = LimitInt(0, n, kMaxNames);
        for (int i = 0; i < k && i < nameCount_; ++i) out[i] = names_[i];
    }
    return nameCount_;
}

const Procedure* SidStarReader::GetProcedure(int index) const {
    return index >= 0 && index < procedureCount_ ? &procedures_[index] : nullptr;
}

// The first two characters left after removing blanks decide. "TF" and an empty field match no
// entry and give PATH_TO_FIX.
int SidStarReader::PathCode(const char* terminator) {
    char t[8];
    Compact(t, terminator, sizeof(t));
    static const struct {
        const char* text;
        int code;
    } kCodes[] = {{"IF", 0},  {"RF", 2},  {"CF", 3},  {"DF", 4},  {"FA", 5},  {"FC", 6},  {"FD", 7},
                  {"FM", 8},  {"CA", 9},  {"CD", 10}, {"CI", 11}, {"AF", 13}, {"VA", 14}, {"VD", 15},
                  {"VI", 16}, {"VM", 17}, {"VR", 18}, {"PI", 19}, {"HA", 20}, {"HF", 21}, {"HM", 22}};
    for (const auto& c : kCodes)
        if (t[0] == c.text[0] && t[0] && t[1] == c.text[1]) return c.code;
    return PATH_TO_FIX;
}

// Characters 2 and 3 of the header are the runway number and character 4 is the side, as in RW26L.
// For runway 26L the headers RW26L, RW26B and ALL fit, while RW26 and RW26R do not. A runway given
// without a letter, such as 26, fits any side.
bool SidStarReader::RunwayMatches(const char* header, const char* runway) {
    if (!header) return false;
    if (std::strstr(header, "ALL") || std::strstr(header, "All") || std::strstr(header, "all")) return true;
    // The runway as digits and an optional C, L or R behind at least two digits.
    char d[8] = {};
    int n = 0, digits = 0;
    // Other characters are passed over, and R is taken as a side only after two digits, so "26R"
    // and "RW26R" both give 26R. A single digit such as "8" leaves d[1] empty and fits no numbered
    // header.
    for (int i = 0; runway && i < 6 && runway[i] && n < 3; ++i) {
        const char c = runway[i];
        if (c >= '0' && c <= '9') {
            d[n++] = c;
            ++digits;
        } else if ((c == 'C' || c == 'L' || c == 'R') && digits >= 2) {
            d[n++] = c;
            break;
        }
    }
    const size_t length = std::strlen(header);
    if (length < 4 || header[2] != d[0] || header[3] != d[1] || d[0] == '\0') return false;
    const char side = length > 4 ? header[4] : '\0';
    if (side == 'B' || side == 'b') return true;
    if (side == d[2]) return true;
    const bool letter = d[2] == 'C' || d[2] == 'L' || d[2] == 'R';
    return !letter;
}

bool SidStarReader::ReadFile(ProcedureRequest* request, int mode, bool skipFirstLine) {
    mode_ = mode;
    if (!request) {
        SetError("SidStarReader::ReadFile", "No request");
        return false;
    }
    CopyText(path_, request->path, sizeof(path_));
    NavDataFile file;
    if (!file.Open(path_)) {
        SetErrorText(file.GetErrorText());
        return false;
    }
    lineNumber_ = 0;
    refused_.Clear();
    damaged_.Clear();
    if (skipFirstLine) ReadLine(file);
    std::memset(names_, 0, sizeof(names_));
    nameCount_ = 0;
    procedureCount_ = 0;
    hasPending_ = false;
    const char* airport = request->airport ? request->airport : "";
    const char* runway = request->runway ? request->runway : "";
    char text[128];
    while (NextLine(file)) {
        if (!IsHeader(line_)) continue;
        char name[12], transition[12];
        if (!TakeHeader(line_, request, name, transition)) continue;
        // A procedure beyond the table is logged and left out; its leg lines then go by as lines
        // that are no header, and the file is still read to its end.
        if (procedureCount_ >= kMaxProcedures) {
            FormatText(text, sizeof(text), "SID/STAR List exceeded >%d< for %s", procedureCount_, airport);
            log_.WriteLine(text);
            SetErrorText(text);
            continue;
        }
        // This must come before ReadLegs: the first leg starts from the far end found here, and
        // climb legs use the runway's heading, length and elevation.
        FindRunwayEnd(airport, runway);
        ReadLegs(file, procedures_[procedureCount_]);
        // Both texts share one slot of kProcedureSlotSize characters, the transition starting at
        // offset 10. Procedures beyond nameSlots, or with a null pointer, are still read and
        // listed.
        if (request->names && procedureCount_ < request->nameSlots && request->names[procedureCount_]) {
            char* slot = request->names[procedureCount_];
            CopyText(slot, name, 10);
            CopyText(slot + 10, transition, 10);
        }
        AddName(name, transition, procedureCount_);
        ++procedureCount_;
    }
    if (procedureCount_ == 0) {
        FormatText(text, sizeof(text), "No Sid Found for %.19s and %.19s", airport, runway);
        log_.WriteLine(text);
        SetErrorText(text);
    }
    return true;
}

// No request filters here: each header with at least three fields has its legs parsed. They all go
// into the first record, one over the other, because only the count and the line lists are wanted;
// procedureCount_ is not touched. Kinds other than kSid are parsed as kStar, as ReadMapp does.
bool SidStarReader::CheckFile(const char* path, int kind) {
    mode_ = kind == kSid ? kSid : kStar;
    checkedProcedures_ = 0;
    lineNumber_ = 0;
    refused_.Clear();
    damaged_.Clear();
    NavDataFile file;
    if (!path || !file.Open(path)) {
        SetErrorText(path ? file.GetErrorText() : "No file");
        return false;
    }
    // The missed approaches have no title line.
    if (kind != kMissedApproach) ReadLine(file);
    hasPending_ = false;
    while (NextLine(file)) {
        if (!IsHeader(line_)) continue;
        // "[APT/NAME/RWY/TRANS]": the runway end of RWY when it names one.
        char copy[256];
        CopyText(copy, line_, sizeof(copy));
        char* fields[8] = {};
        if (SplitAtCharAll(copy, "/", fields) < 3) continue;
        const char* airport = fields[0] + std::strspn(fields[0], "[ ");
        const char* runway = std::strncmp(fields[2], "RW", 2) == 0 ? fields[2] + 2 : fields[2];
        FindRunwayEnd(airport, runway);
        ReadLegs(file, procedures_[0]);
        ++checkedProcedures_;
    }
    return true;
}

// The held-back header was counted in lineNumber_ when ReadLegs read it, so handing it out must
// not count it again.
bool SidStarReader::NextLine(NavDataFile& file) {
    if (!hasPending_) return ReadLine(file);
    CopyText(line_, pending_, sizeof(line_));
    hasPending_ = false;
    return true;
}

bool SidStarReader::ReadLine(NavDataFile& file) {
    if (!file.ReadLine(line_, sizeof(line_), kLineLimit)) return false;
    ++lineNumber_;
    return true;
}

// The split works on a copy. "[KJFK/ABC1/RW04L/XYZ]" asked for with KJFK and 04L gives the name
// ABC1 and the transition XYZ; with only three fields the transition is empty. An empty airport is
// refused first, since strstr would find it in any header.
bool SidStarReader::TakeHeader(char* line, ProcedureRequest* request, char* name, char* transition) {
    char copy[256];
    CopyText(copy, line, sizeof(copy));
    char* fields[8] = {};
    const int n = SplitAtCharAll(copy, "/", fields);
    if (n < 3 || !request->airport || !request->airport[0] || !std::strstr(fields[0], request->airport)) return false;
    if (!RunwayMatches(fields[2], request->runway)) return false;
    CopyText(name, fields[1], 10);
    ReplaceChar(name, ']', ' ');
    if (n >= 4) {
        CopyText(transition, fields[3], 10);
        CutAtChar(transition, ']');
    } else {
        transition[0] = '\0';
    }
    return true;
}

// Moves the threshold by the runway's length along its heading. farEnd_ is reset to the unset
// point first, so a runway that is not found cannot leave the previous procedure's end in use.
void SidStarReader::FindRunwayEnd(const char* airport, const char* runway) {
    char key[15];
    FormatText(key, sizeof(key), "%s%s", airport, runway);
    const int index = runways_.FindRunway(key);
    runwayFound_ = index >= 1 && runways_.GetRunwayRecord(index, &runway_);
    farEnd_ = {181.0, 91.0};
    if (!runwayFound_) return;
    const LonLat threshold{runway_.longitude, runway_.latitude};
    LonLat end{};
    if (ComputeDestination(&threshold, runway_.heading, runway_.length, &end)) farEnd_ = end;
}

void SidStarReader::ReadLegs(NavDataFile& file, Procedure& procedure) {
    // Both carry over from line to line, so they start afresh for each procedure; an intercept
    // left open at the end of one must not touch the next.
    interceptPending_ = false;
    previous_ = farEnd_;
    std::memset(&procedure, 0, sizeof(procedure));
    while (ReadLine(file)) {
        if (std::strlen(line_) < 2) break;
        // A header without the blank line before it starts the next procedure.
        if (IsHeader(line_)) {
            CopyText(pending_, line_, sizeof(pending_));
            hasPending_ = true;
            break;
        }
        // ParseLeg can return false without a reason, for a runway line (RW...) or a coded leg
        // whose point cannot be computed. Such a line is dropped but not listed as refused.
        // Clearing both here keeps one line's reason from being reported for the next.
        refusal_ = damage_ = nullptr;
        if (!ParseLeg(line_, procedure)) {
            if (refusal_) refused_.Refuse(lineNumber_, refusal_);
        } else if (damage_) {
            damaged_.Refuse(lineNumber_, damage_);
        }
    }
}

namespace {
// Why a leg line that reads looks damaged, or null: its fields as split, and
// whether it gives a position.
const char* LegDamage(char* const* f, bool positioned) {
    if (f[kFieldsUsed]) return "more than twenty fields: two lines run together";
    const char* altitude = f[17];
    // FL100 and 5000 pass; an empty field, FL alone and -500 are reported.
    if (std::strncmp(altitude, "FL", 2) == 0) altitude += 2;
    if (!*altitude || altitude[std::strspn(altitude, "0123456789")] != '\0')
        return "the altitude is neither FLnnn nor feet";
    const unsigned char first = static_cast<unsigned char>(f[3][std::strspn(f[3], " ")]);
    if (positioned && !std::isalpha(first)) return "the name of a waypoint at a position does not begin with a letter";
    return nullptr;
}
}  // namespace

// A false return leaves legCount and previous_ unchanged: the next line reuses the same record,
// cleared first, and starts from the last accepted leg.
bool SidStarReader::ParseLeg(char* line, Procedure& procedure) {
    char* f[kFieldsUsed + 1] = {};
    const int n = SplitFields(line, ",", f, kFieldsUsed);
    // Fields up to index 17, the altitude, are read below without a further test, so eighteen must
    // be there.
    if (n < kMinFields) {
        refusal_ = "fewer than eighteen fields";
        return false;
    }
    // A leg without a position gives 99 and 999; text that is no number gives no leg.
    double number = 0.0;
    if (!NavDataFile::Coordinate(f[4], 1.0e4, &number) || !NavDataFile::Coordinate(f[5], 1.0e4, &number)) {
        refusal_ = RefusedLines::kNoPosition;
        return false;
    }
    char name[16];
    Compact(name, f[3], sizeof(name));
    if (name[0] == 'R' && name[1] == 'W') return false;

    // Once the procedure is full, further lines are parsed into scratch. They are still checked
    // for refusal and damage and still move previous_, but they are not kept.
    ProcedureLeg scratch;
    ProcedureLeg& leg = procedure.legCount < Procedure::kMaxLegs ? procedure.legs[procedure.legCount] : scratch;
    std::memset(&leg, 0, sizeof(leg));
    // Brings both spellings to feet: FL100 gives 100 * 100 = 10000, and 10000 gives the same.
    const char* flevel = std::strstr(f[17], "FL");
    lineAltitudeFt_ = flevel ? NavDataFile::Number(flevel + 2) * 100.0 : NavDataFile::Number(f[17]);
    CopyText(leg.ident, f[1], 10);
    CopyText(leg.waypointName, name, 10);
    CopyText(leg.navaid, f[6], 10);
    lineLatitude_ = NavDataFile::Number(f[4]);
    lineLongitude_ = NavDataFile::Number(f[5]);
    lineCourse_ = NavDataFile::Integer(f[9]);
    const bool hasLatitude = lineLatitude_ >= -kPositionLatitude && lineLatitude_ <= kPositionLatitude;
    const bool hasLongitude = lineLongitude_ >= -kPositionLongitude && lineLongitude_ <= kPositionLongitude;
    damage_ = LegDamage(f, hasLatitude && hasLongitude);
    // A line without a position takes the variation where the last leg ended.
    if (hasLatitude && hasLongitude)
        lineVariation_ = terrain_.GetMagVar(lineLatitude_, lineLongitude_);
    else if (ValidPosition(previous_.latitude, previous_.longitude))
        lineVariation_ = terrain_.GetMagVar(previous_.latitude, previous_.longitude);
    else
        lineVariation_ = 0.0;

    // An intercept point depends on the leg after it, so it is settled here, once that leg's
    // position is known. If that leg has no position, the provisional point stays. The flag has to
    // be cleared before BuildCodedLeg runs, which sets it again when this line is itself a CI leg.
    if (interceptPending_ && procedure.legCount == interceptLeg_ + 1 && procedure.legCount > 0 && hasLatitude &&
        hasLongitude)
        RefineIntercept(procedure, {lineLongitude_, lineLatitude_}, lineCourse_);
    interceptPending_ = false;

    if (hasLatitude && hasLongitude) {
        leg.latitude = lineLatitude_;
        leg.longitude = lineLongitude_;
    } else if (!hasLatitude && !hasLongitude && mode_ == kSid) {
        if (!BuildCodedLeg(f, leg, procedure.legCount)) return false;
    } else {
        refusal_ = mode_ == kSid ? "a position with only its latitude or its longitude"
                                 : "an arrival or missed-approach leg without a position";
        return false;
    }

    leg.sequence = NavDataFile::Integer(f[0]);
    leg.number = NavDataFile::Integer(f[2]);
    leg.distance = NavDataFile::Number(f[12]);
    leg.pathCode = PathCode(f[7]);
    leg.turnLetter = f[8][0];
    leg.turnCode = leg.turnLetter == 'L' ? 0 : (leg.turnLetter == 'R' ? 1 : 2);
    char terminator[8];
    Compact(terminator, f[7], sizeof(terminator));
    if (std::strcmp(terminator, "HA") == 0 || std::strcmp(terminator, "HF") == 0 || std::strcmp(terminator, "HM") == 0) {
        leg.hold = 1;
        leg.holdLeftTurn = leg.turnLetter == 'L' ? 1 : 0;
        leg.holdCourse = NavDataFile::Number(f[9]);
    }
    // Feet become metres: 10000 ft gives 3048 m. Without a sign in field 16, an altitude above
    // zero means "at" (3), while 0 means no constraint (5), which InsertProcedure uses to choose
    // between doubled legs.
    leg.altitude = lineAltitudeFt_ / kFeetPerMetreFile;
    if (f[16][0] == '+')
        leg.constraintKind = 2;
    else if (f[16][0] == '-')
        leg.constraintKind = 4;
    else
        leg.constraintKind = lineAltitudeFt_ > 0.0 ? 3 : 5;
    if (leg.pathCode == PATH_CA || leg.pathCode == PATH_VA) {
        leg.climbTarget = 1;
        // The altitude as read: an FLnnn target is nnn hundreds of feet, not 0.
        leg.climbTargetFt = static_cast<std::int32_t>(Limit(-100000.0, lineAltitudeFt_, 100000.0));
    } else if (leg.pathCode == PATH_VM) {
        leg.manualTermination = 1;
        leg.manualTerminationValue = NavDataFile::Integer(f[17]);
        leg.manualTerminationTurn = 2;
    }
    if (procedure.legCount < Procedure::kMaxLegs) ++procedure.legCount;
    previous_ = {leg.longitude, leg.latitude};
    return true;
}

// Gives a departure leg without coordinates a point to draw to, reckoned from previous_, and for
// all but DF a name as well. The caller fills in the other fields afterwards, so only the name and
// position are set here.
bool SidStarReader::BuildCodedLeg(char** f, ProcedureLeg& leg, int legIndex) {
    LonLat position{};
    switch (PathCode(f[7])) {
        case PATH_DF:
            // Kept as the file gives it; the insertion tests its position again.
            leg.latitude = lineLatitude_;
            leg.longitude = lineLongitude_;
            return true;
        case PATH_CA:
        case PATH_VA: {
            const char* text = f[17];
            // A climb leg is named after its altitude without leading zeros: "02000" becomes
            // "2000", and "00000" keeps its last 0.
            for (int i = 0; i < 5 && text[0] == '0' && text[1]; ++i) ++text;
            CopyText(leg.waypointName, text, 10);
            // A climb that opens the departure follows the runway heading, not the course in the
            // file. Otherwise the magnetic course is made true with the variation found for this
            // line.
            const double course =
                legIndex == 0 && runwayFound_ ? runway_.heading : Normalise360(lineCourse_ + lineVariation_);
            const double length = runwayFound_ ? runway_.length : 0.0;
            const double elevationFt = runwayFound_ ? runway_.elevation * kFeetPerMetre : 0.0;
            // 0.6 of the runway length plus one unit of distance for each foot to climb. With
            // length 3000, elevation 100 m and target 2000 ft this is 1800 + 2000 - 328 = 3472.
            const double distance = 0.6 * length + lineAltitudeFt_ - elevationFt;
            // Written as a negated >= so that a NaN is turned away along with distances that are
            // too short.
            if (!(distance >= kMinClimbDistance) || !ComputeDestination(&previous_, course, distance, &position))
                return false;
            break;
        }
        case PATH_CI:
            // The point is provisional; RefineIntercept replaces it when the next line has a
            // position. The leg index is noted so that ParseLeg can tell that the line directly
            // follows.
            CopyText(leg.waypointName, "INTCPT", 10);
            if (!ComputeDestination(&previous_, lineCourse_, kInterceptDistance, &position)) return false;
            interceptPending_ = true;
            interceptLeg_ = legIndex;
            interceptCourse_ = lineCourse_;
            break;
        case PATH_VM: {
            char name[16];
            FormatText(name, sizeof(name), "HDG%s", f[9]);
            CopyText(leg.waypointName, name, 10);
            if (!ComputeDestination(&previous_, Normalise360(lineCourse_ + lineVariation_), kHeadingLegDistance, &position))
                return false;
            break;
        }
        default:
            refusal_ = "a leg without a position that is no DF, CA, VA, CI or VM leg";
            return false;
    }
    leg.latitude = position.latitude;
    leg.longitude = position.longitude;
    return true;
}

// Looks for the point on the intercept course from which the bearing to the next fix agrees with
// the next leg's course to less than 1 degree. It makes at most ten passes and stores each trial
// point, so the last one tried stays.
void SidStarReader::RefineIntercept(Procedure& procedure, const LonLat& next, double nextCourse) {
    const int k = interceptLeg_;
    // The search starts at the leg before the intercept, so an intercept that is the first leg
    // keeps its provisional point.
    if (k <= 0 || k >= Procedure::kMaxLegs) return;
    const LonLat p0{procedure.legs[k - 1].longitude, procedure.legs[k - 1].latitude};
    // The variation at the next fix serves for both courses, which turns them true so that they
    // can be compared with the computed bearing.
    const double m = terrain_.GetMagVar(next.latitude, next.longitude);
    const double ci = Normalise360(interceptCourse_ + m);
    const double cb = Normalise360(nextCourse + m);
    double d = 500.0;
    for (int i = 0; i < 10; ++i) {
        LonLat q{};
        if (!ComputeDestination(&p0, ci, d, &q)) break;
        const double c = GetCourseRad(&q, &next, 1) * navgeog::kRadToDeg;
        // The error the short way round: 359 against 001 is 2 degrees, not 358.
        const double e = Normalise180(cb - c);
        d += 500.0 * e;
        procedure.legs[k].latitude = q.latitude;
        procedure.legs[k].longitude = q.longitude;
        if (std::fabs(e) < 1.0) break;
    }
}

// Procedures with the same name share one entry, each adding its transition with its own procedure
// index. Two headers ABC1 with transitions XYZ and QRS give one name with two transitions and
// severalTransitions set.
void SidStarReader::AddName(const char* name, const char* transition, int index) {
    for (int i = 0; i < nameCount_; ++i) {
        ProcedureName& e = names_[i];
        if (!EqualIgnoringBlanks(e.name, name)) continue;
        // With the entry full the transition is not listed, though its procedure stays reachable
        // through GetProcedure.
        if (e.transitionCount < ProcedureName::kMaxTransitions) {
            e.transitions[e.transitionCount].procedureIndex = index;
            CopyText(e.transitions[e.transitionCount].name, transition, 10);
            ++e.transitionCount;
            e.severalTransitions = 1;
        }
        return;
    }
    if (nameCount_ >= kMaxNames) return;
    ProcedureName& e = names_[nameCount_++];
    std::memset(&e, 0, sizeof(e));
    CopyText(e.name, name, 10);
    e.transitionCount = 1;
    e.transitions[0].procedureIndex = index;
    CopyText(e.transitions[0].name, transition, 10);
}

// kind is independent of the mode of the read: missed approaches are read as kStar but inserted as
// kMissedApproach. slot is where the first waypoint goes and moves on with each one inserted.
bool SidStarReader::InsertProcedure(int kind, int slot, int index, CRouteManager* route) {
    if (!route || index < 0 || index >= procedureCount_) {
        SetError("SidStarReader::InsertProcedure", "No such procedure");
        return false;
    }
    Procedure& p = procedures_[index];
    // The marks live in the stored procedure, so those of an earlier insertion are cleared first.
    for (int i = 0; i < p.legCount; ++i) p.legs[i].skip = 0;
    // Of two neighbouring legs to the same name one is dropped. The later one goes when it has no
    // constraint, otherwise the earlier one: ABC at 5000 ft followed by ABC without an altitude
    // keeps the first.
    for (int i = 1; i < p.legCount; ++i) {
        if (!p.legs[i - 1].waypointName[0] || !EqualIgnoringBlanks(p.legs[i].waypointName, p.legs[i - 1].waypointName))
            continue;
        if (p.legs[i].constraintKind == 5)
            p.legs[i].skip = 1;
        else
            p.legs[i - 1].skip = 1;
    }
    // The last leg that will really be inserted, not simply the last in the record; the hold rule
    // below needs it to tell whether an arrival ends in its hold.
    int lastLeg = -1;
    for (int i = 0; i < p.legCount; ++i)
        if (!p.legs[i].skip && ValidPosition(p.legs[i].latitude, p.legs[i].longitude)) lastLeg = i;
    for (int i = 0; i < p.legCount; ++i) {
        const ProcedureLeg& leg = p.legs[i];
        // Drops a DF leg that still has the file's 99 and 999.
        if (leg.skip || !ValidPosition(leg.latitude, leg.longitude)) continue;
        ProcedureLegRecord r{};
        r.slot = slot;
        CopyText(r.ident, leg.waypointName, sizeof(r.ident));
        r.dataBaseIndex = kProcedureIndex;
        r.latitude = leg.latitude;
        r.longitude = leg.longitude;
        r.altitude = leg.altitude;
        r.legValue = leg.distance;
        r.speed = 0.0;
        r.constraintKind = leg.constraintKind;
        const bool sidLike = kind == kSid || (kind == kMissedApproach && !leg.hold);
        const int id = kind == kSid ? route->InsertSidWayPoint(&r) : route->InsertStarWayPoint(&r);
        // slot is not advanced for a leg the route refuses, so the next leg takes its place and no
        // gap is left.
        if (id < 0) continue;
        ++slot;
        CWayPoint* w = route->AcquireWayPoint(id);
        if (sidLike && w) {
            if (leg.climbTarget) {
                w->SetClimbToAltitudeLeg(leg.climbTargetFt);
                if (w->GetType() == MAPP_WAYPOINT) w->SetAirway(route->GetFmcDataText());
            }
            if (kind == kSid && leg.manualTermination) w->SetManualTerminationLeg(leg.manualTerminationValue, 2);
            if (kind == kSid && leg.pathCode == PATH_DF && (leg.turnCode == 0 || leg.turnCode == 1))
                w->SetDirectToFixLeg(leg.turnCode);
        }
        if (!leg.hold || kind == kSid) continue;
        // A hold inside an arrival, with more of the arrival after it, is
        // published for delays and is no part of the path: the arrival goes
        // on through its fix. A hold that ends the arrival is kept.
        if (kind == kStar && i != lastLeg) continue;
        // The hold follows the fix just inserted and is tied to it by id; slot already points
        // behind that fix and moves on only if the hold went in.
        if (route->InsertProcedureHoldWayPoint(id, leg.holdLeftTurn != 0, leg.holdCourse, leg.waypointName) >= 0) ++slot;
        if (kind != kMissedApproach) continue;
        // The missed approach holds over the fix itself: the fix again, as MAPPFIX.
        r.slot = slot;
        const int fixId = route->InsertStarWayPoint(&r);
        if (fixId < 0) continue;
        route->SetTypeOfUniqueId(fixId, MAPP_FIX_WAYPOINT);
        route->ClearAuxPositionsOfUniqueId(fixId);
        ++slot;
    }
    return true;
}
