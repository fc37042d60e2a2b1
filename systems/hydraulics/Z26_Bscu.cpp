/*
 * Runs one step of the brake and steering unit on a shared LndGearData record that it does not
 * own. Iterate samples the switches, ground state, hydraulic flags and channel power first, then
 * picks the active channel and the brake mode, and only after that runs steering and autobrake and
 * turns the mode into valve commands. With neither channel powered it hands over to BscuOff, which
 * sets up the alternate brakes and ends the step. WriteWheelPageData is not called from Iterate;
 * it publishes what the last step left in the members and the record.
 */
#include "Z26_Bscu.h"

#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "ElecConsumerPower.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "LimitFunctions.h"
#include "LndGearData.h"
#include "UndercarriageOut.h"

namespace {
// Each offset marks the start of one unit's row of discretes. The lgciu_discrete indices are added
// to it, so both units are read with the same column numbers.
constexpr std::size_t kLgciu1 = LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[0][0]);
constexpr std::size_t kLgciu2 = LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[1][0]);
constexpr std::size_t kGreen = hyd_fields::kGreenPressurised;
constexpr std::size_t kBlue = hyd_fields::kBluePressurised;
constexpr std::size_t kYellow = hyd_fields::kYellowPressurised;
constexpr std::size_t kGreenHeavyUsers = HydDistributionArea::kOffset + offsetof(HydDistributionArea, system);
// Each channel has its own supply flag, so the loss of one supply leaves the other channel able to
// run the unit.
constexpr std::size_t kChannel1Supply = ElecConsumerPower::At(ElecConsumerPower::kDc2FireTest);
constexpr std::size_t kChannel2Supply = ElecConsumerPower::At(ElecConsumerPower::kDcEssShedWhc1);
using undercarriage_fields::kParkBrakeLever;
constexpr std::size_t kParkBrakeOut = undercarriage_fields::kBscuParkBrake;
constexpr std::size_t kAntiSkidFailOut = undercarriage_fields::kBscuAntiSkidFault;
constexpr std::size_t kAutoBrakeModeOut = undercarriage_fields::kBscuAutoBrakeMode;
constexpr std::size_t kRollDeg = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.rollDeg);
constexpr std::size_t kBrakeTemperature =
    WheelBlockArea::kOffset + offsetof(WheelBlockArea, wheel[0].brakeTemperature);  // wheel w at + 24 w
constexpr double k70Kt = 36.01119433698246;  // m/s

std::uint8_t Byte(void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset); }
}  // namespace

// The record behind data must outlive this object, as Iterate dereferences it in each step that is
// not frozen.
Z26_Bscu::Z26_Bscu(void* block, LndGearData* data)
    : block_(block),
      data_(data),
      bus_(1, ArincBusArea::InBlock(block, 1)) {
    reposition_.SetBool(false);
    ResetAutoBrake();
}

void Z26_Bscu::ReportVersion() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Bscu",
                        {"%Z% KT-P-0032-LNDGEAR Z26_Bscu $Revision: 1.1 $ ",
                         "%Z% KT-P-0032-LNDGEAR Z26_Bscu.h $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 HydSys $Revision: 1.1 $ ", "%Z% KT-P-0001-02 Bscu $Revision: 1.1 $ ",
                         "%Z% KT-P-0032-LNDGEAR Z26_AutoBrake $Revision: 1.1 $ ",
                         "%Z% KT-P-0032-LNDGEAR Bscu_Nsw $Revision: 1.1 $ ",
                         "%Z% KT-P-0032-LNDGEAR Bscu_AutoBrake $Revision: 1.1 $ ",
                         "%Z% KT-P-0032-LNDGEAR Bscu_Brakes $Revision: 1.1 $ ",
                         "%Z% KT-P-00001-02_AutoBrake KTP0001_02_AutoBrake $Revision: 1.11 $ "});
}

void Z26_Bscu::Iterate(double dt) {
    // A NaN, infinite, zero or negative dt becomes 0, so the timers hold their values instead of
    // running backwards or turning into NaN.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    // During a total freeze nothing is written, so the record, the valve commands and the timers
    // keep the values of the last step.
    if (!block_ || Byte(block_, GenericBlock::kTotalFreeze)) return;
    LndGearData& d = *data_;
    gearDownLatched_ = d.gearLeverDown;
    antiSkidSwitch_ = d.antiSkidSwitch;
    brakeFanSwitch_ = d.brakeFanSwitch;
    ReadAdiruData();
    HandleReposition();
    UpdateGroundState();
    d.blueOk = Byte(block_, kBlue);
    d.greenOk = Byte(block_, kGreen);
    d.yellowOk = Byte(block_, kYellow);
    // bscuFail takes out both channels together, while a lost supply takes out just its own
    // channel.
    channel1Powered_ = Byte(block_, kChannel1Supply) && !d.bscuFail;
    channel2Powered_ = Byte(block_, kChannel2Supply) && !d.bscuFail;
    d.channel1Ok = channel1Powered_;
    d.channel2Ok = channel2Powered_;
    channel1Ok_ = channel1Powered_;
    channel2Ok_ = channel2Powered_;
    // Ending the step here keeps mode selection, steering and autobrake from overwriting the state
    // that BscuOff sets.
    if (!channel1Ok_ && !channel2Ok_) {
        BscuOff();
        return;
    }
    // The active channel alternates once per gear extension. With channel 0 active, lever down
    // gives 1, and swapDone_ holds that until the lever goes up; the next extension gives 0 again.
    if (gearDownLatched_ && !swapDone_) {
        d.bscuChannel = d.bscuChannel != 1 ? 1 : 0;
        swapDone_ = true;
    }
    if (!gearDownLatched_) swapDone_ = false;
    // Availability overrides the alternation: index 0 stands for channel 1 and index 1 for channel
    // 2, so with channel 1 dead the result is 1 whatever the swap chose.
    if (!d.channel1Ok && !d.channel2Ok) d.bscuChannel = -1;
    else if (!d.channel1Ok) d.bscuChannel = 1;
    else if (!d.channel2Ok) d.bscuChannel = 0;
    CheckBrakeTemperature();
    // The mode must be settled before the switch below, which derives the valve commands from it.
    SelectBrakeMode();
    UpdateSteering();
    UpdateAutoBrake();
    switch (d.brakeMode) {
        case LndGearData::kNormal:
            d.autoBrakeCmd[0] = d.autoBrakeCmd[1] = autoBrakeCommand_;
            d.normSelValveCmd = 1.0;
            d.altnServoValve[0] = d.altnServoValve[1] = 0.0;
            // Pedal and autobrake orders add up per side: an autobrake order of 0.2 with a left
            // pedal of 0.3 gives 0.5 on the left and leaves the right at 0.2.
            d.normServoValve[0] = d.autoBrakeCmd[0] + d.toeBrakeLeft;
            d.normServoValve[1] = d.autoBrakeCmd[1] + d.toeBrakeRight;
            break;
        case LndGearData::kAltnAntiSkid:
        case LndGearData::kAltn:
        case LndGearData::kPark:
            // The normal selector and servos close in the same step as the alternate servos open,
            // so the two paths are not commanded together.
            d.normSelValveCmd = 0.0;
            d.normServoValve[0] = d.normServoValve[1] = 0.0;
            d.altnServoValve[0] = d.altnServoValve[1] = 1.0;
            break;
        // kNoMode leaves the valve commands of the previous step in place. It occurs, for example,
        // with the gear up, green pressure present, anti-skid on and the normal brakes intact.
        default:
            break;
    }
    AntiSkidAndIndications(true);
    SetField<std::int32_t>(block_, kAutoBrakeModeOut, d.autoBrakeMode);
}

// One unit reporting both mains on ground is enough. The two timers exclude each other: while one
// grows the other is held at 0, so each measures the time since the last change of state.
void Z26_Bscu::UpdateGroundState() {
    onGround_ = Byte(block_, kLgciu1 + lgciu_discrete::kBothMainsOnGround) || Byte(block_, kLgciu2 + lgciu_discrete::kBothMainsOnGround);
    if (onGround_) {
        airborneTime_ = 0.0;
        groundTime_ += dt_;
    } else {
        airborneTime_ += dt_;
        groundTime_ = 0.0;
    }
}

// The hot warning has a hysteresis over ten wheels. One wheel at 305 sets it, a fall to 295 keeps
// it, and it clears only once no wheel is above 290, which stops it flickering around a single
// limit.
void Z26_Bscu::CheckBrakeTemperature() {
    brakeFan_ = brakeFanSwitch_;
    bool above300 = false, above290 = false;
    for (int i = 0; i < 10; ++i) {
        const double t = GetField<double>(block_, kBrakeTemperature + sizeof(WheelBlockRecord) * static_cast<std::size_t>(i));
        above300 = above300 || t > 300.0;
        above290 = above290 || t > 290.0;
    }
    if (above300) brakesHot_ = true;
    else if (!above290) brakesHot_ = false;
    data_->brakesHot = brakesHot_;
    data_->brakeFan = brakeFan_;
}

// Conditions may overlap, so the if chain sets the priority: park, normal, alternate with
// anti-skid, alternate. With green lost, blue present and no park brake, anti-skid on gives
// kAltnAntiSkid and anti-skid off gives kAltn.
void Z26_Bscu::SelectBrakeMode() {
    LndGearData& d = *data_;
    parkBrake_ = Byte(block_, kParkBrakeLever) != 0;
    d.parkBrakeApplied = d.mainGearDown && parkBrake_;
    SetField<std::uint8_t>(block_, kParkBrakeOut, d.parkBrakeApplied);
    // From here on parkBrake_ means the applied brake and no longer the lever, so a lever without
    // effect cannot select kPark.
    parkBrake_ = d.parkBrakeApplied;
    namespace lg = lgciu_discrete;
    // The all-gears-down discretes count as well as the ground ones, so this is already true on
    // approach and normal braking can be selected before touchdown.
    d.mainGearDown = Byte(block_, kLgciu1 + lg::kBothMainsOnGround) || Byte(block_, kLgciu1 + lg::kLeftMainOnGround) ||
                     Byte(block_, kLgciu1 + lg::kRightMainOnGround) || Byte(block_, kLgciu1 + lg::kAllGearsDown) ||
                     Byte(block_, kLgciu1 + lg::kBothMainsOnGround2) || Byte(block_, kLgciu2 + lg::kBothMainsOnGround) ||
                     Byte(block_, kLgciu2 + lg::kAllGearsDown) || Byte(block_, kLgciu2 + lg::kNoseOnGround);
    const bool normal = d.mainGearDown && d.greenOk && d.antiSkidSwitch && !d.normalBrakesLost;
    // With the normal brakes lost the alternate brakes take over with anti-skid.
    const bool altnAntiSkid = (!d.greenOk || d.normalBrakesLost) && d.blueOk && d.antiSkidSwitch && !parkBrake_;
    const bool altn = !d.antiSkidSwitch || (!channel1Ok_ && !channel2Ok_) || (!d.greenOk && !d.blueOk);
    if (parkBrake_) d.brakeMode = LndGearData::kPark;
    else if (normal) d.brakeMode = LndGearData::kNormal;
    else if (altnAntiSkid) d.brakeMode = LndGearData::kAltnAntiSkid;
    else if (altn) d.brakeMode = LndGearData::kAltn;
    else d.brakeMode = LndGearData::kNoMode;
}

void Z26_Bscu::AntiSkidAndIndications(bool available) {
    LndGearData& d = *data_;
    if (!available) {
        SetField<std::uint8_t>(block_, kAntiSkidFailOut, 1);
        d.antiSkidInop = 1;
        for (std::uint8_t& c : d.wheelStateCode) c = 0;
        return;
    }
    SetField<std::uint8_t>(block_, kAntiSkidFailOut, d.antiSkidFail);
    // The inoperative flag is wider than the failure byte written above: it is also set when the
    // switch is off, without that counting as a fault.
    d.antiSkidInop = d.antiSkidFail || !d.antiSkidSwitch || (!channel1Ok_ && !channel2Ok_);
    if (d.antiSkidInop) {
        for (std::uint8_t& c : d.wheelStateCode) c = 0;
        return;
    }
    // Airborne with both of these gears locked down and no park brake gives code 4. In other
    // airborne cases groundTime_ is 0, so the first branch below gives 2.
    if (!parkBrake_ && d.gear[1].gearDownLocked && d.gear[2].gearDownLocked && !onGround_) {
        for (std::uint8_t& c : d.wheelStateCode) c = 4;
        return;
    }
    // After touchdown the codes go through stages: all 2 up to 0.1 s, then 2, 1, 2, 1 up to 2 s,
    // then a pattern that depends on roll.
    if (groundTime_ <= 0.1) {
        for (std::uint8_t& c : d.wheelStateCode) c = 2;
    } else if (groundTime_ <= 2.0) {
        const std::uint8_t codes[4] = {2, 1, 2, 1};
        for (int i = 0; i < 4; ++i) d.wheelStateCode[i] = codes[i];
    } else {
        const double roll = GetField<double>(block_, kRollDeg);
        // Rolled beyond 3 degrees the low side's wheels show released.
        const std::uint8_t left = roll < -3.0 ? 1 : 2, right = roll > 3.0 ? 1 : 2;
        // A roll of -4 degrees gives 1, 2, 2, 2 and a roll of 4 degrees gives 2, 2, 1, 2; within 3
        // degrees either way all four are 2.
        const std::uint8_t codes[4] = {left, 2, right, 2};
        for (int i = 0; i < 4; ++i) d.wheelStateCode[i] = codes[i];
    }
}

// Runs again in each step without a powered channel. Clearing swapDone_ means that when power
// returns with the lever down, the channel alternates once more, and groundTime_ restarts from 0,
// so the touchdown stages of the wheel codes are repeated.
void Z26_Bscu::BscuOff() {
    LndGearData& d = *data_;
    swapDone_ = false;
    groundTime_ = 0.0;
    d.normSelValveCmd = 0.0;
    // The alternate brakes work without the unit: pedals and park brake.
    d.altnServoValve[0] = d.altnServoValve[1] = 1.0;
    d.normServoValve[0] = d.normServoValve[1] = 0.0;
    AntiSkidAndIndications(false);
    d.brakeMode = LndGearData::kAltn;
    d.autoBrakeArmStatus = -1;
    for (KT_Remember& b : buttons_) b.SetBool(false);
    selectedMode_ = kNoneSelected;
    for (std::uint8_t& l : d.autoBrakeLights) l = 0;
    d.nwsAvailable = 0;
    d.nwsOrder = 0.0;
    LandingGearOutputArea& out = *GenericBlock::AreaAt<LandingGearOutputArea>(block_);
    out.above70kt[0] = out.above70kt[1] = 0;
}

void Z26_Bscu::WriteWheelPageData() {
    LndGearData& d = *data_;
    LandingGearOutputArea& out = *GenericBlock::AreaAt<LandingGearOutputArea>(block_);
    const bool channel = channel1Ok_ || channel2Ok_;
    out.autoBrakeSelected = selectedMode_ != kNoneSelected;
    out.nwsFaultPage = d.nwsFail || !Byte(block_, kGreenHeavyUsers) || !antiSkidSwitch_ || !channel;
    // Reads back the byte that AntiSkidAndIndications wrote, so the page follows the last Iterate.
    out.antiSkidFault = Byte(block_, kAntiSkidFailOut);
    out.normalBrakesFault = d.brakeMode == 1 || d.brakeMode == 2 || !antiSkidSwitch_ || !channel;
    out.channelAvailable = channel;
    // Selected modes 0 to 2 pass through unchanged, while kNoneSelected, which is 3 here, is shown
    // as 4. Another value would leave the page field as it was.
    if (selectedMode_ >= kLo && selectedMode_ <= kMax) out.autoBrakePageMode = selectedMode_;
    else if (selectedMode_ == kNoneSelected) out.autoBrakePageMode = 4;
    for (int i = 0; i < 4; ++i) out.wheelStateCode[i] = d.wheelStateCode[i];
    const bool fast = groundSpeed_ > k70Kt;
    out.above70kt[0] = fast && Byte(block_, kChannel2Supply);
    out.above70kt[1] = fast && Byte(block_, kChannel1Supply);
    out.channelOk[0] = channel1Ok_;
    out.channelOk[1] = channel2Ok_;
}
