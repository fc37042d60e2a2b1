#include "CMessages.h"

#include <cstring>

#include "BlockField.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "McduScreenBlock.h"
#include "ConfigControl.h"
#include "McduSideCheck.h"
#include "TextFunctions.h"

namespace {
constexpr const char* kInitPlace = "CMessages::InitialiseMcduManager";

TypeIIMessageRecord Record(const char* text, std::int32_t id, std::int32_t colour, std::int16_t repeat,
                           std::uint8_t inhibit) {
    TypeIIMessageRecord r{};
    r.ClrInhibit = inhibit;
    r.RepeatCount = repeat;
    CopyText(r.Text, text, sizeof r.Text);
    r.Colour = colour;
    r.Id = id;
    r.State = 9;
    return r;
}

// The list as it stands before any message was raised.
const TypeIIMessageRecord kFreshList[CMessages::kListSize] = {
    Record("A/C POSITION INVALID", 1001, 1, 10, 1), Record("ALIGN IRS", 1002, 1, 10, 1),
    Record("CABIN RATE EXCEEDED", 1003, 0, 10, 0),  Record("CHECK GW", 1004, 1, 100, 0),
    Record("CHECK TAKEOFF DATA", 1006, 0, 10, 0),   Record("UNKOWN PROGRAM PIN", 1007, 0, 10, 0),
    Record("NEW CRZ ALT\t", 1009, 0, 0, 0),         Record("CRZ FL ABOVE MAX FL", 1010, 0, 30, 0),
    Record("ENTER DEST DATA", 1011, 1, 10, 1),      Record("SPD LIM EXCEEDED", 1012, 1, 10, 0),
    Record("LAT DISCONT AHEAD", 1013, 1, 10, 0),    Record("INITIALIZE WEIGHTS", 1014, 1, 100, 0),
    Record("NO INTERSECTION FOUND", 1015, 0, 100, 0), Record("STEP DELETED", 1015, 0, 100, 0),
    Record("RESET IRS TO NAV", 1016, 1, 100, 1),    Record("MORE DRAG", 1021, 0, 100, 0),
    Record("SET HOLD SPD", 1022, 0, 0, 1),          Record("SET MNGD SPD", 1023, 0, 0, 1),
    Record("SET GREEEN DOT SPD", 1024, 0, 0, 1),    Record("TIME TO EXIT", 1025, 1, 100, 0),
    Record("TOO STEEP PATH", 1026, 1, 0, 1),        Record("DEST EFOB BELOW MIN", 1026, 1, 0, 1),
    Record("REF/GPS POS DIFF", 1027, 1, 0, 1),
};
}  // namespace

TypeIIMessageRecord CMessages::list_[kListSize];
TypeIIMessageQueue CMessages::queue_ = {};
std::uint8_t CMessages::type1Showing_ = 0;
namespace {
const bool kListMade = (CMessages::ResetProcessState(), true);
}  // namespace

void CMessages::ResetProcessState() {
    for (int i = 0; i < kListSize; ++i) {
        list_[i] = kFreshList[i];
        list_[i].Source = &list_[i];
    }
    ClearQueue();
    type1Showing_ = 0;
}

CMessages::CMessages() {
    fuelFlowLatch_.SetBool(false);
    alignIrsLatch_.SetBool(false);
}

bool CMessages::InitialiseMcduManager(void* block, FmcSharedData* data, int side) {
    if (!CheckMcduSideAndBlock(*this, kInitPlace, side, block)) return false;
    if (!data) {
        SetError(kInitPlace, "Route Page data pointer is NULL");
        return false;
    }
    side_ = side;
    block_ = block;
    fmcData_ = data;
    groupIndex_ = 0;
    shownId_ = -1;
    shownSource_ = nullptr;
    Reset();
    ClearQueue();
    programPinActive_ = 0;
    std::memset(conditionEnables_, 0, sizeof conditionEnables_);
    notInitialised_ = 0;
    return true;
}

void CMessages::Reset() {
    climbCount_ = 0;
    ResetConditions();
}

void CMessages::ResetConditions() {
    fuelFlowLatch_.SetBool(false);
    fuelFlowLatch_.Acknowledge();
    alignIrsLatch_.SetBool(false);
    alignIrsLatch_.Acknowledge();
    lastCruiseAltitude_ = 0.0;
    latDiscontRaised_ = 0;
    ClearQueue();
}

void CMessages::SetEnables(const std::uint8_t enables[5]) {
    if (enables) std::memcpy(conditionEnables_, enables, sizeof conditionEnables_);
}

void CMessages::ReportVersion() {
    ::RegisterRevision("%Z% KT-P-0001-02 KT-P-0001-02-7140 CMessages $Revision: 1.4 $ ");
    ::RegisterRevision("%Z% KT-P-0001-02 KT-P-0001-02-7140 CMessages.h $Revision: 1.2 $ ");
}

// ---- Type I messages ---------------------------------------------------------------------------

void CMessages::Post(const char* text, int colour) {
    if (!fmcData_ || !text) return;
    TypeOneMessageEntry& slot = fmcData_->TypeOneMessage[side_];
    CopyText(slot.Text, text, kMaxTypeOneText + 1);
    slot.Pending = 1;
    slot.Colour = colour;
}

void CMessages::SetMessage(const char* text) {
    if (!text) return;
    if (EqualIgnoringBlanks(text, "CLR")) {
        Post(text, 0);
        return;
    }
    Post(text, 0);
    if (fmcData_) type1Showing_ = 1;
    log_.Log("CMessages::SetMessage-->Set Type1 message %s", text);
}

void CMessages::SetMessage(const char* text, int colour) {
    if (!text) return;
    log_.Log("CMessages::SetMessage(Color)-->Set Type1 message %s", text);
    if (!fmcData_) return;
    if (EqualIgnoringBlanks(text, "TIME TO EXIT")) {
        std::uint8_t& request = fmcData_->TypeTwoRequest[side_][0];
        request = 1;
        if (request) {
            TriggerCondition(list_[kTimeToExit]);
            request = 0;
        }
        return;
    }
    if (EqualIgnoringBlanks(text, "TOO STEEP PATH")) {
        std::uint8_t& request = fmcData_->TypeTwoRequest[side_][1];
        request = 1;
        StepCondition(list_[kTooSteepPath], request != 0, 30);
        return;
    }
    Post(text, colour);
    type1Showing_ = 1;
}

void CMessages::ReSetMessage() {
    Post("@", 0);
    type1Showing_ = 0;
    log_.Log("CMessages::ReSetMessage-->Set Type1/2 message");
}

// ---- The screen block --------------------------------------------------------------------------

McduScreenBlock* CMessages::Screen() const {
    return block_ ? &GenericBlock::AreaAt<McduScreenArea>(block_)->side[side_] : nullptr;
}

void CMessages::Fmgc2Mcdu(const char* text, int colour) {
    McduScreenBlock* s = Screen();
    if (!s || !text) return;
    CopyText(s->messageText, text, kMaxTypeOneText + 1);
    s->messageColour = colour;
    s->messageKind = 7;
    s->messageStamp = GetField<std::uint32_t>(block_, GenericBlock::kModelStepCounter);
}

void CMessages::ClearMcduMessage() {
    if (McduScreenBlock* s = Screen())
        std::memset(reinterpret_cast<unsigned char*>(s) + McduScreenBlock::kMessageArea, 0,
                    McduScreenBlock::kMessageAreaSize);
}

bool CMessages::McduMessageShown() const {
    const McduScreenBlock* s = Screen();
    return s && s->messageText[0] != '\0';
}

// ---- The update ----------------------------------------------------------------------------------

void CMessages::DoMessages(bool evaluate) {
    if (notInitialised_) return;
    if (type1Showing_ && fmcData_->ScratchPadCopy[0] == '\0') {
        type1Showing_ = 0;
        log_.Log("CMessages::DoMessages-->Clearing Type1Showing as the scratchpad is now empty");
    }
    if (evaluate) CheckConditions();
    ShowQueueHead();
}

void CMessages::ShowQueueHead() {
    if (IsQueueEmpty()) {
        shownId_ = -1;
        shownSource_ = nullptr;
        return;
    }
    const TypeIIMessageRecord& head = queue_.Entries[0];
    if ((head.Id == shownId_ && head.Source == shownSource_) || HasBadCharacters(head.Text)) return;
    Post(head.Text, head.Colour);
    shownId_ = head.Id;
    shownSource_ = head.Source;
}

void CMessages::SendClrPressedNow() {
    if (IsQueueEmpty() || type1Showing_) return;
    TypeIIMessageRecord* source = queue_.Entries[0].Source;
    log_.Log("CMessages::SendClrPressedNow--> Clr pressed for a Non Type 1 message");
    RemoveOneMessage();
    ShowQueueHead();
    source->ClrSuppressed = source->ClrInhibit;
}

// ---- The queue -----------------------------------------------------------------------------------

void CMessages::EmptyEntry(TypeIIMessageRecord& entry) { std::memset(&entry, 0xFF, sizeof entry); }

bool CMessages::HasBadCharacters(const char* text) {
    for (const char* c = text; *c && c < text + sizeof(TypeIIMessageRecord::Text); ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u < 32 || u > 123) return true;
    }
    return false;
}

int CMessages::FindQueued(const TypeIIMessageRecord& record) {
    for (int i = 0; i < TypeIIMessageQueue::kEntries; ++i)
        if (queue_.Entries[i].Id != -1 && queue_.Entries[i].Source == record.Source) return i;
    return -1;
}

bool CMessages::IsQueueEmpty() {
    for (const TypeIIMessageRecord& e : queue_.Entries)
        if (e.Id != -1) return false;
    return true;
}

void CMessages::CompactQueue() {
    TypeIIMessageRecord kept[TypeIIMessageQueue::kEntries];
    int n = 0;
    for (const TypeIIMessageRecord& e : queue_.Entries)
        if (e.Id != -1 && !HasBadCharacters(e.Text)) kept[n++] = e;
    for (int i = 0; i < TypeIIMessageQueue::kEntries; ++i) {
        if (i < n) queue_.Entries[i] = kept[i];
        else EmptyEntry(queue_.Entries[i]);
    }
    queue_.Count = n;
}

void CMessages::ClearQueue() {
    for (TypeIIMessageRecord& e : queue_.Entries) {
        e = TypeIIMessageRecord{};
        e.Colour = 2;
        e.Id = -1;
    }
    queue_.Count = 0;
}

bool CMessages::AddMessage(TypeIIMessageRecord& record) {
    if (IsQueued(record) || queue_.Count >= TypeIIMessageQueue::kEntries || queue_.Count < 0) return false;
    TypeIIMessageRecord& e = queue_.Entries[queue_.Count];
    e.Source = record.Source;
    e.Id = record.Id;
    e.Colour = record.Colour;
    CopyText(e.Text, record.Text, kMaxTypeOneText + 1);
    log_.Log("CMessages::AddMessage-->TypeII message Added to Q %d %s", queue_.Count, e.Text);
    CompactQueue();
    record.Countdown = record.RepeatCount;
    return true;
}

void CMessages::RemoveMessage(TypeIIMessageRecord& record) {
    const int at = FindQueued(record);
    if (IsQueueEmpty() || at < 0) return;
    for (int i = at; i + 1 < TypeIIMessageQueue::kEntries; ++i) queue_.Entries[i] = queue_.Entries[i + 1];
    EmptyEntry(queue_.Entries[TypeIIMessageQueue::kEntries - 1]);
    record.Countdown = record.RepeatCount;
    if (IsQueueEmpty()) {
        log_.Log("CMessages::RemoveMessage-->TypeII message Q is now empty, clearing scratchpad");
        ReSetMessage();
    }
    CompactQueue();
}

void CMessages::RemoveOneMessage() {
    if (IsQueueEmpty()) return;
    for (int i = 0; i + 1 < TypeIIMessageQueue::kEntries; ++i) queue_.Entries[i] = queue_.Entries[i + 1];
    EmptyEntry(queue_.Entries[TypeIIMessageQueue::kEntries - 1]);
    CompactQueue();
    if (queue_.Count == 0) {
        log_.Log("CMessages::RemoveOneMessage-->Last TypeII message removed, clearing scratchpad");
        ReSetMessage();
    }
}
