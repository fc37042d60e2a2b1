#pragma once
// The main dialog's simulation: it owns every model, display and panel of
// the main program, runs the start-up sequence, the frame function with its
// model steps, and the end of simulation. Its window is a MainDialogView.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AircraftModel.h"
#include "AirportManager.h"
#include "AuralCallouts.h"
#include "BaseDisplay.h"
#include "CockpitCanvas.h"
#include "CockpitManager.h"
#include "CockpitMouseEvent.h"
#include "DisplayManager.h"
#include "EnvironmentModel.h"
#include "IterationRate.h"
#include "KT_Remember.h"
#include "LoopStatistics.h"
#include "MainProgramLock.h"
#include "NavDatabaseCheck.h"
#include "PilotModel.h"
#include "RunwayManager.h"
#include "ScenarioLoadSteps.h"
#include "ShortCutTargets.h"
#include "ShownView.h"
#include "SoundPlayer.h"
#include "SoundResources.h"
#include "StartPosition.h"
#include "StateBitmaps.h"

class BannerLink;
class CJoystickManager;
class CockpitScenarioSections;
class FcuScenarioSections;
class CDualFmc;
class FmgsScenarioSections;
class FuelScenarioSections;
class InstructorDialogs;
class KeyboardState;
class MalfunctionTriggers;
class ProgramDebugPages;
class ShortCutKeys;
class TrackRecorder;
struct RepoResult;
class CTrnShm;
class CVisShm;
class KT_P_0001_02_Shm;
class LogFileClass;
class MainDialogView;
class RealTimeLoop;
class ScenarioFile;
class SimManagerOwner;
class TerrainExchange;
class VisualInterface;
struct _cairo;
namespace draw {
class Canvas;
class Picture;
}  // namespace draw

class CVeltraneDlg : public ShortCutTargets, public ScenarioLoadSteps {
public:
    // Controls of the dialog template.
    enum Control : int {
        kStaticTop = 1000,
        kStaticKeyboard = 1001,
        kStaticGraphics = 1004,
        kStaticModel = 1005,
        kStaticFrame = 1006,
        kOverrunBar = 1008,
        kHiddenStart = 1009,
        kStatePicture = 1010,
        kAirportButton = 1011,
        kQuickStartButton = 1012,
        kGroundButton = 1013,
        kStateButton = 1014,
        kJoystickButton = 1015,
        kRoutesButton = 1016,
        kWeatherButton = 1017,
        kHelpButton = 1018,
        kWeightsButton = 1019,
        kRepositionsButton = 1020,
        kAutoTakeoffButton = 1021,
        kMapButton = 1022,
        kProfileButton = 1023,
        kSysResetButton = 1024,
        kMalfsButton = 1025,
        kOptionsButton = 1026,
        kLoadButton = 1027,
        kSaveButton = 1028,
        kStaticStep = 1035,
        kStaticTime = 1036,
        kJoystickLamp = 1039,
        kLamp = 1041,
        kIosGroup = 1082,
        kLeverText2 = 1098,
        kLeverText1 = 1099,
        kSpeedUpCheck = 1101,
        kStaticTouch = 1102,
        kJoystickSlot1 = 1120,
        kJoystickSlot2 = 1121,
    };
    // Bitmap resources of the state picture and the lamps.
    enum Bitmap : int {
        kBitmapInitialise = 144,
        kBitmapPaused = 146,
        kBitmapFailed = 147,
        kBitmapRunning = 171,
        kBitmapPositionFrozen = 172,
        kBitmapResetting = 173,
        kBitmapCrashed = 174,
        kBitmapJoystickReady = 179,
        kBitmapStall = 195,
        kBitmapLeftDown = 189,
        kBitmapLeftRelease = 190,
        kBitmapLeftDouble = 191,
        kBitmapPull = 193,
        kBitmapPush = 194,
    };
    // System commands of the window.
    enum SystemCommand : int { kAboutCommand = 16, kCloseCommand = 0xF060 };
    static constexpr int kBoundTextCount = 10;
    static constexpr int kTextSize = 1024;
    static constexpr int kLoopNice = -10;  // the real-time loop's thread while it runs
    // The first full model step: steps 2 to 19 are the warm-up.
    static constexpr std::uint32_t kFirstFullStep = 20;
    // The last step of the start: the warm-up and one whole 16-step cycle of
    // the models' schedules, by which every model has run and taken the start
    // (its position on the ground, the cockpit's presets, the weather's first values).
    static constexpr std::uint32_t kStartTakenStep = kFirstFullStep + 15;
    // The model steps the autoflight computers need on power before the
    // autothrust can be engaged (its 5 s of data present, and a second more).
    static constexpr std::uint32_t kAutoflightPowerUpSteps = 6 * 60;
    static constexpr int kLoopRealTimePriority = 1;  // round-robin, where allowed
    static constexpr const char* kVersionText = "Z26 v3.0K";
    static constexpr const char* kMainIniFile = "Z26.ini";
    static constexpr const char* kOptionFile = "Options.ini";
    static constexpr const char* kConfigReportFile = "KT-P-0001-03.txt";
    // The log's name in the user's own folder when the installation gives no log folder.
    static constexpr const char* kDefaultLogFile = "Veltrane_Log.txt";

    CVeltraneDlg();
    ~CVeltraneDlg() override;
    CVeltraneDlg(const CVeltraneDlg&) = delete;
    CVeltraneDlg& operator=(const CVeltraneDlg&) = delete;

    // The window; null runs without one (nothing is shown).
    void SetView(MainDialogView* view) { view_ = view; }
    MainDialogView* GetView() const { return view_; }
    // The folder whose programs the start-up starts (the banner, the terrain
    // program); empty: the running program's folder.
    void SetProgramFolder(const std::string& folder) { programFolder_ = folder; }
    // Whether the start-up starts the banner program (the status area is
    // written either way); on by default.
    void SetStartBanner(bool start) { startBanner_ = start; }
    // The instructor's modal dialogs; null: none of them is available.
    void SetInstructorDialogs(InstructorDialogs* dialogs) { dialogs_ = dialogs; }

    // ---- Start-up ----
    bool OnInitDialog();
    bool InitialiseDialog();
    bool InitialiseModels(BannerLink* banner);
    void InitialiseVariables();
    bool OpenSharedMemory();
    void PostInitMessage(const char* text);
    void ResetKeyFlags();
    void InitialiseWindowButtons();
    void SetDefaultFontSizes();
    void ReadMainIni();
    // What of the ini files, the main picture and the navigation tables the
    // start-up cannot use, on the banner and in the log.
    void CheckIniFiles(BannerLink* banner);
    void CheckLogFolder(BannerLink* banner);
    // The lines of the joystick file that are neither section, item nor comment.
    void CheckJoystickFile(BannerLink* banner, const char* path);
    void CheckMainPicture(BannerLink* banner);
    // The navigation tables asked (the indexed ones wait for their indexes).
    void CheckNavigationTables(BannerLink* banner, NavDatabaseCheck::Tables which);
    void ReportStartupProblem(BannerLink* banner, const std::string& text);
    void WriteStartupMessagesToLog();
    const std::vector<std::string>& GetStartupMessages() const { return startupMessages_; }
    // The start position from the main ini file, and the aircraft put there.
    void FindStartPosition(BannerLink* banner);
    void PlaceAtStartPosition();
    const StartPosition& GetStartPosition() const { return startPosition_; }
    // Every path item, or only those the read left empty.
    void SetDefaultPaths(bool onlyWhereMissing = false);
    void ReadOptions(BannerLink* banner);
    void SetDefaultOptions();
    bool InitialiseJoysticks(BannerLink* banner);
    bool ReinitialiseJoysticks() { return InitialiseJoysticks(nullptr); }
    bool UpdateDisplay();
    bool SetUpPictureDC(const char* file);
    bool LoadPicture(const char* file);
    void SetFrameRate();
    bool SetUpLogFile(BannerLink* banner);
    bool GetLogFileName();
    void WriteLogBanner();
    bool ReadNavigationDatabase();
    void SetUpSoundResources();
    bool StartTerrainProgram(BannerLink* banner);
    bool InitialiseAircraftModel(BannerLink* banner);
    bool InitialiseEnvironment(BannerLink* banner);
    void InitialiseSimulationVariables();
    void InitialiseMainPicture();
    void InitialiseRealTimeExecutive();
    void CreateSimManager();
    void EnableJoystickAxes();
    void SetInitialView();
    void SetProgramUp();
    void SetInitialised();

    // ---- Window and state display ----
    void OnStart();
    void OnStateButton();
    void SetSimState(int state);
    void UpdateStateDisplay();
    void GetStateText();
    void UpdateMouseModePicture();
    void EnableSetUpButtons(bool on);
    void EnableSetUpButtonsOn() { EnableSetUpButtons(true); }
    void EnableSetUpButtonsOff() { EnableSetUpButtons(false); }
    void UpdateSaveCaption();
    void UpdateControls();
    void OnSysCommand(int command);
    void LoadStateBitmaps();
    void DeleteStateBitmaps();
    const draw::Picture* GetStateBitmap(int resource) const { return stateBitmaps_.Get(resource); }

    // Mouse, at client points of the window.
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnRButtonDown(int x, int y);
    void OnRButtonUp(int x, int y);
    void OnLButtonDblClk(int x, int y);
    bool OnMouseWheel(int delta);
    void OnMouseMove(int x, int y);
    // One step of a left-button drag to a client point: the view moves by the hand's step.
    void DragTo(int x, int y);
    void ForwardMouse(int x, int y);

    // Keyboard, by Windows virtual-key code.
    void OnKeyDown(int code);
    void OnKeyUp(int code);
    // The program lost the keyboard.
    void OnKeysReleased();

    // ---- Cockpit view ----
    // The paint: draws into the cockpit picture when a draw is still due, and
    // copies its visible part into the window's cairo context (which the
    // window clips to the part to repaint). True when the picture was
    // copied, over all of its rectangle (GetPictureOriginX and on).
    bool PaintCockpit(_cairo* target);
    // The draw the window runs after a frame: panels and displays into the
    // cockpit picture, then the window is asked to repaint what they changed
    // within the view (the whole view once it has moved).
    void DrawCockpit();
    bool IsCockpitDrawPending() const { return drawPending_; }
    void DrawPanels();
    bool BlitCockpit(_cairo* target, double scaleX, double scaleY);
    void UpdateGraphicsTime();
    void ScrollView(int direction) override;
    void ScrollViewBy(int dx, int dy);
    void ClampScroll();
    void ApplyScroll();
    // Mean paint time of the last eight paints, ms.
    double GetGraphicsTime() const { return graphicsTime_; }
    bool IsScrolling() const { return scrolling_ != 0; }
    // The damage rectangles within the view that the draws have marked since start-up.
    long GetDamageCount() const { return damageCount_; }
    // Paint timing comes from a given clock (tests); null: the system's.
    void SetPaintClock(std::int64_t (*clock)()) { paintClock_ = clock; }

    // ---- Instructor commands ----
    void OnAirportInit();
    void OnQuickStart();
    void OnGroundServices();
    void OnJoystickProgram();
    void OnRoutes();
    void OnWeather();
    void OnHelp();
    void OnWeights();
    void OnRepositions();
    // The completions of the reposition dialog's answer: the T/C one from its
    // result (altitude in metres, speed in knots, heading, cruise waypoint),
    // the T/D one from the flight management's own T/D data.
    void CompleteReposition(const RepoResult& result);
    void DoReposToc(const RepoResult& result);
    void DoReposTod();
    void OnAutoTakeoff();
    void AircraftAtTakeoff();
    void OnMaps();
    void OnVerticalProfile();
    void OnSystemReset();
    void OnMalfunctions();
    void OnOptions();
    void OnLoadScenario();
    void OnSaveScenario();
    void OnSpeedUp();
    void OnJoystickSlot1();
    void OnJoystickSlot2();
    void FreezePosition();
    void ReleasePosition();
    // On its wheels at less than 1 m/s over the ground.
    bool StandingStill() const;
    // Off its wheels, above the terrain.
    bool InFlight() const;
    // On the ground (not in flight) at 1 m/s or more over it: a take-off or
    // landing roll, a taxi.
    bool MovingOnGround() const;
    // The message that refuses a quick start that fits only an aircraft
    // standing at the gate, in flight or moving on the ground; empty when the
    // choice may be made.
    std::string QuickStartRefusedHere(int choice) const;
    // After Engines: which master switch keeps an engine from starting.
    void SayWhatTheEngineStartNeeds();
    // Where the aircraft is for one of its initial conditions: the request
    // the flight model takes at its next free step, else the published field.
    double PresentPlace(int initialCondition, std::size_t published) const;
    // From CRASHED back to RUNNING, unfrozen, the position released; nothing in any other state.
    void RecoverFromCrash();
    void LogReposition(const char* what);
    void EnterCruiseForReposition(CDualFmc& fmc);
    void FinishReposition(CDualFmc& fmc);
    void EnterApproachForReposition();
    void ClearRepositionFlag();
    void SetAirportPosition(double latitude, double longitude, double elevation);
    // On the ground at the position, heading along it (degrees true), on the
    // terrain of the elevation (m) with the parking brake set: the equations
    // of motion take it at their next free call.
    void PlaceOnGround(double latitude, double longitude, double heading, double elevation);
    // Altitude in metres, speed and heading.
    void SetFcuForReposition(double altitude, double speed, double heading);
    void UpdateAutoTakeoffCaption();
    // The route-file name of the flight management, or one of our own without it.
    std::string MakeScenarioName() const;
    const char* GetOriginAirport() const { return originAirport_; }
    bool IsPositionFrozen() const { return positionFreeze_ != 0; }
    const std::uint8_t* GetRemotePanels() const { return remotePanels_; }
    // Speed, heading and altitude (feet) of the last FCU setting for a reposition.
    const std::int32_t* GetFcuSettings() const { return fcuSettings_; }

    // ---- Frame ----
    void StartRealTime();
    void IterateFrame();
    void Frame20Hz();
    void Frame30Hz();
    void Frame50Hz();
    void Frame60Hz();
    void IterateStep(double dt) override;
    void RedrawFrame();
    void ShowStatistics(int steps);
    void Housekeeping();
    void CheckAutoSave(int step);
    void ExchangeTerrainData();
    void CloseTerrainExchange();
    void CheckCrash();
    void LimitSpeedFactor();
    void AutoTakeOffStep(double dt);
    void RefreshStateLamp();
    void UpdateLeverTexts();
    static std::string FormatLeverText(double percent, int detent);
    void CopyRadioPanel(int side);
    void SetCrashHoldOff(int steps) { crashHoldOff_ = steps; }
    bool IsCrashHoldOff() const { return crashHoldOff_ >= 1; }
    void CountCrashHoldOff() { --crashHoldOff_; }
    bool StepStateManager();
    void ClearPageKeyEvent();
    // Message boxes asked for during a frame, shown once the frame is over.
    void ShowDeferredMessages();

    // ---- Scenario files ----
    // Messages of a save asked for during a frame are shown after it.
    bool SaveScenario(const char* name);
    // Around the reading of a scenario file.
    void BeforeAirLoad() override;
    void BeginLoad() override;
    void AirborneLoad() override;
    void GroundLoad() override;
    void RefreshFlightManagementOutputs() override;
    void EndLoad() override;

    // ---- Short-cut targets ----
    void ApplyControlInputs(const std::uint8_t* record) override;
    void MoveStabWheel(double rate) override;
    void StopStabWheel() override;
    void ToggleNavPanelButton(int side) override;
    void SetThrustIdle(int engine) override;
    void SetThrustClimb(int engine) override;
    void SetThrustFlex(int engine) override;
    void SetTogaThrust(int engine) override;
    void StepReverseThrust(int engine, bool toggle) override;
    void IdleThrustOnGround() override;
    void SetPicture(int control, int bitmap) override;
    void SetCheck(int control, bool on) override;
    void RefreshControls() override { UpdateControls(); }

    // ---- Stop ----
    void StopAndEnd();
    void StopSimulation();
    bool EndSimulation();
    void SetEnded();
    void StopLogFile();
    void DeleteRealTimeLoop();
    void DeleteVisualInterface();
    void CloseTerrainBlock();
    void CloseSharedMemory();
    void DeleteSimManager();
    void DeleteJoystickManager();
    void ConfirmStop();
    void MarkEnded() { ended_ = 1; }
    // Close from the window (system menu, window destruction).
    void OnClose();

    // ---- State for the view and tests ----
    void* GetBlock() const { return block_; }
    void* GetVisualBlock() const { return visualBlock_; }
    void* GetTerrainBlock() const { return terrainBlock_; }
    bool StartupFailed() const { return startupFailed_ != 0; }
    const char* GetErrorText() const { return errorText_; }
    const std::string& GetTitle() const { return title_; }
    const char* GetMainPictureFile() const { return mainPictureFile_; }
    const char* GetCockpitBitmapFolder() const { return cockpitBitmapFolder_; }
    const std::string& GetLogFileNameText() const { return logFileName_; }
    double GetFrameRate() const { return frameRate_; }
    double GetStepTime() const { return stepTime_; }
    double GetOverrunLimit() const { return overrunLimit_; }
    double GetSimulationTime() const { return simulationTime_; }
    std::uint32_t GetStepCounter() const { return stepCounter_; }
    int GetCurrentRate() const { return currentRate_; }
    bool IsFirstStart() const { return firstStart_ != 0; }
    bool IsStopped() const { return stopped_ != 0; }
    bool IsEnded() const { return ended_ != 0; }
    bool HasNoJoystick() const { return noJoystick_ != 0; }
    bool HasJoystickCaution() const { return joystickCaution_ != 0; }
    int GetCrashHoldOff() const { return crashHoldOff_; }
    int GetKeyboardHoldOff() const { return keyboardHoldOff_; }
    int GetNextAutoSave() const { return nextAutoSave_; }
    int GetRandomIndex() const { return randomIndex_; }
    double GetNextRandomCheck() const { return nextRandomCheck_; }
    int GetViewX() const { return viewX_; }
    int GetViewY() const { return viewY_; }
    int GetPictureOriginX() const { return pictureOriginX_; }
    int GetPictureOriginY() const { return pictureOriginY_; }
    int GetPictureWidth() const { return pictureWidth_; }
    int GetPictureHeight() const { return pictureHeight_; }
    const draw::Picture* GetPicture() const { return mainPicture_.get(); }
    const char* GetBoundText(int control) const;
    RealTimeLoop* GetRealTimeLoop() const { return loop_.get(); }
    // START has run the real-time loop, which serves the window's messages.
    bool IsLoopRunning() const;
    SimManagerOwner* GetSimManager() const { return simManager_.get(); }
    CJoystickManager* GetJoystickManager() const { return joystickManager_.get(); }
    AircraftModel& GetAircraftModel() { return aircraftModel_; }
    DisplayManager& GetDisplayManager() { return displayManager_; }
    CockpitManager& GetCockpitManager() { return cockpitManager_; }
    EnvironmentModel& GetEnvironment() { return environment_; }
    PilotModel& GetPilotModel() { return pilotModel_; }
    const std::vector<std::string>& GetDeferredMessages() const { return deferredMessages_; }
    // Mouse mode of the window: 0 idle ... 5 double click.
    void SetMouseMode(int mode) override {
        mouseMode_ = mode;
        if (mode == 3 || mode == 4) wheelSampled_ = false;
    }
    int GetMouseMode() const { return mouseMode_; }
    int GetMouseX() const { return mouseEvent_.x; }
    int GetMouseY() const { return mouseEvent_.y; }
    int GetClientWidth() const { return clientWidth_; }
    int GetClientHeight() const { return clientHeight_; }
    int GetFrameWidth() const { return frameWidth_; }
    void SetViewOrigin(int x, int y) { viewX_ = x; viewY_ = y; }
    MalfunctionTriggers* GetMalfunctions() const { return malfunctions_.get(); }
    TrackRecorder* GetTrackRecorder() const { return track_.get(); }
    ProgramDebugPages* GetDebugPages() const { return debugPages_.get(); }
    ShortCutKeys* GetShortCuts() const { return shortCuts_.get(); }
    ScenarioFile* GetScenarioFile() const { return scenarioFile_.get(); }

private:
    void ShowMessage(const char* text, const char* caption, int icon);
    bool AskYesNo(const char* text, const char* caption);
    void NotAvailable(const char* what);
    void WriteStartupMessage(const std::string& text);
    void CreateBlockUsers();
    // Starts a program by its path; a clear message when it is missing.
    bool IsRunning(const char* what);
    void StartProgram(const std::string& path, const char* what);
    void OpenDocument(const char* path);
    std::string PathField(std::size_t member) const;
    bool KeyboardAvailable() const;
    void Defer(const char* text, const char* caption);
    std::string ProgramFolder() const;
    std::string BoundTextOf(int index) const;
    void SetBoundText(int control, const std::string& text);
    void RequestCockpitDraw();
    void DrawCockpitPicture();
    // True when some part of the view was invalidated.
    bool InvalidateDamage();

    MainDialogView* view_ = nullptr;
    std::string programFolder_;
    bool startBanner_ = true;
    // The banner program was started: the start-up's findings are shown there.
    bool bannerStarted_ = false;

    // Member objects, in their order of construction.
    std::string title_;
    std::string texts_[kBoundTextCount];
    DisplayManager displayManager_;
    EnvironmentModel environment_;
    BaseDisplay baseDisplay_;
    CockpitManager cockpitManager_;
    CockpitCanvas cockpitCanvas_;
    AircraftModel aircraftModel_;
    // The sounds: the resources outlive the player, which outlives the
    // call-out player that plays them.
    platform::SoundResources soundResources_;
    platform::SoundPlayer soundPlayer_;
    AuralCallouts auralCallouts_{&soundPlayer_};
    std::string versionText_;
    std::unique_ptr<draw::Canvas> memoryDc_;
    KT_Remember stateMonitor_;
    KT_Remember stepMonitor_;
    RunwayManager runways_;
    AirportManager airports_;
    std::string logFileName_;
    KT_Remember stallMonitor_;
    PilotModel pilotModel_;
    KT_Remember takeoffMonitor_;
    StateBitmaps stateBitmaps_;

    // Blocks and their users.
    std::unique_ptr<KT_P_0001_02_Shm> genericShm_;
    void* block_ = nullptr;
    std::unique_ptr<CVisShm> visShm_;
    void* visualBlock_ = nullptr;
    std::unique_ptr<VisualInterface> visualInterface_;
    void* terrainBlock_ = nullptr;
    std::unique_ptr<CTrnShm> trnShm_;
    std::unique_ptr<TerrainExchange> terrainExchange_;
    std::unique_ptr<RealTimeLoop> loop_;
    std::unique_ptr<SimManagerOwner> simManager_;
    std::unique_ptr<LogFileClass> logFile_;
    std::unique_ptr<CJoystickManager> joystickManager_;
    std::shared_ptr<draw::Picture> mainPicture_;

    char errorText_[kTextSize] = {};
    std::int32_t startupFailed_ = 0;
    std::int32_t pictureWidth_ = 0;
    std::int32_t pictureHeight_ = 0;
    std::int32_t viewX_ = 0;
    std::int32_t viewY_ = 0;
    std::uint8_t firstStart_ = 1;
    MainProgramLock mainProgram_;          // this program's hold on its set of blocks
    std::vector<std::pair<std::string, int>> started_;  // companion programs started: what, process id
    std::uint8_t groundPowerWanted_ = 0;  // a warm start waits for the ground cart
    std::uint32_t stepCounter_ = 0;
    std::int32_t pictureAreaWidth_ = 0;
    std::int32_t pictureAreaHeight_ = 0;
    std::int32_t borderHeight_ = 0;
    char cockpitBitmapFolder_[kTextSize] = {};
    char mainPictureFile_[kTextSize] = {};
    std::uint8_t ended_ = 0;
    double frameRate_ = iteration_rate::kDefault;
    double stepTime_ = 1.0 / 60.0;
    double overrunLimit_ = 1.1 / iteration_rate::kDefault;
    double nextRandomCheck_ = 1023.0;
    double simulationTime_ = 0.0;
    std::int32_t randomIndex_ = 0;
    char originAirport_[50] = {};
    std::int32_t frameWidth_ = 0;
    std::int32_t pictureOriginX_ = 0;
    std::int32_t pictureOriginY_ = 0;
    std::uint8_t stopped_ = 0;
    std::uint8_t noJoystick_ = 1;
    double secondsPerTick_ = 0.0;
    std::uint8_t joystickCaution_ = 0;
    std::uint8_t stallPictureShown_ = 0;

    // Frame.
    std::int32_t currentRate_ = 30;
    std::uint8_t multiStep_ = 0;
    std::int32_t crashHoldOff_ = 0;
    std::int32_t keyboardHoldOff_ = 0;
    std::int32_t nextAutoSave_ = 1000;
    KT_Remember resetMonitor_;
    std::int32_t cycleCounter_ = 0;
    std::int32_t lampCounter_ = 0;
    double previousFrameTime_ = 0.0;
    std::int32_t overrunRunCount_ = 0;
    LoopStatistics statistics_{};
    std::int32_t clientWidth_ = 0;
    std::int32_t clientHeight_ = 0;
    std::int32_t mouseMode_ = 0;
    // A wheel notch (or page key) held in the mouse mode has been seen by a
    // cockpit step: a move of the mouse may end it.
    bool wheelSampled_ = false;
    CockpitMouseEvent mouseEvent_{};
    std::int32_t paintCounter_ = 0;
    double paintTimeSum_ = 0.0;
    std::int64_t paintStart_ = 0;
    std::int64_t paintEnd_ = 0;
    double graphicsTime_ = 0.0;
    // A draw asked for and not yet run; the whole view to repaint at the next
    // draw; the view origin of the last repaint; the time of a draw whose
    // repaint has not come yet (counted with that paint).
    bool drawPending_ = false;
    bool fullRepaint_ = true;
    std::int32_t shownViewX_ = 0;
    std::int32_t shownViewY_ = 0;
    long damageCount_ = 0;
    ShownView shownView_;  // the view's pixels as the window shows them
    std::int64_t drawTicks_ = 0;
    std::uint8_t scrolling_ = 0;
    std::int64_t (*paintClock_)() = nullptr;
    std::int32_t rememberedMouseMode_ = 0;
    std::int32_t previousMouseX_ = 0;
    std::int32_t previousMouseY_ = 0;
    std::int32_t dragStepX_ = 0;
    std::int32_t dragStepY_ = 0;
    std::uint8_t positionFreeze_ = 0;
    std::uint8_t remotePanels_[3] = {};
    std::int32_t fcuSettings_[3] = {};
    bool inFrame_ = false;
    std::uint32_t autoflightPoweredSteps_ = 0;  // steps the autoflight computers have had power
    bool takeoffCaption_ = false;
    std::vector<std::string> deferredMessages_;
    std::vector<std::string> deferredCaptions_;

    InstructorDialogs* dialogs_ = nullptr;

    // Start-up input that could not be used, and the start position.
    std::vector<std::string> startupMessages_;
    std::string mainIniError_;
    StartPosition startPosition_;

    // Users of the generic block, made once it is open.
    std::unique_ptr<ShortCutKeys> shortCuts_;
    std::unique_ptr<MalfunctionTriggers> malfunctions_;
    std::unique_ptr<TrackRecorder> track_;
    std::unique_ptr<ProgramDebugPages> debugPages_;
    // Scenario files; exists with the state manager.
    std::unique_ptr<ScenarioFile> scenarioFile_;
    std::unique_ptr<FcuScenarioSections> fcuSections_;
    std::unique_ptr<CockpitScenarioSections> cockpitSections_;
    // The flight plans and their sections of the scenario file.
    std::unique_ptr<CDualFmc> flightPlans_;
    std::unique_ptr<FmgsScenarioSections> fmgsSections_;
    std::unique_ptr<FuelScenarioSections> fuelSections_;
};
