// The display computers and the display manager over block fields of any
// bytes, as other programs and models may leave them: the input is laid in
// chunks over the bus areas, the flight-management, autoflight, radio, TCAS
// and engine fields, the panel areas, the display-unit records, the standby
// record and the debug text lines; then the DMCs step and the manager paints
// the whole canvas, a cycle of paints apart.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayManager.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "Z26_DisplaySystem.h"

namespace {
// Block ranges that outside writers fill.
constexpr struct {
    std::size_t begin, end;
} kRanges[] = {
    {42312, 63592},    // the aircraft area: state, engines, flight controls, autoflight, FMS
    {63592, 88296},    // the four buses
    {88980, 93440},    // the display-unit records, E/WD lines and PFD bus records
    {95280, 97100},    // FMS block, standby record, DDRMI and clock fields
    {97640, 97810},    // the cockpit switching and panel areas
    {98232, 99200},    // options
    {131698, 132184},  // the debug text area
};

struct Rig {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{2600, 2600};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    DisplayManager manager;
    Z26_DisplaySystem model{block.data()};
    Rig() {
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(block.data() + GenericBlock::kFontSizes, sizes, sizeof sizes);
        display.SetDCAndBlock(&canvas, block.data());
        manager.Initialise(nullptr, block.data(), &display);
        manager.SetAircraftFit(9);
        model.Initialise();
        model.SetAircraftFit(8);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    unsigned char* block = rig.block.data();
    // The input is spread over the ranges in turn, 64 bytes at a time, each
    // chunk at an offset its first two bytes choose.
    std::size_t range = 0;
    for (std::size_t i = 0; i + 2 < size; i += 66) {
        const auto& r = kRanges[range++ % (sizeof kRanges / sizeof kRanges[0])];
        const std::size_t span = r.end - r.begin;
        const std::size_t at = r.begin + (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % span;
        const std::size_t n = std::min<std::size_t>({64, size - i - 2, r.end - at});
        std::memcpy(block + at, data + i + 2, n);
    }
    for (int step = 0; step < 6; ++step) rig.model.Iterate(1.0 / 60.0);
    for (int paint = 0; paint < 13; ++paint) rig.manager.Update(0, 0, 100000, 10000, &rig.canvas);
    return 0;
}
