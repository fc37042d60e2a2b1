/*
 * Runs one unit of a pair that share the gear states in common_: Iterate copies the supplies into
 * this unit's record and, with main supply, lets Sequence turn lever movements into a command and
 * step each gear through Retract or Extend. Those two return the next state and write door and
 * gear commands into this unit's record alone. As sequenceState is shared, a unit starts from
 * whatever state the other has just left. The disagree monitor runs at the end of the same pass,
 * on the stepped states.
 */
#include "Lgciu.h"

#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "ElecConsumerPower.h"
#include "UndercarriageOut.h"

namespace {
// DC ESS and DC 2 consumer bytes
constexpr std::size_t kOwnSupply[2] = {ElecConsumerPower::kOffset + 10, ElecConsumerPower::At(ElecConsumerPower::kDc2FireTest)};
using undercarriage_fields::kOnGroundBytes;  // nose, left main, right main
}  // namespace

// side_ is clamped first because Record() indexes a two-element array with it. The lever memories
// start as lever down, to match the down-locked states that SetGearDown writes into common_, which
// must already be valid here.
Lgciu::Lgciu(int side, void* block, LndGearData* common)
    : common_(common), side_(side < 0 ? 0 : (side > 1 ? 1 : side)), block_(block) {
    leverUpMemory_.SetBool(false);
    leverUpMemory_.Acknowledge();
    leverDownMemory_.SetBool(true);
    leverDownMemory_.Acknowledge();
    SetGearDown();
}

void Lgciu::ReportVersion() {
    static bool registered = false;
    RegisterClassIdents(registered, "Lgciu", {"%Z% KT-P-0032-LNDGEAR Lgciu $Revision: 1.1 $ "});
}

// Control is granted only while this unit has main supply. A refused request is not kept, so the
// caller has to ask again once supply returns.
void Lgciu::SetInControl(bool want) {
    inControl_ = want && Record().mainSupply;
    Record().inControl = inControl_;
}

void Lgciu::ClearCommands() {
    for (LndGearData::GearCommands& c : Record().gear)
        c.doorOpenCommand = c.doorCloseCommand = c.retractCommand = c.extendCommand = 0;
}

// Places the gears without any sequencing: with the command at none, Sequence leaves the states
// there until a lever memory rises, unless gravity extension is on. Lock flags and the timer are
// not touched.
void Lgciu::SetAll(std::int32_t state) {
    command_ = kNone;
    for (LndGearData::Gear& g : common_->gear) g.sequenceState = state;
    ClearCommands();
}

void Lgciu::SetGearUp() { SetAll(kUpLocked); }
void Lgciu::SetGearDown() { SetAll(kDownLocked); }

void Lgciu::Iterate(double dt) {
    // A NaN step would stay in timer_ for good and fail the monitor's time test, so a bad step
    // counts as zero.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    LndGearData::LgciuRecord& r = Record();
    r.mainSupplyCopy = r.mainSupplyCopy2 = r.mainSupply;
    r.indicationSupplyCopy = r.indicationSupply;
    r.anySupply = r.mainSupply || r.indicationSupply;
    if (r.mainSupply) {
        Sequence();
        if (side_ == 0) {
            for (int i = 0; i < 3; ++i) {
                r.gear[i].inTransit = common_->gear[i].gearInTransit;
                r.gear[i].onGround = GetField<std::uint8_t>(block_, kOnGroundBytes[i]) != 0;
            }
        }
    } else {
        // Losing main supply abandons the selection: command_ is set again only by a rise of a
        // lever memory, not by the supply coming back.
        command_ = kNone;
        for (LndGearData::GearCommands& c : r.gear) c.onGround = 0;
        r.gearDisagree = 0;
        SetInControl(false);
        if (side_ == 0)
            for (LndGearData::GearCommands& c : r.gear) c.inTransit = 0;
    }
    // Down-lock indication has its own supply, so it stays outside the main supply branch and can
    // work while the sequence is dead.
    for (int i = 0; i < 3; ++i) r.gear[i].downLocked = r.indicationSupply ? common_->gear[i].gearDownLocked : 0;
}

void Lgciu::Sequence() {
    LndGearData::LgciuRecord& r = Record();
    bool restart = false;
    leverUpMemory_.SetBool(common_->gearLeverUp != 0);
    if (leverUpMemory_.Rose()) {
        timer_ = 0.0;
        command_ = kRetract;
        restart = true;
    }
    leverDownMemory_.SetBool(common_->gearLeverDown != 0);
    // Tested after the up lever, so extension wins if both memories rise in one pass.
    if (leverDownMemory_.Rose()) {
        timer_ = 0.0;
        command_ = kExtend;
        restart = true;
    }
    timer_ += dt_;
    // This comes after the lever tests on purpose: a selection made in a pass without the unit's
    // own consumer supply is dropped as well.
    if (!GetField<std::uint8_t>(block_, kOwnSupply[side_])) {
        command_ = kNone;
        restart = true;
    }
    if (restart) ClearCommands();
    bool allUp = true, allDown = true;
    for (const LndGearData::Gear& g : common_->gear) {
        allUp = allUp && g.sequenceState == kUpLocked;
        allDown = allDown && g.sequenceState == kDownLocked;
    }
    // The command ends only when all three gears have arrived. The check precedes the stepping, so
    // the pass in which the last gear locks still reports the command and the next one reports
    // none.
    if ((command_ == kRetract && allUp) || (command_ == kExtend && allDown)) command_ = kNone;
    r.command = command_;
    for (int i = 0; i < 3; ++i) {
        LndGearData::Gear& g = common_->gear[i];
        if (command_ == kRetract) g.sequenceState = Retract(g, r.gear[i], g.sequenceState);
        else if (command_ == kExtend) g.sequenceState = Extend(g, r.gear[i], g.sequenceState);
    }
    if (command_ != kRetract && command_ != kExtend) ClearCommands();
    // Gravity extension overrides what the stepping has just produced, whichever way the lever
    // points, so it must follow the loop above.
    if (common_->gravityExtension)
        for (LndGearData::Gear& g : common_->gear) g.sequenceState = g.gearDownLocked ? kDownLocked : kExtending;
    bool disagree = false;
    // A gear agrees once locked where the lever wants it and its sequence has
    // ended there, the door shut behind it.
    for (const LndGearData::Gear& g : common_->gear)
        disagree = disagree || (common_->gearLeverUp ? !g.gearUpLocked || g.sequenceState != kUpLocked
                                                     : !g.gearDownLocked || g.sequenceState != kDownLocked);
    // The flag latches: after 30 s a disagreement sets it, and later agreement does not clear it.
    // A new selection, which zeroes the timer, or loss of main supply does.
    if (timer_ <= kDisagreeTime) r.gearDisagree = 0;
    else if (disagree) r.gearDisagree = 1;
}

// Advances at most one state per pass and holds each command until the sensor confirms it. A full
// retraction runs 6, 2, 3, 4, 1: door opens, gear travels, door closes, up-locked.
std::int32_t Lgciu::Retract(LndGearData::Gear& g, LndGearData::GearCommands& c, std::int32_t state) const {
    switch (state) {
        case kUpLocked:
            c.retractCommand = c.extendCommand = 0;
            return kUpLocked;
        case kDoorOpening:
            c.doorOpenCommand = 1;
            c.doorCloseCommand = 0;
            if (!g.doorOpen) return kDoorOpening;
            c.doorOpenCommand = c.doorCloseCommand = 0;
            return kRetracting;
        case kRetracting:
            c.retractCommand = 1;
            c.extendCommand = 0;
            if (!g.gearUpLocked) return kRetracting;
            c.retractCommand = c.extendCommand = 0;
            return kDoorClosing;
        case kDoorClosing:
            c.doorOpenCommand = 0;
            c.doorCloseCommand = 1;
            if (!g.doorClosed || !g.gearUpLocked) return kDoorClosing;
            c.doorOpenCommand = c.doorCloseCommand = 0;
            return kUpLocked;
        // Lever reversed in mid-travel: the gear turns round without a door step, and the retract
        // command follows on the next pass.
        case kExtending:
            return kRetracting;
        case kDownLocked:
            // Weight on the wheels: a main gear on the ground holds the gear down.
            if (GetField<std::uint8_t>(block_, kOnGroundBytes[1]) || GetField<std::uint8_t>(block_, kOnGroundBytes[2]))
                return kDownLocked;
            // The retract command is still held, so a selection made on the ground starts here
            // once both main gears are off it, with no new lever movement. Its 30 s have been
            // running since the selection.
            return kDoorOpening;
        default:
            return state;
    }
}

// Mirror of Retract: a full extension runs 1, 2, 5, 4, 6.
std::int32_t Lgciu::Extend(LndGearData::Gear& g, LndGearData::GearCommands& c, std::int32_t state) const {
    switch (state) {
        case kUpLocked:
            // Isolated hydraulics hold an up-locked gear only; the flag is not consulted once the
            // door has started to open.
            return common_->gearHydraulicsIsolated ? kUpLocked : kDoorOpening;
        case kDoorOpening:
            c.doorOpenCommand = 1;
            c.doorCloseCommand = 0;
            if (!g.doorOpen) return kDoorOpening;
            c.doorOpenCommand = c.doorCloseCommand = 0;
            return kExtending;
        case kRetracting:
            return kExtending;
        case kDoorClosing:
            c.doorOpenCommand = 0;
            c.doorCloseCommand = 1;
            if (!g.doorClosed) return kDoorClosing;
            c.doorOpenCommand = c.doorCloseCommand = 0;
            return kDownLocked;
        case kExtending:
            c.retractCommand = 0;
            c.extendCommand = 1;
            if (!g.gearDownLocked) return kExtending;
            c.retractCommand = c.extendCommand = 0;
            return kDoorClosing;
        case kDownLocked:
            c.retractCommand = c.extendCommand = 0;
            return kDownLocked;
        default:
            return state;
    }
}
