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
    static constexpr std::size_t kCancelledList = 52368;  // 5 titles of 24 characters, for STATUS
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
    // A check's fixed texts: title, up to four action lines, SD page, class.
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
        CheckLine lines[4];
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
    // the record from its spec on first use; the check then sets the
    // condition and the visible lines; EndCheck applies the phase inhibition,
    // updates the record and lists it.
    void BeginCheck(CEcamWarningRecord& record, const CheckSpec& spec);
    void EndCheck(CEcamWarningRecord& record, std::initializer_list<int> inhibitPhases = {});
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

    // Hooks of the systems whose checks are not evaluated yet.
    void ReadSfccBus();
    void ResetEngineFireLatches();

    // Parts of the checks.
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
    // Recall and FADEC channel A.
    CEcamWarningRecord recallNoneRecord_;
    CEcamWarningRecord fadecAFaultRecord_;
};
