/*
 * Gives the AFCS one object per channel to command and query. Initialise hands every component the
 * address of the same record_, through which they exchange modes, validities and commands, and
 * most getters simply read the outcome back from it. Initialise comes first, then SetAircraftFit,
 * then Step at each cycle. Step follows any reset in the mode manager before it asks the interface
 * about power and runs the matching model.
 */
#pragma once
// One autopilot and flight-director channel: its data record and one object
// of every component and mode, bound to the record in a fixed order, stepped
// through the powered or unpowered step. The channel holds no control law of
// its own beyond the command selection and the yaw guidance.
#include <cstdint>

#include "AltAcquire.h"
#include "AltHold.h"
#include "ApBase.h"
#include "ApChannelData.h"
#include "ApInterface.h"
#include "ApMode.h"
#include "ApPitch.h"
#include "ApRoll.h"
#include "ApYaw.h"
#include "CApEngage.h"
#include "Final.h"
#include "Flare.h"
#include "Fpa.h"
#include "GlideSlope.h"
#include "HeadingHold.h"
#include "HeadingSelect.h"
#include "Lnav.h"
#include "Loc.h"
#include "LvlChange.h"
#include "RollOut.h"
#include "Srs.h"
#include "TrackSelect.h"
#include "VerticalSpeed.h"
#include "Vnav.h"

class SettingsFileClass;

class ApMain {
public:
    ApMain();
    ~ApMain() = default;
    // The components keep pointers into record_ and to one another, so a copy would still work on
    // the original's data.
    ApMain(const ApMain&) = delete;
    ApMain& operator=(const ApMain&) = delete;

    void RegisterRevisions();
    // Puts the interface back to fit 8 and the asymmetry gains to their starting values, so the
    // real fit must be given afterwards. The channel's own side_ is limited to 0 or 1: -1 becomes
    // 0 and 5 becomes 1.
    void Initialise(void* block, int side);
    // The interface takes the fit first because the pitch bar limits are then read back from it.
    // Fits 7 to 9 and 10 to 13 each load a set of gains; any other fit clears narrowBody_ and
    // keeps the gains already there.
    void SetAircraftFit(int fit);
    // Stores dt before testing for a block or the total freeze, so the step rate stays current
    // even when nothing else runs.
    void Step(double dt);
    // The aircraft put onto the ground by the instructor: the channel's modes
    // of the flight before end (ApMode::PutOnGround), and the plan arms NAV
    // and CLB as on a first ground.
    void PutOnGround() {
        modeManager_.PutOnGround();
        interface_.RestartGroundArming();
    }

    void DisengageForInstructor() { engagement_.DisengageForInstructor(); }

    // Only two rates are told apart: a dt of 0.05 gives 20 and 0.0167 gives 60. Before the first
    // step dt is 0, which also gives 60.
    int StepsPerSecond() const { return record_.dt >= 0.02 ? 20 : 60; }
    // Reads this side's power byte in the block. Step passes it to the interface, which on a
    // narrow fit uses its own supply bus instead, so the two answers can differ there.
    bool IsSidePowered() const;
    bool IsApAvailable() { return IsSidePowered() && engagement_.IsEngageAvailable(); }
    // True while this side's flight director is off, since there is then nothing to flag; once on,
    // it needs both power and valid attitude and altitude.
    bool IsFdDataValid() const;
    bool GetEngageAux() const { return record_.engageAux != 0; }
    bool IsApEngaged() const { return record_.apEngaged != 0; }
    // Pitch and roll read zero unless the autopilot is engaged. The yaw and rudder trim commands
    // below are passed on whatever the engagement.
    double GetPitchCommand() const { return record_.apEngaged ? record_.pitchCommand : 0.0; }
    double GetRollCommand() const { return record_.apEngaged ? record_.rollCommand : 0.0; }
    double GetYawCommand() const { return record_.yawCommand; }
    double GetRudderTrimCommand() const { return record_.rudderTrimCommand; }
    double GetFdPitch() const { return record_.fdPitch; }
    // Returns the yaw bar's value while a yaw mode is active, except in the runway lateral mode,
    // and the roll bar's otherwise.
    double GetFdRoll() const;
    double GetFdYaw() const { return record_.fdYaw; }
    bool IsFdPitchBarRemoved() const { return false; }
    bool IsFdRollBarRemoved() const { return false; }
    // The caller provides room for seven doubles.
    void GetAltHoldDebug(double out[7]) const;
    int GetPitchMode() const { return record_.pitchMode; }
    int GetPitchArmed() const { return record_.pitchArmed; }
    int GetLateralMode() const { return record_.lateralMode; }
    int GetLateralArmed() const { return record_.lateralArmed; }
    int GetYawMode() const { return record_.yawMode; }
    bool IsYawModeActive() const { return record_.yawMode >= 1 && record_.yawMode <= 3; }
    bool GetExpedite() const { return record_.expedite != 0; }
    bool IsLand() const { return record_.land != 0; }
    bool GetNavActive() const { return record_.navActive != 0; }
    int GetDisconnectReason() const { return record_.disconnectReason; }
    bool GetApDisengagedLatch() const { return record_.apDisengagedLatch != 0; }
    bool IsRadioAltitudeValid() const { return record_.radioAltitudeValid != 0; }
    bool IsRadioAltimeter1Powered() const { return record_.radioAltimeter1Powered != 0; }
    // Pitch modes 9 and 10 always ask for it. Mode 5, and mode 12 in submode 4, ask for it only
    // when the level change is a climb; in the other direction IsIdleThrustRequested answers true,
    // so the two are never true together.
    bool IsThrustModeRequested() const;
    bool IsIdleThrustRequested() const;
    bool IsNavEngaged() const { return record_.lateralMode == lateral_mode::kNav; }
    bool IsDisconnectWarning() const { return engagement_.IsDisconnectWarning(); }
    // The latch is added so that a loss of power is indicated even when the engagement logic
    // reports no disconnect.
    bool IsDisconnectIndicated() const { return engagement_.IsDisconnectIndicated() || powerLossLatch_; }
    bool IsPowerLossLatched() const { return powerLossLatch_ != 0; }
    void RequestLossOfDual() { engagement_.RequestLossOfDual(); }
    bool IsSpeedProtectionActive() const;
    void SetDualLandCapable(bool flag) { record_.dualLandCapable = flag; }
    void SetFmaSource(int master) { interface_.SetFmaSource(master); }
    void ResetFcuTargets() { interface_.ResetFcuTargets(); }
    void SetUseManPitchTrim(bool on) { interface_.SetUseManPitchTrim(on); }
    void SetManPitchTrimOnly(bool on) { interface_.SetManPitchTrimOnly(on); }
    void SaveFcuData(SettingsFileClass* file) const { interface_.SaveFcuData(file); }
    bool LoadFcuData(const char* fileName) { return interface_.LoadFcuData(fileName); }
    void SetMessageSink(ApMessageSink* sink) { ApBase::SetMessageSink(sink); }
    void GetPitchLimits(double& up, double& down) const {
        up = record_.pitchLimitUp;
        down = record_.pitchLimitDown;
    }
    // The trace values, the plot area and, while page 42 (side 0) or 43
    // (side 1) is selected, the channel's sixteen engineering pages; the AFCS
    // calls this every step for channel 1 (ApDebug.cpp).
    void UpdateDebugPages();
    void UpdatePlotArea();
    const char* GetPitchModeText();
    static const char* GetDisconnectText(int reason);

    const ApChannelData& Record() const { return record_; }
    // Writing through this reference reaches every component at once, as they all work on this
    // record.
    ApChannelData& Record() { return record_; }
    ApInterface& Interface() { return interface_; }
    const ApInterface& Interface() const { return interface_; }
    LvlChange& LevelChange() { return levelChange_; }
    const LvlChange& LevelChange() const { return levelChange_; }

private:
    void PoweredModel(double dt);
    void UnPoweredModel(double dt);
    double SelectPitchCommand(double dt);
    double SelectRollCommand();
    double ManagedVertical();
    double DescentPathVerticalSpeed(bool engage);
    double GoAroundSpeedTarget() const;
    void SynchroniseVsFpa();
    void SetUpYawGuidance();
    double ComputeYawCommand(double dt);
    void UpdateAltitudeAlert();
    void ResetAltitudeAlert();
    // False without a block, so queries made before Initialise, TrackFpa among them, get a plain
    // no.
    bool Byte(std::size_t offset) const;
    bool TrackFpa() const;
    // Debug pages (ApDebug.cpp).
    char* Line(int n) const;
    void GetThrustLeverText(char* line, char lever) const;
    void WritePitchLawLines();
    void WriteYawGuidanceLines();
    void WriteLateralLawLines();
    void WriteYawLines();
    void WritePitchChannelLines();
    void WriteStatusLines();
    void WriteGoAroundLines();

    void* block_ = nullptr;
    // Declared ahead of the components that point to it, so it is built before them and destroyed
    // after them. The constructor also zeroes its bytes, padding included.
    ApChannelData record_{};
    std::uint8_t initialising_ = 0;
    ApInterface interface_;
    CApEngage engagement_;
    ApMode modeManager_;
    AltHold altHold_;
    HeadingSelect headingSelect_;
    HeadingHold headingHold_;
    VerticalSpeed verticalSpeed_;
    // Initialise gives it the address of verticalSpeed_, whose law it shares, so both must live in
    // the same channel.
    AltAcquire altAcquire_;
    LvlChange levelChange_;
    Vnav managedVertical_;
    Lnav lateralNav_;
    Srs takeOffGoAround_;
    Loc localizer_;
    GlideSlope glideSlope_;
    Flare flare_;
    TrackSelect trackSelect_;
    Fpa flightPathAngle_;
    Final finalApproach_;
    RollOut rollOut_;
    // This and runway_ are separate instances of the localizer's class, each with its own state.
    // They are initialised with the rest but have no place in the record's component table.
    Loc alignment_;
    Loc runway_;
    ApPitch pitchChannel_;
    ApRoll rollChannel_;
    ApYaw yawChannel_;
    // Channel state.
    std::uint8_t powerLossLatch_ = 0;
    std::uint8_t narrowBody_ = 0;
    // Added to a base offset to find this side's byte in the block, so it has to stay 0 or 1.
    int side_ = 0;
    // The starting values from here to alignmentYawGain_ equal those SetAircraftFit loads for fits
    // 7 to 9.
    double groundTakeoffPitch_ = 10.0;
    double asymmetryGain1_ = -0.1;
    double asymmetryGain2_ = 2.0;
    double rollOutYawGain_ = -5.0;
    double yawDampingGain_ = 0.25;
    double alignmentYawGain_ = -2.0;
    // Command selection.
    int lastSubMode_ = 0;
    std::uint8_t captureLatch_ = 0;
    double lastManagedTarget_ = 0.0;
    double pathVs_ = 0.0;  // m/s commanded on the descent path
    std::uint8_t vsInHdgVs_ = 0;
    std::uint8_t fpaInTrkFpa_ = 0;
    // Keeps SetAircraftFit from setting up the level change before Initialise has bound it to the
    // record.
    std::uint8_t initialised_ = 0;
    // Altitude alert.
    std::uint8_t captureRecorded_ = 0;
    std::uint8_t capturedFromBelow_ = 0;
    std::uint8_t deviationMark_ = 0;
    double lastAlertFcuAltitude_ = 0.0;
    // Yaw guidance.
    double rudderTrim_ = 0.0;
    int lastYawMode_ = 0;
    double blend_ = 0.0;
    double blendStart_ = 0.0;
    double blended_ = 0.0;
    double asymmetryTerm_ = 0.0;
    double yawOutput_ = 0.0;
    double heightFade_ = 0.0;
    double yawDebug_[4] = {};
    ApBase spareBase_;
    char pitchModeText_[20] = {};
};
