// The engines model and the throttle box over a generic block that other
// programs wrote: the input is a list of patches {offset (4 bytes), length
// (1 byte), bytes} laid into a zeroed block, then the scheduler's engines and
// lever steps run; every output must stay finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "ThrottleBox.h"
#include "ThrottleBoxOut.h"
#include "Z26_Engines.h"
#include "Z26_EnginesOut.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<unsigned char> block(GenericBlock::kSize);
    std::memset(block.data(), 0, block.size());
    fuzz::LayPatches(block.data(), block.size(), data, size, 0);
    Z26_Engines engines(block.data());
    engines.Initialise();
    ThrottleBox levers(block.data());
    levers.Initialise();
    for (int step = 0; step < 16; ++step) {
        if (step % 2 == 1) engines.Iterate(2.0 / 60.0);
        if (step % 4 == 3) levers.Iterate(4.0 / 60.0);
    }
    const EngineForcesArea* f = GenericBlock::AreaAt<EngineForcesArea>(block.data());
    const bool finite = std::isfinite(f->forceX) && std::isfinite(f->yawingMoment) &&
                        std::isfinite(lever_fields::Area(block.data(), 0)->angle) &&
                        std::isfinite(lever_fields::Area(block.data(), 1)->angle);
    if (!finite) std::abort();
    return 0;
}
