#pragma once
// The SD formatter of one display-management computer. Every step it
// settles the SD page (the ECAM control panel key, the automatic page of the
// flight phase and the system states, the warning logic's call-ups), keeps
// the panel's key lights, the inoperative-systems list and the STATUS views,
// runs the builder of the page into the DMC's SD page data record and writes
// the permanent data (SAT, TAT, gross weight, CG, time).
#include <cstdint>
#include <memory>

#include "BaseDmc.h"
#include "DuRecord.h"
#include "EcamPanelInputs.h"
#include "KT_Remember.h"
#include "SdPageData.h"

class CSystemFaultReporter;
class KTP0001_02_ArincBus;

class DmcSd : public BaseDmc {
public:
    // The 12-byte light block a formatter leaves for the ECAM control panel:
    // acknowledged key, lit key, the warning's page key and the CLR light.
    using EcpLightBlock = EcamPanelInputs;
    using Builder = void (DmcSd::*)();

    // Wide-body page codes (also the wide panel's key codes and the warning
    // logic's page words).
    enum WidePage : std::int32_t {
        kEnginePage = 2, kBleedPage = 3, kCabPressPage = 4, kElecAcPage = 5, kElecDcPage = 6, kHydPage = 7,
        kCbPage = 8, kApuPage = 9, kCondPage = 10, kDoorsPage = 11, kWheelPage = 12, kFltCtlsPage = 13,
        kFuelPage = 14, kAllKey = 15, kStatusPage = 17, kNextStatusPage = 100, kPhaseDefault = 127,
        kCruisePage = 128,
    };
    // Narrow-body key codes that are no page.
    enum NarrowKey : std::int32_t { kNarrowAllKey = 13, kNarrowStatusKey = 15, kNarrowCruiseKey = 127 };
    static constexpr std::uint16_t kNoLight = 99;
    static constexpr std::int32_t kWideCallUpLight = 16;
    static constexpr std::int32_t kNarrowCallUpLight = 14;
    static constexpr int kKeyDelay = 5;  // steps until a pressed key is acknowledged

    // Reasons of the last page change, for the display system's debug page.
    enum Reason : std::int32_t {
        kPanelRequest = 1, kPanelStatus = 2, kPanelNext = 3, kPanelEcamRequest = 4, kOpenDoor = 6,
        kEmergencyTest = 7, kBatteryOff = 8, kStartSwitchNormal = 9, kFlightControlTrigger = 10, kTakeOff = 11,
        kCruiseOneMinute = 12, kThrustReduced = 13, kIgnitionOrCrank = 14, kGearDown = 15, kApuStart = 16,
        kStatusReminder = 17, kFlightControlsEnd = 18, kStart30Seconds = 19, kStartEnd = 20, kApuEnd = 21,
    };

    DmcSd(int side, void* block, DisplaySystemData* data);
    // Without buses and fault reporter: such a formatter never steps.
    explicit DmcSd(void* block);
    ~DmcSd() override;

    static void ReportVersion();
    void SetDisplayRecord(SdPageData* record) { sd_ = record; }
    void Iterate(int selection1, int selection2, double dt);
    // Clears the selection's edge detectors and timers; run while the DMC is unpowered.
    void Reset();
    void ResetFaultLevels();
    void SetHoldPage(bool hold) { hold_ = hold ? 1 : 0; }
    void SetNarrowBody() override {}

    // ---- Helpers of the builders ----
    // Valid: status 1 and the value; else status 2 and 0.
    static void ReadBusDouble(int signal, DuValue& out, KTP0001_02_ArincBus* bus);
    // The 30-byte AC parameter record: validity and value of the voltage
    // (110..120), the load (0..100.5) and the frequency (390..410), all valid at +29.
    static void SetAcParameters(double frequency, double load, double voltage, unsigned char* out);
    static int MapStateCode(int state);
    // A bus or block value as the float of the record: no number, or one
    // beyond the float range, is 0.
    static float ToFloat(double v);
    // DmcSdBleed.cpp: the BLEED page's state code of valve v of the pneumatic area.
    static int BleedValveState(const void* block, int v);

    // ---- Code tables of the selection and the lights ----
    static int DefaultPageForPhase(int phase);
    static int NextPageForAll(int page);
    static int DefaultKeyForPhase(int phase);
    static int NarrowSdCode(int key);
    static int KeyToWidePage(int key, int phase);
    static int NextKeyForAll(int sdCode, bool phaseGroup);
    static int WidePageToKey(int page);
    static int WidePageToNarrowSdCode(int page);  // -1 for a page without one
    static int WidePageToLight(int page);
    static int CallUpToNarrowLight(int word);
    static int NarrowSdCodeToLight(int code);

    // ---- State, for the display system and its checks ----
    int GetSide() const { return side_; }
    int GetCurrentPage() const { return currentPage_.GetInt(); }
    int GetNarrowSdCode() const { return narrowSdCode_; }
    int GetStatusPageIndex() const { return statusIndex_; }
    int GetStatusView() const { return statusView_; }
    bool IsCallUpActive() const { return callUpActive_ != 0; }
    bool IsInitialised() const { return initialised_ != 0; }
    const EcpLightBlock& GetLights() const { return lights_; }
    CSystemFaultReporter* GetFaultReporter() const { return faults_.get(); }

private:
    // DmcSd.cpp
    void InitialiseLogic();
    void ReadPermanentData();
    void ReadNarrowGrossWeight(DuValue& weight);
    void ReadClock();
    void BeginPage(std::int32_t code);
    void RunWideBuilder(int page);
    void RunNarrowBuilder(int code);
    void SetReason(std::int32_t reason);
    bool ComputesInopList() const;
    std::int32_t ShownCode() const { return sd_->header.page; }
    // DmcSdWide.cpp, DmcSdNarrow.cpp
    void IterateWideBody();
    // False for a key that asks for no page.
    bool ReadEcpRequest(int key, int current, int& request);
    int ApplyEcpRequest(int request);
    void IterateNarrowBody();
    bool ReadEcpRequestNarrow(int key, int& request);
    bool IsNarrowPageDifferent(int result) const;
    bool MoreStatusPages() const;
    // DmcSdAuto.cpp
    void ConfigureAutoPages(int typeCode);
    void TrackStartSelector();
    int SelectPage(int current);
    int AutoPage(int current);
    int CallUpPage(int current);
    bool CheckDoorCallUp();
    bool CheckStatusCallUp();
    bool CheckFlightControlCallUp();
    bool CheckCruiseCallUp();
    bool CheckGearDown();
    bool CheckStatusInApproach();
    bool CheckApuCallUp();
    bool CheckEngineStartCallUp();
    bool CheckReturnToDefault();
    bool EnginesStopped() const;
    // DmcSdEcamPanel.cpp
    void ReadEcpKey();
    void DelayEcpKey();
    void UpdateEcpLightsWide(int page);
    void UpdateEcpLightsNarrow(int code);
    void UpdateWarningLights(int warningKey);
    // The lit key: the call-up's light while one is active, else the page's.
    void UpdateLitKey(int page, int light, int callUpLight);
    // DmcSdStatus.cpp
    void UpdateStatusList();
    void CountStatusFaults();
    void NextStatusPage();
    void FirstStatusPage() { statusIndex_ = 0; }
    void DecayLevels();
    // DmcSdBuilders.cpp
    void BuildEnginePage();
    void BuildBleedPage();
    void BuildCabPressPage();
    void CopyElecArea(std::int32_t code, std::size_t from, std::size_t size);
    void BuildElecAcPage();
    void BuildElecDcPage();
    void BuildHydPage();
    void BuildCbPage();
    void BuildApuPage();
    void BuildWideApuPage();
    void BuildNarrowApuPage();
    void BuildCondPage();
    void BuildDoorsPage();
    // DmcSdDoors.cpp: the oxygen record at `at`, its boxed byte, by the flag byte of the type.
    void SetOxygenState(std::size_t at, std::size_t boxedAt, std::size_t flagByte);
    void BuildWheelPage();
    void BuildFltCtlsPage();
    void BuildFuelPage();
    void BuildStatusPage();
    void BuildCruisePage();
    // DmcSdCruise.cpp: an engine signal of bus 3 and its state into the record at `at`.
    void StoreEngineSignal(int engine, int signal, std::size_t at, std::int32_t (*state)(double));
    void StoreCruiseFuelUsed(int engine);
    void BuildNarrowElecPage();
    void BuildNarrowFuelPage();
    // DmcSdFuel.cpp: the narrow-body fuel used of engine n into the record at `at`.
    void ReadNarrowFuelUsed(int n, std::size_t at);
    void BuildNarrowHydPage();
    void BuildNarrowCondPage();
    void BuildNarrowDoorsPage();
    void BuildNarrowWheelPage();
    void BuildNarrowFltCtlsPage();
    // DmcSdFltCtls.cpp: status 2 on the narrow-body surfaces and the rudder.
    void MarkNarrowFltCtlsInvalid();
    void BuildNarrowBodyCruisePage();
    void BuildNarrowBleedPage();
    void BuildNarrowEnginePage();

    struct BuilderRow {
        std::int32_t widePage;    // -1: none
        std::int32_t narrowCode;  // -1: none
        Builder build;
    };
    static const BuilderRow kBuilders[];

    int side_ = 0;
    void* block_ = nullptr;
    SdPageData* sd_ = nullptr;
    double dt_ = 0.0;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus4_;
    std::unique_ptr<CSystemFaultReporter> faults_;
    std::uint8_t initialised_ = 0;
    std::uint8_t hold_ = 0;

    // Page selection.
    KT_Remember currentPage_;  // wide page code, or the narrow key code
    KT_Remember lastResult_;
    KT_Remember panelKey_;
    std::int32_t narrowSdCode_ = 0;
    std::int32_t phase_ = 0;
    std::int32_t previousPhase_ = 0;
    std::uint8_t callUpActive_ = 0;
    std::uint8_t firstCallUpStep_ = 0;
    // The configuration of the automatic pages.
    std::int32_t typeCode_ = 0;
    std::uint8_t narrow_ = 0;
    std::int32_t phase1CallPage_ = kStatusPage;
    std::size_t doors_ = 0;
    std::size_t apuMaster_ = 0;
    std::size_t startSelector_[2] = {};
    std::size_t emergencyTest_ = 0;
    // Edge detectors.
    KT_Remember apuMasterEdge_;
    KT_Remember startSelectorEdge_;
    KT_Remember gearEdge_;
    KT_Remember flightControlCheckEdge_;
    KT_Remember apuAvailableEdge_;
    KT_Remember engineReturnEdge_;
    KT_Remember engines30Edge_;
    KT_Remember flightControlReturnEdge_;
    KT_Remember cruiseEdge_;
    KT_Remember statusReminderEdge_;
    KT_Remember phase1CallEdge_;
    std::uint8_t doorMemory_[12] = {};
    std::uint8_t gearMemory_[3] = {};  // narrow WHEEL: the gear last seen down
    double apuTimer_ = 0.0;
    double engineTimer_ = 0.0;
    double enginesTimer_ = 0.0;
    double flightControlTimer_ = 0.0;
    double cruiseTimer_ = 0.0;
    std::uint8_t apuEndDisarmed_ = 1;
    std::uint8_t startDisarmed_ = 1;
    std::uint8_t flightControlEndDisarmed_ = 1;
    std::uint8_t approachArm_ = 0;
    std::uint8_t statusReminderLatch_ = 0;
    std::uint8_t selectorNormal_ = 1;
    std::uint8_t selectorWasNormal_ = 1;
    std::uint8_t selectorNormalEdge_ = 0;
    std::uint8_t phaseGroup_ = 0;

    // ECAM control panel lights.
    alignas(4) EcpLightBlock lights_ = {};  // aligned: the block is packed
    std::int32_t lastKey_ = 128;
    std::int32_t keyDelay_ = 0;
    std::int32_t lastLitPage_ = 128;

    // STATUS.
    std::int32_t statusIndex_ = 0;
    std::int32_t statusFrames_ = 0;
    std::uint8_t statusView_ = 0;
};
