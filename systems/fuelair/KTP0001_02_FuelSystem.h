#pragma once
// The fuel system of the wide-body type: eight tanks, eleven pumps and
// twenty-three valves, the engine and APU feed, the transfers of the fuel
// management unit (outer tanks, centre tank, trim tank, jettison), the
// instructor's fuel load and gradual refuelling, the fuel and jettison panel
// lights, the fault monitor with its ECAM lines, and the quantities and FMU
// words on bus 3 (LRI 41). It runs every fourth step with dt = 4/60 s.
//
// Sources: KTP0001_02_FuelSystem (construction, step order, load, refuel,
// availability), KTP0001_02_FuelSystemPlant (pumps, valves, tanks and flows),
// KTP0001_02_FuelSystemFmu (the fuel management unit),
// KTP0001_02_FuelSystemInops (fault monitor and ECAM lines),
// KTP0001_02_FuelSystemPanel (panel interface), KTP0001_02_FuelSystemOut
// (block and bus outputs), KTP0001_02_FuelSystemDebug.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "CFuelPump.h"
#include "CFuelValve.h"
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "FuelAirInputs.h"
#include "FuelSystemOut.h"
#include "FuelTank.h"

class InitMessage;
class KTP0001_02_ArincBus;

class KTP0001_02_FuelSystem : public BaseModel {
public:
    static constexpr int kTankCount = 8;
    static constexpr int kPumpCount = 11;
    static constexpr int kValveCount = 23;
    static constexpr int kDebugPageId = debug_page_ids::kFuel;
    static constexpr int kStartupSlot = 10;
    static constexpr int kLri = 41;
    static constexpr double kMaxLoad = fuel_system_out::kMostFuelRequested;  // kg

    enum Pump : int {
        kLeftStandby = 0, kLeftMain1, kLeftMain2, kApuFeed1, kApuFeed2, kTailTransfer,
        kRightStandby, kRightMain1, kRightMain2, kLeftCentre, kRightCentre,
    };
    enum Valve : int {
        kEngine1Lp = 0, kEngine2Lp, kLeftInnerInlet, kRightInnerInlet, kSpare4, kLeftOuterTransfer, kSpare6,
        kLeftForwardInlet, kCrossfeed, kLeftGallery, kRightGallery, kApuIsolation, kTrimLineA, kTrimLineB,
        kApuFuel, kTailOutlet, kTailInlet, kSpare17, kRightOuterTransfer, kSpare19, kRightForwardInlet,
        kLeftCentreTransfer, kRightCentreTransfer,
    };
    enum Line : int { kAftGallery = 0, kForwardLine, kApuLine, kLeftFeed, kRightFeed, kLineCount = 8 };

    // ECAM fault lines.
    static constexpr std::int32_t kLeftPumpsId = 123987456;
    static constexpr std::int32_t kLeftPump1Id = 6435111;
    static constexpr std::int32_t kLeftPump2Id = 63555235;
    static constexpr std::int32_t kAftTransferId = 6045235;
    static constexpr std::int32_t kRightPumpsId = 753569543;
    static constexpr std::int32_t kRightPump1Id = 124375234;
    static constexpr std::int32_t kRightPump2Id = 62335689;

    explicit KTP0001_02_FuelSystem(void* block);
    ~KTP0001_02_FuelSystem() override;

    // One model step; dt in seconds.
    void Iterate(double dt);
    // The total on board (kg) of the last step.
    double GetTotalFuel() const { return total_; }
    // Clears the fault latch of every pump; malfunction-failed pumps stay failed.
    void ResetPumps();

    bool IsRefuelling() const { return refuel_.active; }
    // Refuelling towards the total (kg): 10 kg per step and tank when fast, else 3.
    void StartRefuel(double target, bool fast);
    void StopRefuel();

    // Queries with index checks.
    double GetTankMass(int tank) const;       // -1 outside 0..7
    double GetTankMassRate(int tank) const;   // kg/s, -1 outside 0..7
    bool IsValveOpen(int valve) const;
    bool HasPumpPressure(int pump) const;
    void EmptyTank(int tank);
    const FuelTank* GetTank(int tank) const { return tank >= 0 && tank < kTankCount ? &tank_[tank] : nullptr; }
    const CFuelPump* GetPump(int pump) const { return pump >= 0 && pump < kPumpCount ? &pump_[pump] : nullptr; }
    const CFuelValve* GetValve(int valve) const { return valve >= 0 && valve < kValveCount ? &valve_[valve] : nullptr; }
    bool IsLinePressurised(int line) const { return line >= 0 && line < kLineCount && line_[line]; }
    bool IsFmuPowered() const { return in_.ac1; }
    std::uint8_t GetFaultByte(int n) const { return n >= 0 && n < 7 ? fault_[n] : 0; }
    bool IsJettisonFlowing() const { return fmu_.jettisonFlowing; }
    int GetRefuelState() const { return refuel_.state; }

    // A saved load of the eight tanks, taken in place of the load table by the
    // next fuel load whose total it matches within 1 kg.
    void SetSavedLoad(const double masses[kTankCount]);
    // A loaded situation's fuel request (initial condition 10) taken now and
    // on board whole, before any step: the situation starts with its fuel.
    void TakeSituationLoad();

private:
    // The block's inputs of one step; numbers that are not finite are
    // replaced, negative flows taken as 0 and any non-zero byte counts as set.
    struct Inputs {
        bool quickEngines, quickApu, totalFreeze, fuelFreeze;
        bool loadRequest;
        double loadTotal;
        double sat, pitch, apuFlow, engineFlow[2], speedFactor;
        bool onGround;
        bool ac1, ac2, acEss, dc1, dc2, batBus, apuSupply, apuValveRequest;
        bool pumpMalfunction[6];  // records 1, 2, 3, 4, 44, 45
        bool outerTransferFail, trimTransferFail;
        bool aboveTransferAltitude, aftRequest, forwardRequest;
        fuelair_inputs::FuelPanelSwitches panel;
        bool jettisonArm, jettisonButton;
        bool master[2], engineFire[2], apuFire, lampTest;
    };
    struct FmuState {
        bool resetDone, onGround, belowTransferAltitude;
        bool manualOuter, manualForward, autoForward, aftTransfer;
        bool trimIsolated, trimForwardSelected, centreModeAuto;
        bool jettisonArmed, jettisonSelected, jettisonFlowing;
        double jettisonTimer;
        double outerEmptyTimer[2];
        double centreHoldTimer[2];
        bool centrePumpCommand[2];  // effective
        int sampleCounter;
        double sample;
        double risingHold;
        double forwardFaultTimer;
        bool monitorInitialised;
    };
    struct Refuel {
        bool active;
        double target, rate;
        int state;
    };
    // Flows of the last plant step, kg/s, as the receiving tanks take them.
    struct Flows {
        double outer[2];          // from LO, RO into their inner tanks
        double centreRate;        // pumped out of the centre tank
        double centreGravity[2];  // gravity feed into LI, RI
        double tailOut, tailFill;
        double perPumpDraw[2];
        double demand[2];         // engine feed of each side
    };

    // Set-up (KTP0001_02_FuelSystemInit in the model source).
    static void RegisterRevisions();
    void SetUp();
    void ConfigurePlant();
    void SetUpSignalSources();

    void ReadInputs();
    void QuickStart();
    void TakeFuelLoad(bool atOnce);
    void LoadTanks(double total);
    void ApplyPumpMalfunctions();
    void RunRefuel();
    void ComputeAvailability();
    void UpdateTailEmptyTime();
    bool IsTailEmpty() const { return tank_[kTankTail].IsEmpty(); }

    // Plant (KTP0001_02_FuelSystemPlant.cpp).
    void RunPlant();
    void UpdateLines();
    int PumpsWithPressure(int side) const;
    void UpdatePumps();
    void UpdateValves();
    void UpdateTanks();
    void FeedAndBalance();
    void TailFlows();
    void WingFeed(int side, double& fillShort);
    void OuterTransfers();
    void CentreTransfer();
    void InnerTopUp();
    void Jettison();
    void UpdateTotals();

    // Fuel management unit (KTP0001_02_FuelSystemFmu.cpp).
    void RunFmu();
    void FmuUnpoweredReset();
    void AutomaticOuterTransfer();
    void ManualOuterTransfer();
    void AftTransfer();
    void SetTailFillPath(bool on);
    void ManualForwardTransfer();
    void TrimTankSelector();
    void AutomaticForwardTransfer();
    void SetForwardTransferCommands(bool on, bool tailPump);
    void ApuFeed();
    void CentreTank();
    void JettisonLogic();
    void LowFuelFlags();

    // Fault monitor (KTP0001_02_FuelSystemInops.cpp).
    void RunFaultMonitor();
    void UpdateEcamLines();
    bool IsPumpHealthy(int pump);

    // Panel interface (KTP0001_02_FuelSystemPanel.cpp).
    void UpdatePanel();

    // Outputs (KTP0001_02_FuelSystemOut.cpp).
    void WriteTankOutputs();
    void WriteAvailability();
    void WriteBusQuantities();
    void WriteBusWords();
    std::int32_t PumpStatusCode(int pump) const;

    // Debug pages (KTP0001_02_FuelSystemDebug.cpp).
    void WriteDebugPages();

    unsigned char* Bytes() const { return static_cast<unsigned char*>(block_); }

    CFuelPump pump_[kPumpCount];
    CFuelValve valve_[kValveCount];
    FuelTank tank_[kTankCount];
    bool line_[kLineCount] = {};
    double engineDemand_[2] = {};
    double apuDemand_ = 0.0;
    double gatedEngine_[2] = {};
    double gatedApu_ = 0.0;
    double dt_ = 0.0;
    double ambient_ = 15.0;
    std::uint8_t pumpCommand_[kPumpCount] = {};
    std::uint8_t valveCommand_[kValveCount] = {};
    FmuState fmu_ = {};
    double left_ = 0.0, right_ = 0.0, total_ = 0.0;
    double mass_[kTankCount] = {};
    Refuel refuel_ = {false, 0.0, 10.0, 7};
    double quickStartTimer_ = 0.0;
    double tailEmptyTime_ = 0.0;
    bool previousMalfunction_[6] = {};
    Flows flows_ = {};
    Inputs in_ = {};
    // What the fault monitor publishes; kept while the FMU is unpowered.
    struct MonitorBytes {
        std::uint8_t tankLow[kTankCount];
        std::uint8_t pumpCommand[kPumpCount];
        std::uint8_t dryRun[kPumpCount];
        std::uint8_t lowPressure[kPumpCount];
        std::uint8_t tankCaution[kTankCount];
        std::uint8_t allFailed[2];
    };
    std::uint8_t fault_[7] = {};
    MonitorBytes monitor_ = {};
    std::uint8_t lowFuel_[3] = {};            // below 2000 kg, below 1000 kg, quantity rising
    std::uint8_t jettisonIndication_[4] = {};
    std::int32_t pumpStatus_[kPumpCount] = {};
    std::uint8_t pumpFaultLight_[kPumpCount] = {};
    bool centreFaultLight_ = false;
    bool centreManualLight_ = false;
    bool allFailed_[2] = {};
    bool fuelAvailable_[3] = {};
    double feedFactor_[2] = {};
    double feedFactorOut_[2] = {};  // as last published: kept through the fuel freeze
    bool savedLoadPending_ = false;
    double savedLoad_[kTankCount] = {};
    bool badRequestReported_ = false;
    int fmuBus_ = fuelair_inputs::kAc1;
    std::unique_ptr<InitMessage> initMessage_;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    DebugPage debug_;
};
