#pragma once
// Owner of every clickable cockpit panel on the one cockpit canvas: the panel
// layout, their start-up in a fixed order, the hit test of mouse clicks, the
// per-step processing of one visible panel in turn, the drawing, the resets
// and presets, the remote panel groups, the keyboard and joystick requests,
// the cockpit sections of saved situations and the external cockpit link.
//
// Panels are held by layout id; a slot without a panel stays idle.
// The FCU, the two EFIS control panels, the data-screen keys and the clock
// take no click at once (their knobs count calls): their presses, releases
// and wheel notches reach them once, at the next step.
#include <cstdint>
#include <memory>
#include <string>

#include "CApuFirePanel.h"
#include "CCargoAirConPanel.h"
#include "CCargoSmokePanel.h"
#include "CCvrPanel.h"
#include "CDataScreen.h"
#include "CEcamCntlPanel.h"
#include "CEfisSwPanel.h"
#include "CEmrPwrPanel.h"
#include "CEngFirePanel.h"
#include "CEvacPanel.h"
#include "CFcuPanel.h"
#include "CFltCtlPanelL.h"
#include "CFltCtlPanelR.h"
#include "CGlareSheildLeft.h"
#include "CGpwsPanel.h"
#include "CHydPanelPanel.h"
#include "CManEngPanel.h"
#include "CMcduPanel.h"
#include "COxygenPanel.h"
#include "CStabPanel.h"
#include "CVentilationPanel.h"
#include "CThrustLever.h"
#include "CZ26_Acp.h"
#include "CZ26_AdiruPanel.h"
#include "CZ26_AirPanel.h"
#include "CZ26_Clock.h"
#include "CZ26_EfisDmc.h"
#include "CZ26_ElectricalPanel.h"
#include "CZ26_FuelJeterson.h"
#include "CZ26_FuelPanel.h"
#include "CZ26_Rmp.h"
#include "CZ26_RudderTrim.h"
#include "TcasPanel.h"
#include "CockpitMouseEvent.h"
#include "CommonCockpit.h"
#include "DrawnSequence.h"
#include "EnginePanelFields.h"
#include "AcpInputs.h"
#include "CNavPanel.h"
#include "ClockPanelArea.h"
#include "EcamPanelInputs.h"
#include "GpwsPanelInputs.h"
#include "LandingGearPanelArea.h"
#include "LightSwitchPanelArea.h"
#include "OverheadEnginePanelAreas.h"
#include "OverheadPanelAreas.h"
#include "SmallOverheadPanelAreas.h"
#include "TcasPanelArea.h"
#include "AdirsPanelArea.h"
#include "PedestalPanelAreas.h"
#include "RmpPanelAreas.h"
#include "StabTrimPanelArea.h"
#include "UndercarriageOut.h"

class BannerLink;
class BaseDisplay;
class CockpitFieldCopy;
class SettingsFileClass;
namespace draw {
class Canvas;
}

class CockpitManager : public CommonCockpit {
public:
    struct PanelLayoutRecord {
        int id, x, y, width, height;  // covers x..x+width, y..y+height, ends included
    };
    struct ViewRect {
        int left, top, right, bottom;
    };
    enum RemoteGroup : int { kNoGroup, kOverhead, kMainPanel, kPedestal };
    // The keyboard and joystick requests of one step, decoded.
    struct ControlRequests {
        int flapDetent = -1;      // 0 (UP) .. 4 (FULL); -1 none
        int gearLever = -1;       // 1 up, 0 down, -1 none
        int speedBrake = -1;      // lever position 0, 1, 2, 3 or 5; -1 none
        int parkBrake = -1;       // 1 set, 0 released, -1 none
    };
    static constexpr int kPanelCount = 50;
    static constexpr int kLampTestFrames = 100;
    static constexpr int kQueueSize = 16;
    // The bytes the lamp test sets, in the panels' input areas, in this order:
    // mostly the panels' reset requests.
    static constexpr std::size_t kLampTestBytes[34] = {
        // the second byte past the electrical input area (its lamps and lamp test); read by no model
        ElecPanelInputs::kOffset + sizeof(ElecPanelInputs) + 1,
        LightSwitchInputs::kOffset + offsetof(LightSwitchInputs, resetRequest),
        AdirsLightArea::kOffset + offsetof(AdirsLightArea, light[AdirsLightArea::kAlign]),
        HydPanelInputs::kOffset + offsetof(HydPanelInputs, resetRequest),
        AirPanelInputs::kOffset + offsetof(AirPanelInputs, resetRequest),
        FuelPanelInputs::kOffset + offsetof(FuelPanelInputs, resetRequest),
        FltCtlPanelInputs::kLeftOffset + offsetof(FltCtlPanelInputs, resetRequest),
        FltCtlPanelInputs::kRightOffset + offsetof(FltCtlPanelInputs, resetRequest),
        ApuFireInputs::kOffset + offsetof(ApuFireInputs, resetRequest),
        EngFireInputs::kOffset + offsetof(EngFireInputs, resetRequest),
        small_panel_areas::kJettisonInput + offsetof(FourKeyPanelInputs, resetRequest),
        small_panel_areas::kEmerElecInput + offsetof(FourKeyPanelInputs, resetRequest),
        small_panel_areas::kCargoSmokeInput + offsetof(FourKeyPanelInputs, resetRequest),
        small_panel_areas::kVentilationInput + offsetof(FourKeyPanelInputs, resetRequest),
        ManEngInputs::kOffset - 2,  // no panel's: two bytes before the manual engine start area
        ManEngInputs::kOffset + offsetof(ManEngInputs, resetRequest),
        small_panel_areas::kCargoAirConInput + offsetof(FourKeyPanelInputs, resetRequest),
        small_panel_areas::kOxygenInput + offsetof(FourKeyPanelInputs, resetRequest),
        GpwsPanelInputs::kOffset + offsetof(GpwsPanelInputs, pressAll),
        // the landing-gear panel's input area +46, the undercarriage's gear-up indication byte
        GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, gearUpIc),
        NavPanelInputs::kOffset + offsetof(NavPanelInputs, resetRequest),
        NavPanelInputs::kOffset + sizeof(NavPanelInputs) + offsetof(NavPanelInputs, resetRequest),
        glareshield::ResetRequestOffset(0), glareshield::ResetRequestOffset(1),
        ClockPanelInputs::kOffset + offsetof(ClockPanelInputs, resetRequest),
        EcamPanelInputs::kOffset + offsetof(EcamPanelInputs, lampTestRequest),
        // the second byte past the rudder-trim input area (its text and test byte); read by no model
        RudderTrimInputs::kOffset + sizeof(RudderTrimInputs) + 1,
        // the second byte past the radio management panels' input areas (up to their test byte); read by no model
        RmpInputs::kOffsets[0] + sizeof(RmpInputs) + 1, RmpInputs::kOffsets[1] + sizeof(RmpInputs) + 1,
        LndGearInputs::kOffset + offsetof(LndGearInputs, resetRequest),
        AcpInputs::kOffsets[0] + offsetof(AcpInputs, lampTestRequest),
        AcpInputs::kOffsets[1] + offsetof(AcpInputs, lampTestRequest),
        TcasPanelInputs::kOffset + offsetof(TcasPanelInputs, defaults),
        // within the THS position double that the actuator writes back every step
        StabTrimPositionArea::kOffset + offsetof(StabTrimPositionArea, trim) + 6};
    static constexpr std::size_t kMastersOnRequest = engine_panel_fields::kMastersOnRequest;

    CockpitManager();
    ~CockpitManager();
    CockpitManager(const CockpitManager&) = delete;
    CockpitManager& operator=(const CockpitManager&) = delete;

    static void ReportVersion();
    // Lays the panels out and initialises them in their fixed order, posting
    // one line per panel to the banner; stops at the first panel that fails.
    bool Initialise(const char* bitmapFolder, BannerLink* banner);
    void SetUpMcduDisplays(void* block, BaseDisplay* display);
    // Opens the "KtCockpitShm" block; true when the link is connected.
    bool CreateCockpitLink(void* block);
    // Releases the block (before the generic block closes).
    void CloseCockpitLink();

    // Once per model step from the 20th on.
    void Update(ViewRect view, CockpitMouseEvent* event);
    void Draw(draw::Canvas* dc);
    // A mouse event at a canvas point (picture point plus scroll).
    void OnMouse(const CockpitMouseEvent& event, draw::Canvas* dc);
    // A left double click (the toolkit's second press of two quick ones) at a canvas point.
    void OnDoubleClick(const CockpitMouseEvent& event);
    void ResetPanels();
    void SetLampTest(bool on);

    void DisableMouse() { mouseDisabled_ = true; }
    bool IsMouseDisabled() const { return mouseDisabled_; }
    void SetColdAndDark(bool on) { coldAndDark_ = on; }
    bool IsColdAndDark() const { return coldAndDark_; }
    void SetOverheadRemote(bool on) { SetGroupRemote(kOverhead, on); }
    void SetMainPanelRemote(bool on) { SetGroupRemote(kMainPanel, on); }
    void SetPedestalRemote(bool on) { SetGroupRemote(kPedestal, on); }

    void SaveSettings(SettingsFileClass* file);
    void LoadSettings(SettingsFileClass* file);
    // The last LoadSettings found FCU keys, the gear lever's key, in its file.
    bool LoadedFcuWindows() const { return loadedFcuWindows_; }
    bool LoadedGearLever() const { return loadedGearLever_; }
    // The FCU's knobs set from the record and its windows published to the
    // FCU logic at once, wherever the view is.
    void PublishFcuSettings(const FcuSettingRecord& record);
    // The FCU's windows set and published at once (see PublishFcuSettings).
    void SetFcuSettings(int speed, int heading, int altitude, int verticalSpeed);
    void SetGroundConfiguration(bool onGround);
    std::uint8_t GetThrustLeverDetent(int lever) const;
    void MoveStabWheel(double rate);
    void StopStabWheel();
    void ApplyControlInputs(const std::uint8_t* inputs);
    static ControlRequests DecodeControlInputs(const std::uint8_t* inputs);
    void SetParkBrake(bool release);
    void SetParkBrakeOff();
    void ToggleNavPanelButton(int side);
    void SetLightSwitchesOn();
    void UpdateMcduTimers(double dt);

    // The layout id of the first record that contains the point (never 1); -1 for none.
    int HitTest(int x, int y) const;
    void GetPanelPosition(int id, int& x, int& y) const;
    const PanelLayoutRecord& GetLayout(int id) const { return layout_[id < 0 || id >= kPanelCount ? 0 : id]; }
    static RemoteGroup GetRemoteGroup(int id);
    static const char* GetStartupText(int id);
    BasePanel* GetPanel(int id) const { return id >= 0 && id < kPanelCount ? panels_[id] : nullptr; }
    const char* GetBitmapFolder() const { return bitmapFolder_.c_str(); }
    bool HasCockpitLink() const;
    CockpitFieldCopy* GetCockpitLink() const { return link_.get(); }
    int GetVisibleCount() const { return visibleCount_; }
    int GetVisible(int i) const { return i >= 0 && i < visibleCount_ ? visible_[i] : -1; }
    int GetRotationIndex() const { return rotation_; }
    int GetLastClicked() const { return lastClicked_; }
    int GetLampTestCount() const { return lampTestCount_; }
    // The canvas point of the last event taken and how many were taken.
    int GetLastMouseX() const { return lastMouseX_; }
    int GetLastMouseY() const { return lastMouseY_; }
    int GetMouseCount() const { return mouseCount_; }
    int GetPendingCount() const { return queueCount_; }
    // A warm reset waits to bring the ground cart on line with EXT A.
    bool IsExtAPressArmed() const { return elec_.IsExtAPressArmed(); }

    CZ26_ElectricalPanel& GetElectrical() { return elec_; }
    CZ26_AdiruPanel& GetAdiru() { return adiru_; }
    CZ26_FuelPanel& GetFuel() { return fuel_; }
    CZ26_AirPanel& GetAir() { return air_; }
    CZ26_FuelJeterson& GetJettison() { return jettison_; }
    CEmrPwrPanel& GetEmergencyPower() { return emerPower_; }
    CCargoSmokePanel& GetCargoSmoke() { return cargoSmoke_; }
    CVentilationPanel& GetVentilation() { return ventilation_; }
    CCargoAirConPanel& GetCargoAirCon() { return cargoAirCon_; }
    COxygenPanel& GetOxygen() { return oxygen_; }
    CStabPanel& GetPitchTrim() { return stab_; }
    CZ26_RudderTrim& GetRudderTrim() { return rudderTrim_; }
    CZ26_EfisDmc& GetEfisDmc(int side) { return efisDmc_[side == 1 ? 1 : 0]; }
    CZ26_Clock& GetClock() { return clock_; }
    CGlareSheildLeft& GetGlareShield(int side) { return glareShields_[side == 1 ? 1 : 0]; }
    CHydPanelPanel& GetHydraulics() { return hyd_; }
    CFltCtlPanelL& GetFlightControlsLeft() { return fltCtlL_; }
    CFltCtlPanelR& GetFlightControlsRight() { return fltCtlR_; }
    CFcuPanel& GetFcu() { return fcu_; }
    CEcamCntlPanel& GetEcam() { return ecam_; }
    CEfisSwPanel& GetEfisSwitching() { return efisSw_; }
    CDataScreen& GetDataScreen() { return dataScreen_; }
    CZ26_Rmp& GetRmp(int n) { return rmp_[n < 0 || n > 2 ? 0 : n]; }
    CZ26_Acp& GetAcp(int side) { return acp_[side < 0 || side > 2 ? 0 : side]; }
    CGpwsPanel& GetGpws() { return gpws_; }
    CCvrPanel& GetCvr() { return cvr_; }
    CEvacPanel& GetEvac() { return evac_; }
    CEngFirePanel& GetEngineFire() { return engineFire_; }
    CApuFirePanel& GetApuFire() { return apuFire_; }
    CThrustLever& GetThrustLevers() { return thrustLevers_; }
    CManEngPanel& GetManualStart() { return manualStart_; }
    TcasPanel& GetTcas() { return tcas_; }
    CMcduPanel& GetMcdu(int side) { return mcdu_[side == 1 ? 1 : 0]; }

private:
    struct PendingEvent {
        int id;
        CockpitMouseEvent event;  // at canvas coordinates
    };

    void SetUpPanelLayout();
    bool InitialisePanel(int id, const char* folder);
    void ProcessPanel(int id, const CockpitMouseEvent& event);
    void ProcessAllPanels();
    void Enqueue(int id, const CockpitMouseEvent& event);
    // The oldest pending event, handed to its panel at its own point; the id, -1 for none.
    int ReplayPending();
    void SetGroupRemote(RemoteGroup group, bool on);
    void RebuildVisibleList(const ViewRect& view);

    // The panels of the wide-body cockpit, by their places in the layout.
    CZ26_ElectricalPanel elec_;
    CEcamCntlPanel ecam_;
    CZ26_AdiruPanel adiru_;
    CZ26_FuelPanel fuel_;
    CZ26_AirPanel air_;
    CHydPanelPanel hyd_;
    CEngFirePanel engineFire_;
    CApuFirePanel apuFire_;
    CFltCtlPanelL fltCtlL_;
    CEfisSwPanel efisSw_;
    CFcuPanel fcu_;
    CDataScreen dataScreen_;
    CThrustLever thrustLevers_;
    CManEngPanel manualStart_;
    CFltCtlPanelR fltCtlR_;
    CZ26_FuelJeterson jettison_;
    CEmrPwrPanel emerPower_;
    CCargoSmokePanel cargoSmoke_;
    CVentilationPanel ventilation_;
    CCargoAirConPanel cargoAirCon_;
    COxygenPanel oxygen_;
    CStabPanel stab_;
    CZ26_RudderTrim rudderTrim_;
    CZ26_EfisDmc efisDmc_[2];
    CGlareSheildLeft glareShields_[2];
    CZ26_Clock clock_;
    CZ26_Rmp rmp_[3];
    CZ26_Acp acp_[3];
    CGpwsPanel gpws_;
    CCvrPanel cvr_;
    CEvacPanel evac_;
    TcasPanel tcas_;
    CMcduPanel mcdu_[2];
    BasePanel* panels_[kPanelCount] = {};
    // What each panel's last drawing copied where.
    DrawnSequence drawn_[kPanelCount];

    bool firstUpdateDone_ = false;
    CockpitMouseEvent* mouseEvent_ = nullptr;
    int lampTestCount_ = 0;
    bool mouseDisabled_ = false;
    bool coldAndDark_ = false;
    bool loadedFcuWindows_ = false;
    bool loadedGearLever_ = false;
    PanelLayoutRecord layout_[kPanelCount];
    int visible_[kPanelCount];
    int visibleCount_ = kPanelCount;
    int rotation_ = 0;
    int lastClicked_ = 0;
    std::unique_ptr<CockpitFieldCopy> link_;

    PendingEvent queue_[kQueueSize] = {};
    int queueHead_ = 0;
    int queueCount_ = 0;
    int mcduHold_ = 0;  // steps an MCDU's replayed event still stands before the next
    int mcduHeld_ = -1;  // the MCDU panel whose replayed event stands
    int lastEventType_ = 0;  // of the last OnMouse
    int lastStepType_ = 0;   // of the last Update
    int lastMouseX_ = 0;
    int lastMouseY_ = 0;
    int mouseCount_ = 0;
    std::string bitmapFolder_;
    BaseDisplay* display_ = nullptr;
};
