#pragma once
// The situation the build saved into the sample's log folder (for tests
// built with VELTRANE_SAMPLE); empty when there is none.
#include <filesystem>
#include <string>

inline std::string SampleSituation() {
    const std::filesystem::path log = std::string(VELTRANE_SAMPLE) + "/Log";
    for (const auto& entry : std::filesystem::directory_iterator(log)) {
        const std::string name = entry.path().filename().string();
        // Frame 0: saved before any step, by the build and by nobody flying the sample.
        if (name.rfind("EGLL_EHAM_PREFLT_", 0) == 0 && name.size() > 6 && name.compare(name.size() - 6, 6, "_0.ktf") == 0)
            return entry.path().string();
    }
    return {};
}
