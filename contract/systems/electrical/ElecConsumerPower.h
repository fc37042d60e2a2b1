// Written by Z26_Elex.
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

    // The bytes that the utility models read by name.
    enum Byte : int {
        kDc1Supply = 0,          // engine 1 anti-ice supply
        kDc2Supply = 3,          // WHC 2, engine 2 anti-ice supply, engine fire test
        kDc2FireTest = 4,        // APU fire test
        kDcEssPp401 = 8,         // "PP401"
        kDcEssFireTest = 9,      // engine fire test
        kApuBatteryUsable = 16,  // "PP709"
        kApuBatteryBus = 17,     // "PP309": the APU starter and control box
        kAc2TrApu = 18,          // "PP909"
        kHotBat1Supply = 19,
        kHotBat2Supply = 20,     // APU fire test
        kDcEssShedWing = 21,     // wing anti-ice
        kDcEssShedWhc1 = 22,     // WHC 1
    };

    std::uint8_t supplied[kCount];

    static constexpr std::size_t At(Byte b) { return kOffset + static_cast<std::size_t>(b); }
};

static_assert(sizeof(ElecConsumerPower) == 46);
static_assert(ElecConsumerPower::kOffset + 17 == 56937);  // the APU fuel supply's power byte
static_assert(ElecConsumerPower::kOffset >= GenericBlock::kAircraftArea &&
              ElecConsumerPower::kOffset + sizeof(ElecConsumerPower) <= GenericBlock::kAircraftAreaEnd);
