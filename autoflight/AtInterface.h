#pragma once
// The autothrust's inputs and outputs: fills AtsData from the buses and the
// generic block at the start of each step (AtInputs), and at its end writes
// the engine commands, the lamps and flags for the FCU, the warnings and the
// engines, and the A/THR cells of both FMAs (AtOutputs). Binds the fit's
// block areas and constants.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "AtBase.h"
#include "FcuPanelOutputs.h"
#include "KT_Remember.h"

class KTP0001_02_ArincBus;

class AtInterface : public AtBase {
public:
    AtInterface();
    ~AtInterface() override;

    void SetAircraftFit(int fit);
    // Makes the bus objects and clears the inputs of AtsData.
    void Initialise();
    // Keeps a press of the FCU A/THR push-button seen between two steps.
    void LatchPushButton();
    void ReadInputs();
    void WriteOutputs();
    // The engagement bytes and the A/THR column of both FMAs from the record
    // as it stands, between two steps.
    void PublishEngagement();
    void ResetOutputs();
    double GetCommandLimit() const { return commandLimit_; }

private:
    struct FmaCell {
        char text[14];
        std::uint16_t attribute;
    };
    static_assert(sizeof(FmaCell) == 16);

    // Inputs (AtInputs.cpp).
    bool Byte(std::size_t offset) const;
    bool ReadBus(KTP0001_02_ArincBus& bus, int signal, double& value, double limit);
    bool ReadN1(int lri, int slot, double& value);
    void ReadPushButton();
    void ReadAirData();
    void ReadEngines();
    void ReadSpeedLimits();
    // Outputs (AtOutputs.cpp).
    void UpdateOffAlert();
    void UpdateTakeoffFlag();
    void UpdateThrustTargets();
    void UpdateFmaColumn();
    void UpdateModeRow();
    void UpdateManualThrust();
    void UpdateMessageRow();
    void UpdateSpeedPreselection();
    void UpdateEngagementCell();
    void SetRow(int row, const char* text, std::uint16_t attribute);
    void CopyRows();

    std::size_t panel_ = FcuPanelOutputs::kOffset;
    std::uint8_t narrowBody_ = 0;
    double vmo_ = 169.76705901720305;
    double mmo_ = 0.86;
    double commandLimit_ = 6.0;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    std::unique_ptr<KTP0001_02_ArincBus> bus4_;
    std::uint8_t samples_[4] = {};
    // The press of a step between two autothrust steps, kept for the next one.
    std::uint8_t pressLatched_ = 0;
    KT_Remember pushButton_;
    KT_Remember disconnectButton_;
    std::uint8_t lastOn_ = 0;
    FmaCell rows_[3] = {};
    KT_Remember engagementCell_;
    double cellBoxTimer_ = -1.0;
    std::uint8_t reminderArmed_ = 0;
    std::uint8_t reminderShowing_ = 0;
    double offAlertTimer_ = 0.0;
};
