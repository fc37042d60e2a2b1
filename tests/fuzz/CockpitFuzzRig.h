#pragma once
// What the cockpit harnesses share: a generic block of the process's own, the
// control pictures drawn into a temporary folder, and the cockpit manager
// started over them without its start-up pauses.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "BasePanel.h"
#include "CockpitArtwork.h"
#include "CockpitManager.h"
#include "KT_P_0001_02_Shm.h"
#include "StartupPause.h"

struct CockpitFuzzRig {
    std::string dir;
    KT_P_0001_02_Shm* shm = nullptr;
    CockpitManager manager;

    explicit CockpitFuzzRig(const char* stem) {
        std::string pattern = std::string("/tmp/") + stem + "_XXXXXX";
        dir = mkdtemp(pattern.data());
        setenv("VELTRANE_SHM_NAMESPACE", (std::string(stem) + std::to_string(getpid()) + "_").c_str(), 1);
        std::string problem;
        cockpit_artwork::WriteAll(dir + "/art", problem);
        shm = new KT_P_0001_02_Shm;
        BasePanel::SetSharedMemory(shm->GetView());
        SetStartupPause([](int) {});
        manager.Initialise((dir + "/art").c_str(), nullptr);
        manager.SetUpMcduDisplays(shm->GetView(), nullptr);
    }
};

// A harness's rig, built once, before the first input (every panel and its
// pictures take longer on a busy machine than the time each input is given):
// COCKPIT_FUZZ_RIG(Rig) gives TheRig() and the fuzzer's initialisation.
#define COCKPIT_FUZZ_RIG(Type)                               \
    namespace {                                              \
    Type& TheRig() {                                         \
        static Type rig;                                     \
        return rig;                                          \
    }                                                        \
    }                                                        \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {     \
        TheRig();                                            \
        return 0;                                            \
    }
