// The areas of the overhead, radio, trim, clock, EFIS and glareshield panels
// as other programs and models may leave them: any output bytes (the
// external cockpit's words and texts among them), any lamp bytes, voltages,
// frequencies, trim positions and readout texts without terminators, with a
// mouse event at a point the input chooses; the panels are processed in and
// out of external mode, the keyboard's trim applied, and drawn. Links the
// cockpit library and the cockpit artwork.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "BlockField.h"
#include "Canvas.h"
#include "CockpitFuzzRig.h"
#include "GlareShieldPanelArea.h"
#include "Picture.h"

namespace {
struct Rig : CockpitFuzzRig {
    draw::Picture picture{2600, 4000};
    draw::Canvas dc{&picture};
    Rig() : CockpitFuzzRig("overhead_areas_fuzz") {}
};
// Areas filled from the input, in order: outputs and inputs of ELEC, ADIRS,
// F/CTL, lights, fuel, hydraulics, air, the small overhead panels, the RMPs,
// the trim panels, the clock, the EFIS control, glareshield and EFIS DMC panels.
constexpr struct {
    std::size_t offset, size;
} kAreas[] = {{97088, 19}, {96160, 41}, {97148, 24}, {96213, 16}, {97260, 6},  {96310, 9},  {97272, 6},
              {96319, 9},  {97109, 36}, {96204, 9},  {97240, 17}, {96283, 27}, {97172, 14}, {96229, 23},
              {97192, 48}, {96252, 31}, {97306, 7},  {96354, 11}, {97313, 7},  {96365, 11}, {97320, 7},
              {96376, 11}, {97327, 7},  {96387, 11}, {97344, 20}, {96420, 11}, {97364, 7},  {96431, 11},
              {97828, 80}, {96596, 60}, {97908, 80}, {96660, 60}, {97372, 80}, {96444, 60}, {97808, 12},
              {96576, 8},  {97820, 7},  {96584, 7},  {97664, 28}, {96884, 38}, {97576, 72}, {96808, 44},
              {GlareShieldOutputs::kOffset, 2 * sizeof(GlareShieldOutputs)},
              {GlareShieldInputs::kOffset, 2 * sizeof(GlareShieldInputs)},
              {97692, 16}, {97068, 4},  {2476, 1}};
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
    if (size - used >= sizeof event) {
        std::memcpy(&event, data + used, sizeof event);
        used += sizeof event;
    }
    double rate = 0.0;
    if (size - used >= sizeof rate) std::memcpy(&rate, data + used, sizeof rate);
    const int x = static_cast<int>(static_cast<std::uint32_t>(event.x) % 3000u);
    const int y = static_cast<int>(static_cast<std::uint32_t>(event.y) % 4200u);
    CockpitCanvas::SetScrollAndMouse(0, 0, x, y);
    for (int step = 0; step < 3; ++step) rig.manager.Update({0, 0, 100000, 10000}, &event);
    rig.manager.OnMouse({event.type, x, y}, nullptr);
    rig.manager.MoveStabWheel(rate);
    rig.manager.ToggleNavPanelButton(event.type);
    rig.manager.Draw(&rig.dc);
    rig.manager.StopStabWheel();
    return 0;
}
