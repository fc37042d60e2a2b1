/*
 * Drives the open and locked flags of the door records in the shared block. An ordinary step takes
 * one of three paths: the closing sequence, counted in calls; the opening sequence, timed in
 * seconds once the parked timer has run out; or neither, which resets both progress values. Speed
 * and malfunction overrides then rewrite the flags, and the door fault follows from the result, so
 * the order decides which writer wins.
 */
#include "Doors.h"

#include "BlockField.h"
#include "ConfigControl.h"
#include "DoorsArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "MalfunctionRecord.h"
#include "PedestalPanelAreas.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"

namespace {
// double, m/s
constexpr std::size_t kGroundSpeed =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.groundSpeed);
constexpr std::size_t kRightGearOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);
// byte, park-brake lever
constexpr std::size_t kParkBrake = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);
constexpr std::size_t kBluePressure = hyd_fields::kBlueConsumerPressure;  // double, bar, blue hydraulic consumers
constexpr int kIndicationFailRecord = 48;       // "DOOR IND. FAIL"
constexpr int kSealFailRecord = 49;             // "DOOR SEAL FAIL"
constexpr double kParkedDelay = 30.0;           // s
constexpr double kClosingSpeed = 40.0;          // m/s
constexpr double kCargoDoorPressure = 100.0;    // bar
constexpr std::int32_t kLastCloseCount = 210;
}  // namespace

Doors::Doors(void* block) : block_(block) {
    static bool registered = false;
    RegisterClassIdents(registered, "KT-P-00001-02_7101_Doors",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7101 Doors $Revision: 1.3 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7101 Doors $Revision: 1.1 $ "});
    // Zero counts as already run out, so an aircraft found parked on the first step begins opening
    // its doors without the 30 s wait; the wait applies once a step has found a condition unmet.
    parkedTimer_ = 0.0;
    if (block_) {
        Area().door[0].open = 1;
        Area().door[0].locked = 0;
    }
    state_ = kNormal;
    openTime_ = 0.0;
    closeCount_ = 0;
    faultReporter_ = std::make_unique<CSystemFaultReporter>(block);
}

Doors::~Doors() = default;

DoorsArea& Doors::Area() { return *GenericBlock::AreaAt<DoorsArea>(block_); }

void Doors::CloseAll() {
    for (DoorRecord& d : Area().door) {
        d.open = 0;
        d.locked = 1;
    }
    state_ = kNormal;
}

void Doors::Iterate(double dt) {
    if (!block_) return;
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    if (bytes[GenericBlock::kTotalFreeze]) return;
    if (bytes[GenericBlock::kRepositionInProgress] || bytes[GenericBlock::kQuickEngineStart]) {
        CloseAll();
        return;
    }
    if (state_ == kClosing) {
        openTime_ = 0.0;
        // Stops at 211, one past the last step, so the final write at 210 happens once. The state
        // stays closing afterwards, which keeps a parked aircraft from opening its doors again
        // until CloseAll runs.
        if (closeCount_ <= kLastCloseCount) ++closeCount_;
        ClosingSequence();
    } else if (ParkedTimerExpired(dt)) {
        openTime_ += dt;
        closeCount_ = 0;
        OpeningSequence();
    } else {
        openTime_ = 0.0;
        closeCount_ = 0;
    }

    const bool fast = GetFiniteField<double>(block_, kGroundSpeed) > kClosingSpeed;
    if (fast) CloseAll();
    DoorsArea& a = Area();
    if (MalfunctionRecords::IsActive(block_, kIndicationFailRecord))
        a.door[DoorsArea::kAftCargo].open = 1;
    else if (fast)
        a.door[DoorsArea::kAftCargo].open = 0;
    // Written after the sequences, so the door stays open even while the closing sequence shuts
    // it.
    if (MalfunctionRecords::IsActive(block_, kSealFailRecord)) {
        a.door[DoorsArea::kRightForward].open = 1;
        a.door[DoorsArea::kRightForward].locked = 0;
    } else if (fast) {
        a.door[DoorsArea::kRightForward].open = 0;
        a.door[DoorsArea::kRightForward].locked = 1;
    }

    // Above 40 m/s CloseAll has just shut every door, so a fault is posted only when one of the
    // two malfunctions has opened its door again.
    bool anyOpen = false;
    for (const DoorRecord& d : a.door) anyOpen = anyOpen || d.open;
    if (anyOpen && fast)
        faultReporter_->PostFaultWithLevels(" ", kDoorFaultId, 21, 1, 1);
    else
        faultReporter_->ClearFault(kDoorFaultId);
}

bool Doors::ParkedTimerExpired(double dt) {
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    const bool parked = bytes[kParkBrake] != 0;
    const bool onGround = bytes[undercarriage_fields::kOnGroundSaved] && bytes[undercarriage_fields::kOnGround] &&
                          bytes[kRightGearOnGround];
    const bool engineRunning = bytes[engines_out::kEngine1Running] || bytes[engines_out::kEngine2Running];
    if (!parked || !onGround || engineRunning) {
        parkedTimer_ = kParkedDelay;
        return false;
    }
    parkedTimer_ -= dt;
    if (parkedTimer_ < -1.0) parkedTimer_ = -1.0;
    return parkedTimer_ <= 0.0;
}

void Doors::OpeningSequence() {
    DoorRecord* door = Area().door;
    // A call writes at most one flag, that of the band holding the time: at 16 s the right front
    // door unlocks, at 37 s it opens. The shortest band lasts 2 s, so a longer step could miss an
    // unlock.
    const double t = openTime_;
    if (t < 10.0)
        door[DoorsArea::kLeftFront].locked = 0;
    else if (t < 15.0)
        door[DoorsArea::kLeftFront].open = 1;
    else if (t < 17.0)
        door[DoorsArea::kRightFront].locked = 0;
    else if (t < 22.0)
        door[DoorsArea::kLeftForward].locked = 0;
    else if (t < 26.0)
        door[DoorsArea::kLeftRear].locked = 0;
    else if (t < 30.0)
        door[DoorsArea::kRightRear].locked = 0;
    else if (t < 37.0)
        door[DoorsArea::kRightForward].locked = 0;
    else if (t < 130.0)
        door[DoorsArea::kRightFront].open = 1;
    else if (t < 150.0 || GetFiniteField<double>(block_, kBluePressure) >= kCargoDoorPressure)
        door[DoorsArea::kAftCargo].open = 1;
}

void Doors::ClosingSequence() {
    // The step of the sequence at which each door begins to close.
    static constexpr struct {
        std::int32_t count;
        std::int32_t door;
    } kSteps[] = {{10, 1}, {15, 2}, {35, 3}, {56, 4}, {78, 5}, {100, 6},
                  {120, 7}, {149, 8}, {167, 9}, {178, 10}, {200, 11}};
    DoorRecord* door = Area().door;
    // Drops the door number left by an earlier run, so the new one begins with door 0.
    if (closeCount_ <= 3) closeDoor_ = 0;
    for (const auto& s : kSteps)
        if (closeCount_ == s.count) closeDoor_ = s.door;
    if (closeCount_ == 178 && GetFiniteField<double>(block_, kBluePressure) >= kCargoDoorPressure)
        door[DoorsArea::kAftCargo].open = 0;
    // Door 11 has no successor to lock it, so this final write does.
    if (closeCount_ == kLastCloseCount) {
        for (int d = 0; d < DoorsArea::kDoorCount; ++d) door[d] = {0, 1};
    }
    // The current door closes while its predecessor locks: at count 35 door 3 closes and door 2
    // locks, and both writes repeat until count 56 moves on.
    door[closeDoor_].open = 0;
    if (closeDoor_ >= 1) door[closeDoor_ - 1].locked = 1;
}
