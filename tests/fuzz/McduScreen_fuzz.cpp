// The MCDU screen blocks as another process may leave them: any lamp codes,
// attributes, control and high characters, a message without terminator,
// any state word, flags and stamps, with a mouse event at a point the input
// chooses; both MCDU panels read, scan and draw them through the real
// drawing base. Links the cockpit library and the cockpit artwork.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "CockpitFuzzRig.h"
#include "McduScreenBlock.h"
#include "Picture.h"

namespace {
struct Rig : CockpitFuzzRig {
    draw::Picture picture{2000, 3200};
    draw::Canvas dc{&picture};
    BaseDisplay display;
    Rig() : CockpitFuzzRig("mcdu_screen_fuzz") {
        display.CreateFonts(90, 70, 0, 90, 120, 80, 60, 0);
        display.SetDC(&dc);
        manager.SetUpMcduDisplays(shm->GetView(), &display);
    }
};
}  // namespace

COCKPIT_FUZZ_RIG(Rig)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& rig = TheRig();
    auto* block = static_cast<unsigned char*>(rig.shm->GetView());
    const std::size_t n = size < sizeof(McduScreenArea) ? size : sizeof(McduScreenArea);
    std::memset(block + McduScreenArea::kOffset, 0, sizeof(McduScreenArea));
    std::memcpy(block + McduScreenArea::kOffset, data, n);
    CockpitMouseEvent event{};
    if (size - n >= sizeof event) std::memcpy(&event, data + n, sizeof event);
    const int x = 700 + static_cast<int>(static_cast<unsigned>(event.x) % 1200u);
    const int y = 2500 + static_cast<int>(static_cast<unsigned>(event.y) % 600u);
    for (int type : {event.type, 0}) {
        CockpitCanvas::SetScrollAndMouse(0, 0, x, y);
        CockpitMouseEvent e{type, x, y};
        rig.manager.Update({0, 0, 100000, 10000}, &e);
        rig.manager.OnMouse(e, nullptr);
        rig.manager.Draw(&rig.dc);
        rig.manager.Draw(&rig.dc);
    }
    return 0;
}
