#pragma once
// Runs one engine core headless the way the engine-type drivers do: the
// engine-state step, the input record, the core step and the output record,
// every engines step (2/60 s), against a generic block of its own. The Trent
// 700 start air comes from the rig's own small model of the FADEC start logic
// and the driver's start valve (the engines model's FADECs are not in the rig).
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "AirDataArea.h"
#include "Cf6Engine.h"
#include "EngineRecords.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"

namespace rig {

inline constexpr double kStep = 2.0 / 60.0;  // the engines step
inline constexpr double kKnot = 1.0 / 1.94384;
inline constexpr double kFoot = 1.0 / 3.280839895;

// Malfunction records read by the cores.
inline constexpr int kFuelBlockage = 27;
inline constexpr int kStartFail = 46;
inline constexpr int kEngineFail = 64;

struct Block {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(GenericBlock::kSize, 0);
    void* Data() { return bytes.data(); }
    void SetByte(std::size_t offset, bool on) { bytes[offset] = on ? 1 : 0; }
    void SetDouble(std::size_t offset, double v) { std::memcpy(bytes.data() + offset, &v, sizeof v); }
    void SetMalfunction(int record, bool active) { SetByte(MalfunctionRecords::ActiveOffset(record), active); }
};

// Still air at sea level, ISA, engine supplied with fuel, nothing selected.
inline EngineInputRecord SeaLevelStatic() {
    EngineInputRecord r{};
    r.airDensity = 1.225;
    r.ambientTemperature = 15.0;
    r.n1Limit = 100.0;
    r.eprLimit = 1.35;
    r.reverserThrustVector = 1.0;
    r.engineSupplied = 1;
    return r;
}

template <class Core>
struct Rig {
    Core core;
    Block block;
    EngineInputRecord in = SeaLevelStatic();
    EngineOutputRecord out{};
    int engine = 0;
    double time = 0.0;

    explicit Rig(int engineIndex = 0, double healthFactor = 0.9) : engine(engineIndex) {
        core.Initialise(engineIndex, healthFactor, block.Data());
        core.SetDefaultParameters();  // the driver's first step sees a type change
    }
    virtual ~Rig() = default;

    // What the driver puts into the input record before the core step.
    virtual void Feed(double) {}

    void Step(double dt = kStep) {
        Feed(dt);
        core.UpdateEngineState();
        core.SetInputs(in);
        core.Iterate(dt);
        core.GetOutputs(out);
        time += dt;
    }
    template <class Until>
    bool RunUntil(double seconds, Until until, double dt = kStep) {
        for (double end = time + seconds; time < end;) {
            Step(dt);
            if (until()) return true;
        }
        return false;
    }
    void Run(double seconds, double dt = kStep) {
        RunUntil(seconds, [] { return false; }, dt);
    }
};

// The CF6 and PW4000 driver inputs: master lever, selector, start air and the
// start-fail record copied into the input record.
template <class Core>
struct TwoSpoolRig : Rig<Core> {
    double startAirRatio = 2.0;  // (duct - ambient) / ambient, APU bleed

    // The CF6 driver always rates on N1; the PW4000's rating comes from its
    // FADEC (EPR unless a test says otherwise).
    explicit TwoSpoolRig(int engineIndex = 0, double healthFactor = 0.9) : Rig<Core>(engineIndex, healthFactor) {
        this->in.thrustRatingMode = std::is_same_v<Core, Cf6Engine>;
        this->in.perEngineConstant = engineIndex == 0 ? 0.94635 : 0.96755;  // noise scale
    }

    void Master(bool on, bool ignStart = true) {
        this->in.masterLever = this->in.masterLeverCopy = on;
        this->in.ignStartSelected = ignStart;
        this->in.normSelected = !ignStart;
        this->in.masterOrManStart = on || this->in.manStart;
    }
    void Feed(double) override {
        this->in.startAir = startAirRatio;
        this->in.startFailMalfunction =
            this->block.bytes[MalfunctionRecords::ActiveOffset(kStartFail + (this->engine == 0 ? 0 : 1))];
        this->in.masterOrManStart = this->in.masterLever || this->in.manStart;
    }
};

// The Trent 700 start air: the FADEC opens the start valve while the master is
// on and N3 is below 50, switches an ignitor on between N3 26 and 50 and the
// fuel above N3 28; the driver ramps the valve 0.1 per second and builds the
// start-air area from the duct pressure.
template <class Core>
struct TrentRig : Rig<Core> {
    using Rig<Core>::Rig;
    double ductPressure = 300000.0;  // Pa, APU bleed
    double ambientPressure = 101325.0;
    double valvePosition = 0.0;
    bool master = false;
    bool armed = false;         // set as the master goes on, cleared once running
    bool fuelPermitted = true;  // fire push-button not released
    bool bothIgnitors = false;

    void Master(bool on) {
        if (on && !master) armed = true;
        master = on;
        this->in.masterLever = this->in.masterLeverTrent = on;
    }
    void Feed(double dt) override {
        EngineInputRecord& in = this->in;
        const double n3 = this->out.n3;
        const bool running = this->out.engineState == 2;
        if (running) armed = false;
        const bool valve = master && armed && !running && n3 <= 50.0;
        const bool fuel = master && (n3 > 28.0 || running);
        const bool ignitor = master && !running && n3 > 26.0 && n3 <= 50.0;
        StartAirArea& a = in.startAirArea;
        a = {};
        const double pValve = ductPressure - ductPressure * valvePosition * 0.1;
        in.startAir = pValve;
        a.pressureAfterValve = pValve;
        a.valveCommand = valve;
        a.pressureRatio = Limit(0.0, pValve / ambientPressure - 1.0, 1.0);
        valvePosition = Limit(0.0, valve ? valvePosition + 0.1 * dt : valvePosition - 0.1 * dt, 1.0);
        a.valvePosition = valvePosition;
        a.ignitorAAvailable = ignitor;
        a.ignitorBAvailable = ignitor && bothIgnitors;
        a.bothIgnitors = a.ignitorBAvailable;
        a.anyIgnitor = ignitor;
        a.noIgnition = !ignitor;
        a.fuelPermitted = master && fuelPermitted;
        a.ignition = a.ignitionCopy = fuel && n3 > 10.0;
        a.lightUpPermitted = a.ignition && in.engineSupplied && a.fuelPermitted;
        a.startRequest = valve;
        // The FADEC's idle schedule on the ground at the ambient temperature.
        const double t = in.ambientTemperature > 0.0 ? in.ambientTemperature : 0.0;
        in.idleN1 = 21.7 + 0.012 * t;
        in.idleN2 = 50.2 + 0.011 * t;
        in.idleN3 = 59.8 + 0.015 * t;
    }
    void SetCalibratedAirspeed(double metresPerSecond) {
        this->block.SetDouble(AirDataArea::kCalibratedAirspeed, metresPerSecond);
    }
};

}  // namespace rig
