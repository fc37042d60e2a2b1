// Tables, look-ups, model coefficients and parameters of the Trent 700 core.
#include <cmath>

#include "LimitFunctions.h"
#include "Table.h"
#include "Trent700Engine.h"

namespace {
// Relight threshold of the windmill envelope (per cent windmill N3), one for
// every Trent core; set whenever a windmill table is built.
double gRelightThreshold = 40.0;

// Each two-dimensional table is an x axis, a y axis and one row of values per y entry, so 9 speeds
// by 3 temperatures need 27 values. N1 100 at 0 degrees is the eighth value of the second row,
// 1.69. Change an axis and its values together: a list shorter than its fixed bound is silently
// filled with zeros.
constexpr double kEprN1[9] = {0, 20, 40, 60, 70, 80, 90, 100, 110};
constexpr double kEprTemperature[3] = {-40, 0, 40};
constexpr double kEpr[27] = {
    1.0, 1.01,  1.1,  1.24, 1.38, 1.51, 1.62, 1.71, 1.77,  //
    1.0, 1.008, 1.09, 1.22, 1.35, 1.48, 1.6,  1.69, 1.75,  //
    1.0, 1.005, 1.08, 1.21, 1.33, 1.45, 1.57, 1.66, 1.72,  //
};

constexpr double kEgtFuelFlow[7] = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.1};
constexpr double kEgtY[3] = {0, 0.5, 1.0};
// The three rows are equal, so the second input of LookupEgt does not change the result until a
// row is edited.
constexpr double kEgt[21] = {
    300, 550, 730, 770, 790, 800, 810,  //
    300, 550, 730, 770, 790, 800, 810,  //
    300, 550, 730, 770, 790, 800, 810,  //
};

constexpr double kFuelFlowLever[8] = {0, 20, 40, 60, 70, 80, 90, 100};
constexpr double kFuelFlowTemperature[7] = {-60, -50, -30, -20, 0, 20, 30};
// kg/h. At 30 degrees and lever 60 the value continues its column (3400 at
// 20 degrees, rising about 200 per 10 degrees like the columns beside it), so
// that more lever never gives less fuel.
constexpr double kFuelFlow[56] = {
    600, 945,  1700, 2300, 3000, 4200, 6000, 11800,  //
    700, 990,  1843, 2500, 3200, 4500, 6300, 12220,  //
    830, 1035, 1940, 2700, 3500, 4700, 6500, 12500,  //
    860, 1080, 2037, 2900, 3700, 5000, 7000, 13200,  //
    850, 1098, 2134, 3200, 4200, 5400, 7500, 13400,  //
    800, 1125, 2279, 3400, 4400, 5800, 8000, 13600,  //
    700, 1143, 2328, 3600, 4600, 6000, 8500, 14000,  //
};

constexpr double kStartFuelN3[9] = {0, 10, 20, 25, 30, 40, 50, 60, 70};
// No start fuel is scheduled up to N3 20. It is 15 at N3 25 and jumps to 270 at 30, so a small
// change of N3 in that band moves the fuel flow a lot.
constexpr double kStartFuel[9] = {0, 0, 0, 15, 270, 310, 450, 700, 900};

constexpr double kN3FuelFlow[9] = {0, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9, 1.0};
constexpr double kSpoolY[3] = {0, 0.5, 1.0};
constexpr double kN3[27] = {
    58, 75, 86,   88,   92,   93,   94,   95,   96.5,  //
    58, 76, 86.5, 88.5, 92.5, 93.5, 94.5, 95.5, 97,    //
    58, 77, 87,   89,   93,   94,   95,   96,   97.5,  //
};

constexpr double kN2N3[7] = {0, 50, 60, 70, 80, 90, 100};
constexpr double kN2[21] = {
    0, 45, 47, 60, 75, 88, 101.5,  //
    0, 46, 48, 61, 76, 89, 101.7,  //
    0, 47, 49, 62, 77, 90, 102,    //
};

// The axis is in kg/h, while LookupN1 receives kg/s and converts. The rows run from thin to dense
// air: 2000 kg/h gives N1 68 at density 0.302 but 41 at 1.225.
constexpr double kN1FuelFlow[12] = {500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 6000, 8000, 10000, 15000};
constexpr double kN1Density[3] = {0.302, 0.475, 1.225};
constexpr double kN1[36] = {
    15, 35, 53, 68, 80, 87, 91, 94, 97, 99, 101, 104,  //
    15, 33, 44, 52, 59, 65, 71, 77, 84, 91, 98,  102,  //
    15, 29, 36, 41, 47, 53, 58, 64, 70, 78, 88,  102,  //
};

constexpr double kN3StartSpeed[11] = {0, 5, 10, 20, 30, 35, 40, 50, 60, 65, 70};
// The Off and On lists share one speed axis, so all three must keep the same length. At N3 40 the
// correction is 0 when disabled and 3.0 when enabled; at N3 70 the enabled one turns negative,
// -0.5.
constexpr double kN3StartOff[11] = {0.1, 2.0, 2.0, 1.5, 0.5, 0.1, 0, 0, 0, 0, 0};
constexpr double kN3StartOn[11] = {0, 0, 0, 0.1, 0.3, 1.0, 3.0, 1.5, 1.0, 0, -0.5};
constexpr double kN2StartSpeed[8] = {0, 5, 10, 20, 30, 35, 40, 50};
constexpr double kN2StartOff[8] = {0.1, 0.5, 0.3, 0.2, 0.1, 0, 0, 0};
constexpr double kN2StartOn[8] = {0.1, 0.1, 1.0, 1.8, 2.3, 2.0, 1.8, 0};
constexpr double kN1StartSpeed[10] = {0, 2, 3, 5, 7, 9, 12, 15, 20, 22};
constexpr double kN1StartOff[10] = {0.05, 0.15, 0.2, 0.25, 0.15, 0, 0, 0, 0, 0};
constexpr double kN1StartOn[10] = {0.05, 0.1, 0.2, 0.2, 0.3, 0.5, 0.8, 1.0, 0.5, 0};

// Speeds are in knots and altitudes in feet, the units UpdateWindmill converts to before the
// look-up.
constexpr double kWindmillSpeed[6] = {0, 150, 200, 250, 300, 350};
constexpr double kWindmillAltitude[4] = {0, 10000, 20000, 30000};
constexpr double kWindmill[24] = {
    0, 5, 12,   34,   44, 55,  //
    0, 6, 13.5, 36.5, 47, 58,  //
    0, 8, 15,   40,   48, 60,  //
    0, 9, 16,   42,   49, 62,  //
};

// Thrust falls with airspeed along each column: N1 100 gives 330 at speed 0 and 200 at 250.
constexpr double kThrustN1[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr double kThrustSpeed[4] = {0, 100, 200, 250};
constexpr double kThrust[44] = {
    1, 2, 6, 27, 55, 90, 140, 210, 275, 312, 330,  //
    1, 1, 3, 18, 40, 70, 110, 170, 225, 255, 280,  //
    1, 1, 1, 14, 30, 54, 91,  138, 175, 200, 215,  //
    1, 1, 1, 13, 25, 49, 80,  122, 162, 185, 200,  //
};

// SetDefaultParameters hands this one list to both the oil and the idle fuel setters, so a changed
// or moved entry reaches both.
constexpr double kParameters[14] = {20.0, 21.0, 0.0, 0.0, 400.0, 7000.0, 45.0, 20.0, 10.0, 80.0, 9.0, 2.8, 10.0, 1.2};

// N is deduced from the array bound, so the count handed to Table cannot differ from the declared
// size of the array.
template <std::int32_t N>
constexpr TableArray Array(const double (&values)[N]) {
    return {values, N};
}
}  // namespace

double Trent700Engine::GetRelightThreshold() { return gRelightThreshold; }

// ---- Tables -------------------------------------------------------------------

void Trent700Engine::InitialiseEprTables() {
    // The null test makes a repeated call harmless to an existing table: it is built once and
    // kept, and the same holds for the other table initialisers below.
    if (eprTable_ == nullptr) eprTable_.reset(new Table(Array(kEprN1), Array(kEprTemperature), Array(kEpr)));
}

void Trent700Engine::InitialiseEgtTables() {
    if (egtTable_ == nullptr) egtTable_.reset(new Table(Array(kEgtFuelFlow), Array(kEgtY), Array(kEgt)));
}

void Trent700Engine::InitialiseFuelFlowTables() {
    if (fuelFlowTable_ == nullptr)
        fuelFlowTable_.reset(new Table(Array(kFuelFlowLever), Array(kFuelFlowTemperature), Array(kFuelFlow)));
    if (startFuelFlowTable_ == nullptr) startFuelFlowTable_.reset(new Table(Array(kStartFuelN3), Array(kStartFuel)));
}

void Trent700Engine::InitialiseN3Tables() {
    if (n3Table_ == nullptr) n3Table_.reset(new Table(Array(kN3FuelFlow), Array(kSpoolY), Array(kN3)));
    // Index 0 holds the disabled curve and index 1 the enabled one. The start correction getters
    // pick the index from their enable flag, so this order must match theirs, for N2 and N1 too.
    if (n3StartTable_[0] == nullptr) n3StartTable_[0].reset(new Table(Array(kN3StartSpeed), Array(kN3StartOff)));
    if (n3StartTable_[1] == nullptr) n3StartTable_[1].reset(new Table(Array(kN3StartSpeed), Array(kN3StartOn)));
}

void Trent700Engine::InitialiseN2Tables() {
    if (n2Table_ == nullptr) n2Table_.reset(new Table(Array(kN2N3), Array(kSpoolY), Array(kN2)));
    if (n2StartTable_[0] == nullptr) n2StartTable_[0].reset(new Table(Array(kN2StartSpeed), Array(kN2StartOff)));
    if (n2StartTable_[1] == nullptr) n2StartTable_[1].reset(new Table(Array(kN2StartSpeed), Array(kN2StartOn)));
}

void Trent700Engine::InitialiseN1Tables() {
    if (n1Table_ == nullptr) n1Table_.reset(new Table(Array(kN1FuelFlow), Array(kN1Density), Array(kN1)));
    if (n1StartTable_[0] == nullptr) n1StartTable_[0].reset(new Table(Array(kN1StartSpeed), Array(kN1StartOff)));
    if (n1StartTable_[1] == nullptr) n1StartTable_[1].reset(new Table(Array(kN1StartSpeed), Array(kN1StartOn)));
}

void Trent700Engine::InitialiseWindmillTable() {
    if (windmillTable_ == nullptr)
        windmillTable_.reset(new Table(Array(kWindmillSpeed), Array(kWindmillAltitude), Array(kWindmill)));
    // This stands outside the null test, so each call sets the shared threshold again, even when
    // the table of this engine already exists.
    gRelightThreshold = 40.0;
}

void Trent700Engine::InitialiseThrustTable() {
    if (trentThrustTable_ == nullptr)
        trentThrustTable_.reset(new Table(Array(kThrustN1), Array(kThrustSpeed), Array(kThrust)));
}

// ---- Models -------------------------------------------------------------------

void Trent700Engine::InitialiseN1Model() {
    // Each model initialiser first makes sure its tables exist and then sets the coefficients, so
    // calling it again resets the model but keeps the tables.
    InitialiseN1Tables();
    SetModel(n1Model_, 0.0, 1.0, 1.0, 0.0, 3.0, 1.0);
}

void Trent700Engine::InitialiseN2Model() {
    InitialiseN2Tables();
    SetModel(n2Model_, 0.0, 1.0, 1.0, 0.5, 1.0, 1.0);
}

void Trent700Engine::InitialiseN3Model() {
    InitialiseN3Tables();
    SetModel(n3Model_, 0.0, 1.0, 1.0, 1.0, 2.0, 1.0);
}

void Trent700Engine::InitialiseFuelFlowModel() {
    InitialiseFuelFlowTables();
    SetModel(fuelFlowModel_, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0);
    fuelFlowFactor_ = 1.0;
    fuelFlowCeiling_ = 500.0;
}

void Trent700Engine::InitialiseEgtModel() {
    InitialiseEgtTables();
    SetModel(egtModel_, 0.0, 1.0, 1.0, 1.0, 7.0, 1.0);
}

void Trent700Engine::InitialiseEprModel() {
    InitialiseEprTables();
    SetModel(trentEprModel_, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0);
}

// ---- Parameters ---------------------------------------------------------------

void Trent700Engine::SetDefaultParameters() {
    SetOilParameters(kParameters);
    SetIdleFuelParameters(kParameters);
}

void Trent700Engine::ResetDegradation() {
    // The loop must come first, since it would overwrite the 0.95. Factor 4 scales LookupEgt, so a
    // new engine reads 0.95 of its table: 800 becomes 760.
    for (double& d : degradation_) d = 1.0;
    degradation_[4] = 0.95;
}

void Trent700Engine::InitialiseThrust() {
    constexpr double kConstants[7] = {4.5, 0.1, 0.9, 1.0, 3.0, 2.4, 1.0};
    for (int i = 0; i < 7; ++i) thrustConstants_[i] = kConstants[i];
}

void Trent700Engine::GetThrustParameterRange(ThrustParameterRecord& r) {
    // Lower and upper refer to the temperature, not to the size of the value: 1.69 belongs to 0
    // degrees and the smaller 1.557 to 60 degrees.
    r.lowerTemperatureValue = 1.69;
    r.upperTemperatureValue = 1.557;
    r.upperTemperature = 60.0;
    r.lowerTemperature = 0.0;
}

// The argument is ignored and the factor depends on the prediction mode alone, whereas
// TwoSpoolEngine looks its factor up by density.
double Trent700Engine::LookupFuelFlowFactor(double) {
    // By the FADEC's idle-mode word: 0 ground idle, 1 reverse idle, 2 the
    // in-flight minimum idle, 3 approach idle. The minimum idle schedules the
    // fuel flow of ground idle: at the idle lever high up it gives the
    // FADEC's own flight-idle N1 (21.7 + 0.75 per cent) and the core's
    // governed 21, where 1.3 gave 29 to 34 per cent and a descent at idle
    // 300 ft/min shallower than the flight management plans it.
    switch (in_.predictionMode) {
        case 0: return 1.0;
        case 1: return 1.1;
        case 2: return 1.0;
        case 3: return 1.4;
        // Any mode word outside 0 to 3 lands here and gets less fuel than ground idle.
        default: return 0.9;
    }
}

// ---- Look-ups -----------------------------------------------------------------

double Trent700Engine::LookupN1(double fuelFlowKgPerSecond, double density) {
    return Lookup2D(n1Table_, fuelFlowKgPerSecond * 3600.0, density);
}

// The table gives the value of an undegraded spool, and the factor then scales it. With N3 90, y 0
// and a factor of 1.0 the result is 88. Each scaled look-up has its own index in degradation_, so
// the indices must not be swapped.
double Trent700Engine::LookupN2(double x, double y) { return Lookup2D(n2Table_, x, y) * degradation_[1]; }

double Trent700Engine::LookupN3(double x, double y) { return Lookup2D(n3Table_, x, y) * degradation_[2]; }

double Trent700Engine::LookupFuelFlow(double lever, double temperature) {
    return Lookup2D(fuelFlowTable_, lever, temperature) * degradation_[5];
}

double Trent700Engine::LookupStartFuelFlow(double n3) { return Lookup(startFuelFlowTable_, n3); }

double Trent700Engine::LookupEgt(double x, double y) { return Lookup2D(egtTable_, x, y) * degradation_[4]; }

double Trent700Engine::LookupEpr(double x, double temperature) {
    return Lookup2D(eprTable_, x, temperature) * degradation_[3];
}

// The temperature is the current ambient input, so the same N1 gives a lower EPR on a warmer day:
// at N1 100 it is 1.71 at -40 degrees and 1.66 at 40.
double Trent700Engine::LookupEprFromN1(double n1) { return LookupEpr(n1, in_.ambientTemperature); }

// The factor 1000 turns kilonewtons into newtons. N1 90 at speed 0 and density 1.225 gives 312 *
// 1000 * 1.225 = 382200 N before degradation.
double Trent700Engine::ComputeTableThrust(double n1, double airspeed, double density) {
    // The table's kilonewtons are per unit air density (kg/m3): at sea level it gives 1.225 times its value.
    return Lookup2D(trentThrustTable_, n1, airspeed) * 1000.0 * density * degradation_[6] * 1.0;
}

double Trent700Engine::GetN3StartCorrection(double n3, bool enable) {
    const double value = Lookup(n3StartTable_[enable ? 1 : 0], n3);
    return TrimN3Start(n3Minimum_, 58.0, value, enable);
}

double Trent700Engine::GetN2StartCorrection(double n2, bool enable) {
    const double value = Lookup(n2StartTable_[enable ? 1 : 0], n2);
    return TrimN2Start(n2Minimum_, 40.0, value, enable);
}

double Trent700Engine::GetN1StartCorrection(double n1, bool enable) {
    double value = Lookup(n1StartTable_[enable ? 1 : 0], n1);
    // The drag term is proportional to N1 and applies only to an enabled start. It is added before
    // TrimN1Start, so the trim works on the sum.
    if (enable) value += n1 * startDrag_[0];
    return TrimN1Start(n1Minimum_, 18.0, value, enable);
}

// Takes metres per second and metres, looks up the windmill N3 and derives the other two spools
// and the relight envelope state from it.
void Trent700Engine::UpdateWindmill(double airspeed, double altitude) {
    // No air data, or a negative speed, is taken as still air at sea level.
    const double kt = std::isfinite(airspeed) && airspeed > 0.0 ? airspeed * 1.94384 : 0.0;
    // Only a non-finite altitude is replaced by 0; a negative one goes on to the look-up as it is.
    const double ft = std::isfinite(altitude) ? altitude * 3.280839895 : 0.0;
    const double w = Lookup2D(windmillTable_, kt, ft);
    windmill_.n3 = w;
    // N2 and N1 are fixed shares of the windmill N3: a value of 40 gives 30 and 6.
    windmill_.n2 = 0.75 * w;
    windmill_.n1 = 0.15 * w;
    const double threshold = gRelightThreshold;
    // State 0 means too slow, and 3 needs the windmill N3 to reach the threshold. At 20000 ft and
    // 250 kt the table gives 40, which just reaches 40.0, so the state is 3. At sea level the same
    // speed gives 34 and state 2. From 20000 ft up the speed limit is 180 kt and the fallback is
    // 1, so state 2 occurs only below that height.
    if (ft >= 20000.0)
        windmill_.envelopeState = kt < 180.0 ? 0 : w >= threshold ? 3 : 1;
    else
        windmill_.envelopeState = kt < 150.0 ? 0 : kt < 210.0 ? 1 : w >= threshold ? 3 : 2;
}
