/*
 * Iterate takes the block's inputs into in_, gives the control box the flap and core state of the
 * step before, and then lets the box's answer in ecbOut_ steer the flap, the fuel and bleed logic
 * and the core. The exchange must therefore come before ReadInputs, UpdateInTakeFlap and
 * UpdateCore, and the outputs come after the core. Two latches, one for running and one for
 * stopping, turn the box's commands into lasting requests to the core. The fire heating is updated
 * after the outputs, because it reads back the indicated EGT.
 */
#include "Z26_Apu.h"

#include "AirDataArea.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "ElecConsumerPower.h"
#include "ElecPageRecords.h"
#include "FireSystemArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "OverheadEnginePanelAreas.h"
#include "PneumaticSystemOut.h"
#include "Z26_ApuOut.h"

namespace {
// Fields of other systems that the APU reads.
constexpr std::size_t kStaticTemperature = AirDataArea::kStaticTemperature;  // double, K
constexpr std::size_t kPressureAltitude = AirDataArea::kPressureAltitude;  // double, m
constexpr std::size_t kOutsideAirTemperature = AirDataArea::kStaticTemperatureC;  // double, degrees C
// byte, fuel model
constexpr std::size_t kFuelSupply = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, fuelAvailable[2]);
constexpr std::size_t kBleedDemand = pneumatic_fields::kApuBleedDemand;  // double
constexpr std::size_t kApuFireWarning = FireSystemArea::kApuFireWarning;  // byte, fire protection
// byte, APU FIRE push-button released
constexpr std::size_t kFirePushButton = ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button[2]);
constexpr std::size_t kApuGeneratorLoad =
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator) + 2 * sizeof(ElecGeneratorCell) + offsetof(ElecGeneratorCell, load);
constexpr std::size_t kApuBatteryVoltage =
    ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, battery) + 2 * sizeof(ElecBatteryCell);
// Pins the two computed offsets, each in the third cell of its record, so that a layout change
// that moves them stops the build.
static_assert(kApuGeneratorLoad == 57128 && kApuBatteryVoltage == 57456);

constexpr int kFailureRecord = 29;  // "APU FAILURE"
constexpr int kFireRecord = 43;     // "APU FIRE"
constexpr int kEcbFailRecord = 92;  // "APU ECB FAIL"

constexpr double kFlapRate = 4.0;       // %/s: 25 s from closed to open

bool Set(const void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset) != 0; }
}  // namespace

// The fuel timer starts at 0, so there is no fuel until a step sees the supply; Reset and
// QuickStart grant the full run-on instead.
Z26_Apu::Z26_Apu(void* block) : BaseModel(block) {
    ecb_ = std::make_unique<ApuEcb>(block);
    fuelTimer_ = 0.0;
    fireEgtIncrement_ = 0.0;
    oilTimer_ = kOilEndurance;
    inoperative_ = false;
    core_.LoadZ26Parameters();
    SetUpDebugPage();
}

Z26_Apu::~Z26_Apu() = default;

bool Z26_Apu::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Apu",
                        {"%Z% KT-P-0001-02 KT-P-0001-APU Z26_Apu $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-APU InTakeFlap $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0001-APU Z26_Apu $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0001-APU Z26_ApuOut $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-APU InTakeFlap $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-APU Debug $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-APU ApuEcb $Revision: 1.7 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-APU ApuEcb $Revision: 1.7 $ ",
                         "%Z% KT-P-0001-02 KTXXXX ApuCore $Revision: 1.2 $ ",
                         "%Z% KT-P-0001-02 KTXXXX ApuCore $Revision: 1.2 $ "});
    return block_ != nullptr;
}

// With both latches cleared the core gets no run command until the starter engages again or a
// quick start sets the latch.
void Z26_Apu::Reset() {
    fuelTimer_ = kFuelRunOn;
    failureCeiling_ = 100.0;
    oilTimer_ = kOilEndurance;
    runLatch_ = stopLatch_ = false;
    fireEgtIncrement_ = 0.0;
    inoperative_ = false;
    ecb_->ClearFaults();
}

// Sets the run latch by hand, since no starter engagement precedes it. The call comes early in the
// step, so a stop command or a shutdown latch of the control box still acts in UpdateCore
// afterwards. Unlike Reset it leaves the box's faults alone.
void Z26_Apu::QuickStart() {
    fuelTimer_ = kFuelRunOn;
    fuelAvailable_ = true;
    stopLatch_ = false;
    runLatch_ = true;
    flapPosition_ = 100.0;
    flapFullyOpen_ = true;
    flapFullyClosed_ = false;
    failureCeiling_ = 100.0;
    inoperative_ = false;
    core_.QuickStart();
}

// One snapshot for the whole step. The APU's own speed, availability and indicated EGT are not
// part of it; they are read back from the block where they are needed.
void Z26_Apu::ReadBlock() {
    const void* b = block_;
    in_.freeze = Set(b, GenericBlock::kTotalFreeze);
    in_.quickStart = Set(b, GenericBlock::kQuickApuStart);
    in_.failure = MalfunctionRecords::IsActive(b, kFailureRecord);
    in_.fireMalfunction = MalfunctionRecords::IsActive(b, kFireRecord);
    in_.ecbFailure = MalfunctionRecords::IsActive(b, kEcbFailRecord);
    in_.staticTemperature = GetFiniteField<double>(b, kStaticTemperature);
    in_.airDensity = GetFiniteField<double>(b, AirDataArea::kDensity);
    in_.altitude = GetFiniteField<double>(b, kPressureAltitude);
    in_.outsideTemperature = GetFiniteField<double>(b, kOutsideAirTemperature);
    in_.fuelSupply = Set(b, kFuelSupply);
    in_.bleedDemand = GetFiniteField<double>(b, kBleedDemand);
    in_.fireWarning = Set(b, kApuFireWarning);
    in_.apuBatteryBus = Set(b, ElecConsumerPower::At(ElecConsumerPower::kApuBatteryBus));
    in_.generatorLoad = GetFiniteField<float>(b, kApuGeneratorLoad);
    in_.batteryVoltage = GetFiniteField<float>(b, kApuBatteryVoltage);
    in_.firePushButton = Set(b, kFirePushButton);
}

void Z26_Apu::Iterate(double dt) {
    if (!block_) return;
    ReadBlock();
    // A freeze leaves before any timer, latch or output is touched, so all of them hold their
    // values.
    if (in_.freeze) return;
    dt_ = dt;
    if (in_.quickStart) QuickStart();
    UpdateFailureCeiling();
    UpdateBleedUsed();
    ExchangeWithEcb();
    ecb_->Iterate(dt_);
    ReadInputs();
    UpdateInTakeFlap();
    UpdateCore();
    WriteOutputs();
    WriteLamps();
    UpdateInops();
    UpdateFireEgt();
    WriteDebugPages();
}

void Z26_Apu::UpdateFailureCeiling() {
    // "APU FAILURE": the governor follows a ceiling rising 0.1 %/s, into the overspeed protection.
    failureCeiling_ = in_.failure ? failureCeiling_ + 0.1 * dt_ : 100.0;
    // The ceiling reaches 110 % after 100 s of the failure and is back at 100 % in the first step
    // without it.
    failureCeiling_ = Limit(100.0, failureCeiling_, 110.0);
}

void Z26_Apu::UpdateBleedUsed() {
    // Bleed use is remembered after the valve closes and is dropped only once N is below 7 %. The
    // availability flag and N are both those of the step before, as the core has not run yet.
    if (bleedValveOpen_ && Set(block_, apu_out::kAvailable))
        bleedUsed_ = true;
    else if (coreOut_.n < 7.0)
        bleedUsed_ = false;
}

// The flap, the core values and fuelReady are still those of the previous step here; the altitude,
// the ECB failure and bleedUsed_ are of this one.
void Z26_Apu::ExchangeWithEcb() {
    ecbIn_.flapMoving = flapMoving_;
    ecbIn_.flapFullyOpen = flapFullyOpen_;
    ecbIn_.flapFullyClosed = flapFullyClosed_;
    ecbIn_.n = coreOut_.n;
    ecbIn_.egt = coreOut_.egt;
    ecbIn_.altitude = in_.altitude;
    ecbIn_.ecbFailure = in_.ecbFailure;
    ecbIn_.bleedUsed = bleedUsed_;
    ecbIn_.fuelReady = discretes_.fuelReady;
    ecb_->Exchange(ecbIn_, ecbOut_);
}

void Z26_Apu::ReadInputs() {
    // The timer is held at 75 s while there is supply and runs down without it, so a short
    // interruption does not stop the APU.
    fuelTimer_ = in_.fuelSupply ? kFuelRunOn : fuelTimer_ - dt_;
    if (fuelTimer_ < 0.0) fuelTimer_ = 0.0;
    fuelAvailable_ = fuelTimer_ > 0.0;
    outsideTemperature_ = in_.staticTemperature - 273.15;
    // Needs the masterSwitch and bleedPermission that ExchangeWithEcb has just fetched; a demand
    // alone does not open the valve.
    bleedValveOpen_ = in_.bleedDemand > 0.0 && ecbOut_.masterSwitch && ecbOut_.bleedPermission;
    generatorLoad_ = in_.generatorLoad / 100.0;
    firePushButton_ = in_.firePushButton;
    // A fire warning without the malfunction does not heat the EGT.
    fireBurning_ = in_.fireWarning && in_.fireMalfunction;
}

void Z26_Apu::UpdateInTakeFlap() {
    if (ecb_->IsPowered()) {
        if (ecbOut_.flapOpenCommand) {
            flapPosition_ += kFlapRate * dt_;
            flapMoving_ = true;
        } else if (ecbOut_.flapCloseCommand) {
            flapPosition_ -= kFlapRate * dt_;
            flapMoving_ = true;
        } else {
            flapMoving_ = false;
        }
        flapPosition_ = Limit(0.0, flapPosition_, 100.0);
        // Half a percent of tolerance at each end: from closed, the flap counts as open after
        // about 24.9 s. Under a standing command flapMoving_ stays true even at the end of the
        // travel.
        flapFullyOpen_ = flapPosition_ > 99.5;
        flapFullyClosed_ = flapPosition_ < 0.5;
    } else {
        // Without the control box the flap stays where it is.
        flapMoving_ = false;
    }
}

void Z26_Apu::UpdateCore() {
    // The order decides conflicts: a starter engagement overrides a stop command of the same step,
    // and a lack of fuel overrides both. Returning fuel does not restore the run latch.
    if (ecbOut_.stopCommand) {
        stopLatch_ = true;
        runLatch_ = false;
    }
    if (ecbOut_.starterEngaged) {
        runLatch_ = true;
        stopLatch_ = false;
    }
    if (!fuelAvailable_) runLatch_ = false;

    const bool shutdown = ecbOut_.shutdownLatch != 0;
    // The speed in the block is the one written by the previous step, since WriteOutputs runs
    // after this.
    discretes_.bleedLoad = bleedValveOpen_ && GetFiniteField<double>(block_, apu_out::kSpeed) > 80.0;
    // Counts as loaded above 10 % of the rated load.
    discretes_.generatorLoad = generatorLoad_ > 0.1;
    discretes_.runCommand = runLatch_;
    // The push-button and the shutdown act directly and are not stored in stopLatch_, so they
    // request a stop only while they are present.
    discretes_.stopRequest = stopLatch_ || firePushButton_ || shutdown;
    // Reaches the control box with the next step's exchange.
    discretes_.fuelReady = fuelAvailable_ && !shutdown && !firePushButton_;
    discretes_.masterSwitch = ecbOut_.masterSwitch;
    discretes_.starterPowered = in_.apuBatteryBus && ecbOut_.starterContactor;
    // The discretes and the ambient must be set before the core iterates; coreOut_ then serves the
    // outputs of this step and the box's inputs of the next.
    core_.SetDiscretes(discretes_);
    core_.SetAmbient({in_.airDensity, in_.outsideTemperature});
    core_.Iterate({dt_, ecbOut_.speedReference, failureCeiling_, in_.batteryVoltage});
    coreOut_ = core_.GetOutputs();
}
