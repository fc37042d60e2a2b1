#pragma once
// The undercarriage of the Z26: gear positions from the gear sequencing and
// the initial condition, brake demands from the brake circuits, the panel's
// ground discrete, the hard-landing tyre check and the tyre malfunctions.
#include "CUnderCarriage.h"

struct LndGearData;

class Z26_Uc : public CUnderCarriage {
public:
    Z26_Uc(void* block, LndGearData* data);

    static void ReportVersion();
    // Every half-step after Iterate.
    void CheckHardLanding();
    void ApplyTyreMalfunctions();
    void SetTyrePressures();
    double GetExtension(int i) const { return extension_[Index(i)]; }
    double GetImpactProduct() const { return impactProduct_; }

protected:
    void PrepareBrakeInputs() override;
    void UpdatePanelDiscrete() override;
    void UpdateGearPositions() override;
    bool StrutCanTouch(int i) const override { return canTouch_[Index(i)]; }

private:
    LndGearData* data_;
    double extension_[kStrutCount] = {1.0, 1.0, 1.0};
    bool canTouch_[kStrutCount] = {true, true, true};
    double impactSinkRate_ = 0.0;
    double impactMass_ = 0.0;
    bool landedChecked_ = true;
    double impactProduct_ = 0.0;
};
