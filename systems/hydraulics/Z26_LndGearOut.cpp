// What the landing gear publishes for the cockpit, the displays and the
// warning system: the nose-wheel angle, the gear and brake lamps, the brake
// pressure indicator, the LGCIU discretes and the WHEEL page data.
#include <cmath>

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "FwcOutputFields.h"
#include "HydDistributionRecord.h"
#include "Lgciu.h"
#include "LimitFunctions.h"
#include "UndercarriageOut.h"
#include "Z26_Bscu.h"
#include "Z26_LndGear.h"
#include "Z26_Tpic.h"

using namespace undercarriage_fields;

namespace {
constexpr std::size_t kGreenHeavyUsers = HydDistributionArea::kOffset + offsetof(HydDistributionArea, system);
constexpr std::size_t kLgciu1Indication = ElecConsumerPower::At(ElecConsumerPower::kDcEssPp401);
constexpr std::size_t kLamp96786Condition = fwc_fields::kGearNotDownCondition;
constexpr double kMaxNoseWheelAngle = 93.0;

// Indication code of a gear from its sequence state; states 2 and 4 keep the last.
std::int32_t GearCode(std::int32_t state, bool powered, std::int32_t last) {
    // Tested before power, so a unit that goes dark in state 2 or 4 keeps its last code and turns
    // to 4 only once the state moves on. State 3 gives 1 with power and 4 without.
    if (state == 2 || state == 4) return last;
    if (!powered) return 4;
    switch (state) {
        case 1: return 2;
        case 3: return 1;
        case 5: return 3;
        case 6: return 0;
        default: return last;
    }
}
}  // namespace

void Z26_LndGear::UpdateNoseWheelSteering() {
    LndGearData& d = common_;
    nwsActive_ = d.antiSkidSwitch && GetField<std::uint8_t>(block_, kGreenHeavyUsers) && d.nwsAvailable;
    // The order is positive to the left (the control unit's gains of -1): the
    // nose-wheel angle is positive to the right, as a right tiller turns.
    double angle = nwsActive_ && std::isfinite(d.nwsOrder) ? -d.nwsOrder : 0.0;
    angle = Limit(-kMaxNoseWheelAngle, angle, kMaxNoseWheelAngle);
    const std::uint8_t tug = GetField<std::uint8_t>(block_, kTugAttached);
    // The tug overrides the angle but not nwsActive_, so the status below can show steering active
    // while the angle is held at 0.
    if (tug) angle = 0.0;
    d.noseWheelAngle = angle;
    SteeringStatusArea& s = *GenericBlock::AreaAt<SteeringStatusArea>(block_);
    s.nwsNotActive = !nwsActive_;
    s.pushBackActive = tug;
    SetField<double>(block_, kNoseWheelAngle, angle);
}

void Z26_LndGear::UpdateGearLamps() {
    GearPanelLampArea& p = *GenericBlock::AreaAt<GearPanelLampArea>(block_);
    const LndGearData::LgciuRecord& one = common_.lgciuData[0];
    for (int i = 0; i < 3; ++i) {
        // Both lamp values take the gear's state from the first LGCIU record; a door that is not
        // closed sets the first one even when the gear itself is not in transit.
        const bool unlocked = one.gear[i].inTransit || common_.gear[i].doorNotClosed;
        p.gear[i][0] = CheckMalfunction(unlocked, 2, 18);
        p.gear[i][1] = CheckMalfunction(one.gear[i].downLocked != 0, 2, 18);
    }
    p.lamp96786 = CheckMalfunction(GetField<std::uint8_t>(block_, kLamp96786Condition) != 0, 2, 6);
}

void Z26_LndGear::UpdateBrakeLamps() {
    GearPanelLampArea& p = *GenericBlock::AreaAt<GearPanelLampArea>(block_);
    for (int i = 0; i < 3; ++i) {
        // The lights lie in pairs and are taken in reverse: for i = 1, lamp half 0 reads entry 3
        // and half 1 reads entry 2.
        p.autoBrake[i][0] = CheckMalfunction(common_.autoBrakeLights[2 * i + 1] != 0, 0, 2);
        p.autoBrake[i][1] = CheckMalfunction(common_.autoBrakeLights[2 * i] != 0, 0, 19);
    }
    p.brakesHot = CheckMalfunction(common_.brakesHot != 0, 0, 2);
    p.brakeFan = CheckMalfunction(common_.brakeFan != 0, 0, 19);
}

void Z26_LndGear::UpdateBrakePressureOutputs() {
    GearPanelLampArea& p = *GenericBlock::AreaAt<GearPanelLampArea>(block_);
    // Without this supply all three readings are written as 0 rather than left at their last
    // value.
    if (GetField<std::uint8_t>(block_, kLgciu1Indication)) {
        p.accumulatorPressure = (common_.altnAccuPressure[0] + common_.altnAccuPressure[1]) / 2.0;
        p.brakePressure[0] = common_.altnBrakePressure[0];
        p.brakePressure[1] = common_.altnBrakePressure[1];
    } else {
        p.accumulatorPressure = p.brakePressure[0] = p.brakePressure[1] = 0.0;
    }
}

void Z26_LndGear::WriteOutputs() {
    LandingGearOutputArea& out = *GenericBlock::AreaAt<LandingGearOutputArea>(block_);
    const LndGearData& d = common_;
    out.lgciuPowered[0] = lgciuPowered_[0];
    out.lgciuPowered[1] = lgciuPowered_[1];
    const bool both = GetField<std::uint8_t>(block_, kOnGroundBytes[1]) && GetField<std::uint8_t>(block_, kOnGroundBytes[2]);
    out.bothMainsOnGround = both;
    out.notBothMainsOnGround = !both;
    // Kept in the member for UpdateInops, which uses it to hold back brake items on the ground.
    bothMainsOnGround_ = both;
    const bool allDown = d.gear[0].gearDownLocked && d.gear[1].gearDownLocked && d.gear[2].gearDownLocked;
    for (int u = 0; u < 2; ++u) {
        std::uint8_t* b = out.discretes[u];
        // Clearing comes first so that a unit without supply publishes eight zeros. Slots 3 and 4
        // are then both 0, whereas with supply exactly one of them is 1.
        for (int i = 0; i < 8; ++i) b[i] = 0;
        if (!d.lgciuData[u].anySupply) continue;
        const LndGearData::GearCommands* g = d.lgciuData[u].gear;
        // Slot 6 repeats slot 3 and is the one Z26_Uc reads for the panel's ground discrete, so
        // the order is fixed.
        const std::uint8_t values[8] = {g[1].onGround, g[2].onGround, g[0].onGround, both, !both, allDown, both, !both};
        for (int i = 0; i < 8; ++i) b[i] = values[i];
    }
    if (d.channel1Ok || d.channel2Ok) {
        // The mean decides, not either accumulator alone: 0.5 and 0.8 give 0.65, which is low.
        out.altnAccuLow = (d.altnAccuPressure[0] + d.altnAccuPressure[1]) / 2.0 < 0.7;
        out.autoBrakeArmNotOk = d.autoBrakeArmStatus != 0;
        out.bscuChannelLost = d.channel1Ok != d.channel2Ok && d.bscuChannel != -1;
        out.nwsFault = d.nwsFault;
    } else {
        // With neither channel good the other three flags hold their last values.
        out.altnAccuLow = 0;
    }
}

void Z26_LndGear::UpdateWheelPage() {
    LandingGearOutputArea& out = *GenericBlock::AreaAt<LandingGearOutputArea>(block_);
    const LndGearData& d = common_;
    // The published code doubles as the memory that GearCode returns for states 2 and 4. This runs
    // before the power check so that dark units still get their code.
    for (int i = 0; i < 3; ++i)
        for (int u = 0; u < 2; ++u)
            out.gearIndication[i][u] = GearCode(d.gear[i].sequenceState, lgciuPowered_[u], out.gearIndication[i][u]);
    if (!lgciuPowered_[0] && !lgciuPowered_[1]) {
        out.zero59864 = out.gearDisagree = out.lgciuPoweredAny = 0;
        out.upLock[0] = out.upLock[1] = out.upLock[2] = 0;
        // Leaves the door indications as last written and skips the tyre and brake updates at the
        // end.
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const std::int32_t s = d.gear[i].sequenceState;
        out.doorIndication[i] = s == 1 || s == 6 ? 2 : (s == 2 || s == 4 ? 3 : 0);
    }
    for (int i = 0; i < 3; ++i) {
        const int reference = i == 0 ? 0 : 1;
        out.upLock[i] = out.gearIndication[i][0] == 2 && out.gearIndication[i][1] == 2 &&
                        d.gear[reference].sequenceState == 6;
    }
    out.lgciuPoweredAny = 1;
    out.zero59864 = 0;
    // The first unit wins if both report control; with neither in control no disagreement is
    // shown.
    if (lgciu_[0]->IsInControl()) out.gearDisagree = d.lgciuData[0].gearDisagree;
    else if (lgciu_[1]->IsInControl()) out.gearDisagree = d.lgciuData[1].gearDisagree;
    else out.gearDisagree = 0;
    tpic_->Update();
    bscu_->WriteWheelPageData();
}
