// The [FUEL_TANKS] section of a scenario file as the load reads it: the
// section's checked lines from the input, read into the fuel system's next
// fuel load, which ends with every tank finite and not below empty.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "FuelScenarioSections.h"
#include "FuelSystemOut.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_FuelSystem.h"
#include "ScenarioContent.h"
#include "StartupPause.h"

namespace {
void NoPause(int) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = fuzz::Split(data, size, 2);
    // The aircraft section's fuel and the tank section, as a file holds them.
    const std::string text = "Scenario Created :: fuzz.ktf\n \n[AIRCAFT]\nFUEL    = " + std::string(parts[0]) +
                             "\n \n \n[FUEL_TANKS]\n" + std::string(parts[1]) + "\n \n";
    ScenarioContent content;
    if (content.Parse(text) != ScenarioContent::Verdict::Ok) return 0;
    content.Check();
    const std::string path = fuzz::WriteFile("scenario.ktf", content.Render());

    static std::vector<unsigned char> block(GenericBlock::kSize);
    std::memset(block.data(), 0, block.size());
    SetStartupPause(NoPause);
    KTP0001_02_FuelSystem fuel(block.data());
    double masses[FuelScenarioSections::kTanks];
    double total = 0.0;
    if (FuelScenarioSections::ReadTanks(path.c_str(), masses)) {
        fuel.SetSavedLoad(masses);
        for (double m : masses) total += m;
    }
    const int record = GenericBlock::InitialConditionRecord(GenericBlock::kIcFuel);
    std::memcpy(block.data() + GenericBlock::InitialConditionValueOffset(record), &total, sizeof total);
    block[GenericBlock::InitialConditionValidOffset(record)] = 1;
    for (int i = 0; i < 600; ++i) fuel.Iterate(4.0 / 60.0);
    const auto* f = GenericBlock::AreaAt<FuelQuantityArea>(block.data());
    if (!std::isfinite(f->totalFuel) || f->totalFuel > KTP0001_02_FuelSystem::kMaxLoad + 1.0) __builtin_trap();
    for (double m : f->tankMass)
        if (!std::isfinite(m) || m < 0.0) __builtin_trap();
    SetStartupPause(nullptr);
    return 0;
}
