// The ECAM status lines of the AFCS: lost landing capability, autopilots and
// FCUs.
#include "AfcsFields.h"
#include "ApMain.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "CSystemFaultReporter.h"
#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"

using namespace afcs_fields;

namespace {
// Posts or clears the AFCS lines according to the flight phase and landingCategory_, which must
// already be up to date. The CAT 2 and CAT 3 DUAL lines exclude each other: posting one clears the
// other first.
constexpr std::int32_t kCat2Line = 0x80000;
constexpr std::int32_t kCat3DualLine = 0x8000a;
constexpr std::int32_t kApLines = 0x80014;
constexpr std::int32_t kFcuLines = 0x8001e;
}  // namespace

bool CAfcs::IsFcuPowered(int side) const { return Byte(kFcuPowered1 + static_cast<std::size_t>(side < 0 ? 0 : (side > 1 ? 1 : side))); }

void CAfcs::UpdateEcamCapability() {
    const std::int32_t phase = GetField<std::int32_t>(block_, phase_of_flight::kEcamPhase);
    // Losses are reported in phases 6 to 8 alone. Category 1 means CAT 2 is lost, 2 or 3 means
    // only CAT 3 DUAL is lost, and 4 clears both lines.
    if (phase >= 6 && phase <= 8) {
        if (landingCategory_ == 1) {
            faultReporter_->ClearFault(kCat3DualLine);
            faultReporter_->PostFault("CAT 2", kCat2Line);
        } else if (landingCategory_ == 2 || landingCategory_ == 3) {
            faultReporter_->ClearFault(kCat2Line);
            faultReporter_->PostFault("CAT 3 DUAL", kCat3DualLine);
        } else {
            faultReporter_->ClearFault(kCat2Line);
            faultReporter_->ClearFault(kCat3DualLine);
        }
        faultReporter_->PostDualUnitFault(channels_[0]->IsApAvailable(), channels_[1]->IsApAvailable(), "AP", kApLines);
        faultReporter_->PostDualUnitFault(IsFcuPowered(0), IsFcuPowered(1), "FCU", kFcuLines);
    } else {
        faultReporter_->ClearFault(kCat2Line);
        faultReporter_->ClearFault(kCat3DualLine);
        // Outside those phases both units are passed as good, whatever their real state, so that
        // no loss is reported.
        faultReporter_->PostDualUnitFault(true, true, "AP", kApLines);
        faultReporter_->PostDualUnitFault(true, true, "FCU", kFcuLines);
    }
}
