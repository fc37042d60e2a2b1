/*
 * Writes three phase words, general, FMGS and ECAM, into a bound block, either at once through the
 * setters or later through a request. Requests and presets only fill the shared state; the words
 * reach the block when Iterate next runs on a bound instance. Iterate first applies the start
 * condition of a reposition, then a pending request, so the request has the last word. The name
 * functions turn phase numbers into fixed-width texts held in a buffer of the instance.
 */
#include "CPhaseOfFlight.h"

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "TextFunctions.h"

namespace {

// The initialisers follow the member order of SharedState, so the single true is onGround: a fresh
// program starts on the ground with both timers at 0 and nothing requested.
CPhaseOfFlight::SharedState g_shared{0.0, 0.0, true, false, false, false, false, 0, 0, 0};

// Leaves requestPending and the three requested phases alone, so a request still pending when a
// bound object is constructed is carried out afterwards.
void ResetShared() {
    g_shared.groundTimer = 0.0;
    g_shared.airTimer = 0.0;
    g_shared.onGroundOver10s = false;
    g_shared.onGroundOver30s = false;
    g_shared.onGround = true;
    g_shared.startConditionApplied = false;
}

struct StartCondition {
    double groundTimer;
    double airTimer;
    std::uint32_t general;
    std::uint32_t fmgs;
    std::uint32_t ecam;
};
// Indexed by the block's start condition. Condition 4, for example, gives 0 on the ground timer,
// 100 on the air timer, general 6 (cruise), FMGS 4 (cruise) and ECAM 6 (airborne).
constexpr StartCondition kStartConditions[7] = {
    {500.0, 0.0, 2, 1, 2}, {350.0, 0.0, 1, 1, 1}, {0.0, 100.0, 5, 3, 6}, {500.0, 0.0, 1, 1, 1},
    {0.0, 100.0, 6, 4, 6}, {0.0, 100.0, 7, 5, 6}, {0.0, 100.0, 8, 6, 6},
};

}  // namespace

const CPhaseOfFlight::SharedState& CPhaseOfFlight::Shared() { return g_shared; }

CPhaseOfFlight::CPhaseOfFlight() {
    nameText_[0] = '\0';
    log_.OpenIfNeeded();
}

CPhaseOfFlight::CPhaseOfFlight(void* block) : block_(block) {
    nameText_[0] = '\0';
    log_.OpenIfNeeded();
    if (block_) {
        SetField<std::uint32_t>(block_, GenericBlock::kGeneralPhase, kParked);
        SetField<std::uint32_t>(block_, GenericBlock::kEcamPhase, kEcamParked);
    }
    ResetShared();
}

CPhaseOfFlight::~CPhaseOfFlight() { log_.CloseLogFile(); }

// Takes effect immediately, but a request still pending overwrites the word at the next Iterate.
void CPhaseOfFlight::SetPhaseOfFlight(std::uint32_t phase) {
    if (block_) SetField<std::uint32_t>(block_, GenericBlock::kGeneralPhase, phase);
}

void CPhaseOfFlight::SetPhaseOfFlightForFmgs(std::uint32_t phase) {
    if (!block_) return;
    SetField<std::uint32_t>(block_, GenericBlock::kFmgsPhase, phase);
    log_.Log("<POF>CPhaseOfFlight::SetPhaseOfFlightForFmgs set to %s ", GetFmgsPhaseName(phase));
}

void CPhaseOfFlight::SetPhaseOfFlightForEcam(std::uint32_t phase) {
    if (!block_) return;
    SetField<std::uint32_t>(block_, GenericBlock::kEcamPhase, phase);
    log_.Log("<POF>CPhaseOfFlight::SetPhaseOfFlightForEcam called");
}

void CPhaseOfFlight::RequestGeneralPhase(std::uint32_t phase) {
    // Setting the latch here keeps a reposition already in progress from applying its start
    // condition over the request.
    if (!block_) return;
    g_shared.startConditionApplied = true;
    g_shared.requestedGeneral = phase;
    g_shared.requestPending = true;
}

void CPhaseOfFlight::RequestEcamPhase(std::uint32_t phase) {
    if (!block_) return;
    g_shared.startConditionApplied = true;
    g_shared.requestedEcam = phase;
    g_shared.requestPending = true;
}

void CPhaseOfFlight::SetPresetCondition(std::uint32_t phase) {
    if (!block_) return;
    switch (phase) {
        case FMS_POF_UNDETERMINED:
        case FMS_POF_PREFLIGHT:
        case FMS_POF_DONE:
            g_shared.groundTimer = 200.0;
            g_shared.airTimer = 0.0;
            g_shared.onGroundOver30s = true;
            g_shared.onGround = true;
            break;
        case FMS_POF_TAKEOFF:
        case FMS_POF_CLIMB:
        case FMS_POF_DESCENT:
        case FMS_POF_APPROACH:
        case FMS_POF_GO_AROUND:
            g_shared.groundTimer = 0.0;
            g_shared.airTimer = 500.0;
            g_shared.onGroundOver30s = false;
            g_shared.onGround = false;
            break;
        default:
            break;
    }
    g_shared.startConditionApplied = true;
    g_shared.requestedFmgs = phase;
    g_shared.requestPending = true;
}

void CPhaseOfFlight::ApplyStartCondition() {
    const bool repositioning = GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress) != 0;
    // Outside a reposition the latch is cleared on every pass, which arms the start condition for
    // the next one.
    if (!repositioning) {
        g_shared.startConditionApplied = false;
        return;
    }
    // The flag stays set for the whole reposition, so the timers and phases are loaded on one pass
    // and later changes to them survive.
    if (g_shared.startConditionApplied) return;
    g_shared.startConditionApplied = true;
    const std::uint32_t condition = GetField<std::uint32_t>(block_, GenericBlock::kStartCondition);
    // An index past the table changes nothing, and since the latch is already set it is not read
    // again during this reposition.
    if (condition >= 7) return;
    const StartCondition& c = kStartConditions[condition];
    g_shared.groundTimer = c.groundTimer;
    g_shared.airTimer = c.airTimer;
    SetPhaseOfFlight(c.general);
    SetPhaseOfFlightForFmgs(c.fmgs);
    SetPhaseOfFlightForEcam(c.ecam);
}

void CPhaseOfFlight::Iterate(double) {
    if (!block_) return;
    ApplyStartCondition();
    if (g_shared.requestPending) {
        SetField<std::uint32_t>(block_, GenericBlock::kFmgsPhase, g_shared.requestedFmgs);
        SetField<std::uint32_t>(block_, GenericBlock::kEcamPhase, g_shared.requestedEcam);
        SetField<std::uint32_t>(block_, GenericBlock::kGeneralPhase, g_shared.requestedGeneral);
        // While a situation is flagged as loaded the request stays pending, so the same three
        // words are written again on every pass until the flag clears.
        if (!GetField<std::uint8_t>(block_, GenericBlock::kSituationLoaded)) g_shared.requestPending = false;
    }
}

// All three name functions share nameText_, so a returned pointer shows the newest name after
// another call on the same instance; SetPhaseOfFlightForFmgs also makes such a call for its log
// line.
const char* CPhaseOfFlight::GetFmgsPhaseName(std::uint32_t phase) {
    static const char* const kNames[] = {" UNDETERMINED ", " PREFLIGHT    ", " TAKEOFF      ",
                                         " CLIMB        ", " CRUISE       ", " DESCENT      ",
                                         " APPROACH     ", " GO_ARROUND   ", " DONE         "};
    CopyText(nameText_, phase <= 8 ? kNames[phase] : " Default      ", static_cast<int>(sizeof nameText_));
    return nameText_;
}

const char* CPhaseOfFlight::GetPhaseName(std::uint32_t phase) {
    static const char* const kNames[] = {" PARKED     ", " TAXI       ", " TAKEOFF    ", " INIT_CLIMB ",
                                         " CLIMB      ", " CRUISE     ", " DESCENT    ", " APPROACH   ",
                                         " LANDING    ", " ROLL_OUT   "};
    // General phases count from 1, unlike the FMGS ones: 1 picks entry 0 and 10 picks entry 9. The
    // lower bound is tested first because 0 - 1 would wrap in unsigned arithmetic.
    CopyText(nameText_, phase >= 1 && phase <= 10 ? kNames[phase - 1] : " UNKNOWN    ",
             static_cast<int>(sizeof nameText_));
    return nameText_;
}

const char* CPhaseOfFlight::GetEcamPhaseName(std::uint32_t phase) {
    static const char* const kNames[] = {" PARKED   ", " TAXI     ", " TAKEOFF  ", " 80 KNOTS ",
                                         " LIFT OFF ", " AIRBORNE ", " LANDING  ", " TOUCHDOWN",
                                         " FLT END  ", " SHUT DOWN", " AT GATE  "};
    CopyText(nameText_, phase >= 1 && phase <= 11 ? kNames[phase - 1] : " UNKNOWN  ",
             static_cast<int>(sizeof nameText_));
    return nameText_;
}
