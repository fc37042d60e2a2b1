/*
 * Turns gear sequencing and brake data into the inputs of the base undercarriage, and damages
 * tyres after a hard landing. The position, brake and panel methods override hooks of the base
 * class, while the landing check and the tyre methods are public calls. Ground state comes back
 * through the output area that the landing gear's WriteOutputs fills, so it is as old as that
 * method's last run.
 */
#include "Z26_Uc.h"

#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "LndGearData.h"
#include "UndercarriageOut.h"

using namespace undercarriage_fields;

namespace {
constexpr std::size_t kNotBothMainsOnGround =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, notBothMainsOnGround);
constexpr std::size_t kLgciu1BothMains =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[0][6]);
constexpr std::size_t kLgciu2BothMains =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[1][6]);
}  // namespace

Z26_Uc::Z26_Uc(void* block, LndGearData* data) : CUnderCarriage(block), data_(data) {}

void Z26_Uc::ReportVersion() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Uc",
                        {"%Z% KT-P-0032-LNDGEAR Z26_Uc $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02-7017 Undercarriage $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02-7017 Undercarriage.h $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02-7017 UndercarriageOut $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02-7017 UndercarriageGeometry $Revision: 1.1 $ "});
}

void Z26_Uc::UpdateGearPositions() {
    GearExtensionArea& e = *GenericBlock::AreaAt<GearExtensionArea>(block_);
    if (GetField<std::uint8_t>(block_, kGearIcValid)) {
        const double value = GetField<double>(block_, kGearIcValue);
        const bool down = value > 0.0;  // NaN counts as up, as any value not above 0
        leverUpCopy_ = !down;
        leverDownCopy_ = down;
        SetField<std::uint8_t>(block_, kGenericLeverUp, !down);
        SetField<std::uint8_t>(block_, kGenericLeverDown, down);
        SetField<std::uint8_t>(block_, down ? kGearDownIc : kGearUpIc, 1);
        SetField<std::uint8_t>(block_, down ? kNarrowGearDownIc : kNarrowGearUpIc, 1);
        for (int i = 0; i < kStrutCount; ++i) {
            extension_[i] = down ? 1.0 : 0.0;
            // The block gets the initial position now because the contact test below reads it back
            // in this same pass; extension_ itself is then replaced by the sequencing's ratio.
            e.leg[i].extension = extension_[i];
            e.leg[i].positionCode = down ? GearExtensionArea::kDown : GearExtensionArea::kUp;
        }
        allGearDown_ = down;
        // While a reposition is running the flag stays set, so the initial condition is applied
        // again on the next pass.
        if (!GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress))
            SetField<std::uint8_t>(block_, kGearIcValid, 0);
    }
    for (int i = 0; i < kStrutCount; ++i) extension_[i] = Limit(0.0, data_->gear[i].extensionRatio, 1.0);
    anyGearOnGround_ = OnGround(kNose) || OnGround(kLeft) || OnGround(kRight);
    allGearDown_ = true;
    for (int i = 0; i < kStrutCount; ++i) {
        // Each strut touches with its own gear down; the previous pass's extension.
        canTouch_[i] = e.leg[i].extension >= kGearDownForContact;
        allGearDown_ = allGearDown_ && canTouch_[i];
    }
    for (int i = 0; i < kStrutCount; ++i) {
        e.leg[i].extension = extension_[i];
        std::int32_t code = GearExtensionArea::kMoving;
        // Extension alone does not make a gear down: 0.95 is moving while leverUpCopy_ is set and
        // down otherwise. 0.05 is up whatever the lever.
        if (extension_[i] < 0.1) code = GearExtensionArea::kUp;
        else if (extension_[i] >= 0.9 && !leverUpCopy_) code = GearExtensionArea::kDown;
        e.leg[i].positionCode = code;
    }
}

void Z26_Uc::PrepareBrakeInputs() {
    brakeDemand_[0] = 0.0;
    brakeDemand_[2] = Limit(0.0, data_->brakeForce[0], 1.0);
    brakeDemand_[1] = Limit(0.0, data_->brakeForce[1], 1.0);
    // The product asks for both sides at once: 0.4 and 0.3 give 0.12 and count, while 1.0 and 0.05
    // give 0.05 and do not.
    bothBrakesApplied_ = brakeDemand_[1] * brakeDemand_[2] >= 0.1;
    for (int side = 0; side < 2; ++side) {
        double values[1 + LandingGearStrut::kMaxWheels] = {};
        const int n = strut_[kLeft + side].GetWheelValues(values);
        data_->mainWheelCount[side] = n;
        for (int i = 0; i < n; ++i) data_->mainWheelValue[side][i] = values[1 + i];
    }
}

void Z26_Uc::UpdatePanelDiscrete() {
    // Either unit is enough, since one without supply publishes 0 here.
    SetField<std::uint8_t>(block_, GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, groundDiscrete),
                           GetField<std::uint8_t>(block_, kLgciu1BothMains) ||
                               GetField<std::uint8_t>(block_, kLgciu2BothMains));
}

void Z26_Uc::CheckHardLanding() {
    // Refreshed on each pass until both mains are on the ground, so the product judged is that of
    // the last pass before; a non-finite sample leaves the earlier one in place.
    if (GetField<std::uint8_t>(block_, kNotBothMainsOnGround)) {
        const double sink = GetField<double>(block_, kSinkRate), mass = GetField<double>(block_, kMass);
        if (std::isfinite(sink) && std::isfinite(mass)) {
            impactSinkRate_ = sink;
            impactMass_ = mass;
            impactProduct_ = impactMass_ / 1000.0 * impactSinkRate_;
        }
        landedChecked_ = false;
        return;
    }
    // One check per landing. The flag starts true, so a start on the ground applies no damage
    // until the mains have once been off it.
    if (landedChecked_) return;
    // A mass of 200000 and a sink rate of 5 give 200 * 5 = 1000: above 800 but not above 1100, so
    // one right tyre gets the fault. The bounds are exclusive and the highest band is tested
    // first.
    if (impactProduct_ > 1200.0) {
        strut_[kLeft].ApplyTyreFault(2, 0);
        strut_[kLeft].ApplyTyreFault(2, 1);
        strut_[kRight].ApplyTyreFault(2, 0);
        strut_[kRight].ApplyTyreFault(2, 1);
    } else if (impactProduct_ > 1100.0) {
        strut_[kLeft].ApplyTyreFault(2, 0);
        strut_[kRight].ApplyTyreFault(2, 1);
    } else if (impactProduct_ > 800.0) {
        strut_[kRight].ApplyTyreFault(2, 1);
    }
    landedChecked_ = true;
}

void Z26_Uc::ApplyTyreMalfunctions() {
    if (data_->tyreDeflation) strut_[kRight].ApplyTyreFault(1, 0);
    if (data_->tyreBurst) strut_[kLeft].ApplyTyreFault(2, 1);
}

void Z26_Uc::SetTyrePressures() {
    strut_[kNose].SetTyrePressure(175.0);
    strut_[kLeft].SetTyrePressure(230.0);
    strut_[kRight].SetTyrePressure(230.0);
}
