// The flight-plan sections of a situation file, of any content: read back by
// both plans of the flight-management object (the take-off data taken from
// the plan's runway), the plan stepped through a few route frames and saved
// again; the loader's check of the lines run twice (the second changes
// nothing); the text also parsed directly as a waypoint line and a hold line.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CDualFmc.h"
#include "FmgsScenarioSections.h"
#include "ScenarioContent.h"
#include "SettingsFileClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/tmp/plan_fuzz_" + std::to_string(getpid()) + ".ktf";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    static CDualFmc* fmc = new CDualFmc();
    fmc->RestoreFlightPlans(path.c_str());
    // The take-off data taken from the restored plan's runway.
    if (std::strlen(fmc->GetTakeOffDataText()) > 9 || !std::isfinite(fmc->GetTakeOffRunwayLength())) __builtin_trap();
    CDualFmc::Plan& active = fmc->Active();
    active.data.FmsInput.fmgsPhase = 4;
    active.data.FmsInput.groundSpeed = 128.6f;
    for (int i = 0; i < 20; ++i) fmc->RouteFrame();
    {
        SettingsFileClass out(path.c_str(), SettingsFileClass::kWrite);
        fmc->StoreFlightPlans(&out);
    }

    // The loader's check of the section's lines: what it puts in place passes
    // it again unchanged.
    static FmgsScenarioSections sections(*fmc);
    ScenarioContent content;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (content.Parse("Scenario Created :: fuzz\n[FMGS_ACT]\n" + bytes + "\n \n") == ScenarioContent::Verdict::Ok) {
        for (const ScenarioContent::Section& section : content.GetSections()) {
            std::vector<std::string> lines = section.lines;
            std::string problem;
            if (!sections.CheckSection(section.name, lines, problem)) continue;
            const std::vector<std::string> once = lines;
            if (!sections.CheckSection(section.name, lines, problem) || !problem.empty() || lines != once)
                __builtin_trap();
        }
    }

    const std::string text(reinterpret_cast<const char*>(data), size < 2000 ? size : 2000);
    CWayPoint w;
    // The loader names the lines the restore leaves out by this test.
    if (w.RestoreLine(text.c_str()) != CWayPoint::IsReadableLine(text.c_str())) __builtin_trap();
    w.SetType(HOLD_WAYPOINT);
    char fix[10];
    if (w.RestoreHoldLine(text.c_str(), fix, sizeof(fix)) != CWayPoint::IsReadableHoldLine(text.c_str())) __builtin_trap();
    std::remove(path.c_str());
    return 0;
}
