// The cockpit sections of a situation file on any text: LoadSettings reads
// the [COCKPIT] and [FCU] keys into the panels' areas and the FCU. Links the
// cockpit library and the cockpit artwork (the panels need their pictures).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BasePanel.h"
#include "CockpitArtwork.h"
#include "CockpitManager.h"
#include "KT_P_0001_02_Shm.h"
#include "SettingsFileClass.h"
#include "StartupPause.h"

namespace {
struct Rig {
    std::string dir;
    KT_P_0001_02_Shm* shm = nullptr;
    CockpitManager manager;
    Rig() {
        char stem[] = "/tmp/cockpit_settings_fuzz_XXXXXX";
        dir = mkdtemp(stem);
        setenv("VELTRANE_SHM_NAMESPACE", ("fuzz" + std::to_string(getpid()) + "_").c_str(), 1);
        std::string problem;
        cockpit_artwork::WriteAll(dir + "/art", problem);
        shm = new KT_P_0001_02_Shm;
        BasePanel::SetSharedMemory(shm->GetView());
        SetStartupPause([](int) {});
        manager.Initialise((dir + "/art").c_str(), nullptr);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    const std::string path = rig.dir + "/situation.ktf";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    SettingsFileClass file(path, SettingsFileClass::kRead);
    rig.manager.LoadSettings(&file);
    return 0;
}
