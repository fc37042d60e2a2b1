#pragma once
// The flight-control system model of the wide body. It owns the two data
// concentrators, the three PRIMs and two SECs, the backup control module, the
// rudder trim unit, the nineteen surfaces, the twenty-seven servo jacks and
// the THS actuator, all exchanging their data through the flight-control
// data record it holds, and runs them in a fixed order once per step. Around
// the computers it does the wiring and system logic: side sticks and pedals,
// the law reconfiguration, the jack wiring, master selection and servo
// arbitration, the published surface positions and flags, computer power and
// panel lights, and the debug pages.
//
// Sources: Z26_FltCtls (construction, step, reset), Z26_FltCtlsInit (build,
// idents, panels), Z26_FltCtlsConfigure (jacks and surfaces),
// Z26_FltCtlsCockpitControls, Z26_FltCtlsGyroAccel, Z26_FltCtlsOpMode,
// Z26_FltCtlsCtlSurfaces, Z26_FltCtlsSurfaceData, Z26_FltCtlsWiring,
// Z26_FltCtlsInops, Z26_FltCtlsDebug, Z26_FltCtlsNames.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "Z26_FltCtlsOut.h"

class FltCtlSurface;
class PrimSec;
class Pftu;
class ServoJack;
class StabTrimActuator;
class Z26_Bcm;
class Z26_Fcdc;
class Z26_Prim;
class Z26_Sec;
struct YawBlock;

class Z26_FltCtls : public BaseModel {
public:
    static constexpr int kDebugPageId = debug_page_ids::kFlightControls;
    static constexpr int kDebugSubPages = 59;
    static constexpr std::int32_t kProtectionFaultId = 8192;
    static constexpr double kAoaProtectionDelay = 8.0;  // s after lift-off

    explicit Z26_FltCtls(void* block);
    ~Z26_FltCtls() override;

    bool Initialise();
    // True while the equations of motion reset or trim; set every step.
    void SetReset(bool reset);
    void Iterate(double dt);
    // Systems reset or reposition.
    void Reset() override;
    void UpdateInops() override;

    // Display texts of the flight-control enumerations, copied into the
    // model's name buffer (at most 20 characters), which the next call
    // overwrites.
    const char* ServoModeText(int mode);
    const char* ComputerIdText(int id);
    const char* HydraulicText(char system);
    const char* ComputerStatusText(int status);
    const char* PhaseText(int phase);
    const char* LawText(int law);
    // The deflection limits of the flight-control data record.
    static void SetDeflectionLimits(DeflectionLimits& limits);

    const Z26_FltCtlsOut& Out() const { return out_; }
    Z26_FltCtlsOut& Record() { return out_; }
    PrimSec& Computer(int k) const;  // PRIM 1 to 3, SEC 1, SEC 2
    Z26_Prim& Prim(int i) const { return *prims_[i < 0 ? 0 : (i > 2 ? 2 : i)]; }
    Z26_Sec& Sec(int i) const { return *secs_[i == 1 ? 1 : 0]; }
    Z26_Fcdc& Fcdc(int side) const { return *fcdcs_[side == 1 ? 1 : 0]; }
    const FltCtlSurface& Surface(int i) const { return *surfaces_[i < 0 ? 0 : (i >= kSurfaceCount ? 0 : i)]; }
    const ServoJack& Jack(int i) const { return *jacks_[i < 0 ? 0 : (i >= kJackCount ? 0 : i)]; }
    Z26_Bcm& Bcm() const { return *bcm_; }
    Pftu& RudderTrimUnit() const { return *pftu_; }
    std::uint32_t GetStepCounter() const { return stepCounter_; }
    double GetResetFadeTime() const { return resetFadeTime_; }
    double GetTimeSinceLiftOff() const { return timeSinceLiftOff_; }
    bool IsOnGround() const { return onGround_; }

private:
    // Init.
    void Build();
    void BindPanels();
    void SetStickGains();
    // Configure.
    void Configure();
    void ConfigureElevators();
    void ConfigureAilerons();
    void ConfigureRudder();
    void ConfigureSpoilers();
    void InitialiseJack(int jack, int id0, ServoRecord* servo0, int id1, ServoRecord* servo1, char system,
                        int position, const char* name);
    // CockpitControls and GyroAccel.
    void ReadCockpitControls();
    void ReadCommonInputs();
    void SetStickDeadBands();
    void UpdateGroundState();
    void UpdateStickMonitor();
    void RouteGyroInputs();
    void WriteDeadBandFlags();
    // OpMode.
    void SelectMasterId();
    void ResetOpMode();
    void EvaluateConditions();
    void SelectLaws();
    void WriteModeOutputs();
    // CtlSurfaces.
    void UpdateActuation();
    void SelectMaster();
    void CopyMasterCommands(const PrimSec& master);
    void Arbitrate(const int* computers, const int* servos, int count, bool elevator);
    void ArbitrateElevators();
    void ArbitrateAilerons();
    void ArbitrateRudder();
    void UpdateElevators();
    void UpdateAilerons();
    void UpdateRudder();
    void UpdateSpoilers();
    // SurfaceData.
    void WriteSurfaceData();
    // Wiring.
    void UpdateWiring();
    void UpdateComputerPower();
    void UpdatePushButtonLights();
    void UpdateRudderTrimDisplay();
    void UpdatePriorityLights();
    // Debug.
    void WriteDebugPage();
    void WriteSystemPage();
    void WriteCockpitPage();
    void WriteAileronPage();
    void WriteRudderPage();
    void WriteSurfacePage(int surface, const char* name);
    void WriteElevatorPage();
    void WriteJackPage(int jack, int surface, const char* aeroLabel, double aero, const char* label);
    void WriteComputerPage(int k);
    void WriteElevatorControlPage();
    void WriteControlLines(int line, int jack1, int jack2);
    void WriteAileronControlPage(bool right);
    void WriteBcmPage();
    void WriteRudderControlPage();
    void WritePftuPage();
    void WriteSpoilerPage(int pair);
    void WriteGroundSpoilerPage();
    void WriteThsPage();
    void WriteTrimLawPage();
    void WriteModePage();
    void WriteLawsPage();
    void WriteRollLawPage();
    void WritePitchBlendPage();
    void WriteAlphaSpeedsPage();
    void WriteSpoilerPositionsPage();
    void WriteAlphaProtectionPage();
    void WritePitchLawPage();
    void WritePitchTrimPage();
    void WriteOverspeedPage();
    void WriteLoadAlleviationPage();
    void WriteAoaPage();
    void WriteBetaTargetPage();
    void WriteYawBuildUpPage();
    void WriteYawDampingPage();
    void WriteLateralLines();
    void WriteYawResultLines(const YawBlock& y);
    void WriteAutopilotYawPage();
    const char* MasterText(int id) const;

    double D(std::size_t offset) const;
    std::uint8_t B(std::size_t offset) const;

    std::uint32_t stepCounter_ = 0;
    double resetFadeTime_ = 0.0;
    std::unique_ptr<Z26_Fcdc> fcdcs_[2];
    std::unique_ptr<Z26_Prim> prims_[kPrimCount];
    std::unique_ptr<Z26_Sec> secs_[kSecCount];
    std::unique_ptr<Z26_Bcm> bcm_;
    std::unique_ptr<Pftu> pftu_;
    std::unique_ptr<FltCtlSurface> surfaces_[kSurfaceCount];
    std::unique_ptr<ServoJack> jacks_[kJackCount];
    std::unique_ptr<StabTrimActuator> ths_;
    Z26_FltCtlsOut out_;
    std::uint8_t* panelSwitches_ = nullptr;
    std::uint8_t* panelLights_ = nullptr;
    std::uint8_t* panel2Switches_ = nullptr;
    std::uint8_t* panel2Lights_ = nullptr;
    std::uint8_t* captainPriorityLights_ = nullptr;
    std::uint8_t* firstOfficerPriorityLights_ = nullptr;
    char* rudderTrimText_ = nullptr;
    // The rudder trim text last written, and what it was printed from.
    struct ShownTrim {
        bool known = false;
        bool powered = false;
        double trim = 0.0;
        char text[6] = {};
    };
    ShownTrim shownTrim_;
    bool takeOffThrustLatch_ = false;
    bool onGround_ = false;
    bool airborneLatch_ = false;
    double stickOutTimer_ = 0.0;
    double surfaceLoad_ = 0.0;
    bool computerOperative_[kComputerCount] = {};
    double pitchStickGain_ = 0.16;
    double rollStickGain_ = 0.2;
    double timeSinceLiftOff_ = 0.0;
    std::uint32_t conditionCounter_ = 0;
    double dt_ = 0.0;
    std::uint8_t* surfaceOutput_ = nullptr;  // block + flight_control_fields::kAeroSurfaceOutput
    DebugPage debug_;
    char nameText_[20] = {};
};
