#pragma once
// The scratch-pad messages of one MCDU side. Type I messages are posted at
// once into the side's message slot of the flight-management record, from
// where the MCDU manager moves them into the side's screen block. The 23
// Type II messages of the process-wide list are raised by their conditions
// (one condition group per evaluation, nine groups in turn) into the
// process-wide queue of five, whose head both sides show; CLR or the end of
// the condition takes a message away. The list, the queue and the Type I
// showing flag are shared by every object (the flight-management object has
// one per side, every MCDU page one more for its own Type I messages).
//
// Sources: CMessages.cpp (Type I messages, the queue, the screen block),
// CMessagesConditions.cpp (the triggers and the conditions).
#include <cstdint>

#include "KT_ErrorReport.h"
#include "KT_Remember.h"
#include "KtDelay.h"
#include "LogFileClass.h"
#include "TypeIIMessageRecord.h"

struct FmcSharedData;
struct McduScreenBlock;

class CMessages : public KT_ErrorReport {
public:
    static constexpr int kMaxTypeOneText = 24;
    static constexpr int kListSize = 23;
    static constexpr int kGroups = 9;

    // Indexes of the message list.
    enum Message {
        kPositionInvalid, kAlignIrs, kCabinRate, kCheckGw, kCheckTakeOff, kProgramPin, kNewCruiseAltitude,
        kCruiseAboveMax, kEnterDestData, kSpeedLimit, kLatDiscontinuity, kInitialiseWeights, kNoIntersection,
        kStepDeleted, kResetIrs, kMoreDrag, kHoldSpeed, kManagedSpeed, kGreenDotSpeed, kTimeToExit,
        kTooSteepPath, kEfobBelowMin, kPositionDifference
    };

    CMessages();
    ~CMessages() = default;
    CMessages(const CMessages&) = delete;
    CMessages& operator=(const CMessages&) = delete;

    // Checks the side (0 and 1 only: no other side owns a screen block), the
    // block and the record; empties the process-wide queue.
    bool InitialiseMcduManager(void* block, FmcSharedData* data, int side);
    void Reset();
    void ResetConditions();
    void SetEnables(const std::uint8_t enables[5]);
    void SetActive() { programPinActive_ = 1; }
    void ClearActive() { programPinActive_ = 0; }

    // One update: Type I bookkeeping, one condition group when evaluating,
    // the queue head to the side's slot.
    void DoMessages(bool evaluate);
    // A white Type I message.
    void SetMessage(const char* text);
    // A Type I message in a colour; "TIME TO EXIT" and "TOO STEEP PATH" are
    // Type II messages raised this way.
    void SetMessage(const char* text, int colour);
    // "@" into the side's slot: the panel clears its message.
    void ReSetMessage();
    // CLR on a shown message: the queue head goes unless a Type I message stands.
    void SendClrPressedNow();
    // The message into the side's screen block (text, colour, kind 7, step stamp).
    void Fmgc2Mcdu(const char* text, int colour);
    void ClearMcduMessage();
    bool McduMessageShown() const;
    void ReportVersion();

    // Process-wide state, for the tests and the debug pages.
    static const TypeIIMessageQueue& GetQueue() { return queue_; }
    static TypeIIMessageRecord& GetListRecord(int i) { return list_[i]; }
    static bool IsTypeOneShowing() { return type1Showing_ != 0; }
    // The list, the queue and the Type I flag as before any message was raised
    // (every list record pointing to itself); the tests start from it.
    static void ResetProcessState();
    int GetGroupIndex() const { return groupIndex_; }
    int GetShownId() const { return shownId_; }
    int GetSide() const { return side_; }

private:
    // The queue. Entries are matched by their source record: two pairs of
    // list records share an id, and they must not stand for each other.
    bool AddMessage(TypeIIMessageRecord& record);
    void RemoveMessage(TypeIIMessageRecord& record);
    void RemoveOneMessage();
    static int FindQueued(const TypeIIMessageRecord& record);
    static bool IsQueued(const TypeIIMessageRecord& record) { return FindQueued(record) >= 0; }
    static bool IsQueueEmpty();
    static void CompactQueue();
    static void ClearQueue();
    static void EmptyEntry(TypeIIMessageRecord& entry);
    static bool HasBadCharacters(const char* text);
    void ShowQueueHead();
    void Post(const char* text, int colour);

    // The triggers and the conditions.
    void TriggerCondition(TypeIIMessageRecord& record);
    void StepCondition(TypeIIMessageRecord& record, bool condition, int delay);
    void CheckConditions();
    void RaiseOrRemove(Message m, bool condition);
    void CheckPositionInvalid();
    void CheckAlignIrs();
    void CheckGrossWeight();
    void CheckCruiseAltitude();
    void CheckDestinationData();
    void CheckSpeedLimit();
    void CheckLatDiscontinuity();
    void CheckInitialiseWeights();
    void CheckStepDeleted();
    void CheckResetIrs();
    void CheckEfob();
    void CheckPositionDifference();
    std::int32_t Now() const;
    McduScreenBlock* Screen() const;

    static TypeIIMessageRecord list_[kListSize];
    static TypeIIMessageQueue queue_;
    static std::uint8_t type1Showing_;

    std::uint8_t programPinActive_ = 0;
    std::uint8_t conditionEnables_[5] = {};
    int side_ = 0;
    std::uint8_t notInitialised_ = 1;
    int groupIndex_ = 0;
    int shownId_ = -1;
    const TypeIIMessageRecord* shownSource_ = nullptr;
    FmcSharedData* fmcData_ = nullptr;
    void* block_ = nullptr;
    LogFileClass log_;
    KT_Remember fuelFlowLatch_;
    KT_Remember alignIrsLatch_;
    KtDelay efobDelay_;
    double lastCruiseAltitude_ = 0.0;
    int climbCount_ = 0;
    std::uint8_t latDiscontRaised_ = 0;
};
