// The "KtCockpitShm" block as an external cockpit interface may leave it:
// any request and lamp bytes, copied into the panels' areas each step, with
// the panels taken over (their external texts and positions read from the
// areas) and drawn. Links the cockpit library and the cockpit artwork.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Canvas.h"
#include "CockpitFieldCopy.h"
#include "CockpitFuzzRig.h"
#include "CockpitShm.h"
#include "Picture.h"

namespace {
struct Rig : CockpitFuzzRig {
    CockpitMouseEvent event{};
    draw::Picture picture{2600, 4000};
    draw::Canvas dc{&picture};
    Rig() : CockpitFuzzRig("cockpit_link_fuzz") { manager.CreateCockpitLink(shm->GetView()); }
};
}  // namespace

COCKPIT_FUZZ_RIG(Rig)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& rig = TheRig();
    CockpitFieldCopy* link = rig.manager.GetCockpitLink();
    if (!link || !link->IsConnected()) return 0;
    // Everything between the version text and the users counter is the outside's.
    unsigned char* base = link->GetBase();
    const std::size_t first = 64, last = CockpitShm::kUsersCounter;
    std::memset(base + first, 0, last - first);
    std::memcpy(base + first, data, size < last - first ? size : last - first);
    for (int step = 0; step < 3; ++step) rig.manager.Update({0, 0, 100000, 10000}, &rig.event);
    rig.manager.Draw(&rig.dc);
    return 0;
}
