// The HYD page builders: the wide body copies the hydraulic systems' four
// published columns, the narrow body converts the narrow-body hydraulic area.
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "DmcSd.h"
#include "GenericBlockMap.h"
#include "HydSdRecord.h"
#include "NarrowBodyFields.h"
#include "SdHydFields.h"
#include "Z26_EnginesOut.h"

using namespace sdpage;
using namespace sdpage::hyd;

namespace {
// Each N[...] index in the narrow builder counts from this base, and the values kept per system
// repeat every 40 bytes. A + 104, for example, is N + 104, N + 144 and N + 184 for systems 0, 1
// and 2.
constexpr std::size_t kNarrowArea = narrow_body_fields::kGreenPressure, kNarrowSystem = 40;
// Engine pump on and its low pressure in the whole area, per system.
constexpr std::size_t kPumpOn[3] = {193, 201, 197}, kPumpLow[3] = {192, 200, 196};
}  // namespace

// Record number n picks both the source, n records past HydSdArea::kOffset, and the page column.
// The copy is raw, so a column on the page must have exactly the layout of HydSdRecord.
void DmcSd::BuildHydPage() {
    BeginPage(kHyd);
    const auto* g = static_cast<const unsigned char*>(block_);
    unsigned char* page = Bytes(*sd_);
    for (int n : {HydSdArea::kGreen, HydSdArea::kRat, HydSdArea::kBlue, HydSdArea::kYellow})
        std::memcpy(page + Column(n), g + HydSdArea::kOffset + sizeof(HydSdRecord) * n, sizeof(HydSdRecord));
    page[kEngineRunning] = g[engines_out::kEngine1Running];
    page[kEngineRunning + 1] = g[engines_out::kEngine2Running];
}

void DmcSd::BuildNarrowHydPage() {
    BeginPage(kNarrowHyd);
    const auto* N = static_cast<const unsigned char*>(block_) + kNarrowArea;
    unsigned char* page = Bytes(*sd_);
    // Turns any non-zero byte into 1; the flags stored without it keep the source byte's own
    // value.
    auto flag = [](unsigned char b) -> unsigned char { return b ? 1 : 0; };
    unsigned char* f = page + narrow::kFlags;
    f[0] = N[218];
    f[1] = flag(N[216] && N[217]);
    // Never set together with f[1]: N[216] = 1 with N[217] = 0 gives 0 and 1, and N[216] = 0
    // clears both.
    f[2] = flag(N[216] && !N[217]);
    f[3] = N[232];
    f[4] = N[233];
    f[5] = N[234];
    f[6] = GetField<std::uint8_t>(block_, engines_out::kEngine1Running);
    f[7] = GetField<std::uint8_t>(block_, engines_out::kEngine2Running);
    f[8] = N[205];
    f[9] = N[207];
    f[10] = N[206];
    f[11] = N[201];
    f[12] = N[203];
    f[13] = N[202];
    for (int n = 0; n < 3; ++n) {
        const unsigned char* A = N + kNarrowSystem * static_cast<std::size_t>(n);
        HydSdRecord r;
        // The whole record goes to the page, so it starts at zero. The pump colour below also
        // relies on this, because spare1 is filled for system 2 only.
        std::memset(&r, 0, sizeof r);
        r.pressurised = flag(A[72]);
        r.engPumpIn = flag(N[kPumpOn[n]]);
        r.engPumpLow = flag(N[kPumpLow[n]]);
        // Only the yellow system has an electric pump; blue's fire valve always shows open.
        if (n == 2) {
            r.spare1[0] = flag(A[73]);
            r.spare1[1] = flag(A[74]);
        }
        r.fireValveOpen = n == 1 ? 1 : flag(A[75]);
        r.airOk = flag(A[78]);
        r.overheat = flag(A[79]);
        const bool running = r.engPumpIn && !r.engPumpLow;
        // Must be settled before valveColour, which needs it as well as a running engine pump.
        r.reservoirColour = static_cast<char>(r.airOk && !r.overheat && !A[86] ? 1 : 0);
        r.valveColour = static_cast<char>(r.reservoirColour && running ? 1 : 0);
        // Any of three grounds gives 1: the engine pump on without low pressure, both spare1 bytes
        // set (system 2), or system 1 being pressurised.
        r.engPumpColour = static_cast<char>(running || (r.spare1[0] && r.spare1[1]) || (n == 1 && r.pressurised) ? 1 : 0);
        r.systemColour = static_cast<char>(r.pressurised);
        double pressure, level;
        std::memcpy(&pressure, A + 104, sizeof pressure);
        std::memcpy(&level, A + 96, sizeof level);
        r.pressure = ToFloat(pressure);
        // A zero A[90] gives 6 whatever the pressure. Otherwise a finite pressure above the limit
        // gives 1, and the limit itself, anything lower or a NaN gives 5.
        r.pressureStatus = !A[90] ? 6 : (std::isfinite(pressure) && pressure > kPressurisedLimit ? 1 : 5);
        r.quantity = ToFloat(level);
        r.quantityStatus = A[87] ? 1 : 2;
        std::memcpy(page + narrow::System(n), &r, sizeof r);
    }
}
