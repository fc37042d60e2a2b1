#pragma once
// The three hydraulic systems of the wide-body type: green (an engine pump
// on each engine, an electric pump and the RAT), blue (engine 1 and an
// electric pump) and yellow (engine 2 and an electric pump), with their fire
// shut-off valves, user demand, the monitoring unit, the overhead panel's
// lamps, and the records their users read: the distribution records and
// consumer pressures (flight controls, gear, brakes, emergency generator),
// the SD HYD records, the warning records and summary bytes, the
// inoperative-system texts and STATUS records, and debug page 14. It runs
// every fourth step (4 dt); the circuits, the monitoring unit and the RAT at
// a third of that rate, one system per step.
//
// Sources: Z26_Hyd (construction, step order, reset), Z26_HydSystems (the
// system steps and demand), Z26_HydPanel (push-buttons, lamps, wiring,
// malfunctions), Z26_HydOut (distribution and display records),
// Z26_HydInops, Z26_HydDebug.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "EngineeringFilter.h"
#include "HydCirciut.h"
#include "HydSysOut.h"
#include "KT_Remember.h"
#include "RAT.h"

class Hsmu;

class Z26_Hyd : public BaseModel {
public:
    static constexpr int kDebugPageId = debug_page_ids::kHydraulics;
    static constexpr int kInopBaseId = 1280;
    static constexpr double kPressurisedThreshold = 96.45617913329616;  // bar (1399 psi)
    static constexpr double kPsiPerBar = 14.50399562340815;
    static constexpr int kResetIterations = 100;

    explicit Z26_Hyd(void* block);
    ~Z26_Hyd() override;

    // Registers the source idents; false without a block.
    bool Initialise();
    void Iterate(double dt);
    // Reservoirs full, held pressures 0, the RAT stowed, the monitoring unit
    // and the latched pump faults cleared.
    void Reset() override;
    void UpdateInops() override;

    const HydSysOut& GetOut() const { return out_; }
    const HydCirciut& GetCircuit(int system) const;
    const Hsmu& GetHsmu() const { return *hsmu_; }
    const RAT& GetRat() const { return rat_; }
    double GetReservoirAirPressure() const { return reservoirAir_; }
    double GetSurfaceRate(int i) const { return rate_[i < 0 ? 0 : (i > 4 ? 4 : i)]; }
    int GetPhase() const { return phase_; }

private:
    enum Rate : int { kElevatorRate = 0, kAileronRate, kRudderRate, kSpoilerRate, kStabiliserRate, kRateCount };
    enum PumpInop : int { kInopGreen1 = 0, kInopGreen2, kInopBlueEng, kInopYellowEng, kInopGreenElec, kInopBlueElec,
                          kInopYellowElec, kPumpInopCount };

    // The block's numbers of one step, each the last finite value it had (0 at first).
    struct Inputs {
        double staticPressure;     // Pa
        double cas;                // m/s
        double ambient;            // degrees C
        double n2[2];              // per cent
        double surface[5];         // elevator, aileron, rudder, spoiler sum, stabiliser
        double pneumatic[3];       // Pa
        double flapMovement;       // debug page only
    };

    void ReadInputs();
    void UpdateReservoirAirPressure();
    void CopyConsumerPressures();
    void ResetControl();

    // Z26_HydSystems
    void SetUpGreen();
    void SetUpBlue();
    void SetUpYellow();
    void UpdateGreen();
    void UpdateBlue();
    void UpdateYellow();
    void UpdateSystem(int system);
    static void CommandFireValve(HydSystemState& state, int valve, bool open, bool close);
    double ComputeDemand(int system);
    void UpdateSurfaceRates();
    HydCirciut& Circuit(int system);

    // Z26_HydPanel
    void SetUpPanel();
    void DetectSwitchEvents();
    void UpdatePanel();
    void UpdateWiring();
    void UpdateCargoDoorValve();
    void UpdateIndicatedPressures();
    void ReadMalfunctions();

    // Z26_HydOut
    void DistributeGreen();
    void DistributeBlue();
    void DistributeYellow();
    void Distribute(int system);
    void WriteDisplayRecords(int phase);
    void WriteWarningRecord(int system);
    void WriteSdRecord(int column);
    void ClearDisplayLatches();

    // Z26_HydInops
    void WriteStatusRecord(int record, const std::uint8_t* bytes);

    // Z26_HydDebug
    void SetUpDebugPage();
    void WriteDebugPage();
    void WriteSystemLines(int system, double scale);
    void WriteElecPumpLines(int system);
    void WriteRatLines();
    void WriteDemandLines();

    HydCirciut green_;
    HydCirciut yellow_;
    HydCirciut blue_;
    std::unique_ptr<Hsmu> hsmu_;
    RAT rat_;
    std::uint8_t* lights_ = nullptr;
    const std::uint8_t* switches_ = nullptr;
    HydSysOut out_ = {};
    Inputs in_ = {};
    double dt_ = 0.0;
    double dt3_ = 0.0;
    bool bothOnGround_ = false;
    double cargoDoorTimer_ = 0.0;
    std::uint8_t cargoDoorByte_ = 0;
    double reservoirAir_ = 0.0;  // Pa
    int phase_ = 0;
    int iterations_ = 0;
    int resetCountdown_ = 0;
    EngineeringFilter washout_[kRateCount];
    double rate_[kRateCount] = {};
    KT_Remember gearPulse_;
    KT_Remember onButton_[3];  // green, yellow, blue ELEC pump ON
    KT_Remember ratManOn_;
    DebugPage debug_;
    std::uint8_t pumpInop_[kPumpInopCount] = {};
    std::uint8_t overheatLatch_[3] = {};  // by system index
    std::uint8_t airLatch_[3] = {};
};
