/*
 * Spreads one drive position over the panel slots of the slat or flap pick-off record, which
 * counts as valid while at least one of two power flags is set.
 */
#include "Ippu.h"

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "LimitFunctions.h"
#include "SlatFlapData.h"

namespace {
constexpr std::size_t kPowerA = ElecConsumerPower::kOffset + 35, kPowerB = ElecConsumerPower::kOffset + 42;
}  // namespace

Ippu::Ippu(int index, void* block, SlatFlapData* data)
    : index_(LimitInt(0, index, 1)), kind_(index_), block_(block), data_(data) {}

void Ippu::Iterate(double dt) {
    if (!data_ || !block_) return;
    dt_ = dt;
    PickOffData& r = data_->pickOffs[kind_ == 0 ? SlatFlapData::kSlatPickOff : SlatFlapData::kFlapPickOff];
    const bool powered = GetField<std::uint8_t>(block_, kPowerA) || GetField<std::uint8_t>(block_, kPowerB);
    r.powered = powered;
    r.valid = powered;
    const int panels = kind_ == 0 ? 14 : 4;
    // Without power the slots read 0, not the last position, so only the valid flag tells this
    // from a real zero. For the flaps, slots 4 to 13 are always 0.
    const double position = powered ? data_->gearboxes[kind_].position : 0.0;
    for (int i = 0; i < 14; ++i) r.positions[i] = i < panels ? position : 0.0;
}
