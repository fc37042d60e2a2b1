// The cockpit sections of a situation file on any text: LoadSettings reads
// the [COCKPIT] and [FCU] keys into the panels' areas and the FCU. Links the
// cockpit library and the cockpit artwork (the panels need their pictures).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "CockpitFuzzRig.h"
#include "SettingsFileClass.h"

namespace {
struct Rig : CockpitFuzzRig {
    Rig() : CockpitFuzzRig("cockpit_settings_fuzz") {}
};
}  // namespace

COCKPIT_FUZZ_RIG(Rig)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& rig = TheRig();
    const std::string path = rig.dir + "/situation.ktf";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    SettingsFileClass file(path, SettingsFileClass::kRead);
    rig.manager.LoadSettings(&file);
    return 0;
}
