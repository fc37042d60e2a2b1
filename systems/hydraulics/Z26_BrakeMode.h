#pragma once
// The hydraulic path from the green (normal) and blue (alternate) systems to
// the brakes of one side: the normal selector and servo valves, the alternate
// path with its accumulator, the park-brake valve and the pedal-driven dual
// valve. All values are fractions of full pressure or opening.
#include <cstdint>

struct LndGearData;

class Z26_BrakeMode {
public:
    Z26_BrakeMode(int side, void* block, LndGearData* data);

    static void ReportVersion();
    void InitialiseCircuit();
    void Iterate(double dt);

    // The valves: normSelValve, normServoValve, altnServoValve, parkValve, dualValve.
    struct Valves { double normSel, normServo, altnServo, park, dual; };
    struct NormalPath { double greenAtSelector, greenAfterSelector, greenAtServo, normBrakePressure; };
    struct AltnPath {
        double blueAtAccumulator, accuToPark, accuToDual, dualBranch, dualBranchOut, parkBranch, altnPressure,
            altnBrakePressure;
    };
    const Valves& GetValves() const { return valves_; }
    const NormalPath& GetNormalPath() const { return normal_; }
    const AltnPath& GetAltnPath() const { return altn_; }
    double GetAccumulator() const { return accumulator_; }

private:
    LndGearData* data_;
    void* block_;
    double dt_ = 0.0;
    int side_;
    Valves valves_{};
    bool normPathOpen_ = false;
    bool parkBranchLow_ = true;
    double accumulator_ = 1.0;
    double accuPressure_ = 1.0;
    NormalPath normal_{};
    AltnPath altn_{};
    double dualRate_ = 1.0 / 30.0;
    double parkRate_ = 1.0 / 45000.0;
};
