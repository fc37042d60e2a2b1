// The PFD formatter's approach part: radio altitude and minimums, the
// landing-system code, the ILS and FMS deviations and the ILS data.
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "DmcPfd.h"
#include "DmcSignal.h"
#include "KTP0001_02_ArincBus.h"
#include "PhaseOfFlightOut.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
constexpr int kRadioAltitude = 116;
constexpr int kRadioAltimeterLri[2] = {58, 59};
constexpr double kRaLimit = 762.0000000030481;       // 2500 ft
constexpr double kHundredFeet = 30.48000000012192;
constexpr double kFourHundredFeet = 121.92000000048768;
constexpr double kDhReached = 9.0;       // s
constexpr double kDhFlash = 0.1;         // s
constexpr double kEightyKnots = 41.155650670837105;
// Fields of a side's ILS record of the navigation radios.
constexpr std::size_t kIlsRecordSize = sizeof(SideIlsRecord);
constexpr std::size_t kIlsRecordLocalizer = offsetof(SideIlsRecord, ils) + offsetof(IlsAreaRecord, localiserDeviation);  // f32
constexpr std::size_t kIlsRecordGlideSlope = offsetof(SideIlsRecord, ils) + offsetof(IlsAreaRecord, glideSlopeDeviation);  // f32
constexpr std::size_t kIlsRecordFlag = offsetof(SideIlsRecord, powered);
constexpr std::size_t kIlsRecordCourse = offsetof(SideIlsRecord, ils) + offsetof(IlsAreaRecord, selectedCourse);  // u16
}  // namespace

void DmcPfd::WriteRadioAltitude() {
    PfdDuRecord& r = *pfd_;
    // The radio altimeters publish on bus 1.
    const int lri = kRadioAltimeterLri[side_];
    const DmcSignal ra = DmcSignal::Read(*bus1_, lri, kRadioAltitude, side_);
    if (ra.valid && ra.value < kRaLimit) {
        r.radioAltitude.value = static_cast<float>(ra.value);
        r.radioAltitude.status = 1;
    } else if (bus1_->IsLriPowered(lri)) {
        r.radioAltitude.value = 864.0f;
        r.radioAltitude.status = 2;
    } else {
        r.radioAltitude.status = 3;
    }
    radioAltitude_ = ra.valid ? ra.value : kRaLimit;
    const double dh = Float(block_, kDecisionHeight, -1.0f);
    r.dhEntered = dh >= 0.0 ? 1 : 0;
    r.belowMinimum = (dh >= 0.0 ? radioAltitude_ < dh + kHundredFeet : radioAltitude_ < kFourHundredFeet) ? 1 : 0;
}

void DmcPfd::WriteLandingSystem() {
    PfdDuRecord& r = *pfd_;
    const bool ls = Flag(block_, kNavPanel + kNavPanelSize * side_ + kLsButton);
    const bool ilsOk = Flag(block_, kIlsTuned) && Flag(block_, kIlsPowered + 5 * side_);
    const std::int32_t phase = Int(block_, phase_of_flight::kFmgsPhase);
    const bool nonPrecision = Int(block_, kFmsApproachWord) == 3 && phase == 6;
    const bool final = Int(block_, kVerticalMode) == 13 || Int(block_, kVerticalMode2) == 13;
    if (ls && nonPrecision && final)
        landingCode_ = 128;
    else if (ls)
        landingCode_ = 1;
    else if (nonPrecision)
        landingCode_ = 4;
    else
        landingCode_ = 0;
    r.landingSystem = static_cast<std::uint8_t>(landingCode_);

    if (landingCode_ != 1 && landingCode_ != 128) return;
    const int base = ls && ilsOk ? 1 : (ls ? 2 : 4);
    const int flashing = Flag(block_, GenericBlock::kHalfSecondFlasher) ? 3 : base;
    int localizerStatus = base;
    int glideStatus = base;
    const bool engaged = Int(block_, kLateralMode) == 7 || Int(block_, kVerticalMode) == 7;
    if (radioAltitude_ > kHundredFeet && engaged) {
        if (std::fabs(Float(block_, kLocalizerDeviation)) > 0.25 && Int(block_, kLateralMode) == 7)
            localizerStatus = flashing;
        if (std::fabs(Float(block_, kGlideSlopeDeviation)) > 1.0 && Int(block_, kVerticalMode) == 7)
            glideStatus = flashing;
    }
    const std::size_t ils = kIlsRecords + kIlsRecordSize * side_;
    r.localizer.value = static_cast<float>(-Float(block_, ils + kIlsRecordLocalizer));
    r.localizer.status = localizerStatus;
    r.glideSlope.value = static_cast<float>(Float(block_, ils + kIlsRecordGlideSlope));
    r.glideSlope.status = glideStatus;
}

void DmcPfd::WriteIlsData() {
    PfdDuRecord& r = *pfd_;
    const std::size_t ils = kIlsRecords + kIlsRecordSize * side_;
    r.ils.distance = Flag(block_, kFmsSide1) || Flag(block_, kFmsSide1 + 1)
                         ? 0
                         : GetField<std::uint16_t>(block_, kIlsDistance);
    r.ils.course = GetField<std::uint16_t>(block_, ils + kIlsRecordCourse);
    r.ils.valid = Byte(block_, ils + kIlsRecordFlag);
    std::memcpy(r.ils.ident, static_cast<const unsigned char*>(block_) + kIlsIdent, sizeof r.ils.ident);
    std::memcpy(&r.ils.frequency, static_cast<const unsigned char*>(block_) + kIlsFrequency, sizeof r.ils.frequency);
    r.ils191 = Byte(block_, kIlsByte51285);
    r.ils190 = Byte(block_, kIlsByte51284);
    const bool ls = Flag(block_, kNavPanel + kNavPanelSize * side_ + kLsButton);
    r.ils192 = Int(block_, kModeWord50524) == 7 && Flag(block_, kNarrowLsPressed) && !ls ? 1 : 0;
}

void DmcPfd::WriteFmsDeviations() {
    PfdDuRecord& r = *pfd_;
    const bool approachWord = Flag(block_, kByte51033);
    const std::int32_t phase = Int(block_, phase_of_flight::kFmgsPhase);
    const double vertical =
        approachWord ? Float(block_, kFmsApproachDeviation) : Float(block_, kFmsVerticalDeviation);
    if (landingCode_ == 4) {
        const bool verticalValid = approachWord ? phase == 6 && Int(block_, kFmsApproachWord) == 3
                                                : Flag(block_, kFmsVerticalValid);
        const bool lateralValid = Flag(block_, kFmsLateralValid1) && Flag(block_, kFmsLateralValid2);
        r.glideSlope.value = static_cast<float>(verticalDeviationLag_.Filter(vertical, dt_));
        r.glideSlope.status = verticalValid ? 1 : 4;
        r.localizer.value = static_cast<float>(Float(block_, kFmsLateralDeviation));
        r.localizer.status = lateralValid ? 1 : 4;
    } else {
        verticalDeviationLag_.SetOutput(vertical);
    }
    const std::int32_t mode = Int(block_, kVerticalMode);
    r.fmsVerticalDeviationStatus = Flag(block_, kFmsVerticalValid) && mode != 6 && mode != 7 && mode != 8 ? 2 : 4;
    r.fmsVerticalDeviation = static_cast<float>(Float(block_, kFmsVerticalDeviation));
}

void DmcPfd::WriteElevationAndMinimums() {
    PfdDuRecord& r = *pfd_;
    const std::int32_t phase = Int(block_, phase_of_flight::kFmgsPhase);
    const bool hidden = (phase >= 0 && phase <= 5) || phase == 8 || r.airspeed.value < kEightyKnots;
    r.groundElevation = hidden ? -10000.0f : static_cast<float>(Double(block_, kElevation49192));

    const double dh = Float(block_, kDecisionHeight, -1.0f);
    if (dh >= 0.0) {
        r.decisionHeight = static_cast<float>(dh);
        if (radioAltitude_ <= dh)
            dhTimer_ += dt_;
        else
            dhTimer_ = 0.0;
        if (dhTimer_ > kDhReached)
            r.dhReached = 1;
        else if (dhTimer_ > kDhFlash)
            r.dhReached = Byte(block_, GenericBlock::kHalfSecondFlasher);
        else
            r.dhReached = 0;
    } else {
        r.decisionHeight = -1.0f;
        r.dhReached = 0;
        dhTimer_ = 0.0;
    }
    const double mda = Float(block_, kMinimumDescent, -1.0f);
    r.minimumDescentAltitude = mda >= 0.0 ? static_cast<float>(mda) : -1.0f;
    r.zero146 = 0;
    r.altitudeAlert = Byte(block_, kAltitudeAlert + static_cast<std::size_t>(fmgcSide_));
}
