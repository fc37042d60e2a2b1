#pragma once
// The APU of the wide-body type: it starts on its battery through the
// electronic control box, runs its core, moves the air intake flap, gives
// speed, EGT, availability and the bleed valve to the electrical, pneumatic
// and fuel models, the ECAM and the SD APU page, and stops on its
// protections, its MASTER SW or the loss of fuel. It runs every fourth step,
// one step after the electrical model.
//
// Sources: Z26_Apu (construction, step order, intake flap, core), Z26_ApuOut
// (outputs, fire heating), Z26_ApuPanel (lamps), Z26_ApuInops, Z26_ApuDebug.
#include <cstdint>
#include <memory>

#include "ApuCore.h"
#include "ApuEcb.h"
#include "BaseModel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"

class Z26_Apu : public BaseModel {
public:
    static constexpr int kDebugPageId = debug_page_ids::kApu;
    static constexpr int kInopBaseId = 1024;
    static constexpr double kFuelRunOn = 75.0;        // s of running after the fuel supply stops
    static constexpr double kOilEndurance = 43200.0;  // s with the master switch off before low oil

    explicit Z26_Apu(void* block);
    ~Z26_Apu() override;

    // Registers the source idents; false without a block.
    bool Initialise();
    void Iterate(double dt);
    // Timers, latches, the failure ceiling and the fire heating; the control
    // box's faults. N, EGT and the flap stay as they are.
    void Reset() override;
    void UpdateInops() override;
    // Running at once: N 99.9 %, EGT 350 degrees C, the flap open.
    void QuickStart();

    const ApuCore& GetCore() const { return core_; }
    const ApuEcb& GetEcb() const { return *ecb_; }
    double GetFlapPosition() const { return flapPosition_; }
    bool IsFuelAvailable() const { return fuelAvailable_; }
    bool IsInoperative() const { return inoperative_; }

private:
    // The block's inputs of one step; numbers that are not finite read as 0.
    struct Inputs {
        bool freeze, quickStart, failure, fireMalfunction, ecbFailure;
        double staticTemperature;  // K
        double airDensity;
        double altitude;           // m
        double outsideTemperature;  // degrees C
        bool fuelSupply;
        double bleedDemand;
        bool fireWarning;
        bool apuBatteryBus;  // "PP309"
        double generatorLoad;  // %
        double batteryVoltage;  // V
        bool firePushButton;
    };

    void ReadBlock();
    void UpdateFailureCeiling();
    void UpdateBleedUsed();
    void ExchangeWithEcb();
    void ReadInputs();
    void UpdateInTakeFlap();
    void UpdateCore();
    void WriteOutputs();
    void WriteLamps();
    void UpdateFireEgt();
    void SetUpDebugPage();
    void WriteDebugPages();
    void WriteDebugState();

    Inputs in_ = {};
    double dt_ = 0.0;
    std::unique_ptr<ApuEcb> ecb_;
    ApuCore core_;
    ApuEcbInputs ecbIn_ = {};
    ApuEcbOutputs ecbOut_ = {};
    bool flapMoving_ = false, flapFullyOpen_ = false, flapFullyClosed_ = false;
    double flapPosition_ = 0.0;  // % open
    bool bleedValveOpen_ = false;
    double fuelTimer_ = 0.0;     // s
    bool fuelAvailable_ = false;
    double outsideTemperature_ = 0.0;  // degrees C
    double generatorLoad_ = 0.0;       // fraction of rated load
    bool firePushButton_ = false, fireBurning_ = false;
    double fireEgtIncrement_ = 0.0;    // degrees C, 0 to 1100
    double oilTimer_ = 0.0;            // s
    double failureCeiling_ = 100.0;    // %, 100 to 110
    bool inoperative_ = false;
    bool runLatch_ = false, stopLatch_ = false;
    bool bleedUsed_ = false;
    ApuCoreDiscretes discretes_ = {};
    ApuCoreOutputs coreOut_ = {};
    DebugPage debug_;
};
