/*
 * Holds the common frame of an engine model: set-up, input checking, the start and end of a step,
 * rates, vibration, noise and status texts. An engine type calls InitialiseOnce, then in each step
 * BeginStep, its own spool and fuel calculations, and EndStep. Inputs are kept in in_ and results
 * in out_, which most operations here read or change in place. The engine state of the last step
 * is kept beside the present one, so that a change can be noticed at the next BeginStep.
 */
#include "BasicEngine.h"

#include <cmath>
#include <cstring>

#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "Table.h"
#include "TextFunctions.h"
#include "FiniteField.h"

namespace {
// Malfunction records of the engines.
constexpr int kEngine1Fail = 64;
constexpr int kEngine2Fail = 65;

struct GeneratorSetting {
    double amplitude;
    std::int32_t period;
};
constexpr GeneratorSetting kGenerators[10] = {
    {0.2, 10}, {0.1, 25}, {0.5, 30}, {0.3, 50}, {0.1, 75}, {0.2, 20}, {0.4, 330}, {0.3, 201}, {0.7, 107}, {0.1, 908},
};

// One array serves two setters: SetIdleFuelParameters takes the first six values, SetOilParameters
// is handed all fourteen.
constexpr double kDefaultParameters[14] = {20.0, 23.0, 0.0,   0.0,  400.0, 7000.0, 78.0,
                                           17.0, 32.0, 303.0, 13.5, 5.0,   10.0,   1.0};

}  // namespace

void BasicEngine::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "BasicEngine",
                        {"%Z% BasicEngine KT-P-0021 BasicEngine.h $Revision: 1.4 $ ",
                         "%Z% BasicEngine KT-P-0021-01 BasicEngine.cpp $Revision: 1.6 $ ",
                         "%Z% BasicEngine KT-P-0021-01 WindMill.cpp $Revision: 1.2 $ ",
                         "%Z% BasicEngine KT-P-0021-01 BasicGearBox.cpp $Revision: 1.3 $ ",
                         "%Z% BasicEngine KT-P-0021-01 N3.cpp $Revision: 1.1 $ ",
                         "%Z% BasicEngine KT-P-0021-01 N2.cpp $Revision: 1.2 $ ",
                         "%Z% BasicEngine KT-P-0021-01 N1.cpp $Revision: 1.2 $ ",
                         "%Z% BasicEngine KT-P-0021-01 Ff.cpp $Revision: 1.3 $ ",
                         "%Z% BasicEngine KT-P-0021-01 Epr.cpp $Revision: 1.1 $ ",
                         "%Z% BasicEngine KT-P-0021-01 Egt.cpp $Revision: 1.2 $ ",
                         "%Z% BasicEngine KT-P-0021-01 BasicThrust.cpp $Revision: 1.1 $ ",
                         "%Z% BasicEngine KT-P-0021-01 BasicTables.cpp $Revision: 1.2 $ ",
                         "%Z% BasicEngine KT-P-0021-01 Start.cpp $Revision: 1.4 $ ",
                         "%Z% BasicEngine KT-P-0021-01 StatCntl.cpp $Revision: 1.2 $ "});
}

// SetDefaultParameters is virtual, but during construction the call reaches the version of this
// class. A type with its own defaults must apply them after this constructor has run.
BasicEngine::BasicEngine() {
    RegisterRevisions();
    BuildBasicTables();
    fuelOn_ = 0;
    noiseCounter_ = 0;
    for (int k = 0; k < 10; ++k) generators_[k] = {0.0, 1.0, kGenerators[k].amplitude, kGenerators[k].period};
    SetDefaultParameters();
    dt_ = 0.1;
    overrideOilTemperature_ = 0.0;
    egtRise_ = 15.0;
    startAssistFraction_ = 0.0;
    out_ = {};
    in_ = {};
    std::memset(noiseFree_, 0, sizeof noiseFree_);
    fireTerm_ = 0.0;
    hotStartTerm_ = 0.0;
    fuelFlowDegradation_ = 1.0;
    outputArea_ = nullptr;
    testOverride_ = 0;
    initialised_ = 0;
}

// Table is only forward-declared in the header, so the destructor has to be defined here, where
// the full type is known to the owning pointers.
BasicEngine::~BasicEngine() {
    DeleteFilters();
    DeleteTable(accelerationTableA_);
    DeleteTable(accelerationTableB_);
    DeleteTable(thrustTable_);
}

void BasicEngine::DeleteFilters() {
    for (auto& f : startFilter_) f.reset();
    egtFilter_.reset();
    oilTemperatureFilter_.reset();
    oilPressureFilter_.reset();
}

// May be called again: the filters are rebuilt and the timers restarted, but out_ is left alone.
// It does not set initialised_ itself, and BeginStep refuses every step until that is done.
bool BasicEngine::Initialise(std::int32_t engineIndex, double healthFactor, void* block) {
    if (block == nullptr) return false;
    block_ = static_cast<unsigned char*>(block);
    if (engineIndex < 0) return false;
    engineIndex_ = engineIndex;
    // A health factor of 1.0 becomes 0.9999 and one of 0.5 becomes 0.8, which keeps
    // vibrationFactor_ between 0.004 and just under 0.005.
    healthFactor_ = Limit(0.8, healthFactor, 0.9999);
    vibrationFactor_ = 0.005 * healthFactor_;

    DeleteFilters();
    filterPrototype_ = {EngineeringFilter::kLag, 15.0, 0.0, 0.1};
    for (auto& f : startFilter_) f.reset(new EngineeringFilter(filterPrototype_));
    // The prototype is shared, so T1 is changed only after the three start filters have been
    // built. It still holds 30 when InitialiseGearbox is called.
    filterPrototype_.T1 = 30.0;
    egtFilter_.reset(new EngineeringFilter(filterPrototype_));
    egtFilter_->SetOutput(15.0);

    startTimer_ = 0.0;
    retryCounter_ = 0;
    stabilisationTimer_ = 0.0;
    stepCounter_ = 0;

    oilPressureBase_ = 0.0;
    InitialiseGearbox();
    ResetDegradation();
    return true;
}

// The outputs are cleared only after success, so a refused call leaves the present ones standing.
bool BasicEngine::InitialiseOnce(std::int32_t engineIndex, double healthFactor, void* block) {
    if (initialised_) return false;
    if (!Initialise(engineIndex, healthFactor, block)) return false;
    out_ = {};
    return true;
}

bool BasicEngine::BeginStep(double dt, const char* name) {
    // The negated comparison also rejects a dt that is not a number, for which dt <= 0.0 would be
    // false.
    if (!initialised_ || !(dt > 0.0) || !std::isfinite(dt)) return false;
    if (stepCounter_ < 1) SetName(name);
    // Stops at the largest value instead of overflowing, so the counter never returns to 0 and the
    // name is not set again.
    if (stepCounter_ < INT32_MAX) ++stepCounter_;
    dt_ = dt;
    // The previous state is renewed in EndStep. A step that leaves out EndStep makes the next one
    // see the same change and preset the spools once more.
    if (engineState_ != previousEngineState_) {
        SetN1(out_.n1);
        SetN2(out_.n2);
    }
    return true;
}

// The state must be copied to out_ before UpdateFlags, because the start light is worked out from
// the copy.
void BasicEngine::EndStep(double dt) {
    previousEngineState_ = engineState_;
    out_.engineState = engineState_;
    UpdateVibration();
    UpdateGearbox();
    UpdateRates(out_.n1, out_.epr, dt);
    UpdateFlags();
}

void BasicEngine::StorePrediction(double fuelFlow, double n1, double epr, double lever) {
    prediction_.fuelFlow = fuelFlow;
    prediction_.n3 = 0.0;
    prediction_.n2 = 0.0;
    prediction_.n1 = n1;
    prediction_.epr = epr;
    prediction_.lever = lever;
}

// The whole record is copied first, so fields not named below pass unchanged. FiniteOr works
// before Limit: an infinite altitude becomes 0, while a finite 40000 becomes 30000.
void BasicEngine::SetInputs(const EngineInputRecord& r) {
    in_ = r;
    // Air data that is not a number, or outside what the air can be, would
    // run into the integrators for good: it is replaced by the nearest sound
    // value (still air at sea level where there is none).
    in_.trueAirspeed = Limit(0.0, FiniteOr(r.trueAirspeed, 0.0), 1000.0);
    in_.altitude = Limit(-2000.0, FiniteOr(r.altitude, 0.0), 30000.0);
    in_.airDensity = SafeDensity(r.airDensity);
    in_.ambientTemperature = SafeTemperature(r.ambientTemperature);
    in_.ambientValue = Limit(0.0, FiniteOr(r.ambientValue, 0.0), 5.0);
    in_.startAir = FiniteOr(r.startAir, 0.0);
    in_.leverDemand = SafeLever(r.leverDemand);
    in_.perEngineConstant = FiniteOr(r.perEngineConstant, 0.0);
    // From here on only non-finite values are replaced; a finite value passes whatever its size.
    in_.n1Limit = FiniteOr(r.n1Limit, 100.0);
    in_.eprLimit = FiniteOr(r.eprLimit, 1.35);
    in_.reverserThrustVector = FiniteOr(r.reverserThrustVector, 1.0);
    in_.idleN1 = FiniteOr(r.idleN1, 0.0);
    in_.idleN2 = FiniteOr(r.idleN2, 0.0);
    in_.idleN3 = FiniteOr(r.idleN3, 0.0);
    in_.startAirArea.pressureRatio = FiniteOr(r.startAirArea.pressureRatio, 0.0);
    in_.startAirArea.pressureAfterValve = FiniteOr(r.startAirArea.pressureAfterValve, 0.0);
    in_.startAirArea.valvePosition = FiniteOr(r.startAirArea.valvePosition, 0.0);
}

// The returned pointer is to a member buffer that a later call may overwrite. A state outside 0 to
// 3 leaves the previous text in place.
const char* BasicEngine::GetEngineStateText() {
    static constexpr const char* kTexts[4] = {"STOPPING", "STARTING", "RUNNING", "FAILING"};
    if (engineState_ >= 0 && engineState_ < 4) CopyText(engineStateText_, kTexts[engineState_], sizeof engineStateText_);
    return engineStateText_;
}

const char* BasicEngine::GetStartStateText() {
    // Stays null for a state not listed, which keeps the last text.
    const char* text = nullptr;
    switch (startState_) {
        case kStartIdle: text = ""; break;
        case kStartInitial: text = "INITIAL"; break;
        case kStartAssisted: text = startFuel_ ? "FUEL ON" : "ASSISTED"; break;
        case kStartStable: text = "STABLE"; break;
        case kStartRetry: text = "RETRY"; break;
        case kStartAborted: text = "ABORTED"; break;
        default: break;
    }
    if (text != nullptr) CopyText(startStateText_, text, sizeof startStateText_);
    return startStateText_;
}

// Copies the text that GetEngineStateText last stored and does not renew it, so that method has to
// be called first. The destination must hold 20 characters.
void BasicEngine::CopyEngineStateText(char* stateText) const { CopyText(stateText, engineStateText_, 20); }

// Combines the core's own start state with valve, ignition and fuel signals passed straight
// through from the last inputs.
void BasicEngine::GetStatus(EngineStatusRecord& r) const {
    const StartAirArea& a = in_.startAirArea;
    r.startAssist = startAirOk_;
    r.engineState = engineState_;
    r.startMode = startMode_;
    r.startState = startState_;
    r.valveCommand = a.valveCommand;
    r.ignitorAAvailable = a.ignitorAAvailable;
    r.ignitorBAvailable = a.ignitorBAvailable;
    r.fuelPermitted = a.fuelPermitted;
    r.ignition = a.ignition;
    r.lightUpPermitted = a.lightUpPermitted;
    r.pressureAfterValve = a.pressureAfterValve;
}

void BasicEngine::GetDegradationFactors(double out[8]) const { std::memcpy(out, degradation_, sizeof degradation_); }

void BasicEngine::SetName(const char* text) { CopyText(name_, text, sizeof name_); }

void BasicEngine::SetIdleFuelParameters(const double values[6]) { std::memcpy(parameters_, values, 6 * sizeof(double)); }

// The rates compare the present outputs with the values kept by the previous call; the arguments
// are only kept for the next one. N1 going from 50.0 to 50.2 in 0.1 s gives 2.0 per second. A dt
// of 0 gives zero rates instead of a division by zero.
void BasicEngine::UpdateRates(double n1, double epr, double dt) {
    dt_ = dt;
    if (dt > 0.0) {
        eprRate_ = (out_.epr - previousEpr_) / dt;
        n1Rate_ = (out_.n1 - previousN1_) / dt;
    } else {
        eprRate_ = 0.0;
        n1Rate_ = 0.0;
    }
    previousEpr_ = epr;
    previousN1_ = n1;
}

void BasicEngine::UpdateVibration() {
    // At N1 100 and a vibration factor of 0.004 this gives 0.01435 x 100 x 0.08 = 0.1148.
    out_.n1Vibration = 0.01435 * out_.n1 * (vibrationFactor_ * 20.0);
    out_.n2Vibration = 0.02324 * out_.n2 * (vibrationFactor_ * 30.0);
    out_.n3Vibration = 0.03448 * out_.n3 * (vibrationFactor_ * 15.0);
}

void BasicEngine::UpdateFlags() {
    out_.engineRunning = engineState_ == kRunning;
    out_.startLight =
        out_.engineState == kStarting && (in_.startAirArea.valveCommand || !in_.startAirArea.noIgnition);
}

// Adds to the outputs in place after saving them, so a second call in the same step would save
// noisy values as the noise-free ones. The generators are not in the order of noiseFree_:
// generator 0 serves fuel flow.
void BasicEngine::AddOutputNoise(double scale) {
    if (++noiseCounter_ > 100) noiseCounter_ = 0;
    noiseFree_[0] = out_.epr;
    noiseFree_[1] = out_.n1;
    noiseFree_[2] = out_.n2;
    noiseFree_[3] = out_.n3;
    noiseFree_[4] = out_.fuelFlow;
    noiseFree_[5] = out_.egt;
    // Engine 0 runs 10 counts ahead: it renews the generator of period 25 at count 15, another
    // engine at count 25.
    const int t = noiseCounter_ + (engineIndex_ == 0 ? 10 : 0);
    out_.fuelFlow += NoiseValue(0, t) * 7.0 * scale;
    out_.n3 += NoiseValue(1, t) * 0.2 * scale;
    out_.n2 += NoiseValue(2, t) * 0.05 * scale;
    out_.n1 += NoiseValue(3, t) * 0.02 * scale;
    out_.epr += NoiseValue(4, t) * 0.001 * scale;
    out_.egt += NoiseValue(5, t) * 3.0 * scale;
}

// The value is held until t is a multiple of the period, then takes the other sign and a larger
// amplitude. With a per-engine constant of 1, generator 0 gives 0.2, -0.33, 0.46, -0.59, 0.72,
// -0.85, then restarts at 0.012. Calling twice with such a t advances it twice.
double BasicEngine::NoiseValue(int k, int t) {
    if (k < 0 || k > 9) return 0.0;
    NoiseGenerator& g = generators_[k];
    if (g.period > 0 && t % g.period == 0) {
        g.value = g.amplitude * g.sign * in_.perEngineConstant;
        g.sign = -g.sign;
        g.amplitude += 0.13;
        if (g.amplitude > 0.9) g.amplitude = 0.012;
    }
    return g.value;
}

bool BasicEngine::ReadBlockByte(std::size_t offset) const { return block_ != nullptr && block_[offset] != 0; }

// Copying the bytes allows an offset that is not aligned for a double. The offset is not checked
// against the block size; a null block reads as 0.
double BasicEngine::ReadBlockDouble(std::size_t offset) const {
    double value = 0.0;
    if (block_ != nullptr) std::memcpy(&value, block_ + offset, sizeof value);
    return value;
}

double BasicEngine::SafeDensity(double density) { return Limit(0.0, FiniteOr(density, 0.0), 2.0); }

double BasicEngine::SafeTemperature(double temperature) {
    return Limit(-100.0, FiniteOr(temperature, 15.0), 100.0);
}

double BasicEngine::SafeLever(double lever) { return FiniteOr(lever, 0.0); }

bool BasicEngine::IsEngineMalfunctionActive(std::int32_t engineIndex) {
    // Index 0 selects record 64; any other index selects record 65.
    return MalfunctionRecords::IsActive(block_, engineIndex == 0 ? kEngine1Fail : kEngine2Fail);
}

void BasicEngine::ClearOutputArea() {
    // outputAreaSize_ must be set together with the pointer, since it alone decides how many bytes
    // are cleared.
    if (outputArea_ != nullptr) std::memset(outputArea_, 0, outputAreaSize_);
}

void BasicEngine::ResetMonitoring() {
    fireTerm_ = 0.0;
    hotStartTerm_ = 0.0;
    ClearOutputArea();
}

void BasicEngine::SetEngineSelector(std::int32_t mode) { engineSelector_ = mode; }

// Disabling stores 0 whatever value is passed.
void BasicEngine::SetTestOverride(std::uint8_t value, bool enable) { testOverride_ = enable ? value : 0; }

void BasicEngine::SetDefaultParameters() {
    SetOilParameters(kDefaultParameters);
    SetIdleFuelParameters(kDefaultParameters);
}

// Sets only the eight factors of the array; fuelFlowDegradation_ is separate and keeps its value.
void BasicEngine::ResetDegradation() {
    for (double& d : degradation_) d = 1.0;
}

// Replaces the whole record, so any state held in it is lost and the output restarts from 0.
void BasicEngine::SetModel(TfModel& m, double a2, double a1, double a0, double b2, double b1, double b0) {
    m.tf = {a2, a1, a0, b2, b1, b0, 0.0, 0.0, 0.1};
    m.output = 0.0;
    TransferFunction(0.0, 0.0, m.tf);
}
