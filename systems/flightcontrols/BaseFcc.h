#pragma once
// Common base of the flight-control computers: each computer's own copy of
// what a real computer receives from its sensors (air data, inertial data,
// radio altitude, slat and flap positions, hydraulics, the autopilot state)
// and the speed limits it computes, read once per step from avionics buses 1
// and 3 and from the generic block into plain fields; the computer's status,
// power flags and laws; an airspeed-trend filter and two numeric helpers.
//
// Sources: BaseFcc (construction, accessors), FccInterface (the bus and block
// readers), Z15BaseFcc (the readers with a wide-body and a narrow-body form).
// Angles degrees, airspeeds m/s, heights m.
#include <cstdint>
#include <memory>

#include "FccInputRecord.h"

class CAtmosphere;
class EngineeringFilter;
class KTP0001_02_ArincBus;
struct Z26_FltCtlsOut;

// Filled only by SetConfiguration, which no computer of the wide body calls.
struct FccConfiguration {
    std::uint8_t values[32];
    std::uint8_t complete;
};

class BaseFcc {
public:
    static constexpr double kRadiansToDegrees = 57.29577951308232;
    static constexpr double kNoRadioAltitude = 862.0;  // m, reported while there is none

    BaseFcc();
    virtual ~BaseFcc();
    BaseFcc(const BaseFcc&) = delete;
    BaseFcc& operator=(const BaseFcc&) = delete;

    // Side limited to 0..1.
    void SetBlocks(int side, void* block, Z26_FltCtlsOut* record);
    void SetBlock(int side, void* block);
    void SetDataRecord(Z26_FltCtlsOut* record);
    void SetWideBody() { wideBody_ = 1; }
    // Once only: the filter, the bus-1 and bus-3 readers and the atmosphere.
    void CreateBuses();
    void DeleteBuses();
    void SetConfiguration(const FccConfiguration& configuration) { configuration_ = configuration; }

    virtual bool IsPowered() const { return poweredNarrow_ != 0; }
    virtual bool IsConfigured() const { return configuration_.complete == 0; }
    // Airspeed trend 0 and the filter preset to the present airspeed.
    virtual void ResetFilter();

    bool IsPoweredWide() const { return poweredWide_ != 0; }
    void SetStatus(int status) { status_ = status; }
    int GetStatus() const { return status_; }
    bool IsOperative() const { return status_ == 4; }
    int GetPitchLaw() const { return pitchLaw_; }
    int GetRollLaw() const { return rollLaw_; }
    int GetYawLaw() const { return yawLaw_; }
    int GetFlapConfiguration() const { return flapConfiguration_; }
    double GetAirspeedTrend() const { return input_.airspeedTrend; }
    double GetSignal15() const { return input_.inertialSignal15; }
    const FccInputRecord& GetInputs() const { return input_; }
    const FccSelectedData& GetSelectedData() const { return selected_; }
    double GetProtectionSpeed() const { return protectionSpeed_; }
    double GetMaximumSpeed() const { return maximumSpeed_; }
    double GetVmoSpeed() const { return vmoSpeed_; }
    double GetFlapPosition() const { return flapPosition_; }
    double GetSlatPosition() const { return slatPosition_; }
    bool IsClean() const { return clean_ != 0; }
    bool AreSlatsExtended() const { return slatsExtended_ != 0; }
    bool AreFlapsExtended() const { return flapsExtended_ != 0; }
    bool IsBelow50Ft() const { return below50Ft_ != 0; }
    bool IsBelow100Ft() const { return below100Ft_ != 0; }
    bool IsBelow2000Ft() const { return below2000Ft_ != 0; }
    bool HasFewerThanThreeAoaSources() const { return fewerThanThreeAoa_ != 0; }
    const AutopilotInputs& GetAutopilot() const { return autopilot_; }

    // Per-step readers.
    void ReadInputs();
    void ReadLriFlags();
    void ReadAutopilotAndPower();
    void UpdateSpeedLimits();
    void ReadFlaps();
    void ReadSlats();
    void UpdateHydraulics();

    // value / positive limit above 0, else -(value / negative limit).
    static double NormaliseDeflection(double positiveLimit, double negativeLimit, double value);
    // 0 when -band < value < band; otherwise moved towards 0 by the band.
    static double DeadBand(double value, double band);

protected:
    // Bus readers: false (the field unchanged) when no source qualifies or
    // the value is not finite.
    bool ReadBus1(int signal, double& field);
    bool ReadBus3(int signal, double& field);
    void UpdateAngleOfAttackWide();
    void UpdateRadioAltitudeWide();
    void ReadRadioAltitudeNarrow();
    void UpdateHydraulicsNarrow();

    FccInputRecord input_{};
    FccSelectedData selected_{};
    std::uint8_t wideBody_ = 0;
    std::uint8_t busesCreated_ = 0;
    int side_ = 0;
    std::uint8_t poweredWide_ = 0;
    std::uint8_t poweredNarrow_ = 0;
    void* genericBlock_ = nullptr;
    Z26_FltCtlsOut* record_ = nullptr;
    FccConfiguration configuration_{};
    int status_ = 1;
    // Outputs, written by the derived computer.
    double pitchCommand_ = 0.0;
    double rollCommand_ = 0.0;
    double yawCommand_ = 0.0;
    double leftAileronCommand_ = 0.0;
    double rightAileronCommand_ = 0.0;
    double leftSpoilerCommand_ = 0.0;
    double rightSpoilerCommand_ = 0.0;
    double dt_ = 0.0;
    char hydraulicLetters_[3] = {' ', ' ', ' '};  // narrow body
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    std::unique_ptr<EngineeringFilter> trendFilter_;
    // Speed limits, m/s.
    double protectionSpeed_ = 0.0;  // Mach 0.866 or 330 kt + 4 m/s
    double maximumSpeed_ = 0.0;     // Mach 0.89 or 330 kt + 12 m/s
    double vmoSpeed_ = 0.0;         // Mach 0.86 or 330 kt
    int flapConfiguration_ = 1;
    std::uint8_t clean_ = 1;
    int pitchLaw_ = 5;
    int rollLaw_ = 5;
    int yawLaw_ = 5;
    double flapPosition_ = 0.0;
    double slatPosition_ = 0.0;
    std::uint8_t below50Ft_ = 0, below100Ft_ = 0, below2000Ft_ = 0;
    std::uint8_t onGround_ = 0;
    std::uint8_t weightOnWheels_ = 0;
    std::uint8_t greenPressurised_ = 0, bluePressurised_ = 0, yellowPressurised_ = 0;
    AutopilotInputs autopilot_{};
    std::uint8_t slatsExtended_ = 0;
    std::uint8_t flapsExtended_ = 0;
    std::uint8_t inertialLriPowered_[3] = {};  // LRIs 4, 5, 6
    std::uint8_t airDataLriPowered_[3] = {};   // LRIs 1, 2, 3
    std::uint8_t afcsPower_[2] = {};
    std::uint8_t radioAltimeterPowered_[2] = {};  // LRIs 58, 59
    std::uint8_t narrowBodyBytes_[2] = {};
    std::uint8_t bothMainGearOnGround_ = 0;
    std::uint8_t fewerThanThreeAoa_ = 0;
    std::unique_ptr<CAtmosphere> atmosphere_;
};
