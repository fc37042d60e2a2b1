#pragma once
// The PFD formatter of one display-management computer: each step its DMC is
// powered it fills the DMC's PFD area (the PFD display-unit record) for the
// side the DMC serves and its PFD bus area (a copy of a flight-guidance
// area), from the inertial and air-data signals of bus 1, the gear and slat
// and flap signals of bus 3 and the autoflight, flight-management, radio and
// TCAS fields of the block; it also hands the two temperature source records
// to the DMC's state for the SD.
#include <cstdint>
#include <memory>

#include "DuRecord.h"
#include "EngineeringFilter.h"

class CAtmosphere;
class KTP0001_02_ArincBus;
class Table;
class Z26_PerformanceTables;
struct DisplaySystemData;
struct DmcSignal;

class DmcPfd {
public:
    // VMO and MMO of the two families, and the lowest Mach shown.
    static constexpr double kWideVmo = 169.76705901720305;    // 330 kt
    static constexpr double kNarrowVmo = 180.05597168491232;  // 350 kt
    static constexpr double kWideMmo = 0.86;
    static constexpr double kNarrowMmo = 0.82;
    static constexpr double kLowestMach = 0.4;

    DmcPfd(int dmcIndex, void* block, DisplaySystemData* data);
    ~DmcPfd();
    DmcPfd(const DmcPfd&) = delete;
    DmcPfd& operator=(const DmcPfd&) = delete;

    void SetNarrowBody();
    void SetHeadingWindow(bool open) { headingWindow_ = open; }
    void BindAreas(PfdDuRecord* pfd, PfdBusRecord* bus);
    void Iterate(int irSource, int adrSource, int side, double dt);

    int GetFmgcSide() const { return fmgcSide_; }
    bool IsNarrowBody() const { return narrowBody_; }
    double GetKeptRadioAltitude() const { return radioAltitude_; }

private:
    // The steps of Iterate, in order.
    void SelectChannels(int irSource, int adrSource);
    void WriteFcuTargets();
    void WriteTrack();
    void WriteAttitude();
    void WriteHeading();
    void WriteVerticalSpeed();
    void WriteAltitudeAndMach();
    void WriteMaximumSpeed();
    void WriteSpeedTrend();
    void WriteBaroText();
    void WriteAirspeed();
    void WriteSideslip();
    void WriteRadioAltitude();
    void WriteAlphaSpeeds();
    void WriteGuidance();
    void WriteBusArea();
    void WriteLandingSystem();
    void WriteIlsData();
    void WriteSideStick();
    void WriteFmsDeviations();
    void WriteElevationAndMinimums();
    void WriteTcas();
    void WriteCharacteristicSpeeds();
    void WriteTemperatures();

    DmcSignal Ir(int signal);
    DmcSignal Adr(int signal);
    bool PitchDisagrees() const;
    double FlapSpeed();

    void* block_;
    DisplaySystemData* data_;
    bool narrowBody_ = false;
    bool headingWindow_ = false;
    double vmo_ = kWideVmo;
    double mmo_ = kWideMmo;
    double radioAltitude_ = 762.0000000030481;  // kept for the colours and minimums
    double dhTimer_ = 0.0;
    double tcasTimer_ = 0.0;
    std::uint8_t previousTcas_ = 0;
    int dmcIndex_;
    int irLri_ = 4;
    int adrLri_ = 1;
    int irSlot_ = 0;
    int adrSlot_ = 0;
    int side_ = 0;
    int fmgcSide_ = 0;
    double lastValidAltitude_ = 0.0;
    double dt_ = 0.0;
    bool ground_ = false;
    std::int32_t landingCode_ = 0;
    EngineeringFilter trendWashout_;
    EngineeringFilter airspeedLag_;
    EngineeringFilter verticalDeviationLag_;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    std::unique_ptr<CAtmosphere> atmosphere_;
    std::unique_ptr<Z26_PerformanceTables> performance_;
    std::unique_ptr<Table> wideFlapSpeeds_;
    std::unique_ptr<Table> narrowFlapSpeeds_;
    PfdDuRecord* pfd_ = nullptr;
    PfdBusRecord* bus_ = nullptr;
};
