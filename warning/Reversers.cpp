// Reverser checks: ENG REV SET, and the reverser fault caution.
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "JoystickFields.h"
#include "ReverserArea.h"
#include "ThrottleBoxOut.h"

using namespace check_line_style;

namespace {
constexpr std::size_t kThrottleDetentCode[2] = {lever_fields::Detent(0), lever_fields::Detent(1)};  // i32
// The reverse-lever switches of the joystick input's lever records and of its mapped levers.
constexpr std::size_t ReverseSwitch(std::size_t records, std::size_t lever) {
    // Gives a byte offset: start of the record array, plus whole records up to the lever, plus the
    // switch inside the record. Lever counts from 0.
    return records + joystick_fields::kLeverRecordSize * lever + joystick_fields::kLeverReverse;
}
constexpr std::size_t kReverseSelectA[2] = {ReverseSwitch(joystick_fields::kLeverRecords, 0),
                                            ReverseSwitch(joystick_fields::kLeverRecords, 1)};
constexpr std::size_t kReverseSelectB[2] = {ReverseSwitch(joystick_fields::kMappedLeverRecords, 0),
                                            ReverseSwitch(joystick_fields::kMappedLeverRecords, 1)};
// CheckEngRevFault reads the byte at this offset and the one after it.
constexpr std::size_t kReverserStatus[2] = {ReverserArea::AreaOffset(0), ReverserArea::AreaOffset(1)};  // two bytes each
// Throttle-box detents in the reverse range.
constexpr std::int32_t kFullReverse = 0, kReverseIdle = 1, kReverseRange = 9;
}  // namespace

// Any one of five signs is enough: three detent codes or either reverse switch. No source can veto
// another, so reverse stays selected until all of them have let go.
bool CEcamWarningEngine::ReverseSelected(int e) const {
    const std::int32_t detent = GetField<std::int32_t>(shm_, kThrottleDetentCode[e]);
    return detent == kFullReverse || detent == kReverseIdle || detent == kReverseRange ||
           Flag(kReverseSelectA[e]) || Flag(kReverseSelectB[e]);
}

void CEcamWarningEngine::CheckEngRevSet() {
    static constexpr CheckSpec kSpec = {"ENG_ REV SET", EcamLineRecord::kUnderline, kAmber, ecam::kAmber,
                                        ecam::kPageNone, {{"THR LEVER...FWD THR", kIndent, kCyan}}};
    BeginCheck(engRevSetRecord_, kSpec);
    // Each engine is evaluated once, so the title, the action line and Active rest on the same
    // reading within a call.
    const bool reverse[2] = {ReverseSelected(0), ReverseSelected(1)};
    engRevSetRecord_.FormatTitleUnits("ENG_", "REV SET", reverse[0], reverse[1]);
    // The action line takes the inverse of the flags given to the title. With only lever 1 in
    // reverse, the title call gets true, false and this one false, true.
    engRevSetRecord_.FormatActionLineUnits(0, "THR LEVER", "FWD THR", !reverse[0], !reverse[1]);
    input_.Active = reverse[0] || reverse[1];
    input_.LineVisible[0] = input_.Active;
    EndCheck(engRevSetRecord_, {1, 2, 3, 4, 8, 9, 10});
}

// Reverse asked for on an engine whose reverser reports neither state.
void CEcamWarningEngine::CheckEngRevFault() {
    static constexpr CheckSpec kSpec = {"ENG REV FAULT", EcamLineRecord::kBox, kAmber, ecam::kAmberHigh,
                                        ecam::kPageNone, {{"THR LEVER...IDLE", kIndent, kCyan}}};
    BeginCheck(engRevFaultRecord_, kSpec);
    bool faulty[2];
    // Only the first switch set counts as a request here; the detents and the mapped levers that
    // ReverseSelected also accepts do not. One nonzero status byte is enough to clear the engine:
    // switch on with bytes 0, 0 is faulty, with 0, 1 it is not.
    for (int e = 0; e < 2; ++e)
        faulty[e] = Flag(kReverseSelectA[e]) && !Flag(kReverserStatus[e]) && !Flag(kReverserStatus[e] + 1);
    engRevFaultRecord_.FormatTitle("ENG ", "REV FAULT", UnitListText(faulty[0], faulty[1], false));
    input_.Active = faulty[0] || faulty[1];
    EndCheck(engRevFaultRecord_, {3, 4, 5});
}
