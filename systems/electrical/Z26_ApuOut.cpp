// The APU outputs of each step and the heating of its EGT by a fire.
#include "BlockField.h"
#include "LimitFunctions.h"
#include "Z26_Apu.h"
#include "Z26_ApuOut.h"

void Z26_Apu::WriteOutputs() {
    using namespace apu_out;
    void* b = block_;
    // The oil lasts 12 hours with the master switch off (as the control box saw it).
    oilTimer_ = ecbOut_.masterSwitch ? kOilEndurance : oilTimer_ - dt_;
    // Keeps the timer from running down without end; low oil is already reported at 0.
    if (oilTimer_ < -1.0) oilTimer_ = -1.0;
    const bool available = coreOut_.n > 75.0;
    SetField<std::uint8_t>(b, kMasterSwitch, ecbOut_.masterSwitch);
    SetField<std::uint8_t>(b, kAvailable, available);
    SetField<std::uint8_t>(b, kStarting, coreOut_.n < 85.0 && ecbOut_.starterEngaged);
    SetField<std::uint8_t>(b, kLowOil, oilTimer_ <= 0.0);
    // The APU is still above 75 % N on the run-on fuel although the supply has stopped.
    SetField<std::uint8_t>(b, kResidualFuel, !in_.fuelSupply && available);
    SetField<std::uint8_t>(b, kAvailableCopy, available);
    SetField<std::uint8_t>(b, kBleedValveOpen, bleedValveOpen_);
    SetField<double>(b, kEgtLimit, ecbOut_.egtLimit);
    SetField<double>(b, kOutsideTemperature, outsideTemperature_);
    SetField<double>(b, kFlapPosition, flapPosition_);
    // Contains the fire heating of the step before, as UpdateFireEgt runs later.
    SetField<double>(b, kIndicatedEgt, coreOut_.egt + outsideTemperature_ + fireEgtIncrement_);
    SetField<double>(b, kFuelFlow, coreOut_.fuelFlow);
    SetField<std::uint8_t>(b, kShutdownLatch, ecbOut_.shutdownLatch);
    SetField<std::uint8_t>(b, kFaultOrFirePb, ecbOut_.faultLatch || firePushButton_);
    SetField<double>(b, kSpeed, coreOut_.n);
}

void Z26_Apu::UpdateFireEgt() {
    if (fireBurning_)
        fireEgtIncrement_ += GetFiniteField<double>(block_, apu_out::kIndicatedEgt) >= 1240.0 ? 0.5 * dt_ : 7.0 * dt_;
    else
        fireEgtIncrement_ -= 5.0 * dt_;
    fireEgtIncrement_ = Limit(0.0, fireEgtIncrement_, 1100.0);
}
