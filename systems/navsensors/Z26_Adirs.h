#pragma once
// The air data and inertial reference system of the Z26: three ADIRUs, three
// pitot-static probes, two total-air-temperature probes and three
// angle-of-attack probes. Each step it decides the units' supplies, feeds the
// probes, runs the units, reads the ADIRS panel, drives its lights,
// publishes the unit records and positions, and posts the inoperative items.
//
// Each unit runs every step; each probe, each unit's supply and status, the
// panel and the block copies are refreshed every fourth step, in a cycle of
// four phases (one per unit, then the panel and outputs).
#include <cstdint>
#include <memory>

#include "AdirsOut.h"
#include "BaseModel.h"
#include "DebugPage.h"

struct AdirsLightArea;
struct AdirsPanelArea;
class Adiru;
class Aoa;
class PitotStatic;
class Tat;

class Z26_Adirs : public BaseModel {
public:
    static constexpr double kBatteryTime = 300.0;  // s of ADIRU 2 on BAT HOT 2 after DC 2 is lost

    explicit Z26_Adirs(void* block);
    ~Z26_Adirs() override;

    // Registers the idents of the model and its parts.
    void Initialise();
    void Reset() override;
    void Iterate(double dt);
    void UpdateInops() override;

    const AdirsOut& GetOutputs() const { return out_; }
    Adiru& GetUnit(int unit) const;
    int GetPhase() const { return phase_; }
    double GetBatteryTimer() const { return batteryTimer_; }
    bool IsOnBattery() const { return anyOnBat_; }

private:
    void InitialiseState();
    void IterateAdirus();
    void QuickAlign(int unit);
    void UpdatePower(int unit);
    bool Adiru2BatteryAvailable();
    void SetSelectedMode(int unit, std::int32_t position);
    void UpdateAoaProbe(int unit);
    void UpdatePitotProbe(int unit);
    void UpdateTatProbe(int probe);
    void RunUnitPhase(int unit);

    // Outputs.
    void WriteUnitStatus(int unit);
    void CopyOutputs();
    void ReadMalfunctions();
    void PublishPositions();
    void SetStatusCode(int unit);
    void UpdateAlignSummary();

    // Panel.
    void UpdatePanel();
    void UpdateLights();
    void ReadSwitchingSelectors();

    // Debug pages.
    void WriteDebugPages();
    void WritePowerPage();
    void WriteUnitStatePage(int unit);
    void WriteAirDataPage(int unit);
    void WriteInertialPage(int unit);
    void WriteProbePages(int page);
    void WritePositionPage(int unit);
    void WriteLateralPage();

    bool Bus(std::size_t offset) const;
    std::uint8_t ProbeHeat(int unit, std::size_t byte) const;

    AdirsOut out_{};
    std::unique_ptr<Adiru> units_[3];
    std::unique_ptr<PitotStatic> pitot_[3];
    std::unique_ptr<Aoa> aoa_[3];
    std::unique_ptr<Tat> tat_[2];
    AdirsPanelArea* panel_ = nullptr;
    AdirsLightArea* lights_ = nullptr;
    double dt_ = 0.0;
    double twoDt_ = 0.0;
    int phase_ = 0;
    std::uint8_t selectorOff_[3] = {};
    std::uint8_t lampTest_ = 0;
    std::uint8_t onBat_[3] = {};
    std::uint8_t anyOnBat_ = 0;
    double batteryTimer_ = 0.0;
    // Time since the battery timer was last evaluated (it is evaluated in
    // unit 2's phase only).
    double sinceBatteryCheck_ = 0.0;
    std::uint8_t adrOk_[3] = {};
    char modeText_[24] = {};
    DebugPage debug_;
};
