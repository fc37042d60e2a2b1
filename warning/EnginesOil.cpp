// Engine oil checks: ENG OIL LO TEMP.
#include <cstdint>

#include "CEcamWarningEngine.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "Z26_FadecOut.h"

namespace {
// engine e at + 176 e
constexpr std::size_t kOilLoTemp = fadec_fields::Field(0, offsetof(FadecOutputArea, fwc) + fwc_discrete::kOilCold);
// Local aliases, so the spec table below can name its colours without the class prefix.
constexpr std::int32_t kAmber = EcamLineRecord::kAmber;
constexpr std::int32_t kCyan = EcamLineRecord::kCyan;
}  // namespace

// Before take-off and after landing only while the T.O CONFIG key is pressed.
void CEcamWarningEngine::CheckEng1OilLoTemp() {
    static constexpr CheckSpec kSpec = {"ENG_1 OIL LO TEMP", EcamLineRecord::kUnderline, kAmber, ecam::kAmber,
                                        ecam::kPageNone,
                                        {{"AVOID HIGH THRUST", EcamLineRecord::kIndent, kCyan},
                                         {"DELAY T.O. FOR WARM UP", EcamLineRecord::kIndent, kCyan}}};
    BeginCheck(engOilLoTempRecord_, kSpec);
    const bool low[2] = {EngineStatus(0, kOilLoTemp), EngineStatus(1, kOilLoTemp)};
    // The double case has to be tested first, or two cold engines would be titled as engine 1
    // alone. With neither low, no title is set here.
    if (low[0] && low[1])
        engOilLoTempRecord_.SetTitle("ENG 1+2 OIL LO TEMP");
    else if (low[0])
        engOilLoTempRecord_.SetTitle("ENG_1 OIL LO TEMP");
    else if (low[1])
        engOilLoTempRecord_.SetTitle("ENG_2 OIL LO TEMP");
    // The key matters in phases 2 and 9 alone. In phase 2 with one engine low, the caution is off
    // while the key is released and on while it is pressed; in phase 3 one low engine is enough.
    input_.Active = (low[0] || low[1]) && !(IsFlightPhase({2, 9}) && !data_->ToConfigKey);
    EndCheck(engOilLoTempRecord_, {4, 5, 6, 7, 8});
}
