#pragma once
// One air data and inertial reference unit of the ADIRS (index 0, 1, 2 for
// ADIRU 1, 2, 3): an air-data part around its air-data computer and an
// inertial part around its inertial reference model, both writing the
// unit's record in the ADIRS output record. The unit runs on its AC supply
// only; without it the unit stops and its two LRIs leave the bus.
#include <cstdint>
#include <memory>

#include "GpsArea.h"
#include "IRS_Out.h"
#include "KTP0001_02_AirDataComputer.h"
#include "KT_Remember.h"

struct AdiruRecord;
struct AdirsOut;
class IRS;
class KTP0001_02_ArincBus;

class Adiru {
public:
    static constexpr int kFirstIrLri = 4;
    static constexpr double kAdrStartUp = 20.0;  // s off the bus after power-up or OFF to NAV

    // The index is limited to 0..2.
    Adiru(int index, void* block, AdirsOut* out);
    ~Adiru();
    Adiru(const Adiru&) = delete;
    Adiru& operator=(const Adiru&) = delete;

    static void RegisterRevisions();
    void Iterate(double dt);
    // Aligned at once on the aircraft's true position.
    void QuickAlign();
    // Clears the position errors and the drift.
    void Reset();
    bool IsAdrOk() const;
    bool IsIrOk() const;

    int GetIndex() const { return index_; }
    double GetUnitFactor() const { return unitFactor_; }
    int GetIrLri() const { return irLri_; }
    bool IsAdrOn() const { return adrOn_; }
    bool IsStartUpTest() const { return startUpTest_; }
    int GetStartUpCounter() const { return startUpCounter_; }
    double GetGroundSpeed() const { return groundSpeed_; }
    bool IsIrFailed() const;
    KTP0001_02_AirDataComputer* GetAirDataComputer() const { return adc_.get(); }
    const IRS& GetIrs() const { return *irs_; }
    // The hPa value the air-data computer works with.
    double GetBaroUsed() const { return adrIn_.baroSetting; }

private:
    AdiruRecord& Record() const;
    void RemoveFromBus();

    // Air-data part (every second unit step, with twice the step time).
    void ResetAdr();
    void IterateAdr(double step);
    void UpdateStartUp(double step);
    void ReadAdrInputs(double step);
    double ReadBaro();
    void TakeFlightModelAngles();
    void SetAdrLights();
    void SetSpeedBits();

    // Inertial part (every unit step).
    void InitialiseIr();
    void SetUpIrSignals();
    void IterateIr(double dt);
    void RequestIrMode();
    void ComputeAlignTime();
    void ReadIrInputs();
    void UpdateIrMode();
    void OutputOnBus();
    void SetIrStatus();
    void MonitorAlignment();
    void ReadGps();
    void UpdatePositionEntry();
    void ComputePosition();
    double GetLatitudeOutput();
    double GetLongitudeOutput();
    double ToHeadingReference(double degrees);
    bool Dc1Powered() const;

    int index_;
    std::unique_ptr<KTP0001_02_AirDataComputer> adc_;
    std::unique_ptr<IRS> irs_;
    int adrToggle_ = 0;
    double dt_ = 0.0;
    void* block_;
    AdirsOut* out_;

    // Air-data part.
    KT_Remember adrButton_;
    bool adrOn_ = true;
    int startUpCounter_ = 0;
    KT_Remember acMemory_;
    bool startUpTest_ = false;
    int startUpLimit_ = 0;
    AdrInputs adrIn_{};
    std::int32_t previousSelectedMode_ = 0;

    // Inertial part.
    bool powered_ = false;
    IrsInputs irsIn_{};
    double groundSpeed_ = 0.0;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    int irLri_ = kFirstIrLri;
    GpsRecord gps_{};
    bool onBatTest_ = false;
    bool positionValid_ = false;
    bool headingValid_ = false;
    bool attitudeValid_ = false;
    bool gpsReceived_ = false;
    bool entryRefused_ = false;
    bool stationaryOnGround_ = false;
    double positionValidDelay_ = 0.0;

    double unitFactor_ = 1.0;
};
