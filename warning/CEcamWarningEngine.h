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
#include "EcamCheckRecord.h"
#include "EcamCheckRecords.h"
#include "EcamRecordRoll.h"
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
    // The seconds the systems take to settle once a quick start's systems
    // reset has ended: the hydraulics stay in their reset for 49 more of
    // their iterations, then the engine pumps build the pressure again.
    static constexpr double kSystemsSetUpTime = 4.0;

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
    // The RESETTING lines of a reposition head the E/WD (no alert, not counted).
    bool IsResettingShown() const { return sortFlags_.resetting; }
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
    // A quick start sets the systems up: the E/WD keeps the lines of the last sort.
    bool IsDisplayHeld() const { return systemsSetUpTime_ > 0.0; }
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
        bool resetting;  // the RESETTING lines placed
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
    void UpdateSystemsSetUp();     // once per frame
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
    double systemsSetUpTime_ = 0.0;  // seconds the display is still held for a quick start
    char unitListText_[7];
    std::int32_t resetCounter_ = 0;
    // The RESETTING lines of a reposition: no check's record, so not in the roll.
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
    // The roll of the check records for the recall scan; before them.
    EcamRecordRoll roll_;
    // The checks' records: each enrols itself in the roll by its declaration,
    // in this order (the order shares them out over the recall scan's steps).
    // A new check's record is declared here and nowhere else.
    // Recalled by RCL. Doors, brakes, autoflight, signs, cargo smoke, displays
    // and GPWS.
    EcamCheckRecord doorRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord antiSkidFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord autoBrakeFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord antiSkidNwsOffRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord parkBrakeLoPrRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord brakesHotRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord brakesSysRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord thrustLockedRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord athrOffRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord athrLimitedRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord noSmokingRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord seatBeltsRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord strobeRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord fwdSmokeRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord aftSmokeRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord dmcRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord trueNorthRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord gpwsFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord gpwsTerrDetRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord terrStbyRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord fadecAFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    // Hydraulics.
    EcamCheckRecord hydGYBLoPrRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydGLoPrRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydYLoPrRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydBLoPrRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydYRsvrOvhtRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydBRsvrOvhtRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydGRsvrOvhtRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydBRsvrLoLvlRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydGRsvrLoLvlRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydYRsvrLoLvlRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydGRsvrLoAirRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydBRsvrLoAirRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydYRsvrLoAirRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydGEng1PumpRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydGEng2PumpRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydYEng2PumpRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydBEng1PumpRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydMonitoringRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydElecPumpRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydGLeakRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord hydRatRecord_{roll_, EcamRecordRoll::kRecalled};
    // Fuel.
    EcamCheckRecords<2> wingPumpsRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecords<8> fuelPumpRecord_{roll_, EcamRecordRoll::kRecalled};
    // Engines, reversers and oil.
    EcamCheckRecord engEiuFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engFailRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engShutDownRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engEprModeFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engEgtOverlimitRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engN1OverlimitRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engN2OverlimitRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engN3OverlimitRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engFuelFilterClogRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engThrLeverNotSetRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engRevSetRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engOilLoTempRecord_{roll_, EcamRecordRoll::kRecalled};
    // Landing gear and wheels.
    EcamCheckRecord ucDoorsRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord lgciuFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord lgSysDisagreeRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord tireLoPrRecord_{roll_, EcamRecordRoll::kRecalled};
    // Electrical.
    EcamCheckRecords<2> elecGenFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elecEmerConfigRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elecGenOffRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecords<2> elecIdgOilLoPrRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecords<2> elecIdgOilOvhtRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elecGenOverloadRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elecGenPwrOverloadRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecords<3> elecBatRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elecEmerConfigBusRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elecAcEssAltnRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elecAcEssFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecords<2> elecAcBusFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecords<2> elecDcBusFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elecApuTrRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elacTrRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elecEssTrRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord apuGenFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    // Flight controls, slats and flaps.
    EcamCheckRecord altnLawRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord directLawRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord secFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord primOffRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord spdBrkDisagreeRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord elevFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord overspeedRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord spdBrkStillOutRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord mcduFlapDisagreeRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord flapsToNotSetRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord flapLvrNotZeroRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord slatsFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord flapsFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord flapSysFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord slatSysFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord slatFlapWtbRecord_{roll_, EcamRecordRoll::kRecalled};
    // Sensors and APU.
    EcamCheckRecord navAdrFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord navIrFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord altDiscrepancyRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord apuFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord apuFireRecord_{roll_, EcamRecordRoll::kRecalled};
    // Air and pressurisation.
    EcamCheckRecord abnormBleedRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord packFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord cabPrSysRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engBleedFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord excessCabAltRecord_{roll_, EcamRecordRoll::kRecalled};
    // Engine fire and engine start.
    EcamCheckRecords<2> engFireGroundRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecords<2> engFireFlightRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engStartFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecords<2> engStartFaultEngineRecord_{roll_, EcamRecordRoll::kRecalled};
    EcamCheckRecord engStartValveFaultRecord_{roll_, EcamRecordRoll::kRecalled};
    // Not recalled: AP OFF, the fuel transfer and level checks, GEAR UNSAFE,
    // GEAR NOT DOWN, PARK BRK, NW STEER FAULT, the take-off and landing memos,
    // CONFIG, the NONE line, the double hydraulic losses, NAV IR NOT ALIGNED,
    // BUS TIE OFF, DC BUS 1+2, the IDG disconnection and the reverser fault.
    EcamCheckRecord apOffRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord recallNoneRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord outerToInrRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord tTankXfrRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord fuelLowLevelRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord fuelRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord gearUnsafeRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord gearNotDownRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord parkBrkRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord nwSteerFaultRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord takeoffMemoRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord landingMemoRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord configRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord hydBYLoPrRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord hydGBLoPrRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord hydGYLoPrRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord navIrNotAlignedRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord elecBusTieRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord elecDcBus12Record_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord elecIdgDiscRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord engRevFaultRecord_{roll_, EcamRecordRoll::kNotRecalled};
    // Memos.
    EcamCheckRecord trimTkXfrRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord outrTkXfrRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord refuelRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord jettisonRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord crossFeedRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord engAIceRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord gndSplrRecord_{roll_, EcamRecordRoll::kNotRecalled};
    EcamCheckRecord irsInAlignRecord_{roll_, EcamRecordRoll::kNotRecalled};

    // State of the checks. Doors, brakes, autoflight, signs, cargo smoke,
    // displays and GPWS.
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
    bool hydLowLatch_[3] = {};      // green, blue, yellow
    bool hydPressureLow_[3] = {};
    bool hydTwoSystemsLow_ = false;
    bool hydThreeSystemsLow_ = false;
    bool hydGreenEng2PumpLoPr_ = false;
    // Engines, reversers and oil.
    double thrLeverIdleTime_[2] = {};
    double throttleTimePending_ = 0.0;  // model time since the last throttle update
    bool thrLeverLeftIdle_[2] = {};     // a lever off idle in a frame since then
    // Electrical.
    bool genSwitchedOff_[2] = {};
    bool acBus12Lost_ = false;
    bool dcBus12Lost_ = false;
    bool adrFault_[3] = {};  // ADR 1..3 failed
    // Flight controls, slats and flaps.
    double spdBrkDisagreeTimer_ = 0.0;  // s of model time with the lever extended
    bool spdBrkDisagree_ = false;
    // Sensors and APU.
    bool adrPbOnCopy_[3] = {};
    bool irFault_[3] = {};
    bool irNotSelectedOff_[3] = {};
    bool multipleIrFault_ = false;
    std::int32_t altDiscrepancyCount_ = 0;
    std::uint32_t apuFireAgentTime_ = 0;
    // Air and pressurisation.
    std::int32_t abnormBleedCount_ = 0;
    bool cabPrSys1FaultCopy_ = false;
    bool cabPrSys2FaultCopy_ = false;
    bool cabPrBothSysFault_ = false;
    bool cabPrOneSysFault_ = false;
    // Take-off memo, CONFIG, landing memo.
    bool takeoffMemoLatch_ = false;
    bool configLatch_ = false;
    KT_Remember configTestEdge_;
    // Engine fire and engine start.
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
};
