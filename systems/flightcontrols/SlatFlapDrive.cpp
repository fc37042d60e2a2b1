/*
 * Moves one surface group by turning the commands of two computers and the hydraulic pressure
 * flags into a drive rate, which each Iterate call integrates into a position. The results go back
 * to the shared gearbox data and to a moving flag in the block. The class does not delete the
 * block or the data, so both must outlive it.
 */
#include "SlatFlapDrive.h"

#include <cmath>

#include "BlockField.h"
#include "HydDistributionRecord.h"
#include "LimitFunctions.h"
#include "SlatFlapData.h"

namespace {
constexpr std::size_t kGreenAvailable = hyd_fields::kGreenPressurised;
constexpr std::size_t kBlueAvailable = hyd_fields::kBluePressurised;
constexpr std::size_t kYellowAvailable = hyd_fields::kYellowPressurised;
}  // namespace

// maxTravel_ is chosen from the limited index_, so index_ must stay declared before it in the
// class.
SlatFlapDrive::SlatFlapDrive(int index, void* block, SlatFlapData* data)
    : index_(LimitInt(0, index, 1)), block_(block), data_(data), maxTravel_(index_ == 0 ? 23.0 : 32.0) {
    const double rate = index_ == 0 ? 0.8 : 0.88;
    for (int m = 0; m < 2; ++m) motors_[m] = Motor{rate, 0.0, 0, 0, 0, m, index_};
}

void SlatFlapDrive::SetPosition(double position) {
    if (std::isfinite(position)) position_ = Limit(0.0, position, maxTravel_);
}

void SlatFlapDrive::Iterate(double dt) {
    if (!data_ || !block_) return;
    // A step time that is not finite becomes 0: the position holds, while rate, pressures and the
    // moving flag are still refreshed.
    if (!std::isfinite(dt)) dt = 0.0;
    // Slats: green then blue; flaps: yellow then green.
    static constexpr std::size_t kPressure[2][2] = {{kGreenAvailable, kBlueAvailable},
                                                     {kYellowAvailable, kGreenAvailable}};
    double total = 0.0;
    for (int m = 0; m < 2; ++m) {
        Motor& motor = motors_[m];
        const SfccData& c = data_->sfcc[m];
        motor.extend = index_ == 0 ? c.slatExtend : c.flapExtend;
        motor.retract = index_ == 0 ? c.slatRetract : c.flapRetract;
        motor.pressure = GetField<std::uint8_t>(block_, kPressure[index_][m]) != 0;
        motor.speed = 0.0;
        // Extend wins if both commands are set, and a motor without pressure adds nothing.
        if (motor.pressure && motor.extend)
            motor.speed = motor.rate;
        else if (motor.pressure && motor.retract)
            motor.speed = -motor.rate;
        // Two slat motors give 1.6 degrees per second, one gives 0.8, and opposite commands cancel
        // out.
        total += motor.speed;
    }
    // Either brake of the group is enough to stop it.
    const bool braked = index_ == 0 ? (data_->slatBrake1 || data_->slatBrake2) : (data_->flapBrake1 || data_->flapBrake2);
    rate_ = braked ? 0.0 : total;
    position_ = Limit(0.0, position_ + dt * rate_, maxTravel_);
    GearboxData& g = data_->gearboxes[index_];
    g.rate = rate_;
    g.position = position_;
    g.motor1Pressure = motors_[0].pressure;
    g.motor2Pressure = motors_[1].pressure;
    SetField<std::uint8_t>(block_, index_ == 0 ? slat_flap_fields::kSlatMoving : slat_flap_fields::kFlapMoving,
                           std::fabs(rate_) > 0.0);
}
