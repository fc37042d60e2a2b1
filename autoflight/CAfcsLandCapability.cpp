// The landing capability: CAT 1, CAT 2, CAT 3 SINGLE or CAT 3 DUAL from the
// radio altimeters, the electrical split, the autothrust, the displays, the
// source switching, the slats, the hydraulics and the autopilots.
#include <algorithm>

#include "ApMain.h"
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "DuRecord.h"
#include "EfisSwitchOutputs.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "NarrowBodyFields.h"
#include "NarrowBusTable.h"
#include "PhaseOfFlightOut.h"
#include "RadioAltimeterArea.h"
#include "SlatFlapData.h"

namespace {
// Grades the landing capability from 1 (CAT 1) to 4 (CAT 3 DUAL). ComputeLandingCapability starts
// from the electrical split and lets each failed condition lower the grade, so the order of the
// tests decides the result. It relies on apEngaged_, approachActive_, onGround_ and groundTime_
// being set elsewhere in the class, and tells both channels whether a dual landing is possible.
constexpr std::size_t kRadioAltitude = radio_altimeter_out::kRadioHeight;
// The slat/flap system's slat position fault byte.
constexpr std::size_t kSlatPositionFault = slat_flap_fields::kSlatPositionFault;
// The source words of AC 1 and AC 2 (int32): the AC buses are split when they differ.
constexpr std::size_t kSourceWord = offsetof(ElexBusRecord, sourceId);
constexpr std::size_t kAcSources[2] = {ElexBusPowered(kBusAc1) + kSourceWord, ElexBusPowered(kBusAc2) + kSourceWord};
constexpr std::size_t kNarrowAcSources[2] = {NarrowBusSource(kNarrowBusAc1), NarrowBusSource(kNarrowBusAc2)};
// The EFIS switching panel's ATT HDG and AIR DATA selectors (int32), wide and narrow body.
constexpr std::size_t Selector(bool narrow, int k) {
    return (narrow ? EfisSwitchOutputs::kNarrowBodyOffset : EfisSwitchOutputs::kOffset) +
           offsetof(EfisSwitchOutputs, selector) + sizeof(std::uint32_t) * static_cast<std::size_t>(k);
}
}

bool CAfcs::IsAttHdgSwitchingNormal() const {
    return GetField<std::int32_t>(block_, Selector(narrowBodyFamily_, 0)) == 0;
}

bool CAfcs::IsAirDataSwitchingNormal() const {
    return GetField<std::int32_t>(block_, Selector(narrowBodyFamily_, 1)) == 0;
}

int CAfcs::ComputeLandingCapability() {
    const bool a = channels_[0]->IsRadioAltimeter1Powered() && channels_[1]->IsRadioAltimeter1Powered();
    const bool b = channels_[0]->IsRadioAltitudeValid() && channels_[1]->IsRadioAltitudeValid();
    const std::size_t* sources = narrowBodyFamily_ ? kNarrowAcSources : kAcSources;
    const bool split = GetField<std::int32_t>(block_, sources[0]) != GetField<std::int32_t>(block_, sources[1]);
    const bool athrFault = Byte(autothrust_fields::kFault);
    auto pfd = [&](int side, std::size_t status) {
        return GetField<std::int32_t>(block_, DuRecord::PfdOffset(side) + status);
    };
    constexpr std::size_t kPitchStatus = offsetof(PfdDuRecord, pitch.status);
    constexpr std::size_t kAirspeedStatus = offsetof(PfdDuRecord, airspeed.status);
    // The two display checks differ: attitude fails when both PFDs show status 5, while airspeed
    // fails as soon as either PFD is not at status 1.
    const bool att = !(pfd(0, kPitchStatus) == 5 && pfd(1, kPitchStatus) == 5);
    const bool spd = pfd(0, kAirspeedStatus) == 1 && pfd(1, kAirspeedStatus) == 1;
    const std::uint8_t config = GetField<std::uint8_t>(block_, DuRecord::kEwdFlapConfig);
    // A slat position fault is disregarded in these four configurations.
    const bool slatFault = Byte(kSlatPositionFault) && config != 4 && config != 5 && config != 14 && config != 15;
    const double ra = GetFiniteField<double>(block_, kRadioAltitude, 0.0);
    // 118.872 m is 390 ft. Above it, or up to phase 5, the channels need not be in LAND yet; below
    // it both must be.
    const bool high = ra > 118.872 || GetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase) <= 5;
    const bool land = high || (channels_[0]->IsLand() && channels_[1]->IsLand());
    const std::size_t* hyd = nullptr;
    static constexpr std::size_t kWideHyd[3] = {hyd_fields::kGreenStandardUsersPressurised,
                                                hyd_fields::kBlueStandardUsersPressurised,
                                                hyd_fields::kYellowStandardUsersPressurised};
    static constexpr std::size_t kNarrowHyd[3] = {narrow_body_fields::HydraulicPressurised(0),
                                                  narrow_body_fields::HydraulicPressurised(1),
                                                  narrow_body_fields::HydraulicPressurised(2)};
    hyd = narrowBodyFamily_ ? kNarrowHyd : kWideHyd;
    const int pressurised = Byte(hyd[0]) + Byte(hyd[1]) + Byte(hyd[2]);
    const bool all3 = pressurised == 3, two = pressurised >= 2;
    const bool anyAp = apEngaged_[0] || apEngaged_[1];
    // Reloaded while an autopilot is engaged, so after a disconnection it measures the time since,
    // counting down from 3.
    if (anyAp) capabilityTimer_ = 3.0;
    capabilityTimer_ -= dt_;
    if (capabilityTimer_ < -100.0) capabilityTimer_ = -100.0;

    // Dual needs the two AC buses on different sources; with a common source 3 is the best grade
    // to start from.
    int c = split ? 4 : 3;
    if (athrFault && !onGround_) c = 2;
    if (!IsAirDataSwitchingNormal() || !IsAttHdgSwitchingNormal()) c = std::min(c, 3);
    if (!att) {
        // Remembers the failure for the rest of the approach: even when it goes away, the grade is
        // then held to 3 at most. The flag is dropped at the end of this method once no approach
        // is active.
        capabilityDegraded_ = 1;
        c = 1;
    }
    if (!spd) {
        capabilityDegraded_ = 1;
        c = std::min(c, 1);
    }
    if (!a) {
        capabilityDegraded_ = 1;
        c = std::min(c, 1);
    }
    if (!b && approachActive_ && c >= 2) c = 1;
    // In flight, CAT 2 or better also needs working slats, LAND where required and at least two
    // pressurised hydraulic systems. Exactly two systems still allow 3 but not dual.
    if (!onGround_ && c >= 2 && (slatFault || !land || !(all3 || two))) c = 1;
    if (two && !all3 && !onGround_ && c >= 4) c = 3;
    // With no autopilot left in an approach the grade falls in stages: unchanged for the first 0.1
    // s, at most 3 after that, and 1 once about two seconds have passed.
    if (!anyAp && approachActive_) {
        if (capabilityTimer_ < 1.0) c = std::min(c, 1);
        else if (capabilityTimer_ < 2.9) c = std::min(c, 3);
    }
    if (capabilityDegraded_ && approachActive_ && c >= 4) c = 3;
    // Overrides every result above, so it has to stay after them.
    if (groundTime_ > 30.0 && !anyAp) c = 4;
    for (const auto& ch : channels_) ch->SetDualLandCapable(c == 4);
    if (!approachActive_) capabilityDegraded_ = 0;
    return c;
}
