// The areas of the lever, gear, engine and fire panels as other programs and
// models may leave them: any output bytes (the external cockpit's), any
// lamp, needle and request bytes, any detent codes of the throttle box and
// lever values, with a mouse event at a point the input chooses; the panels
// are processed in and out of external mode and drawn. Links the cockpit
// library and the cockpit artwork.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Canvas.h"
#include "CockpitFuzzRig.h"
#include "Picture.h"

namespace {
struct Rig : CockpitFuzzRig {
    draw::Picture picture{2600, 4000};
    draw::Canvas dc{&picture};
    Rig() : CockpitFuzzRig("cockpit_areas_fuzz") {}
};
// Areas filled from the input, in order.
constexpr struct {
    std::size_t offset, size;
} kAreas[] = {{97492, 20}, {96760, 47}, {97741, 5},  {97746, 8},  {97754, 8},  {96556, 7},  {97800, 8},
              {98192, 8},  {47936, 8},  {88328, 32}, {88391, 1},  {97334, 7},  {96408, 12}, {97296, 10},
              {96337, 17}, {97284, 6},  {96328, 9},  {88395, 1},  {88880, 7}};
}  // namespace

COCKPIT_FUZZ_RIG(Rig)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& rig = TheRig();
    auto* block = static_cast<unsigned char*>(rig.shm->GetView());
    std::size_t used = 0;
    for (const auto& a : kAreas) {
        std::memset(block + a.offset, 0, a.size);
        const std::size_t n = size - used < a.size ? size - used : a.size;
        std::memcpy(block + a.offset, data + used, n);
        used += n;
    }
    CockpitMouseEvent event{};
    if (size - used >= sizeof event) std::memcpy(&event, data + used, sizeof event);
    CockpitCanvas::SetScrollAndMouse(0, 0, event.x % 3000, event.y % 4200);
    for (int step = 0; step < 3; ++step) rig.manager.Update({0, 0, 100000, 10000}, &event);
    rig.manager.OnMouse({event.type, event.x % 3000, event.y % 4200}, nullptr);
    std::uint8_t controls[22] = {};
    std::memcpy(controls, data, size < sizeof controls ? size : sizeof controls);
    rig.manager.ApplyControlInputs(controls);
    rig.manager.Draw(&rig.dc);
    return 0;
}
