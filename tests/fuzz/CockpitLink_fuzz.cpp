// The "KtCockpitShm" block as an external cockpit interface may leave it:
// any request and lamp bytes, copied into the panels' areas each step, with
// the panels taken over (their external texts and positions read from the
// areas) and drawn. Links the cockpit library and the cockpit artwork.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BasePanel.h"
#include "Canvas.h"
#include "CockpitArtwork.h"
#include "CockpitFieldCopy.h"
#include "CockpitManager.h"
#include "CockpitShm.h"
#include "KT_P_0001_02_Shm.h"
#include "Picture.h"
#include "StartupPause.h"

namespace {
struct Rig {
    KT_P_0001_02_Shm* shm = nullptr;
    CockpitManager manager;
    CockpitMouseEvent event{};
    draw::Picture picture{2600, 4000};
    draw::Canvas dc{&picture};
    Rig() {
        char stem[] = "/tmp/cockpit_link_fuzz_XXXXXX";
        const std::string dir = mkdtemp(stem);
        setenv("VELTRANE_SHM_NAMESPACE", ("fuzz" + std::to_string(getpid()) + "_").c_str(), 1);
        std::string problem;
        cockpit_artwork::WriteAll(dir + "/art", problem);
        shm = new KT_P_0001_02_Shm;
        BasePanel::SetSharedMemory(shm->GetView());
        SetStartupPause([](int) {});
        manager.Initialise((dir + "/art").c_str(), nullptr);
        manager.SetUpMcduDisplays(shm->GetView(), nullptr);
        manager.CreateCockpitLink(shm->GetView());
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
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
