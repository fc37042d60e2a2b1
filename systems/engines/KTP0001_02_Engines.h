#pragma once
// The engine container: both FADECs, two cores of each engine type, both
// EIUs and the reversers, run once per engines step. The engine-type word of
// the generic block picks the pair of cores that is stepped (the others stay
// as they were); around them the container runs the quick-start hold, the
// EIUs, the reversers, the lever rates, the fuel-used exchange and the engine
// forces and moments for the flight model.
#include <cstdint>
#include <memory>

#include "EngineControlRecords.h"
#include "EngineRecords.h"
#include "KT_Remember.h"
#include "VentaroEngines.h"

class BasicEngine;
class Cf6Engine;
class InitMessage;
class Pw4000Engine;
class Trent700Engine;
class Z26_Eiu;
class Z26_Fadec;
struct EngineStatusArea;

class KTP0001_02_Engines : public VentaroEngines {
public:
    explicit KTP0001_02_Engines(void* block);
    ~KTP0001_02_Engines() override;

    void Initialise();
    void Iterate(double dt);
    // Both FADECs, the reversers stowed, the monitoring of the selected cores.
    void Reset();
    void ResetEngines() { Reset(); }

    // The type text into the record, and the state text of the selected core.
    void GetEngineTypeText(int engine, EngineStatusArea* record);
    // 0..3 of the selected core; 3 when no engine type is selected.
    std::int32_t GetEngineState(int engine);

    // For the debug pages and the model; engines limited to 0..1. The core
    // accessors answer false (or null) when the type word selects no type.
    BasicEngine* GetSelectedCore(int engine) const;
    bool GetCoreOutputs(int engine, EngineOutputRecord& out) const;
    bool GetDegradationFactors(int engine, double out[8]) const;
    bool GetWindmillRecord(int engine, WindmillRecord& out) const;
    double GetLeverRate(int engine) const { return leverRate_[engine == 0 ? 0 : 1]; }
    Trent700Engine& GetTrentCore(int engine) const { return *trent_[engine == 0 ? 0 : 1]; }
    Z26_Fadec& GetFadec(int engine) const { return *fadec_[engine == 0 ? 0 : 1]; }
    Z26_Eiu& GetEiu(int engine) const { return *eiu_[engine == 0 ? 0 : 1]; }
    bool IsEprTypeStepped() const { return eprTypeStepped_ != 0; }
    double GetQuickStartHold() const { return quickStartHold_; }

private:
    static void RegisterRevisions();
    void SetDefaults();
    void UpdateQuickStartPulse();
    void IterateEius(double dt);
    void UpdateLeverRates(double dt);
    void ExchangeFuelUsed();

    // Engine-type drivers.
    void SelectEngineType(double dt);
    template <class Core>
    void RunDriver(Core* const cores[2], int type, double dt);
    void FillEnvironmentInputs();
    void UpdateTrentStartAir(int engine, double dt);
    void WriteEngineOutputs(int engine, int type);
    void UpdateThrustTotals(double dt);

    // Reversers.
    void IterateReversers();
    void UpdateReverserInputs();
    void IterateReverser(int engine);

    std::unique_ptr<Z26_Fadec> fadec_[2];
    std::unique_ptr<Z26_Eiu> eiu_[2];
    std::unique_ptr<Trent700Engine> trent_[2];
    std::unique_ptr<Cf6Engine> cf6_[2];
    std::unique_ptr<Pw4000Engine> pw4000_[2];
    std::unique_ptr<InitMessage> startMessage_;
    StartAirArea startRecords_[2] = {};
    std::uint8_t eprTypeStepped_ = 0;
    StartValveRecord startValves_[2] = {};
    double yawDeadBand_ = 300000.0;  // N m
    double quickStartHold_ = 0.0;    // s
    std::int32_t previousType_ = 3;
    std::uint8_t typeChanged_ = 0;
    KT_Remember masterRemembered_[2];
    KT_Remember startSelectionRemembered_[2];
    double bleedLoss_[2] = {};
    double antiIceLoss_[2] = {};
    std::int32_t startPulseCounter_ = 0;
    double thrustEnable_ = 1.0;
    EngineInputRecord in_{};
    EngineOutputRecord out_{};
    double lastN1_[2] = {};
    double lastEpr_[2] = {};
    double startValvePosition_[2] = {};
    std::int32_t leverRateCounter_ = 0;
    double previousLever_[2] = {};
    double leverRate_[2] = {};
};
