#pragma once
// The channel's interface to the rest of the aircraft: at the start of every
// step it fills the input part of the channel data record from the buses and
// the generic block (ApInputs); at the end of a powered step it writes the
// channel's part of the flight-mode annunciator, the FMA message line, the
// FCU synchronisation requests, the altitude alert and the AUTOLAND lamp
// (ApOutputs). It also saves and restores the FCU targets with a situation.
#include <cstdint>
#include <memory>

#include "ApBase.h"
#include "EngineeringFilter.h"
#include "KT_Remember.h"

class KTP0001_02_ArincBus;
class SettingsFileClass;

// One side's FCU synchronisation block (afcs_fields::kSyncBlocks + 40 side).
struct FcuSyncEntry {
    std::uint8_t request;
    std::uint8_t pad[3];
    float value;
};
struct FcuSyncBlock {
    enum Entry { kSpeed, kHeading, kAltitude, kFpa, kVerticalSpeed, kCount };
    FcuSyncEntry entry[kCount];
};
static_assert(sizeof(FcuSyncBlock) == 40);

class ApInterface : public ApBase {
public:
    ApInterface();
    // The situation-file side alone, over a block (no channel).
    explicit ApInterface(void* block);
    ~ApInterface();

    void RegisterRevisions() override;
    void SetAircraftFit(int fit);
    void SetUpBuses();
    void Reset();
    void ReadInputs();
    void WriteOutputs();
    bool IsPowered(bool widePower);
    bool IsChannelPowered() const { return powered_ != 0; }

    void SetFmaSource(int master);
    void SetManPitchTrimOnly(bool on) { manTrimOnlyRequest_ = on; }
    void SetUseManPitchTrim(bool on) { useManTrimRequest_ = on; }
    void SynchroniseSpeed(double mach, double speed);
    void SynchroniseHeading();
    void SynchroniseVerticalSpeed(double verticalSpeed);
    void SynchroniseFpa(double fpa);
    void ResetFcuTargets();
    // The plan's arming of NAV and CLB on the ground given again at the next
    // step that finds it due, as on a first ground (after a take-off roll put
    // back onto the ground, the aircraft never left the ground that armed them).
    void RestartGroundArming() { navPulseLatch_ = climbPulseLatch_ = 0; }
    void SaveFcuData(SettingsFileClass* file) const;
    // Reads the "[FCU_DATA]" section of a situation file and asks the FCU to
    // take its values; false when there is no file or it does not open.
    bool LoadFcuData(const char* fileName);
    bool IsSpeedProtectionActive(bool trackFpa) const;
    void UpdateAutolandLamp();

    const FcuSyncBlock& GetSyncBlock() const { return sync_; }
    double GetFdPitchLimitUp() const { return fdPitchUp_; }
    double GetFdPitchLimitDown() const { return fdPitchDown_; }

private:
    // Inputs.
    bool Read(KTP0001_02_ArincBus* bus, int signal, double& value);
    bool ReadEntry(KTP0001_02_ArincBus* bus, int lri, int signal, int slot, double& value);
    void ReadFcu();
    void ReadKnobEvents();
    void ReadHeadingWindow();
    void ReadExpedite();
    void ReadSensors();
    void ReadOthers();
    // Outputs.
    void WriteVerticalColumn();
    void WriteLateralColumn();
    void WriteCombinedCell();
    void WriteMessageLine();
    bool DecelerateTest();
    void Cell(std::size_t offset, const char* text, std::uint16_t attribute);
    void Message(const char* text, std::uint16_t attribute);
    const char* AltArmedText(std::uint16_t& attribute) const;
    double FmsAltitudeA() const;
    bool Byte(std::size_t offset) const;
    void RequestSync(int entry, double value);

    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    std::unique_ptr<KTP0001_02_ArincBus> bus4_;
    std::unique_ptr<KTP0001_02_ArincBus> bus2_;
    int airDataSource_[2] = {0, 1};
    EngineeringFilter trendLag_{0.5};
    EngineeringFilter trendWashout_{EngineeringFilter::kWashout, 1.0, 1.0};
    enum Edge { kVsPush, kVsPull, kAltPull, kAltPush, kHdgPush, kHdgPull, kSpdPull, kNavRequest, kHeadingValid,
                kExpediteButton, kEngagePulse, kSpare, kEdgeCount };
    KT_Remember edges_[kEdgeCount];
    int navPulse_ = 0;
    int climbPulse_ = 0;
    std::uint8_t navPulseLatch_ = 0;
    int ownSyncSteps_ = 0;  // steps in which a window change is the channel's own synchronisation
    std::uint8_t climbPulseLatch_ = 0;
    double headingTimer_ = 0.0;
    double trackTimer_ = 0.0;
    double lastFcuHeading_ = 0.0;
    int lastLateralMode_ = 0;
    std::uint8_t lastReference_ = 0;
    std::uint8_t lastWasNav_ = 0;
    int holdCounter_ = -1;
    double previewTimer_ = -1.0;
    std::uint8_t skipOnce_ = 0;
    int expediteSteps_ = 0;
    std::uint8_t altitudeManaged_ = 0;
    std::uint8_t powered_ = 0;
    std::uint8_t interfaceNarrow_ = 0;
    std::uint8_t fitBound_ = 0;
    // Fit values.
    std::size_t fcuPanel_ = 0;
    std::size_t switchingPanel_ = 0;
    std::size_t clockInputs_ = 0;
    std::size_t autolandLamp_[2] = {0, 0};
    double defaultMaxSpeed_ = 169.76705901720305;
    double machLimit_ = 0.86;
    double fdPitchUp_ = 30.0;
    double fdPitchDown_ = -30.0;
    // Outputs.
    FcuSyncBlock sync_{};
    int fmaSource_ = 3;
    std::uint8_t sourceForced_ = 0;
    double verticalBoxTimer_ = 0.0;
    double lateralBoxTimer_ = 0.0;
    std::uint8_t manTrimOnlyRequest_ = 0;
    std::uint8_t useManTrimRequest_ = 0;
    double manTrimOnlyTimer_ = 0.0;
    double useManTrimTimer_ = 0.0;
    int blinkCounter_ = 0;
    std::uint8_t blinkOn_ = 0;
    double decelAltitude_ = 0.0;
    double decelCas_ = 0.0;
    std::uint8_t decelTaken_ = 0;
    std::uint8_t decelLatch_ = 0;
};
