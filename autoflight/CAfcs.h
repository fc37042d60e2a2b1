#pragma once
// The automatic flight control system: two autopilot and flight-director
// channels and everything they do together. Every step it powers the system,
// steps both channels, chooses the channel (or both) that commands the flight
// controls, publishes the commands, pitch limits, modes and engagement flags,
// drives both sides' flight-director bars, writes the AP/FD, capability and
// minimums cells of both FMAs, grades the landing category and publishes the
// reference speeds of the flight envelope.
#include <memory>
#include <cstdint>

#include "CAtmosphere.h"
#include "KT_Remember.h"

class ApMain;
class CharSpd;
class CSystemFaultReporter;
class InitMessage;
class SettingsFileClass;
struct ApMessageSink;

class CAfcs {
public:
    explicit CAfcs(void* block);
    ~CAfcs();
    CAfcs(const CAfcs&) = delete;
    CAfcs& operator=(const CAfcs&) = delete;

    void SetAircraftFit(int fit);
    void Iterate(double dt);
    void Reset();
    // The aircraft put onto the ground by the instructor: both channels end
    // the modes of the flight before (ApMode::PutOnGround).
    void PutOnGround();
    // Both autopilots disengaged by the instructor, with no disconnect warning.
    void DisengageForInstructor();
    // The FCU targets as the "[FCU_DATA]" section; nothing for a null file.
    void SaveSettings(SettingsFileClass* file);
    void SetMessageSink(ApMessageSink* sink);

    int GetAircraftFit() const { return fit_; }
    bool IsNarrowBodyFamily() const { return narrowBodyFamily_ != 0; }
    int GetMasterChannel() const { return masterChannel_; }
    bool IsDualEngaged() const { return dualEngaged_ != 0; }
    int GetLandingCategory() const { return landingCategory_; }
    ApMain& Channel(int i) { return *channels_[i < 0 ? 0 : (i > 1 ? 1 : i)]; }

private:
    struct AttentionMonitor {
        std::int32_t pitchMode = 0;
        std::int32_t lateralMode = 0;
        std::int32_t category = 1;
        std::int32_t fdCode = 0;
        std::int32_t apCode = 0;
        std::int32_t counter = 0;
        KT_Remember edges[4];
    };

    bool Byte(std::size_t offset) const;
    // Power (CAfcsPower).
    void ReadPowerFlagsWide();
    void ReadPowerFlagsNarrow();
    // Outputs (CAfcsOut).
    void UpdateEngageOutputs();
    void UpdateApFdAnnunciation();
    void FormatFdText(char* text, int size) const;
    void UpdateCapabilityAnnunciation();
    void SelectMasterChannel();
    void Disconect2ndUp();
    void PublishPitchLimits();
    void UpdateFlightDirectors();
    void UpdateModeOutputs();
    void PublishModes(const ApMain& source);
    void UpdateApproachFlags(int channel);
    void UpdateDisconnectOutputs();
    void UpdateMinimumsAnnunciation();
    void UpdateAttentionRequest();
    void ResetAttentionMonitor();
    void WriteCell(int side, std::size_t offset, const char* text, std::uint16_t attribute);
    // Landing capability (CAfcsLandCapability).
    int ComputeLandingCapability();
    bool IsAttHdgSwitchingNormal() const;
    bool IsAirDataSwitchingNormal() const;
    // ECAM lines (CAfcsInops).
    void UpdateEcamCapability();
    bool IsFcuPowered(int side) const;
    // Flight envelope (CAfcsFltEnv).
    void UpdateFlightEnvelope();
    void UpdateMinimumSpeeds();
    void UpdateVls();
    void ClearVls();
    void UpdateGreenDot();
    bool ComputeReferenceSpeeds(bool landing, int configuration, double weight);

    void* block_;
    std::uint8_t constructing_ = 0;
    CAtmosphere atmosphere_;
    std::unique_ptr<ApMain> channels_[2];
    std::size_t ecpOutputs_[2] = {0, 0};
    std::uint8_t narrowBodyFamily_ = 0;
    std::uint8_t capabilityDegraded_ = 0;
    AttentionMonitor attention_;
    std::int32_t fdCode_ = 0;
    std::int32_t apCode_ = 0;
    std::uint8_t onGround_ = 0;
    // Flight envelope.
    double minimumSpeedConstant_ = 60.70458473948473;
    double bandSpeed_[2] = {0.0, 0.0};
    double grossWeight_ = 0.0;
    double takeoffWeight_ = 0.0;
    double landingWeight_ = 0.0;
    double f_ = 0.0;
    double s_ = 0.0;
    std::uint8_t fValid_ = 0;
    std::uint8_t sValid_ = 0;
    std::uint8_t powered1_ = 0;
    std::uint8_t powered2_ = 0;
    std::uint8_t poweredEither_ = 0;
    double vlsAirborneTimer_ = 0.0;
    std::unique_ptr<CharSpd> charSpeeds_;
    std::unique_ptr<InitMessage> initMessage_;
    std::unique_ptr<CSystemFaultReporter> faultReporter_;
    KT_Remember fcuPower_;
    std::int32_t fdSource_[2] = {2, 2};
    std::uint8_t fdEngaged_[2] = {0, 0};
    std::uint8_t apEngaged_[2] = {0, 0};
    std::int32_t masterChannel_ = 3;
    std::uint8_t dualEngaged_ = 0;
    std::uint8_t approachActive_ = 0;
    std::int32_t landingCategory_ = 1;
    double dt_ = 0.0;
    double apBoxTimer_ = 0.0;
    double fdBoxTimer_ = 0.0;
    std::int32_t lastApCode_ = 0;
    std::int32_t lastFdCode_ = 0;
    std::int32_t singleHold_ = 0;
    double capabilityTimer_ = 0.0;
    double groundTime_ = 0.0;
    double catBoxTimer_ = 0.0;
    std::int32_t catCode_ = 0;
    std::int32_t lastCatCode_ = 0;
    double dualBoxTimer_ = 0.0;
    std::int32_t dualCode_ = 0;
    std::int32_t lastDualCode_ = 0;
    std::uint8_t capabilityBoxed_ = 0;
    int fit_ = 0;
};
