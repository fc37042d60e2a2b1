// The F/CTL page builders: a copy of the flight-control data concentrators'
// area while one of them is valid. Without a valid concentrator the wide
// body keeps the last copy but marks every index and the trim as lost; the
// narrow body copies its area and marks the surfaces lost.
#include <cstring>
#include <initializer_list>

#include "DmcSd.h"
#include "SdFltCtlsFields.h"

using namespace sdpage;
using namespace sdpage::fctl;

namespace {
void MarkSurfacesLost(unsigned char* section, std::initializer_list<std::size_t> statuses) {
    const std::int32_t lost = 2;
    for (std::size_t at : statuses) std::memcpy(section + at, &lost, sizeof lost);
}
}  // namespace

void DmcSd::BuildFltCtlsPage() {
    BeginPage(kFltCtls);
    const auto* g = static_cast<const unsigned char*>(block_);
    unsigned char* section = Bytes(*sd_) + kSection;
    if (g[fcdc_fields::kFcdc1Operative] || g[fcdc_fields::kFcdc1Operative + 1]) {
        std::memcpy(section, g + FcdcPageRecord::kOffset, kSectionSize);
        return;
    }
    // The kept copy would show stale indices, trim and limiter in green.
    // Data, rudder, rudder trim and limiter valid bytes, and the pitch trim's; the normal-control flag stays.
    std::memset(section + kDataValid, 0, kLimiterValid + 1 - kDataValid);
    section[kTrimValid] = 0;
    MarkSurfacesLost(section, {SurfaceStatus(0), SurfaceStatus(1), SurfaceStatus(2), SurfaceStatus(3), SurfaceStatus(4),
                               SurfaceStatus(5)});
}

void DmcSd::BuildNarrowFltCtlsPage() {
    BeginPage(kNarrowFltCtls);
    const auto* g = static_cast<const unsigned char*>(block_);
    unsigned char* section = Bytes(*sd_) + kSection;
    std::memcpy(section, g + kNarrowArea, kSectionSize);
    if (!g[kNarrowConcentratorValid] && !g[kNarrowConcentratorValid + 1]) MarkNarrowFltCtlsInvalid();
}

void DmcSd::MarkNarrowFltCtlsInvalid() {
    MarkSurfacesLost(Bytes(*sd_) + kSection,
                     {SurfaceStatus(0), SurfaceStatus(1), SurfaceStatus(2), SurfaceStatus(4), kRudderStatus});
}
