// The flight envelope of the AFCS: the minimum speeds of the altitude band,
// VLS, green dot and the F and S reference speeds for take-off and landing.
#include "AfcsFields.h"
#include "AirDataArea.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "CharSpd.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "SlatFlapData.h"

using namespace afcs_fields;

namespace {
// Turns weights, altitude and slat/flap state into the speeds that the AFCS publishes in the
// shared block. UpdateFlightEnvelope is the entry: it first loads the power flags and weights into
// members, because the steps after it read those members instead of the block. The minimum speeds
// come next, then VLS, green dot and two runs of ComputeReferenceSpeeds, one for take-off and one
// for landing. Both runs leave their results in f_, s_, fValid_ and sValid_, so the first set has
// to be published before the second run starts.
constexpr double kKnot = 0.5144456333854638;
// Speeds are in metres per second, each a whole number of knots times kKnot: 15 x 0.51444563 =
// 7.716684.
constexpr double k15Kt = 7.716684500781957;
constexpr double k10Kt = 5.144456333854638;
constexpr double k184Kt = 94.65799654292533;
constexpr double k178Kt = 91.57132274261255;
constexpr double k240Kt = 123.46695201251131;
constexpr double k203Kt = 104.43246357724915;
constexpr std::size_t kAltitude = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, altitude);
constexpr std::size_t kSelectedConfig = slat_flap_fields::kSelectedConfig;
// The flight management's weights (tonnes), take-off flaps and green dot.
constexpr std::size_t kGrossWeight = fms_target_layout::At(offsetof(FmsTargetBlock, grossWeight));
constexpr std::size_t kTakeOffWeight = fms_target_layout::At(offsetof(FmsTargetBlock, takeOffWeight));
constexpr std::size_t kLandingWeight = fms_target_layout::At(offsetof(FmsTargetBlock, landingWeight));
constexpr std::size_t kTakeOffFlaps = fms_target_layout::At(offsetof(FmsTargetBlock, takeOffFlaps));
constexpr std::size_t kFmsGreenDot = fms_output_layout::At(offsetof(FmsOutputArea, greenDot));
// kOneF lies outside the run 1 to 5, so configurations have to be compared by name and not by
// range.
enum Config : std::int32_t { kClean = 1, kOne = 2, kTwo = 3, kThree = 4, kFull = 5, kOneF = 16 };
}  // namespace

void CAfcs::UpdateFlightEnvelope() {
    powered1_ = Byte(kChannelPowered);
    powered2_ = Byte(kChannelPowered + 1);
    poweredEither_ = powered1_ || powered2_;
    // The weights arrive as one byte of whole tonnes and are kept in kilograms: 150 becomes
    // 150000.0.
    grossWeight_ = GetField<std::uint8_t>(block_, kGrossWeight) * 1000.0;
    takeoffWeight_ = GetField<std::uint8_t>(block_, kTakeOffWeight) * 1000.0;
    landingWeight_ = GetField<std::uint8_t>(block_, kLandingWeight) * 1000.0;
    UpdateMinimumSpeeds();
    if (narrowBodyFamily_) ClearVls();
    else UpdateVls();
    UpdateGreenDot();
    const std::int32_t selected = GetField<std::int32_t>(block_, kSelectedConfig);
    // On the ground the take-off flaps entered in the flight management count, since the lever may
    // not be set yet; in flight the selected configuration does.
    const std::int32_t takeoffConfig = onGround_ ? GetField<std::int32_t>(block_, kTakeOffFlaps) : selected;
    const bool takeoff = ComputeReferenceSpeeds(false, takeoffConfig, takeoffWeight_);
    // The four records are 32 bytes apart, each with its speed at +0 and its validity byte at +24:
    // take-off F, take-off S, landing F, landing S.
    SetField<double>(block_, kReferenceSpeeds, f_);
    SetField<std::uint8_t>(block_, kReferenceSpeeds + 24, takeoff && fValid_);
    SetField<double>(block_, kReferenceSpeeds + 32, s_);
    SetField<std::uint8_t>(block_, kReferenceSpeeds + 56, takeoff && sValid_);
    const bool landing = ComputeReferenceSpeeds(true, selected, landingWeight_);
    SetField<double>(block_, kReferenceSpeeds + 64, f_);
    SetField<std::uint8_t>(block_, kReferenceSpeeds + 88, landing && fValid_);
    SetField<double>(block_, kReferenceSpeeds + 96, s_);
    SetField<std::uint8_t>(block_, kReferenceSpeeds + 120, landing && sValid_);
}

bool CAfcs::ComputeReferenceSpeeds(bool landing, int configuration, double weight) {
    if (!poweredEither_) {
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i) SetField<double>(block_, kReferenceSpeeds + 32 * k + 8 * i, -1.0);
        for (int k = 0; k < 4; ++k) SetField<std::uint8_t>(block_, kReferenceSpeeds + 32 * k + 24, 0);
        fValid_ = sValid_ = 0;
        return false;
    }
    // With weights in whole tonnes this catches a weight of zero. f_ and s_ keep their former
    // values, but both are marked invalid.
    if (weight < 10.0) {
        fValid_ = sValid_ = 0;
        return false;
    }
    double factor = 1.34;
    // F is valid in configurations 2 and 3, S in 1 and 1+F. In the other configurations the speeds
    // are still computed below but flagged invalid.
    switch (configuration) {
        case kOne: case kOneF: factor = 1.18; fValid_ = 0; sValid_ = 1; break;
        case kTwo: factor = 1.4; fValid_ = 1; sValid_ = 0; break;
        case kThree: factor = 1.34; fValid_ = 1; sValid_ = 0; break;
        default: fValid_ = sValid_ = 0; break;
    }
    auto v1g = [this, weight](double angle) { return charSpeeds_->GetVs1gNoAltitude(angle, weight); };
    // The factored speed is held between a floor above minimumSpeedConstant_ (118 kt) and a
    // ceiling. In configuration 2 that is 133 to 184 kt, in 3 and FULL 128 to 178 kt, otherwise
    // 133 to 240 kt.
    if (configuration == kTwo)
        f_ = Limit(minimumSpeedConstant_ + k15Kt, factor * v1g(14.0), k184Kt);
    else if (configuration == kThree || configuration == kFull)
        f_ = Limit(minimumSpeedConstant_ + k10Kt, factor * v1g(22.0), k178Kt);
    else
        f_ = Limit(minimumSpeedConstant_ + k15Kt, factor * v1g(8.0), k240Kt);
    // f_ is the lower limit here, so it must be computed first; S then cannot come out below F.
    s_ = Limit(f_, 1.22 * v1g(0.0), landing ? k203Kt : k240Kt);
    for (int k = 0; k < 4; ++k) {
        SetField<double>(block_, kReferenceSpeeds + 32 * k + 8, -1.0);
        SetField<double>(block_, kReferenceSpeeds + 32 * k + 16, -1.0);
    }
    return true;
}

void CAfcs::UpdateMinimumSpeeds() {
    minimumSpeedConstant_ = 60.70458473948473;
    const double h = GetFiniteField<double>(block_, kAltitude);
    const std::int32_t config = GetField<std::int32_t>(block_, kSelectedConfig);
    int band = 4;
    // The altitude is in metres and the bands are 2000 ft wide. The tests are strict, so exactly
    // 609.6 m already belongs to the second band.
    if (h < 609.6) band = 0;
    else if (h < 1219.2) band = 1;
    else if (h < 1828.8) band = 2;
    else if (h < 2438.4) band = 3;
    static constexpr double kFirst[5] = {106, 103, 101, 98, 95};
    static constexpr double kCleanSecond[5] = {110, 108, 106, 103, 100};
    static constexpr double kFlapSecond[5] = {110, 108, 107, 104, 100};
    static constexpr double kOtherSecond[5] = {110, 108, 107, 104, 101};
    // At 1000 m in configuration 2 the band is 1, which gives 103 kt and 108 kt, published as
    // about 52.99 and 55.56 m/s.
    const double* second = config == kClean || config == kOneF ? kCleanSecond
                           : config == kTwo || config == kThree ? kFlapSecond
                                                                : kOtherSecond;
    bandSpeed_[0] = kFirst[band] * kKnot;
    bandSpeed_[1] = second[band] * kKnot;
    for (int i = 0; i < 2; ++i) {
        SetField<double>(block_, kMinimumSpeeds + 32 * i, bandSpeed_[i]);
        // -1 marks a slot without a value; the VLS record uses the same two slots for true
        // airspeed and Mach.
        SetField<double>(block_, kMinimumSpeeds + 32 * i + 8, -1.0);
        SetField<double>(block_, kMinimumSpeeds + 32 * i + 16, -1.0);
    }
}

void CAfcs::ClearVls() {
    SetField<double>(block_, kCharSpeeds, -1.0);
    SetField<double>(block_, kCharSpeeds + 8, -1.0);
    SetField<double>(block_, kVls, -1.0);
    SetField<double>(block_, kVls + 8, -1.0);
    SetField<double>(block_, kVls + 16, -1.0);
    SetField<std::uint8_t>(block_, kVlsValid, 0);
}

// Needs grossWeight_ from the same step. Left and right surface positions are averaged, so an
// asymmetry enters as its mean; the spoilers are passed separately.
void CAfcs::UpdateVls() {
    if (!poweredEither_) {
        ClearVls();
        return;
    }
    const double altitude = GetFiniteField<double>(block_, kAltitude);
    CharSpdInputs in{};
    in.alpha = 0.0;
    in.alphaRate = 0.0;
    in.weight = grossWeight_;
    in.flapAngle = 0.5 * (GetFiniteField<double>(block_, flight_control_surfaces::kFlapLeftPosition) +
                          GetFiniteField<double>(block_, flight_control_surfaces::kFlapRightPosition));
    in.slatAngle = 0.5 * (GetFiniteField<double>(block_, flight_control_surfaces::kSlatLeftPosition) +
                          GetFiniteField<double>(block_, flight_control_surfaces::kSlatRightPosition));
    in.altitude = altitude;
    in.mach = GetFiniteField<double>(block_, AirDataArea::kMach);
    in.leftSpoiler = GetFiniteField<double>(block_, flight_control_surfaces::kSpoilerLeftPosition);
    in.rightSpoiler = GetFiniteField<double>(block_, flight_control_surfaces::kSpoilerRightPosition);
    CharSpdOutputs out{};
    charSpeeds_->ComputeSpeeds(in, out);
    const double speeds[6] = {out.vls, out.v123, out.v110, out.vStall, out.v094, out.reserved};
    for (int i = 0; i < 6; ++i) SetField<double>(block_, kCharSpeeds + 8 * i, speeds[i]);
    // In alternate or direct pitch law the v123 speed takes the place of the normal VLS.
    const double vls = Byte(flight_control_fields::kPitchAlternate) || Byte(flight_control_fields::kPitchDirect)
                           ? speeds[1]
                           : speeds[0];
    // The order matters: calibrated airspeed is turned into true airspeed at this altitude, and
    // Mach is derived from that.
    const double tas = atmosphere_.CasToTas(vls, altitude);
    SetField<double>(block_, kVls, vls);
    SetField<double>(block_, kVls + 8, tas);
    SetField<double>(block_, kVls + 16, atmosphere_.TasToMach(tas, altitude));
    // VLS becomes valid after one second in the air, about twenty steps at dt_ = 0.05. Ground
    // contact restarts the wait, and the cap keeps the timer bounded on long flights.
    vlsAirborneTimer_ = onGround_ ? 0.0 : vlsAirborneTimer_ + dt_;
    if (vlsAirborneTimer_ > 1.0e6) vlsAirborneTimer_ = 1.0e6;
    SetField<std::uint8_t>(block_, kVlsValid, vlsAirborneTimer_ >= 1.0);
}

void CAfcs::UpdateGreenDot() {
    if (!poweredEither_) {
        for (int i = 0; i < 3; ++i) SetField<double>(block_, kGreenDot + 8 * i, -1.0);
        SetField<std::uint8_t>(block_, kGreenDotValid, 0);
        return;
    }
    // The source holds floats 4 bytes apart and the output doubles 8 bytes apart, hence the two
    // strides.
    for (int i = 0; i < 3; ++i)
        SetField<double>(block_, kGreenDot + 8 * i, GetFiniteField<float>(block_, kFmsGreenDot + 4 * i, 0.0f));
    // Green dot is published in every configuration but is flagged valid only when clean.
    SetField<std::uint8_t>(block_, kGreenDotValid, GetField<std::int32_t>(block_, kSelectedConfig) == kClean);
}
