#pragma once
// Joymux's main dialog: its own joystick manager on the generic block,
// polled every 8 ms, with every axis, button and hat of up to four joysticks
// shown live, the assignments, gains, dead bands and lever maps of the
// shared configuration edited in place (so they act at once in a running
// simulation too), and joystick files saved and read.
#include <cstdint>
#include <memory>
#include <string>

#include "CJoystickManager.h"
#include "DialogLogic.h"
#include "JoystickCockpitFlags.h"
#include "JoystickConfigRecord.h"
#include "JoystickState.h"
#include "ViewVariableClass.h"

class KT_P_0001_02_Shm;

class CJoymuxDlg : public DialogLogic {
public:
    static constexpr int kTimerId = 32453;
    static constexpr int kTimerPeriod = 8;  // ms
    static constexpr double kTickDt = 0.01;
    static constexpr int kReadoutsPerSlot = 30;
    static constexpr int kSlots = 4;
    static constexpr int kAxisRows = 10;
    static constexpr int kReadoutIds = 3000;

    // Controls of the dialog (the rows' own ids are in their tables).
    enum Control : int {
        kOkButton = 1,
        kEnumerateButton = 1000,
        kSlot0Name = 1001, kSlot1Name = 1002, kSlot2Name = 1007, kSlot3Name = 1008,
        kSlot0Group = 1003,  // to 1006
        kSaveButton = 1028,
        kControlPanelButton = 1089,
        kDeadBandButton = 1090,
        kSideStickLamp = 1091,
        kReadButton = 1092,
        kFileText = 1097,
        kConfigNameText = 1101,
        kPovSlotCombo = 1105,
        kPovHatCombo = 1106,
        kLeverFilterButton = 1107,
        kJoySticksButton = 1142,
        kEngineSlotCombo = 1166,
        kHelpButton = 1171,
        kMessageLamp = 1501,
        kGearText = 1502,
        kParkBrakeText = 1503,
        kMessageList = 1505,
        kLookText = 1506,
        kThrustmasterCheck = 1523,
        kPitchLetters = 1524, kRollLetters, kYawLetters, kTillerLetters,
        kPanelsCheck = 1528,
        kNormLamp = 1164,
    };
    // Detents in the order of the capture flags at +152 of a lever map.
    enum Detent : int { kReverseIdle = 0, kFullReverse, kIdle, kClimb, kMct, kToga, kDetents };

    // Colours of the bars.
    static constexpr Rgb kBarBlue = {0, 84, 227};
    static constexpr Rgb kPurple = {204, 0, 204};
    static constexpr Rgb kGreen = {0, 250, 0};
    static constexpr Rgb kOrange = {255, 191, 0};

    CJoymuxDlg();
    ~CJoymuxDlg() override;

    static const DialogTemplate& Layout();
    const DialogTemplate& GetTemplate() const override { return Layout(); }
    bool OnInitDialog(DialogView& view) override;
    void OnCommand(int id) override;
    void OnSelectionChange(int id, int index) override;
    void OnSpin(int id, int delta) override;
    void OnTimer(int id) override;
    void OnClose() override;
    void OnDestroy() override;
    const char* GetAboutItem() const override { return "&About Joymux..."; }
    void OnAbout() override;

    // Start-up, the timer cycle and the dialog's end.
    bool InitialiseDialog();
    void SetSharedmemory();
    bool CreateManager();
    bool InitialiseManager();
    void DeleteManager();
    void DeleteSharedMemory();
    void OnJoyStick();
    bool TimerStep();
    void PollDevices(double dt, int count);
    void ResetReadouts();
    void ShowControls();
    void SetUpMessageList();
    void ShowMessages();
    void OnHelp();
    void OnControlPanel();
    void OnJoySticks();

    // Assignment rows, indications and files.
    void BuildAxisRows(bool fill);
    void FillAxisCombo(bool fill, int control);
    void FillAxisSlotCombo(bool fill, int control);
    void ShowAxis(int control);
    void AdjustGain(int control, int delta);
    void OnAxisSlotChange(int control);
    void OnAxisNumberChange(int control);
    void SendAxisAssignment(int control);
    void ShowButtonRows(bool fill);
    void FillButtonNumberCombo(bool fill, int id, int combo);
    void FillButtonSlotCombo(bool fill, int id, int combo);
    void OnButtonSlotChange(int slotCombo, int id, int numberCombo);
    void OnButtonNumberChange(int numberCombo, int id);
    void OnEngineSlotChange();
    void ShowButtonIndicators();
    void SetIndicator(int indicator, bool on);
    void ShowSideStickInput();
    void ShowGearAndParkBrake();
    void OnSaveIniFile();
    void OnRead1();
    bool ChooseIniFile();

    // Thrust-lever detents and the lever map display.
    void CaptureDetent(int lever, int detent);
    void EnableComputeMap(int lever);
    void OnComputeMap(int lever);
    // False, with the reason in why, for captures that do not rise strictly
    // from full reverse to TOGA; the map is then neither computed nor sent.
    bool ComputeLeverMap(int lever, std::string* why = nullptr);
    static double SegmentSlope(double y1, double y0, double x1, double x0) { return (y1 - y0) / (x1 - x0); }
    void SendLeverMap(int lever);
    void ShowLeverMaps();
    void ShowLeverDisplay(int lever);
    void OnEnableThrustmaster();
    void EnableThrustmasterControls(bool on);
    void OnUsingThrustmasterPanels();
    void SetThrustmasterPanels(bool on);
    void EnablePanelButtonCombos(bool on);

    // Dead-band and thrust-lever dialogs.
    void OnSideStickDeadBands();
    void OnThrustLeverFilter();

    // Read-outs and the eye-point POV selector.
    void BuildSlotPanel(int slot);
    void ShowEyePov(bool fill);
    void OnEyePovSlotChange();
    void OnEyePovHatChange();
    void ShowLookDirection();

    // For the program and its tests.
    CJoystickManager* GetManager() const { return manager_.get(); }
    void* GetBlock() const { return block_; }
    const char* GetCaption() const { return caption_.c_str(); }
    const char* GetFileInUse() const { return fileInUse_.c_str(); }
    const LeverMapRecord& GetLeverCopy(int lever) const { return leverCopies_[lever < 0 ? 0 : (lever > 3 ? 3 : lever)]; }
    int GetLowestPressed(int slot) const { return slot >= 0 && slot < kSlots ? lowestPressed_[slot] : 0; }
    bool IsInitialised() const { return initialised_ != 0; }
    const JoystickCockpitFlags& GetCockpitFlags() const { return ownerArea_; }
    // Where "Save Ini File" starts and the last file saved.
    const std::string& GetSaveFolder() const { return saveFolder_; }

    // The rows of the assignment tables.
    struct AxisRow {
        int control;
        const char* label;
        int bar, spin, axisCombo, slotCombo, valueText, gainText;
        std::size_t valueField, gainField;
        double minimum, maximum;
    };
    struct ButtonRow {
        int id;
        const char* label;
        int indicator, numberCombo, slotCombo;
        bool owner;          // the source is a byte of the cockpit flags, else of the block
        std::size_t source;  // offset in the one or the other
    };
    static const AxisRow kAxisTable[kAxisRows];
    static const ButtonRow kButtonTable[22];
    // Set buttons and value texts of each lever's detents, by Detent.
    static const int kSetButtons[2][kDetents];
    static const int kDetentTexts[2][kDetents];
    static constexpr int kComputeButtons[2] = {1149, 1156};
    static constexpr int kRawBars[2] = {1143, 1150};
    static constexpr int kMappedBars[2] = {1144, 1151};
    static constexpr int kMappedTexts[2] = {1511, 1517};
    static constexpr int kDetentNames[2] = {1512, 1518};

private:
    // The live state of an axis row.
    struct AxisBinding {
        double step = 0.001;
        int axis = 0;
        int slot = 0;
        bool shown = false;
        double shownValue = 0.0;
        double shownGain = 0.0;
    };

    int RowOf(int control) const;
    double BlockDouble(std::size_t offset) const;
    void PutBlockDouble(std::size_t offset, double value);
    std::uint8_t BlockByte(std::size_t offset) const;
    std::string BlockText(std::size_t offset, std::size_t width) const;
    bool HandleRowCommand(int id);

    std::unique_ptr<CJoystickManager> manager_;
    std::unique_ptr<KT_P_0001_02_Shm> shm_;
    void* block_ = nullptr;
    JoystickCockpitFlags ownerArea_ = {};
    JoystickState states_[kSlots] = {};
    ViewVariableClass readouts_[kSlots * kReadoutsPerSlot];
    std::int32_t lowestPressed_[kSlots] = {};
    int deviceCount_ = 0;
    int tickCounter_ = 0;
    std::uint8_t enumerated_ = 0;
    std::uint8_t initialised_ = 0;
    std::uint8_t sideStickSeen_ = 0;
    std::uint8_t thrustmasterEnabled_ = 0;
    std::uint8_t panelsInUse_ = 0;
    bool listColumns_ = false;
    AxisBinding bindings_[kAxisRows];
    LeverMapRecord leverCopies_[4] = {};
    std::string caption_;
    std::string fileInUse_;
    std::string saveFolder_;
    std::string lastSaved_;
};
