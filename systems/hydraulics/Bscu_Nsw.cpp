// The nose-wheel steering order of the brake and steering control unit: the
// tiller and the rudder pedals with speed-dependent authority, and whether
// steering is available.
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "GroundServiceFields.h"
#include "LimitFunctions.h"
#include "LndGearData.h"
#include "PedestalPanelAreas.h"
#include "PhaseOfFlightOut.h"
#include "UndercarriageOut.h"
#include "Z26_Bscu.h"

namespace {
constexpr std::size_t kTugAttached = ground_service_fields::kPushBackInProgress;
constexpr std::size_t kEngineMaster1 = EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master[0]);
constexpr std::size_t kEngineMaster2 = EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master[1]);
constexpr std::size_t kNoseOnGround1 =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[0][2]);
constexpr std::size_t kFlightPhase = phase_of_flight::kEcamPhase;
constexpr double kKnotsPerMs = 1.94384;
}  // namespace

// The order is computed whether or not steering is available; nwsAvailable and nwsOrder are
// published side by side, so a consumer has to look at both.
void Z26_Bscu::UpdateSteering() {
    LndGearData& d = *data_;
    d.nwsAvailable = antiSkidSwitch_ &&
                     (GetField<std::uint8_t>(block_, kEngineMaster1) || GetField<std::uint8_t>(block_, kEngineMaster2)) &&
                     !GetField<std::uint8_t>(block_, kTugAttached) && d.mainGearDown &&
                     GetField<std::uint8_t>(block_, kNoseOnGround1) && !d.nwsFail;
    d.nwsFault = d.nwsFail || !d.greenOk;
    const double kt = groundSpeed_ * kKnotsPerMs;
    // Tiller authority stays at 72 up to about 14 kt, then falls steeply to 36.75 at 30 kt. The
    // second line takes over near 36 and reaches zero at 102 kt. At 20 kt the limit is 103.5 -
    // 44.5 = 59.
    tillerLimit_ = kt <= 30.0 ? Limit(0.0, 103.5 - 2.225 * kt, 72.0) : Limit(0.0, 51.0 - 0.5 * kt, 72.0);
    tillerOrder_ = Limit(-tillerLimit_, d.tillerInput * tillerGain_, tillerLimit_);
    // In phase 3 the pedals keep their full 6 up to 100 kt and fade out at 150 kt; in other phases
    // they keep it to 40 kt and fade out at 100 kt.
    rudderLimit_ = GetField<std::uint32_t>(block_, kFlightPhase) == 3 ? Limit(0.0, 18.0 - 0.12 * kt, 6.0)
                                                                       : Limit(0.0, 10.0 - 0.1 * kt, 6.0);
    rudderOrder_ = d.rudderDisconnect ? 0.0 : Limit(-rudderLimit_, d.rudderPedalInput * rudderGain_, rudderLimit_);
    // Each part is limited on its own and the sum is not, so at low speed the order can reach 72 +
    // 6 = 78.
    d.nwsOrder = rudderOrder_ + tillerOrder_;
    const double steering[6] = {rudderOrder_, rudderGain_, rudderLimit_, tillerOrder_, tillerGain_, tillerLimit_};
    for (int i = 0; i < 6; ++i) d.steering[i] = steering[i];
}
