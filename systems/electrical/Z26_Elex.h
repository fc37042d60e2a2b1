#pragma once
// The electrical network of the wide-body type: engine, APU and external
// power sources with the IDGs, emergency generator and static inverter, three
// batteries, four transformer-rectifiers, two contactor management units, 25
// contactors and 20 bus bars. It runs every fourth step and publishes the bus
// table, the consumer supply bytes, the SD ELEC records, the ELEC and EMER
// ELEC legends, its inoperative-system texts and its debug page.
//
// Sources: Z26_Elex (construction, step order, external power),
// Z26_ElexSources (generators, IDGs), Z26_ElexContactors (ECMUs, contactors),
// Z26_ElexAcBuses (AC buses, emergency generator, static inverter),
// Z26_ElexDcBuses (TRs, DC buses, batteries), Z26_ElexLoads, Z26_ElexPanel,
// Z26_ElexOut, Z26_ElexInops (failures, C/B monitor, inoperative systems),
// Z26_ElexDebug.
#include <cstdint>

#include "BaseModel.h"
#include "BatteryModel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "ElecPanelArea.h"
#include "ElectricalBus.h"
#include "ElectricalGenerator.h"
#include "ElexBusTable.h"
#include "ElexStateCopyArea.h"
#include "EngineeringFilter.h"
#include "KT_Remember.h"
#include "TransformerRecitfier.h"
#include "Z26_Ecmu.h"
#include "Z26_Gpcu.h"

struct ElecAcPageRecord;
struct ElecDcPageRecord;
struct ElecGeneratorCell;

class Z26_Elex : public BaseModel {
public:
    enum Generator : int {
        kGen1Unit = 0,
        kGen2Unit,
        kApuGenUnit,
        kExtAUnit,
        kExtBUnit,
        kEmerGenUnit,
        kStaticInvUnit,
        kGeneratorCount,
    };
    enum Battery : int { kBattery1 = 0, kBattery2, kApuBattery, kBatteryCount };
    enum Tr : int { kTr1 = 0, kTr2, kTrEss, kTrApu, kTrCount };
    // Failures, from the malfunction records.
    enum Failure : int {
        kIdg1LowPressure = 0,
        kIdg2LowPressure,
        kIdg1Overheat,
        kIdg2Overheat,
        kAcBus2Overload,
        kAcBus1Fail,
        kAcBus2Fail,
        kAcEssBusFail,
        kDcBus1Fail,
        kDcBus2Fail,
        kTruEssFail,
        kFailureCount,
    };
    struct Idg {
        double temperature;  // degrees C
        bool overTemperature;
        bool lowOilPressure;
        bool connected;
    };

    static constexpr int kDebugPageId = debug_page_ids::kElectrical;
    static constexpr int kInopBaseId = 512;

    explicit Z26_Elex(void* block);
    ~Z26_Elex() override;

    // Registers the source idents; false without a block.
    bool Initialise();
    void Iterate(double dt);
    // Emergency generator manual latch, batteries, IDGs and the generator
    // protection latches.
    void Reset() override;
    void UpdateInops() override;
    void ResetBatteries();

    // The Ground Services connection of each external power unit.
    void SetExtPowerA(bool connected) { extPowerAConnected_ = connected; }
    void SetExtPowerB(bool connected) { extPowerBConnected_ = connected; }
    bool IsExtPowerAOn() const { return extPowerAConnected_; }
    bool IsExtPowerBOn() const { return extPowerBConnected_; }

    // The network's buses, contactors, sources and units; null or 0 outside their tables.
    const ElectricalBus* GetBus(int id) const { return id >= 0 && id < kBusCount ? &bus_[id] : nullptr; }
    std::int32_t GetContactor(int index) const {
        return index >= 0 && index < kContactorCount ? contactor_[index] : 0;
    }
    const ElectricalGenerator* GetGenerator(int unit) const {
        return unit >= 0 && unit < kGeneratorCount ? &generator_[unit] : nullptr;
    }
    const BatteryModel* GetBattery(int unit) const {
        return unit >= 0 && unit < kBatteryCount ? &battery_[unit] : nullptr;
    }
    const TransformerRecitfier* GetTr(int unit) const { return unit >= 0 && unit < kTrCount ? &tr_[unit] : nullptr; }
    const Z26_Ecmu& GetEcmu(int side) const { return ecmu_[side == 1 ? 1 : 0]; }
    const Idg& GetIdg(int side) const { return idg_[side == 1 ? 1 : 0]; }
    bool IsSourceAvailable(int unit) const { return unit >= 0 && unit < kGeneratorCount && sourceAvailable_[unit]; }
    bool IsEmerGenOnLine() const { return emerGenOnLine_; }
    bool IsFailureActive(int failure) const { return failure >= 0 && failure < kFailureCount && failure_[failure]; }

    // Colours of the SD ELEC cells: 'G' green, 'A' amber.
    static char TemperatureColour(double degrees);  // amber from 185.1
    static bool TemperatureInBand(double degrees);  // 147..185
    static char BatteryCurrentColour(bool discharging, double amps);  // amber discharging above 5 A

private:
    // The block's inputs of one update, read at its start; numbers that are
    // not finite are replaced, and any non-zero byte counts as set.
    struct Inputs {
        bool freeze, systemsReset;
        double outsideAirTemp;  // degrees C
        double n1[2], n2[2];    // %
        double apuSpeed;        // %
        bool groundPower;
        bool gearOnGround;      // both main gears
        bool lampTest, bankSys2, bankStatInv, bankEss;
        bool batterySwitch[kBatteryCount];
        bool galley, commercial, acEssFeed, busTie, idg[2], gen[2], apuGen;
        bool landRecovery, emerGenTest, emerGenManOn;
        bool apuMaster, apuAvailable, apuStarting;
        double slat[2];
        bool greenHeavyUsers;
        double greenHeavyPressure;  // bar
        bool ratDeployed, ratPressureOk, greenPressurised;
        double airspeed;  // m/s
        std::int32_t flightPhase;
        bool failure[kFailureCount];
    };

    void SetUpUnits();
    void SetUpGenerators();
    void SetUpBatteries();
    void SetUpBuses();
    void SetUpOutputs();
    void ReadInputs();

    // Steps of the update, in their order.
    void CopyFailures();
    void UpdateCbMonitor();
    void UpdateAcLostFlag();
    void UpdatePanel();
    void UpdateBatteries();
    void UpdateGroundFlightBuses();
    void UpdateEmergencyGenerator();
    void UpdateStaticInverter();
    void UpdateSources();
    void UpdateEcmus();
    void UpdateContactors();
    void UpdateAcBuses();
    void UpdateTrs();
    void UpdateDcBuses();
    void ApplyBusLoads();
    void UpdateOutputs();
    void WriteDebugPage();
    void CopyState();

    // Helpers of the steps.
    void IterateGenerators();
    void UpdateSourceAvailability();
    void UpdateIdg(int side);
    void ConnectIdgs();
    void BuildEcmuInputs();
    void UpdateEmergencyFlags();
    void CheckAcTransfers();
    void UpdateTrLoads();
    void UpdateBatteryChargeLatch(int unit, bool allow);
    void UpdateMainBattery(int unit);
    void UpdateApuBattery();
    double GetBusLoad(int id);
    double ApuStartCurrent() const;
    void FillGeneratorCell(ElecGeneratorCell& cell, int unit);
    void FillTrAndBatteryCells(ElecDcPageRecord& dc) const;
    void WriteBusTable();
    void UpdateConsumerPower();
    bool IsGeneratorOk(int side) const;
    const char* SourceText(std::int32_t source);
    const char* ContactorText(std::int32_t state);
    void WriteDebugExternalPower();
    void WriteDebugAcSources();
    void WriteDebugTrs();
    void WriteDebugBuses(bool ac, bool sources);
    void WriteDebugBatteries();
    void WriteDebugEmergencyGenerator();
    void WriteDebugEngineGenerator(int side);

    bool Powered(int id) const { return bus_[id].IsPowered(); }
    std::int32_t Source(int id) const { return bus_[id].GetSource(); }
    bool Closed(int contactor) const { return contactor_[contactor] != 0; }

    Inputs in_ = {};
    double dt_ = 0.0;
    ElectricalGenerator generator_[kGeneratorCount];
    BatteryModel battery_[kBatteryCount];
    TransformerRecitfier tr_[kTrCount];
    bool sourceAvailable_[kGeneratorCount] = {};
    std::int32_t contactor_[kContactorCount] = {};
    EcmuInputRecord ecmuIn_ = {};
    EcmuOutputRecord ecmuOut_ = {};
    Z26_Ecmu ecmu_[2];
    Z26_Gpcu gpcu_;
    ElectricalBus bus_[kBusCount];
    ElectricalBus tieBus1_;
    ElectricalBus tieBus2_;
    double outsideAirTemp_ = 15.0;
    double halfOutsideAirTemp_ = 7.5;
    bool lampTest_ = false;
    bool inAir_ = false;
    bool extPowerAConnected_ = false;
    bool extPowerBConnected_ = false;
    BatteryModel::Configuration batteryConfig_ = {};
    bool batteryPushButton_[kBatteryCount] = {};
    bool batteryCharging_[kBatteryCount] = {};
    bool acEssFromAc1_ = false, acEssFromAc2_ = false, acEssFromEmerGen_ = false;
    bool acLost_ = false;
    bool emergencyOnBatteries_ = false, emergencyConfig_ = false, emergencyOnBatteriesInFlight_ = false;
    bool emerGenOnLineCopy_ = false, emerGenShedCopy_ = false;
    std::int32_t acEssSource_ = -1;
    double trEssInputVoltage_ = 0.0;
    std::int32_t rememberedAc1Source_ = -1;
    std::int32_t rememberedAc2Source_ = -1;
    BatteryContactorRecord batteryRecord_[kBatteryCount] = {};
    BatteryModel::Update batteryUpdate_ = {};
    double emergencyConnectTimer_ = 7.0;
    bool landRecovery_ = false;
    bool emerGenOnLine_ = false, emerGenInFlightOrTest_ = false, emerGenAcLostOrTest_ = false;
    bool ratOut_ = false, slatsOut_ = false, emerGenActivate_ = false, emerGenDeactivate_ = false;
    bool emerGenManualLatch_ = false, emerGenTest_ = false, emerGenShed_ = false;
    bool staticInverterOn_ = false;
    bool apuBatteryOk_ = false, apuStarting_ = false, apuMasterSwitch_ = false;
    ElecPanelLights* elecLights_ = nullptr;
    ElecPanelSwitches* elecSwitches_ = nullptr;
    EmerElecPanelLights* emerLights_ = nullptr;
    EmerElecPanelSwitches* emerSwitches_ = nullptr;
    bool acEssShedShed_ = false, acEssGndShed_ = false, acLndRcvyShed_ = false;
    bool dcEssShedShed_ = false, dcLndRcvyShedShed_ = false;
    bool commercialOff_ = false, mainGalleyShed_ = false, partGalleyShed_ = false;
    KT_Remember batteryButton_[kBatteryCount];
    bool eng1Running_ = false, eng1BelowIdle_ = false, eng2Running_ = false, eng2BelowIdle_ = false;
    bool apuGenReady_ = false;
    bool idgDisconnectRequest_[2] = {};
    Idg idg_[2] = {};
    EngineeringFilter loadFilter_[4];
    bool acBus2Overload_ = false;
    bool apuGenLoaded_ = false;
    bool cbMonitorOk_ = false;
    ElecAcPageRecord* acPage_ = nullptr;
    ElecDcPageRecord* dcPage_ = nullptr;
    DebugPage debug_;
    char debugText_[24] = {};
    bool failure_[kFailureCount] = {};
};
