#pragma once
// The display computers' model on a block of its own with every bus of the
// display units and DMCs powered, the units switched on and the air-data and
// inertial signals of all three ADIRUs on bus 1, stepped until its filters
// settle. For the benchmarks of the model and of the paints it feeds.
#include <utility>
#include <vector>

#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "Z26_DisplaySystem.h"

struct PoweredDmcs {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    KTP0001_02_ArincBus bus1{1, ArincBusArea::InBlock(block.data(), 1)};
    Z26_DisplaySystem model{block.data()};

    explicit PoweredDmcs(int settleSteps = 600) {
        model.Initialise();
        model.SetAircraftFit(8);
        for (std::size_t b : {55312u, 55392u, 55552u, 55952u, 56192u, 97696u, 97697u, 97704u, 97705u, 97795u, 97796u})
            block[b] = 1;
        auto signal = [this](int s, double v, int firstLri) {
            for (int slot = 0; slot < 3; ++slot) {
                bus1.SetSource(s, slot, firstLri + slot);
                bus1.SetLriPowered(true, firstLri + slot);
                bus1.WriteSignal(s, v, 1, firstLri + slot, slot, true);
            }
        };
        for (auto [s, v] : {std::pair{40, 3048.0}, {42, 1013.25}, {43, 0.5}, {44, 128.6}, {47, 2.0}, {48, 150.0}})
            signal(s, v, 1);
        for (auto [s, v] : {std::pair{19, 2.0}, {20, 90.0}, {21, 2.5}, {22, -8.0}, {23, 150.0}, {29, 91.0}, {17, 51.5},
                            {18, -0.4}})
            signal(s, v, 4);
        for (int i = 0; i < settleSteps; ++i) model.Iterate(1.0 / 60.0);
    }
};
