/*
 * Steps the gear, door and hydraulic isolation logic of the landing gear and drives its sub-models
 * in a rotation of eight calls. The sub-models are handed the same memory block and the same
 * common_ record, and the methods here pass their results on through that record and a few
 * members. A call that is not frozen samples the inputs, runs the undercarriage and the nose-wheel
 * steering, does the work of one phase and then settles which Lgciu is in control. A result from
 * one phase is seen by another only when that phase comes round, so moving a step between phases
 * changes the delays.
 */
#include "Z26_LndGear.h"

#include <cmath>

#include "BlockField.h"
#include "AdirsArea.h"
#include "ConfigControl.h"
#include "ElecConsumerPower.h"
#include "ElecPageRecords.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "JoystickFields.h"
#include "LandingGearPanelArea.h"
#include "Lgciu.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "UndercarriageOut.h"
#include "Z26_BrakeMode.h"
#include "Z26_Bscu.h"
#include "Z26_Tpic.h"
#include "Z26_Uc.h"
#include "FiniteField.h"

using namespace undercarriage_fields;

namespace {
// These are byte offsets from the start of the block: an area's kOffset plus the member's place in
// its struct, so they follow the struct when its members move.
constexpr std::size_t kGearLever = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);
constexpr std::size_t kGravitySelector = LndGearOutputs::kOffset + offsetof(LndGearOutputs, gravityExtension);
// ReadInputs relies on this order: even entries are left pedals and odd entries right ones, with
// station 1 before station 2.
constexpr std::size_t kBrakePedals[4] = {
    joystick_fields::kStation1 + joystick_fields::kBrakeLeft, joystick_fields::kStation1 + joystick_fields::kBrakeRight,
    joystick_fields::kStation2 + joystick_fields::kBrakeLeft, joystick_fields::kStation2 + joystick_fields::kBrakeRight};
// LO, MED, MAX
constexpr std::size_t kAutoBrakeButtons = LndGearOutputs::kOffset + offsetof(LndGearOutputs, keys[3]);
constexpr std::size_t kTillerCaptain = joystick_fields::kStation1 + joystick_fields::kTiller,
                      kTillerFirstOfficer = joystick_fields::kStation2 + joystick_fields::kTiller;
constexpr std::size_t kRudderValue = FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, rudder);
constexpr std::size_t kRudderDisconnect = joystick_fields::kStation1 + joystick_fields::kPedalSteeringDisconnect;
// Consumer supply bytes of the electrical network.
constexpr std::size_t kIsolationValveSupply = ElecConsumerPower::kOffset + 2;
constexpr std::size_t kLgciu2Supply = ElecConsumerPower::At(ElecConsumerPower::kDc2FireTest);
constexpr std::size_t kLgciu1Indication = ElecConsumerPower::At(ElecConsumerPower::kDcEssPp401);
constexpr std::size_t kLgciu1Supply = ElecConsumerPower::kOffset + 10;
constexpr std::size_t kHotBat1 = ElecConsumerPower::At(ElecConsumerPower::kHotBat1Supply);
constexpr std::size_t kHotBat2 = ElecConsumerPower::At(ElecConsumerPower::kHotBat2Supply);
constexpr std::size_t kExternalPowerA = ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, extAPowering);
constexpr std::size_t kExternalPowerB = ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, extBPowering);
// below 280 kt
constexpr std::size_t kAdiru280[3] = {AdirsSpeedBlockField(0, offsetof(AdiruRecord, casBelow280)),
                                     AdirsSpeedBlockField(1, offsetof(AdiruRecord, casBelow280)),
                                     AdirsSpeedBlockField(2, offsetof(AdiruRecord, casBelow280))};
constexpr std::size_t kGreenHeavyPressure = hyd_fields::kGreenHeavyUsersPressure;  // bar
constexpr std::size_t kMalfunctions = MalfunctionRecords::kFirstRecord,
                      kMalfunctionSize = MalfunctionRecords::kRecordSize,
                      kMalfunctionActive = offsetof(MalfunctionRecord, active);
// The ramp is added once per call and not scaled by the time step, so a different call rate
// changes how fast the toe brakes build up.
constexpr double kPedalPressed = 0.5, kPedalRamp = 0.1;
constexpr double kTillerScale = 0.72, kTillerFadeSpeed = 60.0;  // m/s
constexpr double kFullGreen = 210.0;  // bar

// Makes no null check of its own; Iterate and IsOnGround test block_ before they reach it.
std::uint8_t Byte(void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset); }
}  // namespace

// The sub-models keep working on common_, so they are built first; SetGearDownAndLocked then needs
// both Lgciu objects, and Reset needs the undercarriage and the brake circuits.
Z26_LndGear::Z26_LndGear(void* block) : BaseModel(block) {
    for (int i = 0; i < 2; ++i) lgciu_[i] = std::make_unique<Lgciu>(i, block, &common_);
    undercarriage_ = std::make_unique<Z26_Uc>(block, &common_);
    tpic_ = std::make_unique<Z26_Tpic>(block, &common_);
    bscu_ = std::make_unique<Z26_Bscu>(block, &common_);
    for (int i = 0; i < 2; ++i) brakeMode_[i] = std::make_unique<Z26_BrakeMode>(i, block, &common_);
    phase_ = 0;
    SetUpDebugPage();
    SetGearDownAndLocked();
    undercarriage_->SetTyrePressures();
    Reset();
}

// Defined here because the header only forward-declares the sub-model classes, and unique_ptr
// needs the complete types to delete them.
Z26_LndGear::~Z26_LndGear() = default;

bool Z26_LndGear::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_LndGear",
                        {"%Z% KT-P-0032 KT-P-0032-LNDGEAR Z26_LndGear $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LNDGEAR Z26_LndGear.h $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LNDGEAR Z26_LndGearOut $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LNDGEAR Common $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LNDGEAR Debug $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LNDGEAR SdWheels $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LNDGEAR Inops $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LNDGEAR OutPuts $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LNDGEAR Z26_NwsModel $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LNDGEAR Z26_LndGearModel $Revision: 1.1 $ "});
    Lgciu::ReportVersion();
    Z26_Uc::ReportVersion();
    Z26_Tpic::ReportVersion();
    Z26_Bscu::ReportVersion();
    Z26_BrakeMode::ReportVersion();
    // A model without a block reports failure here, and Iterate then does nothing for it.
    return block_ != nullptr;
}

// Leaves the gear and door positions, the locks and the phase as they are. Clearing
// hydraulicCutoff gives the gear its green pressure back after a gravity extension.
void Z26_LndGear::Reset() {
    undercarriage_->ResetWheels();
    undercarriage_->SetTyrePressures();
    for (auto& b : brakeMode_) b->InitialiseCircuit();
    common_.hydraulicCutoff = 0;
}

// A gear in transit counts as not down, so one unlocked leg is enough for false.
bool Z26_LndGear::IsDown() const {
    for (const LndGearData::Gear& g : common_.gear)
        if (!g.gearDownLocked) return false;
    return true;
}

// One set contact byte is enough; without a block the answer is false.
bool Z26_LndGear::IsOnGround() const {
    if (!block_) return false;
    for (std::size_t b : kOnGroundBytes)
        if (Byte(block_, b)) return true;
    return false;
}

void Z26_LndGear::SetGearDownAndLocked() { SetGearLocked(true); }
void Z26_LndGear::SetGearUpAndLocked() { SetGearLocked(false); }

// Doors shut and each gear locked at once; the gear counts as down (or up)
// from now on, not from the next motion pass.
void Z26_LndGear::SetGearLocked(bool down) {
    for (int i = 0; i < 3; ++i) {
        doorPosition_[i] = -0.1;
        // Positions sit 0.1 s beyond the end stops, so the limit tests in MoveGearAndDoors hold
        // clearly. For the nose gear that is 6.1 when down and -0.1 when up.
        gearPosition_[i] = down ? kGearTravel[i] + 0.1 : -0.1;
        LndGearData::Gear& g = common_.gear[i];
        g.doorOpen = 0;
        g.doorClosed = 1;
        g.gearUpLocked = !down;
        g.gearDownLocked = down;
        g.extensionRatio = down ? 1.0 : 0.0;
    }
    // The units keep their own view of the sequence and must be told, or their next commands would
    // start from the old gear state.
    for (auto& l : lgciu_) {
        if (down) l->SetGearDown();
        else l->SetGearUp();
    }
}

void Z26_LndGear::Iterate(double dt) {
    // Returning before the phase counter moves lets the cycle resume after a freeze at the phase
    // where it stopped.
    if (!block_ || Byte(block_, GenericBlock::kTotalFreeze)) return;
    // The counter starts at 0 and is raised first, so the first call runs phase 1 and phase 0
    // comes on the eighth call.
    if (++phase_ > 7) phase_ = 0;
    // A negative or non-finite step becomes zero: the phases still run and logic is still
    // evaluated, but no travel time passes.
    halfStepDt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    // Work done once per cycle has to cover eight calls, work done twice covers four on average.
    // With dt = 0.01 s these are 0.08 s and 0.04 s.
    phaseDt8_ = 8.0 * halfStepDt_;
    phaseDt4_ = 4.0 * halfStepDt_;
    // Sampled before ReadInputs, because a lever change there calls SelectLgciu, which judges
    // power by these values.
    lgciuPowered_[0] = lgciu_[0]->IsPowered();
    lgciuPowered_[1] = lgciu_[1]->IsPowered();
    // While the flag stays set this repeats on each call and overrides the sequencing: a value
    // above zero holds the gear down, anything else holds it up.
    if (Byte(block_, kGearIcValid)) {
        if (GetField<double>(block_, kGearIcValue) > 0.0) SetGearDownAndLocked();
        else SetGearUpAndLocked();
    }
    ReadInputs();
    undercarriage_->Iterate(halfStepDt_);
    undercarriage_->CheckHardLanding();
    UpdateNoseWheelSteering();
    switch (phase_) {
        case 0:
            UpdateLgciuSupplies(0);
            bscu_->Iterate(phaseDt8_);
            // Each brake circuit runs twice per cycle, this one in phases 0 and 5 and the other in
            // phases 1 and 6. The gaps are five and three calls, which average the four that
            // phaseDt4_ stands for.
            brakeMode_[0]->Iterate(phaseDt4_);
            break;
        case 1:
            // Must come before the motion, which reads gearHydraulicsIsolated in the same phase.
            UpdateIsolationValve();
            MoveGearAndDoors();
            brakeMode_[1]->Iterate(phaseDt4_);
            break;
        case 2:
            lgciu_[0]->Iterate(phaseDt8_);
            LatchMalfunctions();
            UpdateBrakeLamps();
            break;
        case 3:
            UpdateGravityExtension();
            UpdateInops();
            break;
        case 4:
            tpic_->SetActive();
            break;
        case 5:
            UpdateGearLamps();
            UpdateWheelPage();
            brakeMode_[0]->Iterate(phaseDt4_);
            break;
        case 6:
            UpdateLgciuSupplies(1);
            suppliesRead_ = true;
            undercarriage_->ApplyTyreMalfunctions();
            brakeMode_[1]->Iterate(phaseDt4_);
            break;
        default:
            lgciu_[1]->Iterate(phaseDt8_);
            WriteOutputs();
            UpdateBrakePressureOutputs();
            break;
    }
    // Runs on every call that gets this far, so control follows a power loss without waiting for a
    // particular phase.
    SelectLgciu(false);
    WriteDebugPages();
}

void Z26_LndGear::ReadInputs() {
    LndGearData& d = common_;
    const bool leverUp = Byte(block_, kGearLever) != 0;
    // gearLeverDown still holds the previous call's value here, so this catches the one call in
    // which the lever goes from down to up. Moving it below the next two assignments would make it
    // never true.
    if (leverUp && d.gearLeverDown) SelectLgciu(true);
    d.gearLeverUp = leverUp;
    d.gearLeverDown = !leverUp;
    // One-hot decoding: value 0 sets entry 1, value 1 sets entry 0 (extend) and value 2 sets entry
    // 2 (reset). Other values leave all three clear, which UpdateGravityExtension treats as
    // neutral.
    d.gravitySelector[0] = d.gravitySelector[1] = d.gravitySelector[2] = 0;
    switch (GetField<std::int32_t>(block_, kGravitySelector)) {
        case 0: d.gravitySelector[1] = 1; break;
        case 1: d.gravitySelector[0] = 1; break;
        case 2: d.gravitySelector[2] = 1; break;
        default: break;
    }
    d.antiSkidSwitch = Byte(block_, kAntiSkidSwitch);
    for (int i = 0; i < 4; ++i) d.brakePedal[i] = FiniteOr(GetField<double>(block_, kBrakePedals[i]), 0.0);
    const bool left = d.brakePedal[0] > kPedalPressed || d.brakePedal[2] > kPedalPressed;
    const bool right = d.brakePedal[1] > kPedalPressed || d.brakePedal[3] > kPedalPressed;
    // Either station's pedal counts, and only as pressed or not. A pedal held at 0.6 gives 0.1,
    // 0.2 and so on up to 1.0 in about ten calls; letting go drops the value to zero at once.
    d.toeBrakeLeft = left ? Limit(0.0, d.toeBrakeLeft + kPedalRamp, 1.0) : 0.0;
    d.toeBrakeRight = right ? Limit(0.0, d.toeBrakeRight + kPedalRamp, 1.0) : 0.0;
    d.brakeFanSwitch = Byte(block_, kBrakeFanSwitch);
    d.autoBrakeLoButton = Byte(block_, kAutoBrakeButtons);
    d.autoBrakeMedButton = Byte(block_, LndGearOutputs::kOffset + offsetof(LndGearOutputs, keys[4]));
    d.autoBrakeMaxButton = Byte(block_, LndGearOutputs::kOffset + offsetof(LndGearOutputs, keys[5]));
    // Tiller authority falls linearly with ground speed: full at rest, 0.5 at 30 m/s, none from 60
    // m/s up. The keyboard flag switches the fade off.
    double fade = Limit(0.0, 1.0 - FiniteOr(GetField<double>(block_, kRecordGroundSpeed), 0.0) / kTillerFadeSpeed, 1.0);
    if (Byte(block_, kKeyboardFlag)) fade = 1.0;
    const double tiller = GetField<double>(block_, kTillerCaptain) + GetField<double>(block_, kTillerFirstOfficer);
    // Both tillers are summed before scaling, so a sum of 1.0 at 30 m/s gives 0.36. The last input
    // is the fallback for a non-finite result.
    d.tillerInput = FiniteOr(tiller * kTillerScale * fade, d.tillerInput);
    d.rudderPedalInput = FiniteOr(GetField<double>(block_, kRudderValue), d.rudderPedalInput);
    d.rudderDisconnect = Byte(block_, kRudderDisconnect);
}

// Keeps at most one unit in control. A swap goes through only if the unit taking over is powered;
// after that the sampled power decides, and with both powered the present choice stands.
void Z26_LndGear::SelectLgciu(bool swap) {
    Lgciu& one = *lgciu_[0];
    Lgciu& two = *lgciu_[1];
    if (swap) {
        if (one.IsInControl()) {
            if (two.IsPowered()) {
                one.SetInControl(false);
                two.SetInControl(true);
            }
        } else if (one.IsPowered()) {
            one.SetInControl(true);
            two.SetInControl(false);
        }
    }
    if (lgciuPowered_[1] && !lgciuPowered_[0]) {
        two.SetInControl(true);
        one.SetInControl(false);
    } else if (lgciuPowered_[0] && !lgciuPowered_[1]) {
        one.SetInControl(true);
        two.SetInControl(false);
    } else if (!lgciuPowered_[0] && !lgciuPowered_[1]) {
        // With no unit in control MoveGearAndDoors has no commands to follow, so only a gravity
        // extension can still move the gear.
        one.SetInControl(false);
        two.SetInControl(false);
    } else if (!one.IsInControl() && !two.IsInControl()) {
        // Both powered and neither in control (after a supply came back).
        one.SetInControl(true);
    }
}

// A latched failure acts by removing the main supply. Only the first unit has a separate
// indication supply; the second one's is held at zero.
void Z26_LndGear::UpdateLgciuSupplies(int unit) {
    LndGearData::LgciuRecord& r = common_.lgciuData[unit];
    if (unit == 0) {
        r.mainSupply = Byte(block_, kLgciu1Supply);
        r.indicationSupply = Byte(block_, kLgciu1Indication);
        if (common_.lgciu1Fail) r.mainSupply = 0;
    } else {
        r.mainSupply = Byte(block_, kLgciu2Supply);
        r.indicationSupply = 0;
        if (common_.lgciu2Fail) r.mainSupply = 0;
    }
}

void Z26_LndGear::LatchMalfunctions() {
    LndGearData& d = common_;
    // While the hold is set, the flags stay as they stand and the malfunction records are not
    // read.
    if (d.malfunctionHold) return;
    d.accumulatorLeak = d.leftReleaseFault = d.rightReleaseFault = 0;
    // Records lie back to back, so entry 75 begins 75 record sizes after the first; a non-zero
    // active byte becomes 1.
    auto active = [this](std::size_t index) {
        return Byte(block_, kMalfunctions + kMalfunctionSize * index + kMalfunctionActive) != 0 ? 1 : 0;
    };
    d.lgciu1Fail = active(75);
    d.lgciu2Fail = active(76);
    d.antiSkidFail = active(77);
    d.normalBrakeFail = active(78);
    d.tyreDeflation = active(95);
    d.tyreBurst = active(96);
    d.tpicFail = active(97);
    d.autoBrakeFail = active(98);
    d.nwsFail = active(99);
    d.bscuFail = active(100);
}

void Z26_LndGear::UpdateIsolationValve() {
    // This relay is shared by both coil paths, while the ground contact and the airspeed signal of
    // units 1 and 2 each serve only their own path.
    relay86G_ = Byte(block_, kLgciu1Supply) && Byte(block_, kAdiru280[2]);
    groundPower_ = Byte(block_, kExternalPowerA) || Byte(block_, kExternalPowerB);
    relay86GA_ = relay86G_ || common_.lgciuData[0].gear[2].onGround || groundPower_ || Byte(block_, kAdiru280[0]);
    relay86GB_ = relay86G_ || common_.lgciuData[1].gear[2].onGround || groundPower_ || Byte(block_, kAdiru280[1]);
    // The coils use the supply bytes of the block directly, so a latched Lgciu failure alone does
    // not drop them.
    isolationValveCoil_[0] = Byte(block_, kIsolationValveSupply) && Byte(block_, kLgciu1Supply) && relay86GA_;
    isolationValveCoil_[1] = Byte(block_, kLgciu2Supply) && relay86GB_;
    // One energised coil keeps the hydraulics connected. In flight with all three below-280
    // signals clear and no external power, neither relay path closes and the gear is isolated.
    common_.gearHydraulicsIsolated = !isolationValveCoil_[0] && !isolationValveCoil_[1];
}

// Moves each door and gear by time: positions are seconds of travel at full pressure, and the
// flags change at the ends. Gravity extension takes precedence over the commands of the unit in
// control.
void Z26_LndGear::MoveGearAndDoors() {
    LndGearData& d = common_;
    const double green = FiniteOr(GetField<double>(block_, kGreenHeavyPressure), 0.0);
    // The rate scales the time step, so at 105 bar it is 0.5 and the nose gear's 6 s travel takes
    // 12 s. Isolation or cutoff makes it zero.
    hydraulicRate_ = d.gearHydraulicsIsolated || d.hydraulicCutoff ? 0.0 : Limit(0.0, green / kFullGreen, 1.0);
    const LndGearData::LgciuRecord* control = nullptr;
    if (lgciu_[0]->IsInControl()) control = &d.lgciuData[0];
    else if (lgciu_[1]->IsInControl()) control = &d.lgciuData[1];
    const double step = phaseDt8_ * hydraulicRate_;
    for (int i = 0; i < 3; ++i) {
        LndGearData::Gear& g = d.gear[i];
        if (d.gravityExtension) {
            if (!g.doorOpen) {
                // Gravity motion does not use the hydraulic rate. The nose door needs 2.0 / 1.5,
                // about 1.3 s, and the gear starts moving in the same pass without waiting for it.
                doorPosition_[i] += kGravityDoorRate[i] * phaseDt8_;
                if (doorPosition_[i] >= kDoorTravel[i]) g.doorOpen = 1, g.doorClosed = 0;
            }
        } else if (control) {
            const LndGearData::GearCommands& c = control->gear[i];
            if (c.doorOpenCommand) {
                if (!g.doorOpen) {
                    doorPosition_[i] += step;
                    // Both door flags change together and only at an end of travel; in between
                    // they keep the values of the end the door left.
                    if (doorPosition_[i] >= kDoorTravel[i]) g.doorOpen = 1, g.doorClosed = 0;
                }
            } else if (c.doorCloseCommand && !g.doorClosed) {
                doorPosition_[i] -= step;
                if (doorPosition_[i] < 0.0) g.doorOpen = 0, g.doorClosed = 1;
            }
        }
        if (d.gravityExtension) {
            if (!g.gearDownLocked) {
                g.gearUpLocked = 0;
                gearPosition_[i] += phaseDt8_;
                if (gearPosition_[i] >= kGearTravel[i]) g.gearDownLocked = 1;
            }
        } else if (control) {
            const LndGearData::GearCommands& c = control->gear[i];
            if (c.retractCommand) {
                if (!g.gearUpLocked) {
                    // Both locks are released before the move, and the up lock returns only once
                    // the position falls below zero.
                    g.gearUpLocked = g.gearDownLocked = 0;
                    gearPosition_[i] -= step;
                    if (gearPosition_[i] < 0.0) g.gearUpLocked = 1;
                }
            } else if (c.extendCommand && !g.gearDownLocked) {
                g.gearUpLocked = 0;
                gearPosition_[i] += step;
                if (gearPosition_[i] >= kGearTravel[i]) g.gearDownLocked = 1;
            }
        }
        g.gearInTransit = !g.gearUpLocked && !g.gearDownLocked;
        // Not clamped: a gear set down at 6.1 of 6.0 s gives about 1.017, and one set up gives
        // slightly less than zero.
        g.extensionRatio = gearPosition_[i] / kGearTravel[i];
        g.doorNotClosed = doorPosition_[i] > 0.0;
    }
}

// Either hot battery is enough for the selector to act. Running in phase 3, a new selection
// reaches the motion in phase 1 six calls later.
void Z26_LndGear::UpdateGravityExtension() {
    LndGearData& d = common_;
    const bool bat2 = Byte(block_, kHotBat2) != 0, bat1 = Byte(block_, kHotBat1) != 0;
    d.gravityExtension = d.gravitySelector[0] && (bat2 || bat1);
    d.freeFallReset = d.gravitySelector[2] && (bat2 || bat1);
    const bool none = !d.gravitySelector[0] && !d.gravitySelector[2];
    d.gravityNeutral = (none && bat2) || (none && bat1);
    // The cutoff is a latch: returning the selector to neutral keeps it, and only the reset
    // position with battery power or Reset clears it.
    if (d.gravityExtension) d.hydraulicCutoff = 1;
    if (d.freeFallReset) d.hydraulicCutoff = 0;
}
