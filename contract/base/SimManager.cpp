#include "SimManager.h"

#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "FiniteField.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "Ini_File_Reader.h"
#include "PhaseOfFlightOut.h"
#include "SettingsFileClass.h"
#include "SimControlArea.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"
#include "Z26_ClockOut.h"
#include "Z26_EnginesOut.h"

using namespace GenericBlock;

namespace {

bool g_registered = false;

constexpr const char* kNoBlock = "Shared memory Not Set";

// Ids of the once-per-place reports.
enum NoBlockId : std::uint32_t {
    kIdChangeState = 1,
    kIdRequestTotalFreeze,
    kIdRequestReset,
    kIdRequestNormal,
    kIdRequests,
    kIdReposition,
    kIdGroundPower,
    kIdSituation,
};

constexpr int kTargetOutside = -1;  // a requested state outside 1 to 4

// A situation's ground elevation counts from -990 m (the terrain model's
// bound); an aircraft on its gear stands at most this far above it, m.
constexpr double kLowestSituationGround = -990.0;
constexpr double kHighestStandingHeight = 10.0;

}  // namespace

SimManager::SimManager(void* block)
    : block_(block),
      control_(block ? AreaAt<SimControlArea>(block) : nullptr),
      blockSet_(block != nullptr),
      state_(kNotUp),
      previousState_(kFrozen),
      justStarted_(true),
      lastStepCounter_(0),
      stallCount_(0),
      requestHold_(0),
      savedFreezes_{0, 0, 0, 0},
      phaseOfFlight_(),
      lastPof_(0) {
    RegisterClassIdents(g_registered, "SimManager",
                        {"%Z% SimManager KT-P-0001-02-6003 SimManager $Revision: 1.9 $ ",
                         "%Z% SimManager KT-P-0001-02-6003 SimManager $Revision: 1.1 $",
                         "%Z% SimManager KT-P-0001-02-6003 RunnningStatesManager $Revision: 1.1 $ "});
    phaseOfFlight_.SetSharedMemoryPtr(block);
    if (control_) {
        control_->repositionInProgress = 0;
        for (int index = 1; index <= 12; ++index) control_->InitialCondition(index)->valid = 0;
        control_->altitudeFreeze = 0;
        control_->speedFreeze = 0;
        control_->pitchFreeze = 0;
        control_->rollFreeze = 0;
        control_->positionFreeze = 0;
        control_->fuelFreeze = 0;
    }
    justStarted_ = true;
}

SimManager::~SimManager() = default;

bool SimManager::HaveBlock(const char* place, std::uint32_t id) {
    if (blockSet_) return true;
    SetErrorOnce(place, kNoBlock, id);
    return false;
}

void SimManager::SetStateWord(int value) {
    if (blockSet_) SetField<std::int32_t>(block_, kSimStateWord, value);
}

int SimManager::GetStateWord() const { return blockSet_ ? GetField<std::int32_t>(block_, kSimStateWord) : kFailed; }

void SimManager::SetState(int state) {
    state_ = state;
    UpdateRunningState();
}

void SimManager::UpdateRunningState() {
    if (!blockSet_) return;
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    if (!bytes[kMainProgramUp]) {
        state_ = kNotUp;
        justStarted_ = true;
    } else if (!bytes[kMainInitComplete]) {
        state_ = kInitialising;
    } else if (bytes[kSimulationEnded]) {
        state_ = kEnded;
    } else {
        if (justStarted_) {
            state_ = kFrozen;
            control_->totalFreeze = 1;
            justStarted_ = false;
        }
        // Only a model-step counter that stands still over consecutive
        // derivations counts as a stalled simulation.
        const std::uint32_t counter = GetField<std::uint32_t>(block_, kModelStepCounter);
        if (counter == lastStepCounter_) {
            if (stallCount_ < kStallLimit) ++stallCount_;
        } else {
            stallCount_ = 0;
        }
        if (stallCount_ >= kStallLimit) state_ = kFailed;
        lastStepCounter_ = counter;
    }
    SetStateWord(state_);
}

std::uint8_t* SimManager::FreezeByte(int kind) const {
    if (!control_) return nullptr;
    switch (kind) {
        case kAltitudeFreeze: return &control_->altitudeFreeze;
        case kSpeedFreeze: return &control_->speedFreeze;
        case kPositionFreeze:
        case kPositionFreeze2: return &control_->positionFreeze;
        case kPitchFreeze: return &control_->pitchFreeze;
        case kRollFreeze: return &control_->rollFreeze;
        case kFuelFreeze: return &control_->fuelFreeze;
        default: return nullptr;
    }
}

void SimManager::SaveResetFreezes() {
    savedFreezes_[0] = control_->altitudeFreeze;
    savedFreezes_[1] = control_->speedFreeze;
    savedFreezes_[2] = control_->positionFreeze;
    savedFreezes_[3] = control_->fuelFreeze;
}

void SimManager::RestoreResetFreezes() {
    control_->altitudeFreeze = savedFreezes_[0];
    control_->speedFreeze = savedFreezes_[1];
    control_->positionFreeze = savedFreezes_[2];
    control_->fuelFreeze = savedFreezes_[3];
}

bool SimManager::ChangeState(int target) {
    static constexpr const char* kPlace = "SimManager::ChangeState";
    if (!HaveBlock(kPlace, kIdChangeState)) return false;

    const bool inRange = target >= kCrashed && target <= kResetting;
    bool accepted = false;
    const char* refusal = nullptr;
    switch (state_) {
        case kCrashed:
            if (target == kResetting) accepted = true;
            else refusal = "Illegal State Change Request from CRASHED";
            break;
        case kFrozen:
            if (target == kNormal || target == kResetting) accepted = true;
            else if (inRange) refusal = "Illegal State Change Request from FROZEN";
            break;
        case kNormal:
            if (target == kCrashed || target == kFrozen || target == kResetting) accepted = true;
            else if (inRange) refusal = "Illegal State Change Request from NORMAL";
            break;
        case kResetting:
            if (target == kFrozen) accepted = true;
            else if (inRange) refusal = "Illegal State Change Request from RESETTING";
            break;
        case kInitialising:
            if (target == kCrashed || target == kFrozen || target == kResetting) accepted = true;
            else if (inRange) refusal = "Illegal State Change Request from INITIALISING";
            break;
        default:
            break;  // ended, not up, failed and the rest: nothing changes
    }

    if (accepted) {
        if (target == kResetting) SaveResetFreezes();
        if (state_ == kResetting && target == kFrozen) {
            control_->pitchFreeze = 0;
            control_->rollFreeze = 0;
            control_->repositionInProgress = 0;
            control_->reserved392 = 0;
            control_->reserved393 = 0;
            control_->groundStartRequest = 0;
            RestoreResetFreezes();
        }
        state_ = target;
    } else if (refusal) {
        SetError(kPlace, refusal);
    }
    control_->totalFreeze = state_ == kFrozen ? 1 : 0;
    UpdateRunningState();
    return refusal == nullptr;
}

bool SimManager::RequestTotalFreeze(int mode) {
    if (!HaveBlock("SimManager::RequestTotalFreeze", kIdRequestTotalFreeze)) return false;
    const bool frozen = control_->totalFreeze != 0;
    if ((mode == 0 && frozen) || (mode == 1 && !frozen)) return true;
    switch (mode) {
        case 0: return ChangeState(kFrozen);
        case 1: return ChangeState(kNormal);
        case 2: return ChangeState(frozen ? kNormal : kFrozen);
        default: return ChangeState(kTargetOutside);
    }
}

bool SimManager::RequestReset(int mode) {
    if (!HaveBlock("SimManager::RequestReset", kIdRequestReset)) return false;
    const bool resetting = control_->repositionInProgress != 0;
    if ((mode == 0 && resetting) || (mode == 1 && !resetting)) return true;
    switch (mode) {
        case 0: return ChangeState(kResetting);
        case 1: return ChangeState(kFrozen);
        case 2: return ChangeState(resetting ? kFrozen : kResetting);
        default: return ChangeState(kTargetOutside);
    }
}

bool SimManager::RequestNormal() {
    if (!HaveBlock("SimManager::RequestNormal", kIdRequestNormal)) return false;
    return ChangeState(kNormal);
}

bool SimManager::RequestRun() {
    if (!HaveBlock("SimManager::RequestNormal", kIdRequestNormal)) return false;
    if (state_ == kResetting) ChangeState(kFrozen);
    if (state_ != kNormal) ChangeState(kNormal);
    return state_ == kNormal;
}

void SimManager::BeginReset() {
    // Through the transition rules, so that the total freeze follows the
    // state: a reset confirmed while frozen (PAUSED, or POS FRZ after an
    // earlier reset) runs its models as one confirmed while running does.
    // Frozen, they would never apply it, and the reset would end, or time
    // out, with the aircraft where it was and the models still frozen under
    // the RUN that follows. A reset asked for while one runs stays in it.
    // The first change after the start-up (Initialising) is the start's own
    // freeze: the reset then begins from it.
    for (int change = 0; change < 2 && state_ != kResetting; ++change) ChangeState(kResetting);
    SetStateWord(kResetting);
}

void SimManager::EndReset() {
    // Left for frozen by the transition rules, which clear the reset's bytes
    // and give back the freezes of before it, but for the position freeze:
    // that is the reset's own (its dialog or LOAD sets it once the reset has
    // begun), and with it the reset waits in POS FRZ, its models running and
    // the freeze holding the aircraft as the reset put it.
    const std::uint8_t held = control_->positionFreeze;
    if (state_ == kResetting) ChangeState(kFrozen);
    control_->positionFreeze = held;
    control_->totalFreeze = held ? 0 : 1;
    SetStateWord(held ? kPositionFrozen : kFrozen);
}

const char* SimManager::GetStateName() const {
    switch (state_) {
        case kCrashed: return "CRASHED  ";
        case kFrozen: return "FROZEN   ";
        case kNormal: return "NORMAL   ";
        case kResetting: return "RESETTING";
        default: return "Unknown  ";
    }
}

void SimManager::Iterate() {
    if (!HaveBlock("SimManager::RequestTotalFreeze", kIdRequestTotalFreeze)) return;

    // A reset that the models do not finish (a trim that cannot converge) is
    // ended after its time: the simulator never stays in RESETTING.
    if (GetStateWord() == kResetting && control_->repositionInProgress) {
        // Counted in model steps, which are 1/60 s whatever the frame rate of
        // the iteration-rate word (20 frames a second run three steps each).
        if (++resetSteps_ > kResetLimitSeconds * kModelStepsPerSecond) {
            SetError("SimManager::Iterate", "The reset did not end in time: the aircraft is left as it is");
            ClearReposition();
        }
    } else {
        resetSteps_ = 0;
    }
    // The models have applied the initial conditions: the reset is complete.
    if (GetStateWord() == kResetting && !control_->repositionInProgress) EndReset();
    if (control_->groundPowerConnected && !CanConnectGroundPower()) control_->groundPowerConnected = 0;
    if (GetStateWord() == kNormal) {
        control_->positionFreeze = 0;
        control_->situationLoaded = 0;
        control_->situationOnGround = 0;
    }
    previousState_ = state_;
    // The quick starts are held while the models are frozen (after a LOAD,
    // say): they take them at their first steps once running.
    if (requestHold_ >= 0 && !control_->totalFreeze) --requestHold_;
    if (requestHold_ < 0) {
        control_->quickEngineStart = 0;
        control_->quickAdiruAlign = 0;
        control_->quickApuStart = 0;
        control_->systemsReset = 0;
        control_->groundStartRequest = 0;
    }
    if (GetStateWord() == kCrashed) RequestTotalFreeze(0);
}

void SimManager::RequestFastEngineStart() {
    if (!HaveBlock("SimManager::RequestFastEngineStart", kIdRequests)) return;
    control_->quickEngineStart = 1;
    requestHold_ = kRequestHoldSteps;
}

void SimManager::RequestFastAlign() {
    if (!HaveBlock("SimManager::RequestFastAlign", kIdRequests)) return;
    control_->quickAdiruAlign = 1;
    requestHold_ = kRequestHoldSteps;
}

void SimManager::RequestFastApuStart() {
    if (!HaveBlock("SimManager::RequestFastApuStart", kIdRequests)) return;
    control_->quickApuStart = 1;
    requestHold_ = kRequestHoldSteps;
}

void SimManager::RequestSystemsReset() {
    if (!HaveBlock("SimManager::RequestSystemsReset", kIdRequests)) return;
    control_->systemsReset = 1;
    requestHold_ = kRequestHoldSteps;
}

void SimManager::RequestAllQuickStarts() {
    RequestFastEngineStart();
    RequestFastAlign();
    RequestFastApuStart();
    RequestSystemsReset();
}

void SimManager::SetFreeze(int kind, bool on) {
    if (std::uint8_t* b = FreezeByte(kind)) *b = on ? 1 : 0;
}

bool SimManager::IsFrozen(int kind) const {
    const std::uint8_t* b = FreezeByte(kind);
    return b && *b;
}

void SimManager::SetInitialCondition(int index, double value) {
    if (!control_) return;
    if (::InitialConditionRecord* r = control_->InitialCondition(index)) {
        r->value = value;
        r->valid = 1;
    }
}

double SimManager::PendingOr(int index, double now) const {
    const ::InitialConditionRecord* r = control_ ? control_->InitialCondition(index) : nullptr;
    return r && r->valid ? FiniteOr(r->value, now) : now;
}

void SimManager::RepositionInAir(const AirRepositionRecord& r) {
    if (!HaveBlock("SimManager::RepositionInAir", kIdReposition)) return;
    BeginReset();
    phaseOfFlight_.SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_CLIMB);
    phaseOfFlight_.SetPhaseOfFlightForEcam(CPhaseOfFlight::kEcamAirborne);
    control_->groundStartRequest = 0;
    SetInitialCondition(kIcLongitude, r.longitude);
    SetInitialCondition(kIcLatitude, r.latitude);
    SetInitialCondition(kIcHeading, r.heading);
    SetInitialCondition(kIcSpeed, r.speed);
    SetInitialCondition(kIcAltitude, r.altitude);
    SetInitialCondition(kIcPitch, r.pitch);
    SetInitialCondition(kIcFlightPath, r.flightPath);
    SetInitialCondition(kIcRoll, r.roll);
    SetInitialCondition(kIcStabiliserTrim, r.stabiliserTrim);
    control_->repositionInProgress = 1;
    control_->repositionMarker = 1;
    control_->startCondition = r.altitude < 5000.0 ? 2 : 4;
}

void SimManager::RepositionOnGround(const GroundRepositionRecord& r) {
    if (!HaveBlock("SimManager::RepositionOnGround", kIdReposition)) return;
    BeginReset();
    // Confirmed while a reset into the air still trims (RESETTING), it takes
    // that reset's place: the trim, at the air reset's speed and now at the
    // airport's height, would never converge, and the reset would end on its
    // time-out with the aircraft on the ground in the air reset's modes. The
    // ground reset is the flight model's at its next free step.
    control_->repositionInProgress = 0;
    control_->repositionMarker = 0;
    for (const int air : {kIcSpeed, kIcFlightPath, kIcPitch, kIcRoll})
        if (::InitialConditionRecord* ic = control_->InitialCondition(air)) ic->valid = 0;
    phaseOfFlight_.SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_PREFLIGHT);
    phaseOfFlight_.SetPhaseOfFlightForEcam(CPhaseOfFlight::kEcamTaxi);
    control_->groundStartRequest = 1;
    SetInitialCondition(kIcLongitude, r.longitude);
    SetInitialCondition(kIcLatitude, r.latitude);
    SetInitialCondition(kIcHeading, r.heading);
    SetInitialCondition(kIcGroundReposition, 1.0);
    SetInitialCondition(kIcAltitude, r.altitude);
    if (r.stabiliserTrim > -20.0) SetInitialCondition(kIcStabiliserTrim, r.stabiliserTrim);
    control_->groundReposition = 1;
    control_->startCondition = 0;
}

void SimManager::ClearReposition() {
    if (!HaveBlock("SimManager::ClearReposition", kIdReposition)) return;
    control_->repositionInProgress = 0;
    control_->repositionMarker = 0;
}

bool SimManager::CanConnectGroundPower() const {
    if (!blockSet_) return false;
    const double north = GetField<double>(block_, flight_model_out::kVelocityNorth);
    const double east = GetField<double>(block_, flight_model_out::kVelocityEast);
    return GetField<std::uint8_t>(block_, undercarriage_fields::kOnGround) && !GetField<std::uint8_t>(block_, undercarriage_fields::kGroundPowerBlocked) &&
           std::sqrt(north * north + east * east) <= 2.0;
}

void SimManager::ConnectGroundPower() {
    if (!HaveBlock("SimManager::ConnectGroundPower", kIdGroundPower)) return;
    control_->groundPowerConnected = CanConnectGroundPower() ? 1 : 0;
}

void SimManager::DisconnectGroundPower(bool keep) {
    if (!HaveBlock("SimManager::DisconnectGroundPower", kIdGroundPower)) return;
    if (!keep) control_->groundPowerConnected = 0;
}

bool SimManager::IsGroundPowerAvailable() const {
    return blockSet_ && GetField<std::uint8_t>(block_, undercarriage_fields::kOnGround) && GetField<double>(block_, flight_model_out::kPubTrueAirspeed) < 5.0;
}

bool SimManager::WriteAircraftSection(SettingsFileClass& file) {
    if (!HaveBlock("SimManager::WriteAircraftSection", kIdSituation)) return false;
    auto d = [this](std::size_t offset) { return GetField<double>(block_, offset); };
    auto i = [this](std::size_t offset) { return GetField<std::int32_t>(block_, offset); };
    auto flag = [this](std::size_t offset) { return GetField<std::uint8_t>(block_, offset) ? "TRUE" : "FALSE"; };
    // A request the models have not taken yet (the start position before the
    // first free step, a loaded situation waiting for RUN, a reposition's
    // altitude, speed and heading that RUN applies, the instructor's weights
    // while frozen) is what the next step starts from: it is written in place
    // of the output it will replace, as it was asked for.
    auto pending = [this](int index, double now) { return PendingOr(index, now); };
    const bool toGround = control_->groundReposition != 0;
    // A loaded situation waiting for RUN stands where the file put it.
    const bool gearOnGround = GetField<std::uint8_t>(block_, undercarriage_fields::kOnGroundSaved) != 0;
    const bool onGround = control_->situationLoaded ? control_->situationOnGround != 0 : toGround || gearOnGround;
    const double fuelNow = d(fuel_system_out::kFuelQuantity);
    const double zfw = pending(kIcZeroFuelMass, d(flight_model_out::kTotalMass) - fuelNow);
    auto place = [&](int index, std::size_t offset) { return pending(index, d(offset)); };
    bool ok = file.WriteLine("[AIRCAFT]");
    ok &= file.WriteFormattedLine("ALT     = %f", place(kIcAltitude, flight_model_out::kAltitude));
    ok &= file.WriteFormattedLine("SPD     = %f", toGround ? 0.0 : place(kIcSpeed, flight_model_out::kTrueAirspeed));
    ok &= file.WriteFormattedLine("HDG     = %f", place(kIcHeading, flight_model_out::kPubHeading));
    ok &= file.WriteFormattedLine("LAT     = %f", place(kIcLatitude, flight_model_out::kLatitude));
    ok &= file.WriteFormattedLine("LON     = %f", place(kIcLongitude, flight_model_out::kLongitude));
    ok &= file.WriteFormattedLine("ZFW     = %f", zfw);
    ok &= file.WriteFormattedLine("FUEL    = %f", pending(kIcFuel, fuelNow));
    ok &= file.WriteFormattedLine("HAT     = %f", d(terrain_out::kHeightAboveTerrain));
    ok &= file.WriteFormattedLine("GEN_POF\t\t= %d", i(phase_of_flight::kGeneralPhase));
    ok &= file.WriteFormattedLine("ECAM_POF\t= %d", i(phase_of_flight::kEcamPhase));
    ok &= file.WriteFormattedLine("FMGS_POF\t= %d", i(phase_of_flight::kFmgsPhase));
    ok &= file.WriteFormattedLine("FUEL_USED\t= %f", d(engines_out::kFuelUsed));
    ok &= file.WriteFormattedLine("FUEL_L\t\t= %f", d(engines_out::kFuelLeft));
    ok &= file.WriteFormattedLine("FUEL_R\t\t= %f", d(engines_out::kFuelRight));
    ok &= file.WriteFormattedLine("FLT_TIME\t= %f", d(clock_out::kFlightTime));
    ok &= file.WriteFormattedLine("STAB\t\t= %f", d(flight_control_surfaces::kStabiliserTrim));
    ok &= file.WriteFormattedLine("GND    = %s", onGround ? "TRUE" : "FALSE");
    // A quick engine start not yet taken (an air load's, in its reset) starts both.
    auto engine = [&](std::size_t running) { return control_->quickEngineStart ? "TRUE" : flag(running); };
    ok &= file.WriteFormattedLine("ENG_1    = %s", engine(engines_out::kEngine1Running));
    ok &= file.WriteFormattedLine("ENG_2    = %s", engine(engines_out::kEngine2Running));
    return ok;
}

bool SimManager::WriteEnvironmentSection(SettingsFileClass& file) {
    if (!HaveBlock("SimManager::WriteEnvironmentSection", kIdSituation)) return false;
    auto d = [this](std::size_t offset) { return GetField<double>(block_, offset); };
    bool ok = file.WriteLine("[ENVIROMENT]");
    ok &= file.WriteFormattedLine("PO\t\t = %f", d(weather_out::kEnvPO));
    ok &= file.WriteFormattedLine("TO\t\t = %f", d(weather_out::kEnvTO));
    auto wind = [&](std::size_t given, std::size_t published) { return d(windsGiven_ ? given : published); };
    ok &= file.WriteFormattedLine("W_SPD    = %f", wind(kRequestedWSpd, weather_out::kEnvWSpd));
    ok &= file.WriteFormattedLine("W_DIR    = %f", wind(kRequestedWDir, weather_out::kEnvWDir));
    ok &= file.WriteFormattedLine("S_SPD    = %f", wind(kRequestedSSpd, weather_out::kEnvSSpd));
    ok &= file.WriteFormattedLine("S_DIR    = %f", wind(kRequestedSDir, weather_out::kEnvSDir));
    ok &= file.WriteFormattedLine("S_FACTOR = %f", d(weather_out::kEnvSFactor));
    ok &= file.WriteFormattedLine("TERRAIN\t = %f", d(weather_out::kEnvTerrain));
    return ok;
}

void SimManager::TakePublishedWinds() {
    if (windsGiven_) return;
    windsGiven_ = true;
    auto take = [this](std::size_t published, std::size_t given) {
        SetField<double>(block_, given, GetField<double>(block_, published));
    };
    take(weather_out::kEnvWDir, kRequestedWDir);
    take(weather_out::kEnvWSpd, kRequestedWSpd);
    take(weather_out::kEnvSDir, kRequestedSDir);
    take(weather_out::kEnvSSpd, kRequestedSSpd);
}

void SimManager::SetGivenSurfaceWind(double direction, double speed) {
    if (!HaveBlock("SimManager::SetGivenSurfaceWind", kIdSituation)) return;
    TakePublishedWinds();
    control_->requestedSDir = direction;
    control_->requestedSSpd = speed;
}

void SimManager::SetGivenUpperWindDirection(double direction) {
    if (!HaveBlock("SimManager::SetGivenUpperWindDirection", kIdSituation)) return;
    TakePublishedWinds();
    control_->requestedWDir = direction;
}

void SimManager::ApplyPof(int pof) {
    lastPof_ = pof;
    int start;
    std::uint32_t fmgs;
    std::uint32_t ecam;
    switch (pof) {
        case 1: start = 1; fmgs = 1; ecam = 1; break;
        case 2: start = 1; fmgs = 2; ecam = 2; break;
        case 3: start = 0; fmgs = 2; ecam = 2; break;
        case 4:
        case 5: start = 2; fmgs = 3; ecam = 6; break;
        case 6: start = 4; fmgs = 4; ecam = 6; break;
        case 7: start = 5; fmgs = 5; ecam = 6; break;
        case 8:
        case 9:
        case 10: start = 6; fmgs = 6; ecam = 7; break;
        default: start = 4; fmgs = 8; ecam = 7; break;
    }
    control_->startCondition = start;
    phaseOfFlight_.SetPhaseOfFlightForFmgs(fmgs);
    phaseOfFlight_.SetPhaseOfFlightForEcam(ecam);
    phaseOfFlight_.SetPhaseOfFlight(static_cast<std::uint32_t>(pof));
}

bool SimManager::ReadAircraftSection(const char* path) {
    if (!HaveBlock("SimManager::ReadAircraftSection", kIdSituation)) return false;
    Ini_File_Reader reader;
    if (!path || !reader.OpenFile(path)) {
        SetErrorText(reader.GetErrorText());
        return false;
    }
    control_->situationLoaded = 1;

    static constexpr const char* kAircraft = "AIRCAFT";
    double alt = 1000.0, spd = 150.0, hdg = 0.0, lat = 50.0, lon = 0.0, fuel = 10000.0, stab = 1.0;
    double fuelUsed = 1000.0, fuelLeft = 500.0, fuelRight = 500.0, flightTime = 0.0, zfw = 100000.0;
    bool onGround = false;
    bool haveAircraft = false;
    auto look = [&](const char* key, auto& value) { haveAircraft = reader.LookForValue(kAircraft, key, value) || haveAircraft; };
    look("ALT", alt);
    look("SPD", spd);
    look("HDG", hdg);
    look("LAT", lat);
    look("LON", lon);
    look("FUEL", fuel);
    look("STAB", stab);
    look("FUEL_USED", fuelUsed);
    look("FUEL_L", fuelLeft);
    look("FUEL_R", fuelRight);
    look("FLT_TIME", flightTime);
    look("GND", onGround);
    look("ZFW", zfw);
    // No aircraft section (the loader refused it, or the file has none): the
    // aircraft stays where it is, as it is.
    auto now = [this](std::size_t offset, double fallback) {
        const double value = GetField<double>(block_, offset);
        return FiniteOr(value, fallback);
    };
    // Where it is to be, while a placement waits for the flight model (the
    // start position before the first RUN).
    if (!haveAircraft) {
        alt = PendingOr(kIcAltitude, now(flight_model_out::kAltitude, alt));
        spd = now(flight_model_out::kTrueAirspeed, spd);
        hdg = PendingOr(kIcHeading, now(flight_model_out::kPubHeading, hdg));
        lat = PendingOr(kIcLatitude, now(flight_model_out::kLatitude, lat));
        lon = PendingOr(kIcLongitude, now(flight_model_out::kLongitude, lon));
        fuel = now(fuel_system_out::kFuelQuantity, fuel);
        stab = now(flight_control_surfaces::kStabiliserTrim, stab);
        fuelUsed = now(engines_out::kFuelUsed, fuelUsed);
        fuelLeft = now(engines_out::kFuelLeft, fuelLeft);
        fuelRight = now(engines_out::kFuelRight, fuelRight);
        flightTime = now(clock_out::kFlightTime, flightTime);
        zfw = now(flight_model_out::kTotalMass, zfw + fuel) - fuel;
        onGround = GetField<std::uint8_t>(block_, undercarriage_fields::kOnGroundSaved) != 0;
    }
    double hat = GetField<double>(block_, terrain_out::kHeightAboveTerrain);
    reader.LookForValue(kAircraft, "HAT", hat);
    SetField<double>(block_, terrain_out::kHeightAboveTerrain, hat);

    SetInitialCondition(kIcZeroFuelMass, zfw);
    SetInitialCondition(kIcFuel, fuel);
    SetField<double>(block_, clock_out::kFlightTime, flightTime);
    SetField<double>(block_, engines_out::kFuelUsed, fuelUsed);
    SetField<double>(block_, engines_out::kFuelLeft, fuelLeft);
    SetField<double>(block_, engines_out::kFuelRight, fuelRight);

    static constexpr const char* kEnvironment = "ENVIROMENT";
    double terrain = -1000.0;
    reader.LookForValue(kEnvironment, "TERRAIN", terrain);
    if (onGround) {
        control_->situationOnGround = 1;
        SetInitialCondition(kIcLatitude, lat);
        SetInitialCondition(kIcLongitude, lon);
        SetInitialCondition(kIcAltitude, alt);
        // The ground is the one the aircraft stood on when it was saved, the
        // file's TERRAIN: standing on its gear the aircraft is saved some
        // 4.66 m above it, so ALT - 4.0 would lift the ground (and the
        // aircraft with it) by 0.66 m at each LOAD and Save. ALT - 4.0 only
        // where the file gives no ground the aircraft can stand on.
        const double standing = alt - terrain;
        const bool stands = terrain >= kLowestSituationGround && standing >= 0.0 && standing <= kHighestStandingHeight;
        SetInitialCondition(kIcGroundElevation, stands ? terrain : alt - 4.0);
        RepositionOnGround({lat, lon, hdg, alt, fuel, -100.0});  // no trim
        ApplyPof(1);
    } else {
        control_->situationOnGround = 0;
        RepositionInAir({lat, lon, hdg, alt, fuel, spd, 0.0, 0.0, stab, 0.0});
        std::int32_t pof = 0;
        if (reader.LookForValue(kAircraft, "POF", pof)) {
            ApplyPof(pof);
        } else {
            // The ECAM and FMGS phases only where an aircraft in the air can
            // have them: a file's phase of the ground (the sample's, its GND
            // turned to FALSE) leaves the reset's own. Taken as it stood, the
            // ECAM's parked phase ran the warnings' take-off checks in the air
            // (FLAPS T.O NOT SET with the flaps up).
            auto inRange = [](std::int32_t phase, std::int32_t first, std::int32_t last) {
                return phase >= first && phase <= last;
            };
            std::int32_t phase = 0;
            if (reader.LookForValue(kAircraft, "GEN_POF", phase))
                phaseOfFlight_.RequestGeneralPhase(static_cast<std::uint32_t>(phase));
            if (reader.LookForValue(kAircraft, "ECAM_POF", phase) &&
                inRange(phase, CPhaseOfFlight::kEcamLiftOff, CPhaseOfFlight::kEcamLanding))
                phaseOfFlight_.RequestEcamPhase(static_cast<std::uint32_t>(phase));
            if (reader.LookForValue(kAircraft, "FMGS_POF", phase) &&
                inRange(phase, CPhaseOfFlight::FMS_POF_TAKEOFF, CPhaseOfFlight::FMS_POF_GO_AROUND))
                phaseOfFlight_.SetPresetCondition(static_cast<std::uint32_t>(phase));
        }
    }

    auto requested = [&](const char* key, std::size_t from, std::size_t to) {
        double value = GetField<double>(block_, from);
        reader.LookForValue(kEnvironment, key, value);
        SetField<double>(block_, to, value);
    };
    requested("PO", weather_out::kEnvPO, kRequestedPO);
    requested("TO", weather_out::kEnvTO, kRequestedTO);
    // A wind the file leaves out stays as the weather was given it: the
    // published one is the wind at the aircraft, not the one given.
    TakePublishedWinds();
    requested("W_DIR", kRequestedWDir, kRequestedWDir);
    requested("W_SPD", kRequestedWSpd, kRequestedWSpd);
    requested("S_DIR", kRequestedSDir, kRequestedSDir);
    requested("S_SPD", kRequestedSSpd, kRequestedSSpd);
    SetField<double>(block_, weather_out::kEnvTerrain, terrain);
    SetField<double>(block_, terrain_out::kTerrainAltitude, terrain);
    requested("S_FACTOR", weather_out::kEnvSFactor, weather_out::kEnvSFactor);
    return onGround;
}
