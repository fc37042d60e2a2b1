// The right half of Joymux's dialog: one row per flight-control axis and per
// cockpit button, edited straight into the shared configuration; the side-
// stick, gear and park-brake indications; saving and reading joystick files.
#include <cmath>
#include <cstdio>

#include "CJoymuxDlg.h"
#include "FileChooser.h"
#include "JoystickFields.h"
#include "LimitFunctions.h"
#include "PathResolver.h"
#include "TextFunctions.h"
#include "WhichConfig.h"

using namespace joystick_fields;

namespace {
// The position in this list is the axis number: FillAxisCombo adds the names in this order and
// OnAxisNumberChange takes the selected index as the number. Reordering the names would assign
// other axes.
constexpr const char* kAxisNames[JoystickState::kAxisNumbers] = {
    " X",  " Y",  " Z",  "Rx",  "Ry",  "Rz",  "SL1",  "SL2",  " vX", " vY", " vZ", "vRx",
    "vRy", "vRz", "vSL1", "vSL2", " aX", " aY", " aZ", "aRx", "aRy", "aRz", "aSL1", "aSL2",
};
constexpr const char* kIniPattern = "*.Ini;*.ini;*.INI";

using F = JoystickCockpitFlags;

// The folder part of a path in either form; empty for a bare name.
std::string FolderOf(const std::string& path) {
    // Cuts at the last separator of either kind, so "a\b/c.ini" gives "a\b".
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}
}  // namespace

// Columns follow AxisRow: control, label, bar, spin, axis combo, slot combo, value text, gain
// text, the block offsets of value and gain, and the range that fills the bar. The control number
// is what the manager knows the axis by, and ShowAxis relies on 3 and 4 being the thrust levers.
const CJoymuxDlg::AxisRow CJoymuxDlg::kAxisTable[kAxisRows] = {
    {1, "Pitch : Captain", 1016, 1017, 1015, 1014, 1010, 1011, kStation1 + kPitch, kPitchGain1, -100, 100},
    {10, "Pitch : F/O", 1095, 1110, 1111, 1112, 1108, 1109, kStation2 + kPitch, kPitchGain2, -100, 100},
    {2, "Roll : Captain", 1021, 1023, 1022, 1020, 1012, 1013, kStation1 + kRoll, kRollGain1, -100, 100},
    {11, "Roll: F/O", 1114, 1117, 1118, 1119, 1115, 1116, kStation2 + kRoll, kRollGain2, -100, 100},
    {7, "Pedal : Captain", 1025, 1027, 1026, 1024, 1018, 1019, kStation1 + kPedal, kPedalGain1, -100, 100},
    {12, "Pedal : F/O", 1126, 1129, 1130, 1131, 1127, 1128, kStation2 + kPedal, kPedalGain2, -100, 100},
    {8, "Tiller : Captain", 1032, 1034, 1033, 1031, 1029, 1030, kCombinedTiller, kTillerGain1, -100, 100},
    {13, "Tiller : F/O", 1120, 1123, 1124, 1125, 1121, 1122, kStation2 + kTiller, kTillerGain2, -100, 100},
    {3, "Thrust lever LEFT", 1038, 1040, 1039, 1037, 1035, 1036, kLever1, kLever1Gain, 0, 100},
    {4, "Thrust lever RIGHT", 1044, 1046, 1045, 1043, 1041, 1042, kLever2, kLever2Gain, 0, 100},
};

// Columns follow ButtonRow. The bool tells which base the last column counts from: true for the
// cockpit flags, false for the block. A wrong bool would read an unrelated byte. The last four
// rows share the slot combo 1166, which the fill and change methods treat apart.
const CJoymuxDlg::ButtonRow CJoymuxDlg::kButtonTable[22] = {
    {1, "A/P Disc L", 1047, 1049, 1048, false, kStation1 + kApDisconnect},
    {17, "A/P Disc R", 1133, 1135, 1134, false, kStation2 + kApDisconnect},
    {2, "A/T Disc L", 1050, 1052, 1051, false, kStation1 + kAtDisconnect},
    {19, "A/T Disc R", 1139, 1141, 1140, false, kStation2 + kAtDisconnect},
    {3, "Brakes L", 1053, 1055, 1054, false, kLeftBrakeOn},
    {4, "Brakes R", 1065, 1066, 1067, false, kRightBrakeOn},
    {7, "Flaps In", 1062, 1064, 1063, true, offsetof(F, flapsIn)},
    {8, "Flaps Out", 1059, 1061, 1060, true, offsetof(F, flapsOut)},
    {9, "Spd Brake In", 1074, 1076, 1075, true, offsetof(F, speedBrakeIn)},
    {10, "Spd Brake Out", 1071, 1073, 1072, true, offsetof(F, speedBrakeOut)},
    {5, "Reverser L", 1080, 1082, 1081, false, kLeverRecords + kLeverReverse},
    {6, "Reverser R", 1077, 1079, 1078, false, kLeverRecords + kLeverRecordSize + kLeverReverse},
    {12, "Stab ANU", 1086, 1088, 1087, true, offsetof(F, trimNoseUp)},
    {13, "Stab AND", 1083, 1085, 1084, true, offsetof(F, trimNoseDown)},
    {14, "F/D  Left", 1098, 1100, 1099, true, offsetof(F, fdLeft)},
    {15, "F/D Right", 1093, 1096, 1094, true, offsetof(F, fdRight)},
    {11, "Gear Lever Dn", 1056, 1058, 1057, true, offsetof(F, gearButton)},
    {16, "Park Brake On", 1102, 1104, 1103, true, offsetof(F, parkButton)},
    {23, "MSTR SW 1", 1161, 1167, 1166, false, kMasterSwitch1},
    {24, "MSTR SW 2", 1162, 1169, 1166, false, kMasterSwitch2},
    {20, "CRANK", 1163, 1168, 1166, false, kEngineCrank},
    {21, "IGN", 1165, 1170, 1166, false, kEngineIgnition},
};

// Control numbers are not row indexes (control 10 sits in row 1), so each per-control method looks
// its row up here and returns early on -1.
int CJoymuxDlg::RowOf(int control) const {
    for (int i = 0; i < kAxisRows; ++i)
        if (kAxisTable[i].control == control) return i;
    return -1;
}

// ---- Axis rows ---------------------------------------------------------------------

void CJoymuxDlg::BuildAxisRows(bool fill) {
    // Takes axis and slot of every row over from the manager. With fill false the lists keep their
    // entries and only the selections change, as after reading a file.
    if (!manager_) return;
    for (int i = 0; i < kAxisRows; ++i) {
        AxisBinding& b = bindings_[i];
        b.step = 0.001;
        b.axis = manager_->GetAxisNumber(kAxisTable[i].control);
        b.slot = manager_->GetAxisSlot(kAxisTable[i].control);
        // Forces the next ShowAxis to write the row even if value and gain have not moved.
        b.shown = false;
        FillAxisCombo(fill, kAxisTable[i].control);
        FillAxisSlotCombo(fill, kAxisTable[i].control);
    }
}

void CJoymuxDlg::FillAxisCombo(bool fill, int control) {
    const int i = RowOf(control);
    if (i < 0) return;
    const int combo = kAxisTable[i].axisCombo;
    if (fill) {
        view_->ClearChoice(combo);
        for (const char* name : kAxisNames) view_->AddChoice(combo, name);
    }
    // An axis number out of range shows the nearest name, while the binding keeps the number
    // itself.
    view_->SetChoiceText(combo, kAxisNames[LimitInt(0, bindings_[i].axis, JoystickState::kAxisNumbers - 1)]);
}

void CJoymuxDlg::FillAxisSlotCombo(bool fill, int control) {
    const int i = RowOf(control);
    if (i < 0) return;
    const int combo = kAxisTable[i].slotCombo;
    static constexpr const char* kSlotNames[kSlots] = {"0", "1", "2", "3"};
    if (fill) {
        view_->ClearChoice(combo);
        for (const char* name : kSlotNames) view_->AddChoice(combo, name);
    }
    const int slot = bindings_[i].slot;
    // A slot outside 0 to 3 shows dashes, a text that is not among the choices.
    view_->SetChoiceText(combo, slot >= 0 && slot < kSlots ? kSlotNames[slot] : "---");
}

void CJoymuxDlg::OnAxisNumberChange(int control) {
    const int i = RowOf(control);
    if (i < 0) return;
    bindings_[i].axis = view_->GetChoiceSelection(kAxisTable[i].axisCombo);
    SendAxisAssignment(control);
}

void CJoymuxDlg::OnAxisSlotChange(int control) {
    const int i = RowOf(control);
    if (i < 0) return;
    bindings_[i].slot = view_->GetChoiceSelection(kAxisTable[i].slotCombo);
    SendAxisAssignment(control);
}

// Slot, device id and axis go to the manager together, so a change of either combo sends the
// other's present value again from the binding.
void CJoymuxDlg::SendAxisAssignment(int control) {
    const int i = RowOf(control);
    if (i < 0 || !manager_) return;
    const AxisBinding& b = bindings_[i];
    // The device of the slot as this dialog last read it; none gives id 0.
    const std::uint32_t id = b.slot >= 0 && b.slot < kSlots ? states_[b.slot].deviceId : 0;
    manager_->SetAxisAssignment(control, b.slot, id, b.axis);
}

void CJoymuxDlg::AdjustGain(int control, int delta) {
    const int i = RowOf(control);
    if (i < 0 || !block_) return;
    const AxisRow& row = kAxisTable[i];
    // One spin step changes the gain by 0.001 * 0.1 = 0.0001, against the sign of delta: a delta
    // of 1 takes 0.5000 to 0.4999. The result goes straight into the shared block.
    const double gain = BlockDouble(row.gainField) - delta * bindings_[i].step * 0.1;
    PutBlockDouble(row.gainField, gain);
    char text[64];
    FormatText(text, sizeof(text), "%6.4f", gain);
    view_->SetText(row.gainText, text);
}

void CJoymuxDlg::ShowAxis(int control) {
    const int i = RowOf(control);
    if (i < 0 || !block_) return;
    const AxisRow& row = kAxisTable[i];
    AxisBinding& b = bindings_[i];
    const double v = BlockDouble(row.valueField);
    const double gain = BlockDouble(row.gainField);
    // Only what changed is written (a value that is not a number counts as changed).
    if (!b.shown || !(v == b.shownValue) || !(gain == b.shownGain)) {
        // Scales the value to percent of the row's range: 25 on a range of -100 to 100 gives 62.5
        // and a bar of 62, on 0 to 100 it gives 25. A value that is not finite gives 0, because
        // converting it to int would be undefined.
        const double fraction = std::isfinite(v) ? (v - row.minimum) / (row.maximum - row.minimum) * 100.0 : 0.0;
        const int position = static_cast<int>(Limit(0.0, fraction, 100.0));
        view_->SetBar(row.bar, position, kBarBlue);
        char text[64];
        FormatText(text, sizeof(text), "%7.3f Deg", v);
        view_->SetText(row.valueText, text);
        FormatText(text, sizeof(text), "%6.4f", gain);
        view_->SetText(row.gainText, text);
        // The lever's raw bar in the thrust-lever group repeats the row's bar; control 3 is lever
        // 0 and control 4 lever 1.
        if (control == 3 || control == 4) view_->SetBar(kRawBars[control - 3], position, kPurple);
        b.shown = true;
        b.shownValue = v;
        b.shownGain = gain;
    }
    // Stands outside the change test because the mapped value depends on the lever map too, which
    // can change while the lever rests.
    if (control == 3 || control == 4) ShowLeverDisplay(control - 3);
}

// ---- Button rows -------------------------------------------------------------------

void CJoymuxDlg::ShowButtonRows(bool fill) {
    if (fill) {
        SetIndicator(1047, false);
        SetIndicator(1050, false);
    }
    for (const ButtonRow& row : kButtonTable) {
        // The engine rows share one slot combo. It is filled once below, from the slot of
        // kEngineControl, instead of being filled again for each row.
        if (row.slotCombo == kEngineSlotCombo) continue;
        FillButtonNumberCombo(fill, row.id, row.numberCombo);
        FillButtonSlotCombo(fill, row.id, row.slotCombo);
    }
    for (const ButtonRow& row : kButtonTable)
        if (row.slotCombo == kEngineSlotCombo) FillButtonNumberCombo(fill, row.id, row.numberCombo);
    FillButtonSlotCombo(fill, CJoystickInput::kEngineControl, kEngineSlotCombo);
}

void CJoymuxDlg::FillButtonNumberCombo(bool fill, int id, int combo) {
    if (!manager_) return;
    if (fill) {
        view_->ClearChoice(combo);
        // "NA" takes index 0, so the index of each entry equals its button number and
        // OnButtonNumberChange can use the selection directly.
        view_->AddChoice(combo, "NA");
        for (int n = 1; n <= 31; ++n) {
            char text[8];
            FormatText(text, sizeof(text), "%d", n);
            view_->AddChoice(combo, text);
        }
    }
    // The limits keep the text within its eight characters. Zero and negative numbers show as
    // "NA".
    const int n = LimitInt(-2, manager_->GetButtonNumber(id), 31);
    char text[8];
    FormatText(text, sizeof(text), "%d", n);
    view_->SetChoiceText(combo, n > 0 ? text : "NA");
}

void CJoymuxDlg::FillButtonSlotCombo(bool fill, int id, int combo) {
    if (!manager_) return;
    if (fill) {
        view_->ClearChoice(combo);
        for (const char* name : {"0", "1", "2", "3"}) view_->AddChoice(combo, name);
    }
    const int s = manager_->GetButtonSlot(id);
    char text[8];
    // The number is formatted even for a negative slot, but then the dashes are shown instead. A
    // slot above 3 shows as 3.
    FormatText(text, sizeof(text), "%d", LimitInt(0, s, 3));
    view_->SetChoiceText(combo, s < 0 ? "---" : text);
}

void CJoymuxDlg::OnButtonSlotChange(int slotCombo, int id, int numberCombo) {
    if (!manager_) return;
    const int slot = view_->GetChoiceSelection(slotCombo);
    const std::uint32_t device = slot >= 0 && slot < kSlots ? states_[slot].deviceId : 0;
    // The device has to be set first: OnButtonNumberChange asks the manager for the slot and
    // limits the number by the button count of the device there.
    manager_->SetButtonDevice(id, slot, device);
    OnButtonNumberChange(numberCombo, id);
}

void CJoymuxDlg::OnButtonNumberChange(int numberCombo, int id) {
    // OnEngineSlotChange passes 0 for the combo when only the device is to be set.
    if (!manager_ || numberCombo <= 0) return;
    const int slot = manager_->GetButtonSlot(id);
    // A number beyond the device's buttons is pulled down to its count; "NA" is 0.
    const int n = LimitInt(0, view_->GetChoiceSelection(numberCombo), manager_->GetButtonCount(slot));
    manager_->SetButtonNumber(id, n);
    // Selects again what was really assigned: with 20 chosen on a device of 12 buttons, the combo
    // goes to 12. No selection, -1, ends as "NA".
    view_->SelectChoice(numberCombo, n);
}

void CJoymuxDlg::OnEngineSlotChange() {
    // The common engine entry gets the device first, then each engine row takes the same slot and
    // has its own button number limited to the new device.
    OnButtonSlotChange(kEngineSlotCombo, CJoystickInput::kEngineControl, 0);
    for (const ButtonRow& row : kButtonTable)
        if (row.slotCombo == kEngineSlotCombo) OnButtonSlotChange(kEngineSlotCombo, row.id, row.numberCombo);
}

void CJoymuxDlg::SetIndicator(int indicator, bool on) { view_->SetLamp(indicator, on ? Lamp::kGreen : Lamp::kGrey); }

void CJoymuxDlg::ShowButtonIndicators() {
    if (!block_) return;
    // The flags are read as plain bytes because the table gives their place as an offset within
    // the structure. Every owner row must therefore name a one-byte flag.
    const auto* owner = reinterpret_cast<const std::uint8_t*>(&ownerArea_);
    for (const ButtonRow& row : kButtonTable) {
        // ShowGearAndParkBrake sets these two lamps, from the same flags.
        if (row.id == CJoystickInput::kGearButton || row.id == CJoystickInput::kParkBrakeButton) continue;
        SetIndicator(row.indicator, (row.owner ? owner[row.source] : BlockByte(row.source)) != 0);
    }
    // This lamp has no table row and lights only while the thrust-lever group is enabled.
    SetIndicator(kNormLamp, BlockByte(kEngineModeNorm) != 0 && thrustmasterEnabled_);
}

void CJoymuxDlg::ShowGearAndParkBrake() {
    if (!block_) return;
    SetIndicator(1056, ownerArea_.gearButton != 0);
    // The text is written only while the rose flag is set and stays until the next such tick,
    // whereas the lamp follows the button on every call.
    if (ownerArea_.gearRose)
        view_->SetText(kGearText, BlockByte(kGearLever) || BlockByte(kNarrowGearLever) ? "Gear Lever set to DOWN"
                                                                                       : "Gear Lever set to UP");
    SetIndicator(1102, ownerArea_.parkButton != 0);
    if (ownerArea_.parkRose)
        view_->SetText(kParkBrakeText,
                       BlockByte(kParkBrake) || BlockByte(kNarrowParkBrake) ? "Park Brake to OFF" : "Park Brake to ON");
}

void CJoymuxDlg::ShowSideStickInput() {
    if (!block_) return;
    const double pitch = BlockDouble(kCombinedPitch);
    const double roll = BlockDouble(kCombinedRoll);
    const double yaw = BlockDouble(kCombinedPedal);
    const double tiller = BlockDouble(kCombinedTiller);
    // Pitch, roll and yaw count only beyond their dead bands: with a band of 5, a deflection of
    // exactly 5 shows nothing.
    const bool p = std::fabs(pitch) > BlockDouble(kPitchBand1);
    const bool r = std::fabs(roll) > BlockDouble(kRollBand1);
    const bool y = std::fabs(yaw) > BlockDouble(kPedalBand1);
    // The tiller does not light the lamp. Its letters at the end use a fixed limit of 1.0 instead
    // of a dead band.
    if (p || r || y) {
        sideStickSeen_ = 1;
        SetIndicator(kSideStickLamp, true);
    } else if (sideStickSeen_) {
        SetIndicator(kSideStickLamp, false);
        sideStickSeen_ = 0;
    }
    view_->SetText(kPitchLetters, p ? (pitch > 0 ? "ANU" : "AND") : "");
    view_->SetText(kRollLetters, r ? (roll > 0 ? "RWD" : "LWD") : "");
    view_->SetText(kYawLetters, y ? (yaw > 0 ? "ANR" : "ANL") : "");
    view_->SetText(kTillerLetters, std::fabs(tiller) > 1.0 ? (tiller > 0 ? "ANR" : "ANL") : "");
}

// ---- Files -------------------------------------------------------------------------

void CJoymuxDlg::OnSaveIniFile() {
    if (!manager_) return;
    platform::FileChooserRequest request;
    request.save = true;
    request.owner = view_->GetWindowHandle();
    request.title = "Saving File";
    // The chooser gets the folder in Linux form, since the stored path may have either form.
    request.startFolder = platform::ToLinuxPath(saveFolder_);
    request.fileName = "JoyStick.ini";
    request.filters = {{"JoyStick Ini Files", kIniPattern}};
    request.defaultExtension = "ini";
    std::string path;
    platform::FileChooser* chooser = platform::GetFileChooser();
    // Without a chooser or a choice nothing is saved and lastSaved_ keeps its old value.
    if (!chooser || chooser->Choose(request, path) != platform::ChooserResult::Chosen) return;
    lastSaved_ = path;
    // A save that fails says why.
    if (!manager_->SaveIniFile(0, path.c_str()))
        view_->ShowMessage(manager_->GetErrorText(), "CJoymuxDlg::OnSaveIniFile");
}

bool CJoymuxDlg::ChooseIniFile() {
    // The manager is built anew before the dialog opens, so a cancelled choice also leaves a fresh
    // manager. Everything put into the choice below must come from the new one.
    DeleteManager();
    CreateManager();
    if (!manager_) return false;
    ResetReadouts();
    // The dialog gets a pointer to this local record and its answer is read from there, so the
    // record is declared before the dialog and outlives it.
    IniFileChoice choice;
    choice.record = manager_->GetConfigRecord();
    choice.fileName = fileInUse_;
    const std::string folder = BlockText(kJoystickFolder, GenericBlock::kPathSlotSize);
    // The folder of the file saved last (not the file itself), else the main program's joystick folder.
    const std::string savedFolder = FolderOf(lastSaved_);
    choice.initialFolder = !savedFolder.empty() ? savedFolder : (!folder.empty() ? folder : std::string("."));
    choice.fileInUse = fileInUse_;
    choice.slot0Name = manager_->GetDeviceName(0);
    WhichConfig dialog;
    dialog.SetChoice(&choice);
    // False means cancelled or no name; fileInUse_ and saveFolder_ then stay as they were.
    if (view_->RunModal(dialog) != kOk || choice.fileName.empty()) return false;
    fileInUse_ = choice.fileName;
    view_->SetText(kFileText, fileInUse_.c_str());
    // Later saves start in the folder of the file just chosen, or in the current folder for a bare
    // name.
    saveFolder_ = FolderOf(fileInUse_);
    if (saveFolder_.empty()) saveFolder_ = ".";
    return true;
}

void CJoymuxDlg::OnRead1() {
    // The result is not needed: after a cancel, the file already in use is read again into the new
    // manager. Only a manager that could not be created ends the read.
    ChooseIniFile();
    if (!manager_) return;
    // The name lies in the configuration record inside the block, so its offset is the record's
    // place plus the field's place within the record.
    const std::size_t name = JoystickConfigRecord::kOffset + offsetof(JoystickConfigRecord, name);
    view_->SetText(kConfigNameText, BlockText(name, 60).c_str());
    SetUpMessageList();
    // A failed read gives its reason, and the steps below still run so that the dialog shows what
    // the manager now holds.
    if (!manager_->ReadIniFile(fileInUse_.c_str()))
        view_->ShowMessage(manager_->GetErrorText(), "CJoymuxDlg::OnRead1");
    // The name of the configuration just read.
    view_->SetText(kConfigNameText, BlockText(name, 60).c_str());
    manager_->ClearDefaultsFlag();
    manager_->RestartAssignment();
    // The assignment is restarted and polled once before the rows are refreshed, because the calls
    // below take their numbers and slots from the manager.
    manager_->Poll(0.1);
    ShowButtonRows(false);
    BuildAxisRows(false);
    ShowEyePov(false);
    ShowLeverMaps();
    ShowMessages();
    // Data in the file switches the thrust-lever group on; a file without lever map data leaves
    // the check box as it was.
    if (manager_->HasLeverMapData()) {
        thrustmasterEnabled_ = 1;
        view_->SetCheck(kThrustmasterCheck, true);
        EnableThrustmasterControls(true);
    }
    SetThrustmasterPanels(manager_->GetThrustmasterPanel());
}
