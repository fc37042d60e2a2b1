#include "ApMain.h"

#include <cstring>

#include "AfcsFields.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"
#include "SimManager.h"

using namespace afcs_fields;

namespace {
constexpr std::int32_t kApproachPhase = 6;  // the FMGS phase word's APPROACH
}  // namespace

ApMain::ApMain() {
    std::memset(static_cast<void*>(&record_), 0, sizeof record_);
    RegisterRevisions();
    initialised_ = 0;
}

void ApMain::RegisterRevisions() {
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7503 ApMain.cpp $Revision: 2.3 $ ");
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7503 ApMain.h $Revision: 1.9 $ ");
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7520 UnPoweredModel.cpp $Revision: 1.2 $ ");
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7520 PoweredModel.cpp $Revision: 1.6 $ ");
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7520 AltitudeAlert.cpp $Revision: 1.2 $ ");
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7520 Yaw.cpp $Revision: 1.4 $ ");
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7521 ApDebug.cpp $Revision: 1.5 $ ");
    ApBase* parts[] = {&engagement_, &modeManager_, &altHold_, &headingSelect_, &interface_, &pitchChannel_,
                       &rollChannel_, &altAcquire_, &levelChange_, &managedVertical_, &lateralNav_,
                       &takeOffGoAround_, &localizer_, &glideSlope_, &flare_, &trackSelect_, &flightPathAngle_,
                       &finalApproach_, &yawChannel_};
    for (ApBase* p : parts) p->RegisterRevisions();
}

void ApMain::Initialise(void* block, int side) {
    initialising_ = 1;
    RegisterRevisions();
    block_ = block;
    ApBase* table[ApChannelData::kComponentCount] = {
        &interface_, &engagement_, &modeManager_, &altHold_, &headingSelect_, &headingHold_, &verticalSpeed_,
        &pitchChannel_, &rollChannel_, &yawChannel_, &altAcquire_, &levelChange_, &managedVertical_, &lateralNav_,
        &takeOffGoAround_, &localizer_, &glideSlope_, &flare_, &trackSelect_, &flightPathAngle_, &finalApproach_,
        &rollOut_};
    std::memcpy(record_.components, table, sizeof table);
    ApBase* order[] = {&interface_, &engagement_, &pitchChannel_, &rollChannel_, &yawChannel_, &modeManager_,
                       &altHold_, &verticalSpeed_, &headingSelect_, &altAcquire_, &levelChange_,
                       &managedVertical_, &lateralNav_, &takeOffGoAround_, &localizer_, &glideSlope_, &flare_,
                       &headingHold_, &trackSelect_, &flightPathAngle_, &finalApproach_, &rollOut_, &alignment_,
                       &runway_};
    for (ApBase* p : order) p->Initialise(&record_, block, side);
    altAcquire_.SetVerticalSpeedLaw(&verticalSpeed_);

    interface_.SetAircraftFit(8);
    interface_.SetUpBuses();
    modeManager_.Reset();
    altHold_.Configure();
    altAcquire_.Configure();
    headingSelect_.Configure();
    levelChange_.SetUp();
    verticalSpeed_.Configure();
    takeOffGoAround_.SetUp();
    glideSlope_.Configure();
    localizer_.SetUp();
    headingHold_.SetUpFilters();
    lateralNav_.SetUpFilters();
    trackSelect_.SetUpFilters();
    flightPathAngle_.Configure();
    finalApproach_.Configure();
    rollOut_.SetUp();
    alignment_.SetUp();
    runway_.SetUp();
    pitchChannel_.SetGains(1);
    rollChannel_.SetAircraftFit();
    engagement_.ClearEngagement();
    ResetAltitudeAlert();

    initialising_ = 0;
    initialised_ = 1;
    lastManagedTarget_ = 0.0;
    std::memset(record_.lateralDebug, 0, sizeof record_.lateralDebug);
    std::memset(record_.pitchInnerDebug, 0, sizeof record_.pitchInnerDebug);
    std::memset(record_.pitchChannelDebug, 0, sizeof record_.pitchChannelDebug);
    asymmetryGain1_ = -0.1;
    asymmetryGain2_ = 2.0;
    record_.expedite = 0;
    record_.altHoldButton = 0;
    powerLossLatch_ = 0;
    side_ = side < 0 ? 0 : (side > 1 ? 1 : side);
    vsInHdgVs_ = fpaInTrkFpa_ = 0;
    // The bars start parked.
    record_.fdPitch = 90.0;
    record_.fdRoll = 90.0;
    record_.fdYaw = -90.0;
    SetUpYawGuidance();
}

void ApMain::SetAircraftFit(int fit) {
    interface_.SetAircraftFit(fit);
    rollChannel_.SetAircraftFit();
    if (initialised_) levelChange_.SetUp();
    pitchChannel_.SetBarLimits(interface_.GetFdPitchLimitUp(), interface_.GetFdPitchLimitDown());
    if (fit >= 7 && fit <= 9) {
        narrowBody_ = 0;
        groundTakeoffPitch_ = 10.0;
        asymmetryGain1_ = -0.1;
        asymmetryGain2_ = 2.0;
        rollOutYawGain_ = -5.0;
        yawDampingGain_ = 0.25;
        alignmentYawGain_ = -2.0;
        lateralNav_.SetLawGains(8.0, 2.0);
    } else if (fit >= 10 && fit <= 13) {
        narrowBody_ = 1;
        groundTakeoffPitch_ = 20.0;
        asymmetryGain1_ = -2.0;
        asymmetryGain2_ = 2.0;
        rollOutYawGain_ = -0.2;
        yawDampingGain_ = 0.5;
        alignmentYawGain_ = -0.25;
    } else {
        narrowBody_ = 0;
    }
}

bool ApMain::Byte(std::size_t offset) const { return block_ && GetField<std::uint8_t>(block_, offset) != 0; }
bool ApMain::TrackFpa() const { return Byte(kTrackFpaReference); }

bool ApMain::IsSidePowered() const { return Byte(kChannelPowered + static_cast<std::size_t>(side_)); }

bool ApMain::IsFdDataValid() const {
    if (!Byte(kFdEngaged + static_cast<std::size_t>(side_))) return true;
    return IsSidePowered() && engagement_.IsAttitudeAltitudeValid();
}

double ApMain::GetFdRoll() const {
    return IsYawModeActive() && record_.lateralMode != lateral_mode::kRunway ? record_.fdYaw : record_.fdRoll;
}

void ApMain::GetAltHoldDebug(double out[7]) const { std::memcpy(out, record_.altHoldDebug, sizeof record_.altHoldDebug); }

bool ApMain::IsThrustModeRequested() const {
    const int m = record_.pitchMode;
    if (m == 9 || m == 10) return true;
    if (m == 5 || (m == 12 && record_.vnavSubMode == 4)) return levelChange_.IsClimb();
    return false;
}

bool ApMain::IsIdleThrustRequested() const {
    const int m = record_.pitchMode;
    if (m == 5 || (m == 12 && record_.vnavSubMode == 4)) return !levelChange_.IsClimb();
    return false;
}

bool ApMain::IsSpeedProtectionActive() const { return interface_.IsSpeedProtectionActive(TrackFpa()); }

void ApMain::Step(double dt) {
    record_.dt = dt;
    record_.stepsPerSecond = StepsPerSecond();
    if (!block_ || Byte(GenericBlock::kTotalFreeze)) return;
    const bool reposition = Byte(GenericBlock::kRepositionInProgress);
    // The plan's NAV comes through the resets onto the plan (In Air on the
    // present heading, T/C, T/D, a cruise waypoint), not through a reset into
    // the approach phase, the Approach Reset onto the ILS intercept, which
    // leaves the plan where it was: its TO waypoint lay some 200 NM back
    // (BOVVA, TOTRI), NAV engaged from the arm it came through with, its
    // capture taking the leg's line ahead or behind alike, and AP 1 turned
    // from the intercept heading back towards that waypoint.
    const bool keepNav = GetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase) != kApproachPhase;
    if (reposition && GetField<std::int32_t>(block_, GenericBlock::kStartCondition) == 2)
        modeManager_.HoldHeadingForReset(keepNav);
    // A reset onto the ground runs without the reposition byte, in the
    // RESETTING state with the ground start requested. A reset into the air
    // ends with the byte cleared by the flight model's trim a step or two
    // before the state leaves RESETTING: those steps are still the air's.
    const bool resetting = reposition || GetField<std::int32_t>(block_, GenericBlock::kSimStateWord) == SimManager::kResetting;
    const bool toGround = !reposition && Byte(GenericBlock::kGroundStartRequest);
    modeManager_.FollowReset(resetting, toGround, keepNav);
    if (interface_.IsPowered(IsSidePowered()))
        PoweredModel(dt);
    else
        UnPoweredModel(dt);
}
