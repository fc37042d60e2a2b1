#pragma once
// What the program options dialog does, without its window: it shows the
// option fields of the generic block, writes each change into the block at
// once, and saves the option file. The window asks it for every control's
// mark, state and text by the control's id, and hands it every user action.
#include <cstdint>
#include <string>

#include "OptionsData.h"

class OptionsEditor {
public:
    // Control ids of the dialog.
    enum Control : int {
        kFullRate = 1014, kStandbyFast = 1015, kEngineStartFuel = 1016, kCheckMouse = 1017, kLogFile = 1018,
        kOverheadRepeat = 1019, kPedestalRepeat = 1020, kFrontRepeat = 1024,
        kTrent = 1025, kCf6 = 1026, kGeneric = 1027, kPw4000 = 1028,
        kDummyAft = 1030, kDummyFwd = 1031, kDummyBoth = 1032, kAutoSave = 1033,
        kStartTraffic = 1060, kSave = 1064, kRate = 1065, kPilot = 1066, kDefaults = 1076,
        kCallOut500 = 1086, kCallOut100 = 1090, kCallOut50 = 1091, kCallOut10 = 1095,
        kMassInLbs = 1110, kCallOut1000 = 1111, kZ15FuelSd = 1112, kEgpwsEnabled = 1113,
        kEgpwsFull = 1114, kEgpwsHalf = 1115, kEgpwsQuarter = 1116, kStartTerrasyn = 1117,
        kTcasEnabled = 1126, kShowCallSigns = 1127,
    };
    // The eight trackbars: sensitivity and dead band of pitch, roll, yaw, tiller.
    static constexpr int kTrackbarCount = 8;
    static constexpr int kTrackbarIds[kTrackbarCount] = {1069, 1021, 1070, 1022, 1073, 1023, 1077, 1029};
    static constexpr int kReadoutIds[kTrackbarCount] = {1067, 1068, 1071, 1072, 1074, 1075, 1078, 1079};
    // The seven GPWS thresholds in the order of their up-down controls:
    // sink rate, pull up, too low gear, too low flaps, don't sink, glide slope, terrain.
    static constexpr int kGpwsCount = 7;
    static constexpr int kUpDownIds[kGpwsCount] = {1096, 1098, 1100, 1102, 1104, 1106, 1108};
    static constexpr int kGpwsTextIds[kGpwsCount] = {1097, 1099, 1101, 1103, 1105, 1107, 1109};
    // A sensitivity trackbar spans the joystick gains 0 to this; dead bands span 0 to 1.
    static constexpr double kFullScaleGain = 0.018;
    static constexpr double kDefaultGain = 0.009;

    // The option file the program reads at its start.
    explicit OptionsEditor(const OptionsData& record, std::string optionFile = "Options.ini");

    // Fills every control from the block, clamping the GPWS thresholds and
    // clearing the EGPWS and TCAS fits whose programs are missing.
    void Open();

    // ---- What the window shows ----
    bool Checked(int id) const { return Slot(id).checked; }
    bool Enabled(int id) const { return Slot(id).enabled; }
    bool Shown(int id) const { return Slot(id).shown; }
    int RateIndex() const { return rateIndex_; }
    int PilotIndex() const { return pilotIndex_; }
    int TrackbarPosition(int trackbar) const { return positions_[trackbar]; }
    const std::string& Readout(int trackbar) const { return readouts_[trackbar]; }
    const std::string& GpwsText(int threshold) const { return gpwsTexts_[threshold]; }

    // ---- What the user does ----
    void SelectRate(int index);
    void SelectPilot(int index);
    // A trackbar let go at a position 0 to 100.
    void ReleaseTrackbar(int trackbar, int position);
    // A click on a check box (the box's own mark has flipped already).
    void Click(int id);
    // An up-down step of a GPWS threshold by the reported position change.
    void StepGpws(int threshold, int delta);
    void Defaults();
    // "Save": false with the message when the file could not be replaced.
    bool Save(std::string& error);
    // "Start Terrasyn" and "Start Traffic": false with the message when the
    // program was due to start and could not be.
    bool StartTerrain(std::string& error);
    bool StartTraffic(std::string& error);

private:
    struct State {
        bool checked = false;
        bool enabled = true;
        bool shown = true;
    };
    static constexpr int kFirstId = 1000;
    static constexpr int kIdCount = 130;

    State& Slot(int id);
    const State& Slot(int id) const;
    void Mark(int id, bool checked) { Slot(id).checked = checked; }
    // Toggles the block byte and marks the box with its new value.
    void Toggle(int id, std::size_t offset, bool enablesSave = true);
    std::uint8_t Byte(std::size_t offset) const;
    void PutByte(std::size_t offset, std::uint8_t value);
    double* TrackbarField(int trackbar) const;
    double* GpwsField(int threshold) const;
    void Refresh();
    void UpdateTexts();
    void UpdateGpwsTexts();
    void UpdateEgpwsRateButtons();
    void SetEngine(int id, std::int32_t engine);
    void SetEgpwsRate(std::int32_t rate);
    bool CheckProgramFile(std::size_t slot, int first, int last, int startButton);
    bool StartProgram(std::size_t runningFlag, std::size_t fitted, std::size_t slot, const char* what,
                      std::string& error);

    OptionsData record_;
    std::string optionFile_;
    State states_[kIdCount];
    int rateIndex_ = 2;
    int pilotIndex_ = 0;
    int positions_[kTrackbarCount] = {};
    std::string readouts_[kTrackbarCount];
    std::string gpwsTexts_[kGpwsCount];
};
