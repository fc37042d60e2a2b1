#pragma once
// The consumer supply bytes that the electrical model publishes every fourth
// step (56920..56965), read by the system models whose equipment needs power:
// 1 supplied, 0 not.
//
//   0..2   DC 1              21, 22  DC ESS SHED
//   3..5   DC 2              23..30  AC 1
//   6, 7   DC 1 or DC 2      31      AC 2
//   8..10  DC ESS            32      AC 1
//   11     HOT BAT 1         33      AC 1 or external power available
//   12     HOT BAT 2         34..37  AC ESS
//   13..15 DC 2              38      AC ESS SHED
//   16     APU battery usable (above 19 V)
//   17     APU battery bus (TR APU when its contactor is closed, else the
//          APU battery contactor)
//   18     AC 2 and TR APU supplying
//   19, 20 HOT BAT 1, HOT BAT 2
//   39..43 AC 2              44, 45  AC 2 or external power available
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct ElecConsumerPower {
    static constexpr std::size_t kOffset = 56920;
    static constexpr int kCount = 46;

    std::uint8_t supplied[kCount];
};

static_assert(sizeof(ElecConsumerPower) == 46);
static_assert(ElecConsumerPower::kOffset + 17 == 56937);  // the APU fuel supply's power byte
static_assert(ElecConsumerPower::kOffset >= GenericBlock::kAircraftArea &&
              ElecConsumerPower::kOffset + sizeof(ElecConsumerPower) <= GenericBlock::kAircraftAreaEnd);
