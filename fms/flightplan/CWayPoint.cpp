// CWayPoint: construction, identity, the core block, type texts and copying.
#include "CWayPoint.h"

#include <cstdio>
#include <cstring>

#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// One flag for the whole class, not one per object, since each constructor call passes it to
// RegisterClassIdents.
bool registered = false;

// A null longText marks a type that has a short text only; GetTypeText then falls back to the
// number.
struct TypeTexts {
    const char* longText;
    const char* shortText;
};

// Indexed directly by the type number, so the order of the rows is part of the meaning: type 9
// must stay the tenth row. Inserting a row in the middle would shift the texts of the types after
// it.
constexpr TypeTexts kTypeTexts[kWayPointTypeCount] = {
    {"SID_WAYPOINT", "SID"},
    {"HOLD_WAYPOINT", "HOLD"},
    {"STAR_WAYPOINT", "STAR"},
    {"FIRST_WAYPOINT", "FIRST"},
    {"DISC_WAYPOINT", "DISC"},
    {"END_WAYPOINT", "END"},
    {"STANDARD_WAYPOINT", "STND"},
    {"END_OF_ROUTE_WAYPOINT", "RTE_END"},
    {"RUNWAY_WAYPOINT", "RNWY"},
    {"TEMPORAY_WAYPOINT", "TMP"},
    {"END_RWY_WAYPOINT", "RNWYEND"},
    {"TEMP_SID_WAYPOINT", "TMPSID"},
    {"TEMP_STAR_WAYPOINT", "TMPSTAR"},
    {"TOD_WAYPOINT", "TOD"},
    {"TOC_WAYPOINT", "TOCT"},
    {"ILS_INCPT_WAYPOINT", "ILS"},
    {"STEP_CLIMB_WAYPOINT", "STEPUP"},
    {"STEP_DESCENT_WAYPOINT", "STEPDN"},
    {"TEMP_HOLD_WAYPOINT", "TMPHLD"},
    {"DATABASE_HOLD_WYPT", "DBHLD"},
    {"TEMP_DECCEL_WAYPOINT", "TMPDECL"},
    {"DECCEL_WAYPOINT", "DECEL"},
    {"HOLD_FIX_WAYPOINT", "HOLDFIX"},
    {"XING_WAYPOINT", "XING"},
    {"DES_DECCEL_WAYPOINT", "DECEL"},
    {"CLB_ACCELL_WAYPOINT", "ACCEL"},
    {"ALTERNATE_WAYPOINT", "ALTN"},
    {"ALTN_ORIGIN_WAYPOINT", "ALTN_O"},
    {"PRESENT_POS_WAYPOINT", "PPOS"},
    {"ETP_WAYPOINT", "ETP"},
    {nullptr, "ALTNRTE"},
    {"SPEED_LIMIT_WAYPOINT", "LIM"},
    {"V2_WAYPOINT", "V2"},
    {"ILS_DECEL_WAYPOINT", "APP_D"},
    {"COMPUTED_WAYPOINT", "CMPTED"},
    {nullptr, "SECSTAR"},
    {nullptr, "SECWPT"},
    {nullptr, "SECEND"},
    {nullptr, "SECHOLD"},
    {nullptr, "SECPSD"},
    {nullptr, "SECRWY"},
    {nullptr, "TMPPPOS"},
    {nullptr, "MAPPWPT"},
    {nullptr, "MAPPHOLD"},
    {nullptr, "MAPPFIX"},
    {"END_OF_ALTN_RTE_WPT", "ALTN_END"},
    {nullptr, "TEMP_ALTN"},
    {nullptr, "TEMP_DEST"},
};

// Indexed by phase, 0 to 8. SetPhase and GetPhaseText both have that upper bound written out, so a
// new text needs a change in both.
constexpr const char* kPhaseTexts[] = {"T/O", "RNWY", "CLIMB", "CRZ", "DESCENT", "APPRCH", "UNKNOWN", "C LEVEL", "D LEVEL"};

const char* ConstraintText(int kind) {
    switch (kind) {
        case CSTR_ABOVE: return "ABOVE ALT";
        case CSTR_AT: return "AT ALT";
        case CSTR_BELOW: return "BELOW ALT";
        case CSTR_NONE: return "NO CSTR";
        case CSTR_UNABLE: return "CSTR UNABLE";
        case CSTR_IGNORE: return "CSTR IGNORE";
        case CSTR_SPD_ABOVE: return "SPD + ALT";
        case CSTR_SPD_AT: return "SPD AT ALT";
        case CSTR_SPD_BELOW: return "SPD - ALT";
        default: return "CSTR UNKNOWN";
    }
}

bool OneOf(int type, std::initializer_list<int> set) {
    for (int t : set)
        if (t == type) return true;
    return false;
}
}  // namespace

CWayPoint::CWayPoint() {
    RegisterRevisions();
    Reset();
    std::memset(&core_, 0, sizeof(core_));
    hold_.Reset();
    Reset();
}

// An exact duplicate, unique id included. CopyFrom is the one to use when the target has to keep
// its own identity.
CWayPoint::CWayPoint(const CWayPoint& other) : KT_ErrorReport(other) {
    Reset();
    CopyAll(other);
}

CWayPoint& CWayPoint::operator=(const CWayPoint& other) {
    // Self-assignment is skipped because CopyAll uses memcpy, which is undefined when source and
    // target are the same memory.
    if (this != &other) {
        KT_ErrorReport::operator=(other);
        CopyAll(other);
    }
    return *this;
}

// The member-by-member copy behind the copy constructor and the assignment. A new member must be
// added here by hand, and in Reset for its default; otherwise copies silently lose it.
void CWayPoint::CopyAll(const CWayPoint& o) {
    std::memcpy(text_, o.text_, sizeof(text_));
    profile_ = o.profile_;
    courseSnapshotFlag_ = o.courseSnapshotFlag_;
    courseSnapshot_ = o.courseSnapshot_;
    // Takes the unique id along with the rest of the core block.
    core_ = o.core_;
    predictedAlt_ = o.predictedAlt_;
    unableAltitude_ = o.unableAltitude_;
    constraintAlt_ = o.constraintAlt_;
    legWindowStart_ = o.legWindowStart_;
    legWindowEnd_ = o.legWindowEnd_;
    secondWindow_[0] = o.secondWindow_[0];
    secondWindow_[1] = o.secondWindow_[1];
    speedConstraint_ = o.speedConstraint_;
    speedConstraintMach_ = o.speedConstraintMach_;
    stepId_ = o.stepId_;
    stepAltitude_ = o.stepAltitude_;
    stepDataId_ = o.stepDataId_;
    machTarget_ = o.machTarget_;
    fuelOnBoard_ = o.fuelOnBoard_;
    groundSpeed_ = o.groundSpeed_;
    windSpeed_ = o.windSpeed_;
    windDirection_ = o.windDirection_;
    alongTrackWind_ = o.alongTrackWind_;
    legFuelBurn_ = o.legFuelBurn_;
    verticalSpeed_ = o.verticalSpeed_;
    frozenDistanceToNext_ = o.frozenDistanceToNext_;
    recompute_ = o.recompute_;
    magneticVariation_ = o.magneticVariation_;
    codedLeg_ = o.codedLeg_;
    std::memcpy(typeText_, o.typeText_, sizeof(typeText_));
    // Copied whatever the type is, whereas CopyFrom copies the hold only for hold types.
    hold_ = o.hold_;
    atmosphere_ = o.atmosphere_;
    std::memcpy(baseIdent_, o.baseIdent_, sizeof(baseIdent_));
    inUse_ = o.inUse_;
    fromFlag_ = o.fromFlag_;
    toFlag_ = o.toFlag_;
    rememberedKind_ = o.rememberedKind_;
    destinationEta_ = o.destinationEta_;
    associatedHoldId_ = o.associatedHoldId_;
    climbToAltitude_ = o.climbToAltitude_;
    manualTermination_ = o.manualTermination_;
    directToFix_ = o.directToFix_;
    codedAltitudeFt_ = o.codedAltitudeFt_;
    manualTerminationValue_ = o.manualTerminationValue_;
    codedAltitude_ = o.codedAltitude_;
    codedValue_ = o.codedValue_;
    codedTurn_ = o.codedTurn_;
    smallTurn_ = o.smallTurn_;
    distanceFromAircraft_ = o.distanceFromAircraft_;
    stepFcuAltitude_ = o.stepFcuAltitude_;
    timeConstraint_ = o.timeConstraint_;
    requiredTime_ = o.requiredTime_;
    timeConstraintKind_ = o.timeConstraintKind_;
    abeamTaskValue_ = o.abeamTaskValue_;
    abeamTaskFlag_ = o.abeamTaskFlag_;
}

void CWayPoint::RegisterRevisions() {
    RegisterClassIdents(registered, "CWayPoint",
                        {"%Z% KT-P-0001 KT-P-0001-02-7038 WayPoint $Revision: 1.9 $",
                         "%Z% KT-P-0001 KT-P-0001-02-7038 WayPointInfo $Revision: 1.3 $"});
    HoldPatern::RegisterRevisions();
}

// Puts the waypoint back to its defaults and marks it as not in use. The hold pattern is not
// touched here; the constructor resets it separately.
void CWayPoint::Reset() {
    std::memset(&core_, 0, sizeof(core_));
    // The core fields whose default is not plain zero have to follow the memset, which would wipe
    // them.
    core_.entrySlot = -1;
    core_.phase = POF_NONE;
    core_.constraintKind = CSTR_NONE;
    inUse_ = 0;
    rememberedKind_ = CSTR_NONE;
    predictedAlt_ = unableAltitude_ = 0.0;
    // No constraint has a value of its own, which is not written as a plain 0 like the altitudes
    // above.
    constraintAlt_ = kNoConstraintAltitude;
    speedConstraint_ = 0.0;
    speedConstraintMach_ = 0;
    machTarget_ = 0;
    fuelOnBoard_ = groundSpeed_ = windSpeed_ = windDirection_ = alongTrackWind_ = 0.0;
    legFuelBurn_ = verticalSpeed_ = frozenDistanceToNext_ = 0.0;
    associatedHoldId_ = -1;
    // The step fields default to -1 instead of 0, and InheritStep hands these on unchanged when
    // the source has no step set.
    stepId_ = -1;
    stepAltitude_ = -1.0;
    stepDataId_ = -1;
    legWindowStart_ = legWindowEnd_ = 0.0;
    secondWindow_[0] = secondWindow_[1] = 0.0;
    fromFlag_ = toFlag_ = recompute_ = courseSnapshotFlag_ = timeConstraint_ = 0;
    courseSnapshot_ = 0.0;
    magneticVariation_ = 0.0;
    distanceFromAircraft_ = stepFcuAltitude_ = 0.0;
    abeamTaskValue_ = 0.0;
    abeamTaskFlag_ = 0;
    std::memset(text_, 0, sizeof(text_));
    std::memset(typeText_, 0, sizeof(typeText_));
    std::memset(baseIdent_, 0, sizeof(baseIdent_));
    std::memset(&profile_, 0, sizeof(profile_));
    std::memset(&codedLeg_, 0, sizeof(codedLeg_));
    climbToAltitude_ = manualTermination_ = directToFix_ = smallTurn_ = 0;
    codedAltitudeFt_ = manualTerminationValue_ = codedTurn_ = 0;
    codedAltitude_ = codedValue_ = 0.0;
    destinationEta_ = 0;
    requiredTime_ = 0;
    timeConstraintKind_ = 5;
}

// Gives out a copy of the core block. If the waypoint has not been filled yet, the result is false
// and out is left as it was.
bool CWayPoint::GetWayPointInfo(waypoint* out) const {
    if (!out || !inUse_) return false;
    *out = core_;
    return true;
}

// Fills the waypoint from a block and marks it as in use. The whole core is replaced, id included,
// and some fields are then overruled, so reading the core back need not give the same block.
// Members outside the core, such as the step data and the leg windows, keep their values.
void CWayPoint::SetWayPointInfo(const waypoint* in) {
    if (!in) return;
    core_ = *in;
    // The texts in a block may fill their arrays completely. The forced terminator keeps later
    // copies and log output from running past the end, at the cost of the last character.
    core_.ident[sizeof(core_.ident) - 1] = '\0';
    core_.airway[sizeof(core_.airway) - 1] = '\0';
    core_.etaText[sizeof(core_.etaText) - 1] = '\0';
    inUse_ = 1;
    // The phase in the block is overruled for these two types; the others keep what the block
    // says.
    if (core_.type == SID_WAYPOINT || core_.type == V2_WAYPOINT) core_.phase = POF_CLIMB;
    // Speed and turn distance that come with the block are dropped, so the waypoint starts without
    // them.
    core_.tgtVtas = 0.0;
    core_.turnDistance = 0.0;
    // A standard waypoint starts without a constraint, even if the block carries one.
    if (core_.type == STANDARD_WAYPOINT) core_.constraintKind = CSTR_NONE;
    // Identifier and position are also kept as base values, so that they are still known if the
    // current ones change. The copy is taken after the terminator has been set.
    CopyText(baseIdent_, core_.ident, sizeof(baseIdent_));
    core_.baseLatitude = core_.latitude;
    core_.baseLongitude = core_.longitude;
}

// Turns an existing waypoint into a runway by taking identifier, position, course and geometry
// from the given block. The unique id, the constraint and the in-use mark stay as they are.
void CWayPoint::SetFromRunwayInfo(bool end, const waypoint* runway) {
    if (!runway) return;
    CopyText(core_.ident, runway->ident, sizeof(core_.ident));
    core_.latitude = core_.baseLatitude = runway->latitude;
    core_.longitude = core_.baseLongitude = runway->longitude;
    core_.course = runway->course;
    // Exactly four doubles are copied, so the geometry array must hold at least that many in both
    // blocks.
    std::memcpy(core_.geometry, runway->geometry, 4 * sizeof(double));
    core_.type = end ? END_RWY_WAYPOINT : RUNWAY_WAYPOINT;
    core_.phase = POF_RUNWAY;
    CopyText(baseIdent_, core_.ident, sizeof(baseIdent_));
}

// Returns a buffer inside the object. The text is refreshed on each call and is valid only as long
// as the waypoint exists.
const char* CWayPoint::GetName() {
    CopyText(text_, core_.ident, sizeof(text_));
    return text_;
}

// Renames the base identifier too, so the earlier name is lost. Null clears both.
void CWayPoint::SetName(const char* name) {
    CopyText(core_.ident, name ? name : "", sizeof(core_.ident));
    CopyText(baseIdent_, core_.ident, sizeof(baseIdent_));
}

void CWayPoint::SetAirway(const char* text) { CopyText(core_.airway, text ? text : "", sizeof(core_.airway)); }

// The value is stored without a range check; a phase outside 0 to 8 is kept and merely logged as
// UNKNOWN.
void CWayPoint::SetPhase(int phase) {
    core_.phase = phase;
    const int p = phase;
    log_.Log("CWayPoint::SetPhase->Setting Phase to %s for %s", (p >= 0 && p <= 8) ? kPhaseTexts[p] : "UNKNOWN",
             core_.ident);
}

// The numbers in these tests are row numbers of kTypeTexts. Holds are 1, 18, 19 and 43; type 22,
// HOLD_FIX_WAYPOINT, is not among them.
bool CWayPoint::IsHoldType() const { return OneOf(core_.type, {1, 18, 19, 43}); }
bool CWayPoint::IsHoldFix() const { return OneOf(core_.type, {19, 43}); }
bool CWayPoint::IsDiscontinuity() const { return core_.type == DISC_WAYPOINT; }
// The static forms test a bare type number, for callers without an object; the member forms below
// pass their own type to them.
bool CWayPoint::IsRouteEndOrDiscType(int type) { return OneOf(type, {4, 7, 45}); }
// The route ends and discontinuities of the test above, plus type 5, END_WAYPOINT.
bool CWayPoint::IsNonFlyableType(int type) { return OneOf(type, {4, 5, 7, 45}); }
bool CWayPoint::IsTemporaryType(int type) { return OneOf(type, {9, 11, 12, 18, 20}); }
bool CWayPoint::IsRouteEndOrDisc() const { return IsRouteEndOrDiscType(core_.type); }
bool CWayPoint::IsNonFlyable() const { return IsNonFlyableType(core_.type); }
bool CWayPoint::IsTemporary() const { return IsTemporaryType(core_.type); }
bool CWayPoint::IsAlternateType() const { return OneOf(core_.type, {26, 27, 30, 45}); }
bool CWayPoint::IsPseudoType() const { return OneOf(core_.type, {9, 13, 14, 16, 17, 24, 25}); }

// Null has two causes: a number outside the table, or a row without a long text, such as type 30.
const char* CWayPoint::TypeText(int type) {
    return type >= 0 && type < kWayPointTypeCount ? kTypeTexts[type].longText : nullptr;
}

const char* CWayPoint::TypeShortText(int type) {
    return type >= 0 && type < kWayPointTypeCount ? kTypeTexts[type].shortText : nullptr;
}

// Writes the one buffer shared by the type, phase and constraint texts, cut to its size.
void CWayPoint::SetTypeText(const char* text) { CopyText(typeText_, text, sizeof(typeText_)); }

// The pointer leads to the shared buffer, so the next call of one of the text getters on this
// waypoint overwrites it. Copy the text if two are needed together.
const char* CWayPoint::GetTypeText() {
    if (const char* t = TypeText(core_.type)) {
        SetTypeText(t);
    } else {
        // Type 30 has a short text only and comes out as UNKNOWN TYPE 30, just like a number
        // outside the table.
        FormatText(typeText_, sizeof(typeText_), "UNKNOWN TYPE %d", core_.type);
    }
    return typeText_;
}

const char* CWayPoint::GetTypeShortText() {
    if (const char* t = TypeShortText(core_.type)) {
        SetTypeText(t);
    } else {
        // A type of -1 gives X>-1, so that a bad number can still be read from the display text.
        FormatText(typeText_, sizeof(typeText_), "X>%d", core_.type);
    }
    return typeText_;
}

const char* CWayPoint::GetPhaseText() {
    SetTypeText(core_.phase >= 0 && core_.phase <= 8 ? kPhaseTexts[core_.phase] : "UNKNOWN");
    return typeText_;
}

// Overwrites the result of an earlier GetTypeText or GetPhaseText call.
const char* CWayPoint::GetConstraintText() {
    SetTypeText(ConstraintText(core_.constraintKind));
    return typeText_;
}

void CWayPoint::LogDebugLine() {
    // Local copies are needed because the three getters return the same buffer; passed straight to
    // the log, the three columns would show the same text.
    char phase[20], constraint[30], type[20];
    CopyText(phase, GetPhaseText(), sizeof(phase));
    CopyText(constraint, GetConstraintText(), sizeof(constraint));
    CopyText(type, GetTypeText(), sizeof(type));
    // Limited before the cast, since converting a double that does not fit into an int is
    // undefined. One thousand million fits into 32 bits with either sign.
    const int predicted = static_cast<int>(Limit(-1.0e9, AltitudeFeet(predictedAlt_), 1.0e9));
    const int target = static_cast<int>(Limit(-1.0e9, AltitudeFeet(core_.tgtAlt), 1.0e9));
    // One field carries both units: above 1.0 it is metres per second, otherwise Mach. So 100.0 is
    // logged as 194 knots (194.384 with the fraction cut off) and 0.78 as 0.780 Mach; exactly 1.0
    // counts as Mach.
    if (core_.tgtSpeed > 1.0) {
        log_.Log("%-8s %-20s %-30s %-20s %5d ft %5d ft %4d knots", core_.ident, phase, constraint, type, predicted,
                 target, static_cast<int>(Limit(0.0, core_.tgtSpeed * 1.94384, 1.0e9)));
    } else {
        log_.Log("%-8s %-20s %-30s %-20s %5d ft %5d ft %4.3f Mach", core_.ident, phase, constraint, type, predicted,
                 target, core_.tgtSpeed);
    }
}

// Takes over the flight data of another waypoint while this one stays itself. The unique id, the
// FROM and TO flags, the associated hold id and the time constraint are not taken over. False is
// returned only for a null source; copying onto itself is a success that changes nothing.
bool CWayPoint::CopyFrom(const CWayPoint* s) {
    if (!s) return false;
    if (s == this) return true;
    // Saved first because the core assignment overwrites it: waypoint 12 copying from 40 is still
    // 12 afterwards, so lookups by id go on finding it.
    const std::uint16_t id = core_.uniqueId;
    core_ = s->core_;
    core_.uniqueId = id;
    legWindowStart_ = s->legWindowStart_;
    legWindowEnd_ = s->legWindowEnd_;
    secondWindow_[0] = s->secondWindow_[0];
    secondWindow_[1] = s->secondWindow_[1];
    stepAltitude_ = s->stepAltitude_;
    stepDataId_ = s->stepDataId_;
    speedConstraint_ = s->speedConstraint_;
    speedConstraintMach_ = s->speedConstraintMach_;
    climbToAltitude_ = s->climbToAltitude_;
    manualTermination_ = s->manualTermination_;
    directToFix_ = s->directToFix_;
    codedAltitudeFt_ = s->codedAltitudeFt_;
    manualTerminationValue_ = s->manualTerminationValue_;
    codedAltitude_ = s->codedAltitude_;
    codedValue_ = s->codedValue_;
    codedTurn_ = s->codedTurn_;
    smallTurn_ = s->smallTurn_;
    predictedAlt_ = s->predictedAlt_;
    unableAltitude_ = s->unableAltitude_;
    constraintAlt_ = s->constraintAlt_;
    stepId_ = s->stepId_;
    machTarget_ = s->machTarget_;
    fuelOnBoard_ = s->fuelOnBoard_;
    groundSpeed_ = s->groundSpeed_;
    windSpeed_ = s->windSpeed_;
    windDirection_ = s->windDirection_;
    alongTrackWind_ = s->alongTrackWind_;
    legFuelBurn_ = s->legFuelBurn_;
    verticalSpeed_ = s->verticalSpeed_;
    frozenDistanceToNext_ = s->frozenDistanceToNext_;
    recompute_ = s->recompute_;
    magneticVariation_ = s->magneticVariation_;
    inUse_ = s->inUse_;
    // The type tested is the one just copied from the source. If that is not a hold, the old hold
    // data stays in this object unused by the copy.
    if (IsHoldType()) hold_.CopyFrom(&s->hold_);
    return true;
}

// The Inherit methods push values from this waypoint into the target, not the other way round. The
// three step fields go together, so the target's own step is replaced even when this one has none.
void CWayPoint::InheritStep(CWayPoint* t) const {
    if (!t) return;
    t->stepId_ = stepId_;
    t->stepAltitude_ = stepAltitude_;
    t->stepDataId_ = stepDataId_;
}

// Only the target altitude is passed on; predicted altitude and constraint remain the target's
// own.
void CWayPoint::InheritTgtAlt(CWayPoint* t) const {
    if (t) t->core_.tgtAlt = core_.tgtAlt;
}

// Passes on the target speeds, the ground speed and the wind, and leaves the target's speed
// constraint alone.
void CWayPoint::InheritSpeedAndWind(CWayPoint* t) const {
    if (!t) return;
    t->core_.tgtSpeed = core_.tgtSpeed;
    t->machTarget_ = machTarget_;
    t->core_.tgtVtas = core_.tgtVtas;
    t->groundSpeed_ = groundSpeed_;
    t->windSpeed_ = windSpeed_;
    t->windDirection_ = windDirection_;
    t->alongTrackWind_ = alongTrackWind_;
}

// Writes the field directly instead of calling SetPhase, so no log line is produced.
void CWayPoint::InheritPhase(CWayPoint* t) const {
    if (t) t->core_.phase = core_.phase;
}
