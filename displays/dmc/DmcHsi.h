#pragma once
// The ND formatter of one display-management computer: every step its DMC is
// powered it fills the DMC's ND area and ND auxiliary area: mode and range
// from the side's EFIS control panel, heading, speeds, selected heading,
// track, ILS course and wind, the navaid records of the mode, the terrain and
// TCAS data and the chronometer.
#include <cstdint>
#include <memory>

#include "BaseDmc.h"
#include "DuRecord.h"
#include "EngineeringFilter.h"
#include "KT_Remember.h"

class KTP0001_02_ArincBus;
struct DmcSignal;

class DmcHsi : public BaseDmc {
public:
    static constexpr int kIntruderSlots = 9;
    static constexpr std::size_t kIntruderSize = 48;
    // Chronometer states.
    enum Chrono : std::int32_t { kRunning = 0, kStopped = 1, kReset = 3 };

    DmcHsi(int dmcIndex, void* block, DisplaySystemData* data);
    ~DmcHsi() override;

    void SetNarrowBody() override;
    void SetHeadingWindow(bool open) { headingWindow_ = open; }
    void BindAreas(NdDuRecord* nd, NdAuxDuRecord* aux);
    void Iterate(int irSource, int adrSource, double dt);

    double GetChronometerSeconds() const { return chronoSeconds_; }
    std::int32_t GetChronometerState() const { return chronoState_; }
    int GetIntruderCount() const { return intruderCount_; }
    double GetWindSpeed() const { return windSpeedFilter_.GetState(); }
    double GetWindDirection() const { return windDirectionFilter_.GetState(); }

private:
    // The side whose panel records and bytes the DMC reads: 0 captain, 1 first
    // officer; the PFD rule for DMC 3 (-1 when neither PFD uses it).
    int PanelSide() const;
    int ByteSide() const;
    DmcSignal Ir(int signal);
    DmcSignal Adr(int signal);

    void WriteMode();
    void WriteRoseVor(int side);
    void WriteRoseIls(int side);
    void WriteMapMode(bool arc);
    void WriteNavaids(NavaidRecord& first, NavaidRecord& second, int side, bool stationFlag);
    void WriteSpeedsAndHeadings();
    void WriteWind();
    void WriteTerrain();
    void WriteTcas();
    void WriteChronometer();
    void WriteOptions();
    void WriteAgreement();

    void* block_;
    int dmcIndex_;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    int irLri_ = 4;
    int irSlot_ = 0;
    int adrLri_ = 1;
    int adrSlot_ = 0;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    bool latitudeValid_ = false;
    bool longitudeValid_ = false;
    double groundSpeed_ = 0.0;
    double tas_ = 0.0;
    double heading_ = 0.0;
    double previousHeading_ = 0.0;
    double track_ = 0.0;
    bool groundSpeedValid_ = false;
    bool tasValid_ = false;
    bool headingValid_ = false;
    bool trackValid_ = false;
    EngineeringFilter windSpeedFilter_;
    EngineeringFilter windDirectionFilter_;
    EngineeringFilter tasFilter_;
    std::int32_t windHold_ = 0;
    double turnTimer_ = 0.0;
    bool recentlyTurning_ = false;
    double lastWindDirection_ = 0.0;
    KT_Remember chronoButton_;
    std::int32_t chronoState_ = kReset;
    double chronoSeconds_ = 0.0;
    bool headingWindow_ = false;
    std::int32_t option_ = 5;
    std::int32_t lastMode_ = -1;
    std::int32_t lastSelector_ = -1;
    std::uint8_t modeChanged_ = 0;
    std::uint8_t selectorChanged_ = 0;
    std::int32_t modeChangeCounter_ = 0;
    std::int32_t lastRange_ = -1;
    std::uint8_t intruders_[kIntruderSlots][kIntruderSize] = {};
    int intruderCount_ = 0;
    int transferIndex_ = 0;
    int transferStep_ = 0;
    double dt_ = 0.0;
    std::size_t efisSwitching_;
    std::size_t efisDmc_[2];
    std::size_t glareshield_[2];
    NdDuRecord* nd_ = nullptr;
    NdAuxDuRecord* aux_ = nullptr;
};
