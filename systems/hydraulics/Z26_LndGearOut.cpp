// What the landing gear publishes: forces and moments for the flight model,
// the leg extensions, the on-ground bytes and the gear control units' bytes.
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "ReverserHydraulicFields.h"
#include "UndercarriageOut.h"
#include "Z26_LndGear.h"

void Z26_LndGear::WriteOutputs() {
    GearForcesArea& g = *GenericBlock::AreaAt<GearForcesArea>(block_);
    g.forceX = force_[0];
    g.forceY = force_[1];
    g.forceZ = force_[2];
    g.rollingMoment = moment_[0];
    g.pitchingMoment = moment_[1];
    g.yawingMoment = moment_[2];

    GearExtensionArea& e = *GenericBlock::AreaAt<GearExtensionArea>(block_);
    for (GearExtensionArea::LegRecord& leg : e.leg) {
        leg.extension = down_ ? 1.0 : 0.0;
        leg.positionCode = down_ ? GearExtensionArea::kDown : GearExtensionArea::kUp;
    }

    GearOnGroundArea& ground = *GenericBlock::AreaAt<GearOnGroundArea>(block_);
    ground.nose = legs_[kNose].compression > 0.0 ? 1 : 0;
    ground.leftMain = legs_[kLeftMain].compression > 0.0 ? 1 : 0;
    ground.rightMain = legs_[kRightMain].compression > 0.0 ? 1 : 0;

    // Both gear control units powered and valid; the mains' ground flag and
    // the gear-down discrete from the legs.
    const std::uint8_t mains = ground.leftMain && ground.rightMain;
    SetField<std::uint8_t>(block_, hydraulic_fields::kGearOutputsValid, 1);
    SetField<std::uint8_t>(block_, hydraulic_fields::kGearOutputsValid2, 1);
    SetField<std::uint8_t>(block_, hydraulic_fields::kBothMainGearsOnGround, mains);
    SetField<std::uint8_t>(block_, hydraulic_fields::kNotBothMainGearsOnGround, !mains);
    SetField<std::uint8_t>(block_, hydraulic_fields::kGearDownDiscrete, down_ ? 1 : 0);
}
