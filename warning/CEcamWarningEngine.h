#pragma once
// The warning half of the flight-warning computer. It owns one warning
// record per check, evaluates the checks over a cycle of 16 frames (steps 1
// to 13 run the always group and the group of the ECAM flight phase, step 14
// sorts the listed records into the eight E/WD warning lines, step 15 writes
// them to the block), answers the CLR, RCL and EMER CANC keys, and asks for
// the SD page of the top warning. While RCL is pressed every check runs in
// every frame. During a reposition it shows the simulator's reset progress as
// a warning of its own.
//
// Run it once per simulation frame while the warning computer is powered,
// after the shared record's inputs were read; HandleClr before it.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

#include "CEcamWarningRecord.h"
#include "EcamCheck.h"
#include "EwdLineOutput.h"
#include "FwcOutputFields.h"
#include "KT_Remember.h"
#include "WarningDescriptor.h"
#include "WarningInput.h"

struct EcamInterfaceData;
struct EcamLineRecord;
struct EcamSystemData;
struct EwdLineArea;
class KTP0001_02_ArincBus;

class CEcamWarningEngine {
public:
    static constexpr int kCycleSteps = 16;
    // The active list has room for every record of the engine.
    static constexpr int kRecordCapacity = 256;
    static constexpr int kDebugTexts = 20;
    static constexpr int kFirstPlaced = 3;
    static constexpr int kCancelledTitles = 4;
    static constexpr std::size_t kCancelledList = fwc_fields::kCancelledList;  // 5 titles of 24 characters
    static constexpr int kCancelledListSize = 5 * 24;
    static constexpr double kRclHeldTime = 3.0;       // s
    static constexpr double kFlightPhaseTimeLimit = 300.0;  // s

    // The placed texts of the last sort for the debug page (the count keeps
    // rising past 20 without storing).
    struct DebugList {
        std::int32_t count;
        std::int32_t lineCount;
        std::int32_t topLineCount;
        std::int32_t firstLine;
        char texts[kDebugTexts][24];
    };

    CEcamWarningEngine();
    virtual ~CEcamWarningEngine();
    CEcamWarningEngine(const CEcamWarningEngine&) = delete;
    CEcamWarningEngine& operator=(const CEcamWarningEngine&) = delete;

    // Binds the block and the shared record; clears both E/WD line areas and
    // the cancelled list.
    void Initialise(void* block, EcamInterfaceData* data);
    // One frame of the cycle; true when the step just run was the sort.
    bool Run(double dt);
    // The CLR key, each frame before Run: false only when CLR scrolled the
    // top warning's action lines instead of clearing it.
    bool HandleClr();
    void ResetWarnings();
    void ClearLandAsap();
    void ResetKeyState();

    // Results of the last sort.
    bool IsOverflow() const { return overflow_; }
    bool HasWarnings() const { return sortFlags_.warning; }
    bool HasCautions() const { return sortFlags_.caution; }
    // True when no placed record is a red constant warning (class 15).
    bool GetNoRedConstFlag() const { return sortFlags_.noRedConst; }
    std::int32_t GetSdPageRequest() const { return sdPageRequest_; }
    bool IsSdPageHeld() const { return sdPageHold_ >= 1; }
    bool HasRecallFault() const { return anyPresentedLatched_; }
    bool IsFirstShownCaution(int i) const;
    bool IsNewTopCaution();
    bool IsApOffDone() const;
    bool IsApOffPresented() const;
    bool IsApOffOnTop() const;
    bool GetRclKey() const { return input_.RclKey; }
    void GetDebugList(void* out) const;  // sizeof(DebugList) bytes
    double GetBlockDouble() const;

    // Runs one check operation of the groups' lists.
    virtual void RunCheck(EcamCheck check);

    // What the engine holds, for the debug page and the tests.
    int GetCycleStep() const { return cycleStep_; }
    const WarningInput& GetInput() const { return input_; }
    int GetActiveListCount() const { return activeListCount_; }
    const CEcamWarningRecord* GetActiveRecord(int i) const;
    const CEcamWarningRecord* GetTopRecord() const { return topRecord_; }
    int GetLineCount() const { return lineCount_; }
    int GetFirstLine() const { return firstLine_; }
    double GetRclHoldTime() const { return rclHoldTime_; }
    double GetFlightPhaseTime() const { return flightPhaseTime_; }
    bool IsFlightPhaseTimeOver() const { return flightPhaseTimeOver_; }

    static void RegisterRevisions();

protected:
    // A check's fixed texts: title, action lines, SD page, class.
    struct CheckLine {
        const char* text;
        std::uint8_t flags;
        std::int32_t colour;
    };
    struct CheckSpec {
        const char* title;
        std::uint8_t flags;
        std::int32_t colour;
        std::int32_t alertClass;
        std::int32_t sdPage;  // 0 or 127: none
        CheckLine lines[CEcamWarningRecord::kActionLines];
        std::int32_t affected[CEcamWarningRecord::kAffectedSystems] = {};  // SD page ids, 0: none
    };

    // Services for the checks.
    void AddToActiveList(CEcamWarningRecord* record);
    bool IsFlightPhase(std::initializer_list<int> phases) const;
    // "1+2+3", "1+2", "2+3", "1+3", "1", "2", "3" or "" of the units set.
    const char* UnitListText(bool u1, bool u2, bool u3);
    static void SetDescriptorLine(int i, WarningDescriptor& descriptor, const char* text, std::uint8_t flags,
                                  std::int32_t colour);
    // The colour, or its dim code in the dark phase of the 1 s flasher.
    void SetFlashingTitleColour(bool flash, std::int32_t colour, CEcamWarningRecord& record);
    void RequestLandAsap(int level);  // 1 red, 2 amber
    void WriteStatusLines();
    // The check pattern: BeginCheck clears the visible lines and registers
    // the record from its description on first use; the check then sets the
    // condition and the visible lines; EndCheck applies the phase inhibition,
    // updates the record and lists it.
    void BeginCheck(CEcamWarningRecord& record, const CheckSpec& spec);
    void EndCheck(CEcamWarningRecord& record, std::initializer_list<int> inhibitPhases = {});
    // RequestLandAsap while the record is presented.
    void LandAsapWhilePresented(const CEcamWarningRecord& record, int level);
    // Makes a record known to the recall scan; memos never count.
    void Enrol(CEcamWarningRecord& record, bool recallable);
    bool Flag(std::size_t offset) const;
    WarningInput& Input() { return input_; }
    WarningDescriptor& Descriptor() { return descriptor_; }
    EcamInterfaceData* Data() const { return data_; }

    // The check operations of the groups' lists.
#define ECAM_CHECK_OPERATION(name) void name();
    ECAM_CHECKS(ECAM_CHECK_OPERATION)
#undef ECAM_CHECK_OPERATION

private:
    using CheckList = std::span<const EcamCheck>;
    struct SortFlags {
        bool noRecall;
        bool warning;
        bool caution;
        bool amberSilent;
        bool takeoffConfig;
        bool landingConfigOrMemo;
        bool noRedConst;
    };

    // Phase groups.
    void RunPhaseGroup();
    void RunAlwaysGroup(int step);
    void RunAlwaysGroupStep(int step);
    void RunSpreadGroup(const CheckList* steps, void (CEcamWarningEngine::*all)());
    void RunList(CheckList list);
    void RunBeforeStartGroup();
    void RunEngineStartedGroup();
    void RunTakeoffGroup();
    void RunAirborneGroup();
    void RunApproachGroup();
    void RunBeforeStartGroupAll();
    void RunEngineStartedGroupAll();
    void RunTakeoffGroupAll();
    void RunAirborneGroupAll();
    void RunApproachGroupAll();
    void RunRolloutGroup();

    // Cycle and keys.
    void ReadKeys(bool advanceHold);
    void ClearActiveList();
    void LatchLandAsap();

    // Lines, cancel and recall.
    void Sort();
    void SortPass(bool (*matches)(std::int32_t alertClass), bool (CEcamWarningEngine::*admits)(CEcamWarningRecord&),
                  bool SortFlags::*flag, std::int32_t* count);
    bool AdmitAlways(CEcamWarningRecord&) { return true; }
    bool AdmitUninhibited(CEcamWarningRecord& record);
    bool AdmitAmberSilent(CEcamWarningRecord& record);
    void ResetLines();
    void AddWarningLines(CEcamWarningRecord* record);
    void PlaceLine(const EcamLineRecord& line);
    void AddToDebugList(const CEcamWarningRecord& record);
    void AddOverflowTitle(const EcamLineRecord& line);
    void SnapshotCounts();
    void HandleEmerCancel();
    void ClearCancelledList();
    void UpdateSdPageRequest();
    void SwapLineBuffers();
    void WriteOutput();
    void RecallFault();

    // Affected systems.
    bool IsAffectedSystemListed(std::int32_t id) const;
    int AddAffectedSystem(std::int32_t id);
    void CollectAffectedSystems(const CEcamWarningRecord& record);
    bool SuppressIfAffected(CEcamWarningRecord& record);

    // Steps outside the checks: the SFCC bus words, the engine fire latches' release.
    void ReadSfccBus();
    void ResetEngineFireLatches();

    // Hydraulic system pressures and the single-system cautions.
    void CheckHydGAndYAndBSysLoPr();
    void CheckHydGSysLoPr();
    void CheckHydYSysLoPr();
    void CheckBSysLoPr();
    void CheckHydDoubleLoPr(CEcamWarningRecord& record, bool active);
    // A caution of one system; amber LAND ASAP while presented when asked and
    // the hydraulic LAND ASAP byte is set.
    void CheckHydReservoir(CEcamWarningRecord& record, bool active, bool landAsap,
                           std::initializer_list<int> inhibitPhases);

    // Electrical.
    bool SystemFlag(std::size_t offset) const;  // a byte of the collector's system area
    void CheckElecGenFault(int g);
    void CheckElecEmerConfig();
    void CheckIdgCaution(CEcamWarningRecord& record, const CheckSpec& spec, bool active, int idg);
    void CheckElecEmerConfigBus();
    void CheckElecAcEssBusAltn();
    void CheckElecAcEssBusFault();
    void CheckElecAcBusFault(int bus);
    void CheckElecDcBus1And2Fault();
    void CheckElecDcBusFault(int bus);

    // Fuel.
    bool FuelPumpOn(int pump) const;
    bool FuelPumpLoPr(int pump) const;
    void CheckWingPumpsLoPr(int side);
    void CheckFuelLowLevel(bool low);
    void CheckFuel(bool veryLow);
    void CheckFuelPumpLoPr(int slot);

    // Engines, reversers and oil.
    bool EngineStatus(int e, std::size_t offset) const;  // a status byte of engine e
    void CheckEngOverlimit(CEcamWarningRecord& record, std::size_t offset, const char* suffix);
    bool ReverseSelected(int e) const;
    void NoteThrottleFrame();
    bool ThrLeverAtIdle(int e) const;  // once per frame, for the next throttle update
    void CheckEngRevFault();  // the reverser fault caution; no group runs it

    // Flight controls, slats and flaps.
    void UpdateSpeedBrakeTimer();  // once per frame
    void CheckSurfacesFault(CEcamWarningRecord& record, const char* surfaces, bool tipBrake);
    void CheckSurfaceSysFault(CEcamWarningRecord& record, const char* prefix, bool fault1, bool fault2,
                              const CEcamWarningRecord& surfacesFault);

    // Sensors and APU.
    void CheckNavAdrFault(bool captOn3, bool foOn3);
    void CheckNavIrFault(bool captOn3, bool foOn3);
    // Seconds left of a 10 s agent countdown that starts (again) while not
    // counting and whenever the clock runs back; 0..10 for any clock.
    int AgentSecondsLeft(std::uint32_t& start, bool counting) const;

    // Air and pressurisation.
    void CheckCabPrSys1And2();

    // Take-off and landing memos.
    void UpdateTakeoffMemo(bool signsOn);
    bool IsTakeoffMemoActive();
    bool IsLandingMemoActive();

    // Engine fire and engine start.
    void ReleaseEngineFireLatch(bool reset, int e);
    void UpdateEngineFireState();
    void CheckEngFireOnGround(int e, bool onGroundBeforeV1);
    void CheckEngFireInFlight(int e, bool onGroundBeforeV1);
    void UpdateAgentCountdown(int e, CEcamWarningRecord& record);
    void CheckEngineStartFault(int e);

    // Checks run from other checks, and the enrolment of every check record.
    void CheckSmokeFwdCrgSmoke();
    void CheckSmokeAftCrgSmoke();
    void EnrolCheckRecords();

    DebugList debugList_;
    EwdLineOutput output_;
    EcamInterfaceData* data_ = nullptr;
    bool blockPresent_ = false;
    unsigned char* shm_ = nullptr;
    double dt_ = 1.0;
    int activeListCount_ = 0;
    CEcamWarningRecord* activeList_[kRecordCapacity];
    double rclHoldTime_ = 0.0;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    EcamSystemData* systemData_ = nullptr;
    KT_Remember emerCancEdge_;
    bool overflow_ = false;
    int firstPlacedCount_ = 0;
    CEcamWarningRecord* firstPlaced_[kFirstPlaced];
    std::uint8_t checkLatches_[27];
    int cycleStep_ = 0;
    KT_Remember clrEdge_;
    EwdLineArea* buildLines_ = nullptr;
    EwdLineArea* outputLines_ = nullptr;
    std::int32_t sdPageHold_ = 0;
    CEcamWarningRecord* topRecord_ = nullptr;
    CEcamWarningRecord* previousTop_ = nullptr;
    const CEcamWarningRecord* scrolledTop_ = nullptr;  // the top whose lines FirstLine scrolls
    std::int32_t topSdPage_;
    std::int32_t sdPageRequest_;
    bool warningsShown_ = false;
    bool cautionsShown_ = false;
    double flightPhaseTime_ = 0.0;
    bool flightPhaseTimeOver_ = false;
    char unitListText_[7];
    std::int32_t resetCounter_ = 0;
    CEcamWarningRecord resettingRecord_;
    SortFlags sortFlags_;
    int lineCount_ = 0;
    int topLineCount_ = 0;
    int firstLine_ = 0;
    WarningInput input_;
    WarningDescriptor descriptor_;
    int cancelledCount_ = 0;
    std::int32_t cancelledSerials_[kCancelledTitles + 1];
    bool clrPressed_ = false;
    bool anyPresented_ = false;
    bool anyPresentedLatched_ = false;
    // Records known to the recall scan.
    int recordCount_ = 0;
    CEcamWarningRecord* records_[kRecordCapacity];
    bool recallable_[kRecordCapacity];

    // Doors, brakes, autoflight, signs, cargo smoke, displays and GPWS.
    CEcamWarningRecord doorRecord_;
    CEcamWarningRecord antiSkidFaultRecord_;
    CEcamWarningRecord autoBrakeFaultRecord_;
    CEcamWarningRecord antiSkidNwsOffRecord_;
    CEcamWarningRecord parkBrakeLoPrRecord_;
    CEcamWarningRecord brakesHotRecord_;
    CEcamWarningRecord brakesSysRecord_;
    CEcamWarningRecord apOffRecord_;
    CEcamWarningRecord thrustLockedRecord_;
    CEcamWarningRecord athrOffRecord_;
    CEcamWarningRecord athrLimitedRecord_;
    CEcamWarningRecord noSmokingRecord_;
    CEcamWarningRecord seatBeltsRecord_;
    CEcamWarningRecord strobeRecord_;
    CEcamWarningRecord fwdSmokeRecord_;
    CEcamWarningRecord aftSmokeRecord_;
    CEcamWarningRecord dmcRecord_;
    CEcamWarningRecord trueNorthRecord_;
    CEcamWarningRecord gpwsFaultRecord_;
    CEcamWarningRecord gpwsTerrDetRecord_;
    CEcamWarningRecord terrStbyRecord_;
    bool fwdSmokeDetectedCopy_ = false;
    bool aftSmokeDetectedCopy_ = false;
    bool fwdCargoSmoke_ = false;
    bool aftCargoSmoke_ = false;
    bool bothCargoSmoke_ = false;
    bool fwdAgentDischargedCopy_ = false;
    bool aftAgentDischargedCopy_ = false;
    bool fwdIsolValvesOffCopy_ = false;
    bool aftIsolValvesOffCopy_ = false;
    bool fwdCargoCoolingOff_ = false;
    bool dmcFaultCopy_[3] = {};
    std::int32_t athrLimitedCount_ = 0;
    // Hydraulics.
    CEcamWarningRecord hydBYLoPrRecord_;
    CEcamWarningRecord hydGBLoPrRecord_;
    CEcamWarningRecord hydGYLoPrRecord_;
    CEcamWarningRecord hydGYBLoPrRecord_;
    CEcamWarningRecord hydGLoPrRecord_;
    CEcamWarningRecord hydYLoPrRecord_;
    CEcamWarningRecord hydBLoPrRecord_;
    CEcamWarningRecord hydYRsvrOvhtRecord_;
    CEcamWarningRecord hydBRsvrOvhtRecord_;
    CEcamWarningRecord hydGRsvrOvhtRecord_;
    CEcamWarningRecord hydBRsvrLoLvlRecord_;
    CEcamWarningRecord hydGRsvrLoLvlRecord_;
    CEcamWarningRecord hydYRsvrLoLvlRecord_;
    CEcamWarningRecord hydGRsvrLoAirRecord_;
    CEcamWarningRecord hydBRsvrLoAirRecord_;
    CEcamWarningRecord hydYRsvrLoAirRecord_;
    CEcamWarningRecord hydGEng1PumpRecord_;
    CEcamWarningRecord hydGEng2PumpRecord_;
    CEcamWarningRecord hydYEng2PumpRecord_;
    CEcamWarningRecord hydBEng1PumpRecord_;
    CEcamWarningRecord hydMonitoringRecord_;
    CEcamWarningRecord hydElecPumpRecord_;
    CEcamWarningRecord hydGLeakRecord_;
    CEcamWarningRecord hydRatRecord_;
    bool hydLowLatch_[3] = {};      // green, blue, yellow
    bool hydPressureLow_[3] = {};
    bool hydTwoSystemsLow_ = false;
    bool hydThreeSystemsLow_ = false;
    bool hydGreenEng2PumpLoPr_ = false;
    // Fuel.
    CEcamWarningRecord trimTkXfrRecord_;
    CEcamWarningRecord outrTkXfrRecord_;
    CEcamWarningRecord refuelRecord_;
    CEcamWarningRecord jettisonRecord_;
    CEcamWarningRecord crossFeedRecord_;
    CEcamWarningRecord wingPumpsRecord_[2];
    CEcamWarningRecord outerToInrRecord_;
    CEcamWarningRecord tTankXfrRecord_;
    CEcamWarningRecord fuelLowLevelRecord_;
    CEcamWarningRecord fuelRecord_;
    CEcamWarningRecord fuelPumpRecord_[8];
    // Engines, reversers and oil.
    CEcamWarningRecord engEiuFaultRecord_;
    CEcamWarningRecord engFailRecord_;
    CEcamWarningRecord engShutDownRecord_;
    CEcamWarningRecord engEprModeFaultRecord_;
    CEcamWarningRecord engEgtOverlimitRecord_;
    CEcamWarningRecord engN1OverlimitRecord_;
    CEcamWarningRecord engN2OverlimitRecord_;
    CEcamWarningRecord engN3OverlimitRecord_;
    CEcamWarningRecord engFuelFilterClogRecord_;
    CEcamWarningRecord engAIceRecord_;
    CEcamWarningRecord engThrLeverNotSetRecord_;
    CEcamWarningRecord engRevSetRecord_;
    CEcamWarningRecord engRevFaultRecord_;
    CEcamWarningRecord engOilLoTempRecord_;
    double thrLeverIdleTime_[2] = {};
    double throttleTimePending_ = 0.0;  // model time since the last throttle update
    bool thrLeverLeftIdle_[2] = {};     // a lever off idle in a frame since then
    // Landing gear and wheels.
    CEcamWarningRecord gearUnsafeRecord_;
    CEcamWarningRecord gearNotDownRecord_;
    CEcamWarningRecord parkBrkRecord_;
    CEcamWarningRecord ucDoorsRecord_;
    CEcamWarningRecord lgciuFaultRecord_;
    CEcamWarningRecord lgSysDisagreeRecord_;
    CEcamWarningRecord tireLoPrRecord_;
    CEcamWarningRecord nwSteerFaultRecord_;
    // Electrical.
    CEcamWarningRecord elecGenFaultRecord_[2];
    CEcamWarningRecord elecEmerConfigRecord_;
    CEcamWarningRecord elecIdgDiscRecord_;
    CEcamWarningRecord elecGenOffRecord_;
    CEcamWarningRecord elecIdgOilLoPrRecord_[2];
    CEcamWarningRecord elecIdgOilOvhtRecord_[2];
    CEcamWarningRecord elecGenOverloadRecord_;
    CEcamWarningRecord elecGenPwrOverloadRecord_;
    CEcamWarningRecord elecBatRecord_[3];
    CEcamWarningRecord elecEmerConfigBusRecord_;
    CEcamWarningRecord elecAcEssAltnRecord_;
    CEcamWarningRecord elecAcEssFaultRecord_;
    CEcamWarningRecord elecAcBusFaultRecord_[2];
    CEcamWarningRecord elecDcBus12Record_;
    CEcamWarningRecord elecDcBusFaultRecord_[2];
    CEcamWarningRecord elecBusTieRecord_;
    CEcamWarningRecord elecApuTrRecord_;
    CEcamWarningRecord elacTrRecord_;
    CEcamWarningRecord elecEssTrRecord_;
    CEcamWarningRecord apuGenFaultRecord_;
    bool genSwitchedOff_[2] = {};
    bool acBus12Lost_ = false;
    bool dcBus12Lost_ = false;
    bool adrFault_[3] = {};  // ADR 1..3 failed
    // Flight controls, slats and flaps.
    CEcamWarningRecord gndSplrRecord_;
    CEcamWarningRecord altnLawRecord_;
    CEcamWarningRecord directLawRecord_;
    CEcamWarningRecord secFaultRecord_;
    CEcamWarningRecord primOffRecord_;
    CEcamWarningRecord spdBrkDisagreeRecord_;
    CEcamWarningRecord elevFaultRecord_;
    CEcamWarningRecord overspeedRecord_;
    CEcamWarningRecord spdBrkStillOutRecord_;
    CEcamWarningRecord mcduFlapDisagreeRecord_;
    CEcamWarningRecord flapsToNotSetRecord_;
    CEcamWarningRecord flapLvrNotZeroRecord_;
    CEcamWarningRecord slatsFaultRecord_;
    CEcamWarningRecord flapsFaultRecord_;
    CEcamWarningRecord flapSysFaultRecord_;
    CEcamWarningRecord slatSysFaultRecord_;
    CEcamWarningRecord slatFlapWtbRecord_;
    double spdBrkDisagreeTimer_ = 0.0;  // s of model time with the lever extended
    bool spdBrkDisagree_ = false;
    // Sensors and APU.
    CEcamWarningRecord navAdrFaultRecord_;
    CEcamWarningRecord navIrFaultRecord_;
    CEcamWarningRecord navIrNotAlignedRecord_;
    CEcamWarningRecord irsInAlignRecord_;
    CEcamWarningRecord altDiscrepancyRecord_;
    CEcamWarningRecord apuFaultRecord_;
    CEcamWarningRecord apuFireRecord_;
    bool adrPbOnCopy_[3] = {};
    bool irFault_[3] = {};
    bool irNotSelectedOff_[3] = {};
    bool multipleIrFault_ = false;
    std::int32_t altDiscrepancyCount_ = 0;
    std::uint32_t apuFireAgentTime_ = 0;
    // Air and pressurisation.
    CEcamWarningRecord abnormBleedRecord_;
    CEcamWarningRecord packFaultRecord_;
    CEcamWarningRecord cabPrSysRecord_;
    CEcamWarningRecord engBleedFaultRecord_;
    CEcamWarningRecord excessCabAltRecord_;
    std::int32_t abnormBleedCount_ = 0;
    bool cabPrSys1FaultCopy_ = false;
    bool cabPrSys2FaultCopy_ = false;
    bool cabPrBothSysFault_ = false;
    bool cabPrOneSysFault_ = false;
    // Take-off memo, CONFIG, landing memo.
    CEcamWarningRecord takeoffMemoRecord_;
    CEcamWarningRecord configRecord_;
    CEcamWarningRecord landingMemoRecord_;
    bool takeoffMemoLatch_ = false;
    bool configLatch_ = false;
    KT_Remember configTestEdge_;
    // Engine fire and engine start.
    CEcamWarningRecord engFireGroundRecord_[2];
    CEcamWarningRecord engFireFlightRecord_[2];
    CEcamWarningRecord engStartFaultRecord_;
    CEcamWarningRecord engStartFaultEngineRecord_[2];
    CEcamWarningRecord engStartValveFaultRecord_;
    bool engFireDetected_[2] = {};
    bool engFireLatch_[2] = {};
    bool thrLeverIdle_[2] = {};
    bool agentOneDischarged_ = false;
    bool agentTwoDischarged_ = false;
    bool firePbPushed_[2] = {};
    bool masterOn_[2] = {};
    std::uint32_t agentTimerStart_[2] = {};
    std::uint8_t startFaultLineCode_[2] = {};
    std::uint8_t startFaultLineCodePrevious_[2] = {};
    // Recall and FADEC channel A.
    CEcamWarningRecord recallNoneRecord_;
    CEcamWarningRecord fadecAFaultRecord_;
};
