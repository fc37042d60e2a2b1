#pragma once
// The engagement logic of one autopilot channel: engagement from the FCU
// push-buttons, the fifteen disconnection checks in their order, the reason
// of the last one, and the disconnect warning and indication.
#include "ApBase.h"
#include "KT_Remember.h"

class CApEngage : public ApBase {
public:
    enum Reason : std::int32_t {
        kStick = 0, kTakeoffThrust = 1, kEngageLost = 2, kAlphaFloor = 3, kOverspeed = 4, kManualTrim = 5,
        kBank = 6, kEndOfDual = 7, kFcuButton = 8, kLossOfPrims = 9, kLossOfDual = 10, kReposition = 11,
        kSwap = 12, kMinimums = 13, kDisconnectButton = 14
    };

    CApEngage();

    void ClearEngagement();
    // Disengaged by the instructor (a gate preset, an auto take-off): a
    // normal disconnection, as for a reset, that gives no disconnect warning.
    void DisengageForInstructor();
    void Update();
    void Reset();
    bool IsEngageAvailable();
    bool IsAttitudeAltitudeValid() const { return data_->attitudeDataValid && data_->altitudeValidCopy; }
    bool IsDisconnectWarning() const { return disconnectWarning_ != 0; }
    bool IsDisconnectIndicated() const { return disconnectIndicated_ != 0; }
    void ClearDisconnectIndication() { disconnectIndicated_ = 0; }
    void RequestLossOfDual() { lossOfDualRequest_ = 1; }
    bool IsEngageAllowedByPhase();
    bool IsAirborneConfirmed();
    bool IsOnGroundWithoutEngines() const { return data_->onGround && data_->enginesRunning == 0; }
    bool IsEngageRequested();
    bool IsStickOutOfNeutral() const;
    bool IsDualAllowed() const;
    bool LossOfApproach();
    bool CheckDisconnect();

private:
    bool Byte(std::size_t offset) const;
    void Fire(Reason reason, const char* text);

    std::uint8_t engaged_ = 0;
    std::uint8_t engageInhibited_ = 0;
    double airborneTimer_ = 5.0;
    KT_Remember ownButton_;
    KT_Remember otherButton_;
    KT_Remember disconnectButtons_;
    std::uint8_t lossOfDualRequest_ = 0;
    std::uint8_t disconnectIndicated_ = 0;
    std::uint8_t otherButtonPressed_ = 0;
    std::uint8_t ownButtonPressed_ = 0;
    std::uint8_t disconnectWarning_ = 0;
};
