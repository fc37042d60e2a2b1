// The joystick file: sections of "KEY = value" lines read into the
// configuration record and the gain fields of the block, the older single-
// station form, the default set-up, and the writer. A value that is missing,
// not a number or out of range leaves its field as it was.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "BlockField.h"
#include "CIniRead.h"
#include "CJoystickInput.h"
#include "IniFileCheck.h"
#include "CLocale.h"
#include "JoystickFields.h"
#include "LimitFunctions.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"

using namespace joystick_fields;

// The start-up's check of the file names the axis numbers this reader refuses.
static_assert(IniFileCheck::kJoystickAxes == JoystickState::kAxisNumbers);

namespace {
using R = JoystickConfigRecord;
constexpr const char* kConfigDetails = "CONFIG_DETAILS";
constexpr const char* kSlotDetails = "SLOT_DETAILS";
constexpr const char* kOptions = "OPTIONS";
constexpr const char* kFlightControls = "FLIGHT_CONTROLS";
constexpr const char* kButtonControls = "BUTTON_CONTROLS";
constexpr const char* kAccess = "ACCESS";
constexpr const char* kLeverMapSection = "THR_LEVER_MAP";
constexpr const char* kLeverSections[2] = {"THR_LEVER_LEFT", "THR_LEVER_RIGHT"};
constexpr const char* kDefaultFile = "JoyStick.ini";
constexpr int kTextSize = 50;     // device key texts keep 49 characters
constexpr int kValueSize = 256;
constexpr int kDetentSize = 10;   // detent values: at most 9 characters

// The axis items of [FLIGHT_CONTROLS]: device, axis, gain and band keys.
struct AxisItem {
    const char* device;
    const char* number;
    const char* gain;
    const char* band;
    // Entry of record_->axes that the item fills. The filter item has -1 because its assignment is
    // record_->leverFilters, so it must not be used as an index there.
    int index;
    // Block offsets of the doubles read from the gain and band keys. The meaning of the pair
    // varies: for the levers the second is an offset, and for the filter item both are time
    // constants.
    std::size_t gainField;
    std::size_t bandField;
    const char* missing;  // message for a missing pedal or tiller item; null: the read fails
};
// The four stick items stand first and have no message, so a file without one of them fails before
// any pedal or tiller message is added. The writer picks entries 0 to 7 by position, and
// ReadFlightControls relies on there being eight.
constexpr AxisItem kDualItems[] = {
    {"SIDE_STICK_P_CNTL_L", "PITCH_CNTL_L", "PITCH_SENS_L", "PITCH_DB_L", R::kPitch1, kPitchGain1, kPitchBand1, nullptr},
    {"SIDE_STICK_P_CNTL_R", "PITCH_CNTL_R", "PITCH_SENS_R", "PITCH_DB_R", R::kPitch2, kPitchGain2, kPitchBand2, nullptr},
    {"SIDE_STICK_R_CNTL_L", "ROLL_CNTL_L", "ROLL_SENS_L", "ROLL_DB_L", R::kRoll1, kRollGain1, kRollBand1, nullptr},
    {"SIDE_STICK_R_CNTL_R", "ROLL_CNTL_R", "ROLL_SENS_R", "ROLL_DB_R", R::kRoll2, kRollGain2, kRollBand2, nullptr},
    {"COCKPIT_PEDAL_L", "PEDAL_CNTL_L", "PEDAL_SENS_L", "PEDAL_DB_L", R::kPedal1, kPedalGain1, kPedalBand1,
     "No data for Left Pedal in the ini file"},
    {"COCKPIT_PEDAL_R", "PEDAL_CNTL_R", "PEDAL_SENS_R", "PEDAL_DB_R", R::kPedal2, kPedalGain2, kPedalBand2,
     "No data for Right Pedal in the ini file"},
    {"COCKPIT_TILLER_L", "TILLER_CNTL_L", "TILLER_SENS_L", "TILLER_DB_L", R::kTiller1, kTillerGain1, kTillerBand1,
     "No data for Left Tiller in the ini file"},
    {"COCKPIT_TILLER_R", "TILLER_CNTL_R", "TILLER_SENS_R", "TILLER_DB_R", R::kTiller2, kTillerGain2, kTillerBand2,
     "No data for Right Tiller in the ini file"},
};
// The single-station keys have no L or R suffix and fill only the station-1 fields. After such a
// file the station-2 assignments, gains and bands are what they were before it.
constexpr AxisItem kOldItems[] = {
    {"SIDE_STICK_P_CNTL", "PITCH_CNTL", "PITCH_SENS", "PITCH_DB", R::kPitch1, kPitchGain1, kPitchBand1, nullptr},
    {"SIDE_STICK_R_CNTL", "ROLL_CNTL", "ROLL_SENS", "ROLL_DB", R::kRoll1, kRollGain1, kRollBand1, nullptr},
    {"COCKPIT_PEDAL", "PEDAL_CNTL", "PEDAL_SENS", "PEDAL_DB", R::kPedal1, kPedalGain1, kPedalBand1,
     "No data for Left Pedal in the ini file"},
    {"COCKPIT_TILLER", "TILLER_CNTL", "TILLER_SENS", "TILLER_DB", R::kTiller1, kTillerGain1, kTillerBand1,
     "No data for Left Tiller in the ini file"},
};
// The thrust-lever items, the same in both forms.
constexpr AxisItem kLeverItems[] = {
    {"THRUST_LVR_1", "TLA_L_CNTL", "TLA_L_SENS", "TLA_L_OFFSET", R::kLever1, kLever1Gain, kLever1Offset,
     "No data for Left thrust lever, please setup control and re-save"},
    {"THRUST_LVR_2", "TLA_R_CNTL", "TLA_R_SENS", "TLA_R_OFFSET", R::kLever2, kLever2Gain, kLever2Offset,
     "No data for Right thrust lever, please setup control and re-save"},
};
// Shares the axis item's shape so that the same reader and writer handle it; TLA_1_TC and TLA_2_TC
// take the places of gain and band.
constexpr AxisItem kFilterItem = {"THRUST_LVR", "TLA_CNTL", "TLA_1_TC", "TLA_2_TC", -1, kLeverTc1, kLeverTc2,
                                  "No data for thrust lever filters, please setup thrust lvr control and re-save"};

// The button items in the order they are read.
struct ButtonItem {
    // The ButtonId value, which is also the index into record_->buttons.
    int id;
    const char* device;
    const char* number;
};
// Holds ids 0 to 25 except 22, kNoButton. An id listed in kWrittenButtons must have an entry here,
// because the writer looks it up and uses the result without a null check. A new button therefore
// needs a row here before it is added to the written order.
constexpr ButtonItem kButtonItems[] = {
    {1, "AP_BTN_CNTL_1", "AP_BTN_1"},       {17, "AP_BTN_CNTL_2", "AP_BTN_2"},
    {2, "AT_BTN_CNTL_1", "AT_BTN_1"},       {19, "AT_BTN_CNTL_2", "AT_BTN_2"},
    {0, "PTT_BTN_CNTL_1", "PTT_BTN_1"},     {18, "PTT_BTN_CNTL_2", "PTT_BTN_2"},
    {3, "BRK_L_BTN_CNTL", "BRK_L_BTN"},     {4, "BRK_R_BTN_CNTL", "BRK_R_BTN"},
    {5, "REV_L_BTN_CNTL", "REV_L_BTN"},     {6, "REV_R_BTN_CNTL", "REV_R_BTN"},
    {7, "FLAP_IN_BTN_CNTL", "FLAP_IN_BTN"}, {8, "FLAP_OUT_BTN_CNTL", "FLAP_OUT_BTN"},
    {9, "SBRK_IN_BTN_CNTL", "SBRK_IN_BTN"}, {10, "SBRK_OUT_BTN_CNTL", "SBRK_OUT_BTN"},
    {12, "STAB_UP_CNTL", "STAB_UP_BTN"},    {13, "STAB_DN_CNTL", "STAB_DN_BTN"},
    {14, "FD_L_CNTL", "FD_L_BTN"},          {15, "FD_R_CNTL", "FD_R_BTN"},
    {11, "GEAR_BTN_CNTL", "GEAR_BTN"},      {16, "PARK_BRK_CNTL", "PARK_BRK_BTN"},
    {25, "ENG_CNTL", "ENG_CNTL_BTN"},       {23, "MSTR_SW1_CNTL", "MSTR_SW1_BTN"},
    {24, "MSTR_SW2_CNTL", "MSTR_SW2_BTN"},  {20, "CRANK_CNTL", "CRANK_BTN"},
    {21, "IGN_CNTL", "IGN_BTN"},
};
// The order the writer puts them in.
constexpr int kWrittenButtons[] = {0, 18, 1, 17, 2, 19, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 11, 16, 23, 24, 20, 21, 25};

// The detent keys of a lever section and the field each fills.
struct DetentKey {
    const char* key;
    // Byte offset inside LeverMapRecord. The field there has to be a double, since reader and
    // writer copy sizeof(double) bytes at this place.
    std::size_t field;
};
constexpr DetentKey kDetentKeys[] = {
    {"THR_LVR_DETENT_REV", offsetof(LeverMapRecord, fullReverseDetent)},
    {"THR_LVR_DETENT_REV_IDLE", offsetof(LeverMapRecord, reverseIdleDetent)},
    {"THR_LVR_DETENT_IDLE", offsetof(LeverMapRecord, idleDetent)},
    {"THR_LVR_DETENT_CL_IDLE", offsetof(LeverMapRecord, climbDetent)},
    {"THR_LVR_DETENT_MCT_IDLE", offsetof(LeverMapRecord, mctDetent)},
    {"THR_LVR_DETENT_TOGA_IDLE", offsetof(LeverMapRecord, togaDetent)},
    {"THR_LVR_REVERSE_OFFSET", offsetof(LeverMapRecord, reverseOffset)},
    {"THR_LVR_REVERSE_SLOPE", offsetof(LeverMapRecord, reverseSlope)},
    {"THR_LVR_IDLE_CL_OFFSET", offsetof(LeverMapRecord, idleClimbOffset)},
    {"THR_LVR_IDLE_CL_SLOPE", offsetof(LeverMapRecord, idleClimbSlope)},
    {"THR_LVR_CL_MCT_OFFSET", offsetof(LeverMapRecord, climbMctOffset)},
    {"THR_LVR_CL_MCT_SLOPE", offsetof(LeverMapRecord, climbMctSlope)},
    {"THR_LVR_MCT_TOGA_OFFSET", offsetof(LeverMapRecord, mctTogaOffset)},
    {"THR_LVR_MCT_TOGA_SLOPE", offsetof(LeverMapRecord, mctTogaSlope)},
};

// The panel add-on's button keys, the pair each fills and its name in messages.
struct PanelKey {
    const char* key;
    // Index into record_->panelButtons, not a button number; the number read from the file goes
    // into that entry.
    int pair;
    const char* name;
    int written;  // the writer's fixed number
};
// The two directions differ: reading takes the number given in the file, while writing puts out
// the fixed one of the last column. A number edited by hand is thus replaced at the next save.
constexpr PanelKey kPanelKeys[] = {
    {"THRMSTR_PANEL_GEAR_LVR", R::kPanelGear, "Gear Lever", 21},
    {"THRMSTR_PANEL_PBRAKE", R::kPanelParkBrake, "Park Brake", 20},
    {"THRMSTR_PANEL_SPLR_RET", R::kPanelSpoilerRetract, "Spoiler Ret", 27},
    {"THRMSTR_PANEL_SPLR_QTR", R::kPanelSpoilerQuarter, "Spoiler 1/4", 28},
    {"THRMSTR_PANEL_SPLR_HLF", R::kPanelSpoilerHalf, "Spoiler 1/2", 29},
    {"THRMSTR_PANEL_SPLR_34", R::kPanelSpoilerThreeQuarter, "Spoiler 3/4", 30},
    {"THRMSTR_PANEL_SPLR_FULL", R::kPanelSpoilerFull, "Spoiler Full", 31},
    {"THRMSTR_PANEL_RDRL", R::kPanelRudderTrimPlus, "Rdr Trim +", 18},
    {"THRMSTR_PANEL_RDRR", R::kPanelRudderTrimMinus, "Rdr Trim -", 19},
    {"THRMSTR_PANEL_BTV", R::kPanelBrakeToVacate, "A/B BTV", 22},
    {"THRMSTR_PANEL_AB2", R::kPanelAutobrake2, "A/B 2", 24},
    {"THRMSTR_PANEL_HI", R::kPanelAutobrakeHigh, "A/B Hi", 26},
    {"THRMSTR_PANEL_AB3", R::kPanelAutobrake3, "A/B 3", 25},
    {"THRMSTR_PANEL_LOW", R::kPanelAutobrakeLow, "A/B Low", 23},
};

bool Read(CIniRead& reader, const char* section, const char* key, char* destination, int size) {
    return reader.ReadItem(section, key, destination, size);
}

// An integer of 1 to 20 characters within [min, max].
bool ParseNumber(const char* text, int min, int max, int& value) {
    // The result goes through a local, so a refused text leaves value alone. Callers that assign
    // only on true rely on this to keep the field's earlier number.
    std::int32_t n = 0;
    if (!CIniRead::ParseInt(text, n) || n < min || n > max) return false;
    value = n;
    return true;
}

// A decimal of at most `limit` characters (atof's reading of the leading
// number); false for a text that is not a finite number.
bool ParseDecimal(const char* text, std::size_t limit, double& value) {
    // A text that is too long is refused whole, not shortened. With the limit of 9 used for the
    // detents, "-12.34567" (9 characters) is taken and "-12.345678" (10) is not.
    if (!text || std::strlen(text) > limit) return false;
    char* end = nullptr;
    const double v = platform::StrToDouble(text, &end);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

// A device key value: DEFAULT or NOT_AVAIL give id 0, an integer that id.
bool ParseDeviceId(const char* text, std::uint32_t& id) {
    if (EqualIgnoringBlanks(text, "DEFAULT") || EqualIgnoringBlanks(text, "NOT_AVAIL")) {
        // Id 0 names no particular device. When the record is saved, the writer replaces it with
        // the id of slot 0.
        id = 0;
        return true;
    }
    std::int32_t n = 0;
    if (!CIniRead::ParseInt(text, n)) return false;
    // Ids above 2147483647 appear in the file as negative numbers, because the writer prints them
    // with %d. The cast restores them: 4294967295 is written as -1 and becomes 4294967295 again
    // here.
    id = static_cast<std::uint32_t>(n);
    return true;
}

// A text field of the record that another program may have left unterminated.
void BoundedText(const char* field, std::size_t width, char* out) {
    // The destination needs width + 1 bytes. A field filled to its last byte gives n equal to
    // width, and the terminator then goes to out[width].
    const std::size_t n = strnlen(field, width);
    std::memcpy(out, field, n);
    out[n] = '\0';
}
}  // namespace

// ---- Reading -----------------------------------------------------------------

bool CJoystickInput::ReadIniFile(const char* name) {
    // Clearing first also makes room: a failing read can add only a few messages before it
    // returns, so the one below still fits into the list.
    ClearMessages();
    const bool ok = ReadJoystickIniFile(name);
    if (!ok) AddMessage("Ini File not read correctly or missing");
    return ok;
}

bool CJoystickInput::ReadDefaultIniFile() {
    // The path in the block is tried first, and any failure with it falls through to the default
    // file. The first try is not undone: its messages stay in the list, and record fields it
    // already changed keep the new values unless the default file sets them.
    if (block_) {
        char path[GenericBlock::kPathSlotSize + 1];
        // Another program may have filled the slot to its end, hence the bounded copy into a
        // buffer one byte longer and the trimming before the test for an empty path.
        BoundedText(static_cast<const char*>(block_) + kJoystickFilePath, GenericBlock::kPathSlotSize, path);
        TrimTrailingBlanks(path);
        if (path[0] && ReadJoystickIniFile(path)) {
            SetFileInUse(path);
            return true;
        }
    }
    // Set before the read, unlike the path above, so GetIniFileName names the default file even
    // when reading it fails.
    SetFileInUse(kDefaultFile);
    return ReadJoystickIniFile(kDefaultFile);
}

// Reads the sections in a fixed order. JOY_TYPE comes first because it sets generic_, which
// selects the key table of the flight controls. Only three things make the read fail: no block, a
// file that does not open, and a missing stick item. Other gaps are reported as messages or passed
// over.
bool CJoystickInput::ReadJoystickIniFile(const char* name) {
    // The writer uses the same name, so a later WriteJoystickIniFile goes to the file read here
    // unless SetFileName names another one first.
    SetFileName(name);
    if (!record_) {
        SetError("CJoystickInput::ReadJoystickIniFile", "No shared memory attached");
        return false;
    }
    CIniRead reader(fileName_);
    if (!reader.OpenIniFile()) {
        SetErrorText(reader.GetErrorText());
        return false;
    }

    char text[kValueSize];
    // The older form is recognised by the absence of this key. A file that has the key with a
    // value other than DUAL is also read with the single-station keys, but without these two
    // messages.
    if (!Read(reader, kConfigDetails, "JOY_TYPE", text, sizeof(record_->name))) {
        generic_ = 1;
        AddMessage("Old style Ini File used");
        AddMessage("Default Generic Joy Stick in use");
    } else {
        // The type text is only a stand-by for the name: the NAME key read next replaces it, and
        // it remains when the file has no NAME.
        SetTextField(record_, offsetof(JoystickConfigRecord, name), sizeof(record_->name), text);
        // The mode follows the file read last: a dual file after a generic one
        // is read with its own keys.
        generic_ = EqualIgnoringBlanks(text, "DUAL") ? 0 : 1;
    }
    if (Read(reader, kConfigDetails, "NAME", text, sizeof(record_->name)))
        SetTextField(record_, offsetof(JoystickConfigRecord, name), sizeof(record_->name), text);
    else
        SetErrorText(reader.GetErrorText());
    // Reset first, so that a file without JOY_ID does not inherit the number of the one read
    // before. atoi gives 0 for a text that does not start with a number.
    record_->joyId = 0;
    if (Read(reader, kConfigDetails, "JOY_ID", text, 10)) record_->joyId = std::atoi(text);
    else SetErrorText(reader.GetErrorText());

    bool slotsComplete = true;
    for (int n = 0; n < kSlotCount; ++n) {
        SlotRecord& slot = record_->slots[n];
        // Clears what an earlier file left, so a key missing from this one gives an empty slot and
        // not the old device.
        slot = {};
        char key[32];
        FormatText(key, sizeof(key), "SLOT_%d", n);
        if (Read(reader, kSlotDetails, key, text, sizeof(slot.idText))) CopyText(slot.idText, text, sizeof(slot.idText));
        else slotsComplete = false;
        FormatText(key, sizeof(key), "SLOT_%d_NAME", n);
        if (Read(reader, kSlotDetails, key, text, sizeof(slot.name))) CopyText(slot.name, text, sizeof(slot.name));
        else slotsComplete = false;
        std::int32_t id = 0;
        // The text and the number are kept side by side. When the text is not an integer, the id
        // stays 0 from the reset above.
        if (CIniRead::ParseInt(slot.idText, id)) slot.id = id;
    }
    // One message covers up to eight missing keys, which saves room in the ten-entry list.
    if (!slotsComplete) AddMessage("No Slot Data in Ini File");

    bool ok = true;
    ReadFlightControls(reader, ok);
    // A failed read is not rolled back. The name, joystick id, slots and any stick items read so
    // far already hold the new file's values, while levers, buttons, lever maps and panel options
    // keep the earlier ones.
    if (!ok) return false;
    ReadLeverItems(reader);
    // The eye point has no gain or band. Null keys skip those two steps, so the 0 offsets passed
    // with them are not used.
    ReadJoystickAxisItem(reader, kAccess, "CKPT_EYE_POV", record_->eyePov, "EYE_POV_CNTL", nullptr, nullptr, 0, 0, -1, 4);
    ReadButtonItems(reader);
    ReadLeverMaps(reader);
    ReadPanelOptions(reader);
    return true;
}

void CJoystickInput::ReadFlightControls(CIniRead& reader, bool& ok) {
    // Depends on generic_ having been set from JOY_TYPE. The counts must match the table lengths,
    // because the loop below indexes the table with them.
    const AxisItem* items = generic_ ? kOldItems : kDualItems;
    const int count = generic_ ? 4 : 8;
    for (int i = 0; i < count; ++i) {
        const AxisItem& item = items[i];
        if (ReadJoystickAxisItem(reader, kFlightControls, item.device, record_->axes[item.index], item.number,
                                 item.gain, item.band, item.gainField, item.bandField, -1,
                                 JoystickState::kAxisNumbers - 1))
            continue;
        if (!item.missing) {
            ok = false;
            return;
        }
        AddMessage(item.missing);
    }
}

void CJoystickInput::ReadLeverItems(CIniRead& reader) {
    for (const AxisItem& item : kLeverItems) {
        if (ReadJoystickAxisItem(reader, kFlightControls, item.device, record_->axes[item.index], item.number,
                                 item.gain, item.band, item.gainField, item.bandField, -1,
                                 JoystickState::kAxisNumbers - 1))
            continue;
        // A missing lever item is treated differently from a missing pedal or tiller, whose fields
        // stay untouched: the gain becomes 1 and the offset 0, while the axis assignment itself is
        // kept.
        PutDouble(item.gainField, 1.0);
        PutDouble(item.bandField, 0.0);
        AddMessage(item.missing);
    }
    // The last item supplies the two lever time constants. If its device key is missing both
    // become 0, even when the file does contain TLA_1_TC and TLA_2_TC, since they are read only
    // after that key is found.
    const AxisItem& f = kFilterItem;
    if (!ReadJoystickAxisItem(reader, kFlightControls, f.device, record_->leverFilters, f.number, f.gain, f.band,
                              f.gainField, f.bandField, -1, JoystickState::kAxisNumbers - 1)) {
        PutDouble(f.gainField, 0.0);
        PutDouble(f.bandField, 0.0);
        AddMessage(f.missing);
    }
}

// The device key alone decides the result. Once it is found the method returns true, and a missing
// or refused number, gain or band just leaves its own field. For example, EYE_POV_CNTL = 7 exceeds
// the maximum of 4 passed for it, so the old hat number stays and the item still counts as read.
bool CJoystickInput::ReadJoystickAxisItem(CIniRead& reader, const char* section, const char* deviceKey,
                                          AxisAssignment& record, const char* numberKey, const char* gainKey,
                                          const char* bandKey, std::size_t gainField, std::size_t bandField,
                                          int numberMin, int numberMax) {
    char text[kValueSize];
    if (!Read(reader, section, deviceKey, text, sizeof(text))) {
        char error[kNameSize + 300];
        // The file name goes into the error text because the same key can be looked up in two
        // files, the one named in the block and then the default.
        FormatText(error, sizeof(error), "%s\n >%s", reader.GetErrorText(), fileName_);
        SetErrorText(error);
        return false;
    }
    CopyText(record.text, text, kTextSize);
    // The result is ignored on purpose of the field rule: a text that is neither a keyword nor an
    // integer is kept in record.text, while deviceId stays as it was.
    ParseDeviceId(text, record.deviceId);
    if (numberKey && Read(reader, section, numberKey, text, sizeof(text))) {
        int number = 0;
        // Both NA and a plain -1 mean no axis. The writer prints an unassigned axis as -1, which
        // is why the callers pass -1 as the lower bound.
        if (EqualIgnoringBlanks(text, "NA")) record.axis = -1;
        else if (ParseNumber(text, numberMin, numberMax, number)) record.axis = number;
    }
    double value = 0.0;
    if (gainKey && Read(reader, section, gainKey, text, sizeof(text)) && CIniRead::ParseDouble(text, value))
        PutDouble(gainField, value);
    if (bandKey && Read(reader, section, bandKey, text, sizeof(text)) && CIniRead::ParseDouble(text, value))
        PutDouble(bandField, value);
    return true;
}

void CJoystickInput::ReadButtonItems(CIniRead& reader) {
    char text[kValueSize];
    for (const ButtonItem& item : kButtonItems) {
        ButtonAssignment& b = record_->buttons[item.id];
        if (!Read(reader, kButtonControls, item.device, text, sizeof(text))) {
            // No device key means the button is unassigned, and -1 replaces whatever an earlier
            // file set. If only the number key is missing, the earlier button number stays.
            b.button = -1;
            continue;
        }
        CopyText(b.text, text, kTextSize);
        ParseDeviceId(text, b.deviceId);
        if (!Read(reader, kButtonControls, item.number, text, sizeof(text))) continue;
        int number = 0;
        if (EqualIgnoringBlanks(text, "NA")) b.button = -1;
        else if (ParseNumber(text, -1, JoystickState::kButtonCount, number)) b.button = number;
    }
}

void CJoystickInput::ReadLeverMaps(CIniRead& reader) {
    char text[kValueSize];
    if (!Read(reader, kLeverMapSection, "USE_MAPPING", text, sizeof(text)) || std::strcmp(text, "FALSE") == 0 ||
        std::strcmp(text, "false") == 0) {
        AddMessage("No Ventaro type Thrust Lever data present");
        return;
    }
    for (int lever = 0; lever < 2; ++lever) {
        LeverMapRecord& m = record_->leverMaps[lever];
        for (const DetentKey& d : kDetentKeys) {
            double value = 0.0;
            // A value longer than 9 characters is handled like a missing key: the field keeps its
            // number and a message names the key.
            if (Read(reader, kLeverSections[lever], d.key, text, sizeof(text)) &&
                ParseDecimal(text, kDetentSize - 1, value)) {
                // The table gives only a byte offset, so the value is copied as bytes. This lets
                // one loop fill all the detent, offset and slope fields.
                std::memcpy(reinterpret_cast<unsigned char*>(&m) + d.field, &value, sizeof(value));
                continue;
            }
            char message[kMessageSize];
            char key[50];
            char section[50];
            CopyText(key, d.key, sizeof(key));
            CopyText(section, kLeverSections[lever], sizeof(section));
            FormatText(message, sizeof(message), "Failed to read :- %s of [%s]", key, section);
            // With 14 keys for each of two levers this could run 28 times, but AddMessage keeps
            // only ten texts in all, so the list may not name all the keys that failed.
            AddMessage(message);
        }
        // Set once the lever's keys have been gone through, even if some gave a message; those
        // fields then take part in the map with the values they had before.
        m.use = 1;
        m.use2 = 1;
        leverMapData_ = 1;
    }
}

void CJoystickInput::ReadPanelOptions(CIniRead& reader) {
    // Clears the stretch of the record from panelOn up to slots, so a file without panel options
    // turns the panel off. The range depends on the member order of JoystickConfigRecord: a field
    // moved between these two members would be cleared with each file read.
    std::memset(reinterpret_cast<unsigned char*>(record_) + offsetof(JoystickConfigRecord, panelOn), 0,
                offsetof(JoystickConfigRecord, slots) - offsetof(JoystickConfigRecord, panelOn));
    char text[kValueSize];
    if (!Read(reader, kOptions, "THRUST_MASTER_PANEL", text, sizeof(text))) return;
    record_->panelOn = CIniRead::ParseBool(text) ? 1 : 0;
    int id = 0;
    if (Read(reader, kOptions, "THRMSTR_PANEL_JOY", text, sizeof(text)) &&
        ParseNumber(text, INT32_MIN, INT32_MAX, id)) {
        record_->panelDeviceId = id;
    } else {
        record_->panelDeviceId = -1;
        AddMessage("Thrust Master Ventaro Panel Add On set, but no joystick Id given");
    }
    for (const PanelKey& k : kPanelKeys) {
        std::int32_t index = 0;
        if (Read(reader, kOptions, k.key, text, sizeof(text)) && CIniRead::ParseInt(text, index)) {
            // Held to 0..239 before the cast, since the field is one byte. 300 is stored as 239;
            // without the limit it would wrap round to 44.
            record_->panelButtons[k.pair].index = static_cast<std::uint8_t>(LimitInt(0, index, 239));
            continue;
        }
        char message[kMessageSize];
        FormatText(message, sizeof(message), "Thrust Master Ventaro Panel Add On : No btn for %s", k.name);
        AddMessage(message);
    }
    // Marks that no flap axis is known. It stays when the key is missing or its text names no axis
    // accepted below.
    record_->flapAxis = '?';
    if (!Read(reader, kOptions, "THRMSTR_PANEL_FLAP", text, sizeof(text))) {
        AddMessage("Thrust Master Ventaro Panel Add On : No Axis for Flaps");
        return;
    }
    const char first = ToUpperLetter(text[0]);
    // The second letter is looked at only when there is a first one, so nothing is read past the
    // end of an empty text.
    const char second = first ? ToUpperLetter(text[1]) : '\0';
    // Rotation axes are stored as small letters and the straight ones as capitals: "Rx" gives a,
    // "Ry" gives b (a plus 1), "Rz" gives c, while "y" gives Y. Case in the file does not matter.
    if (first == 'R' && second >= 'X' && second <= 'Z') record_->flapAxis = static_cast<char>('a' + (second - 'X'));
    else if (first >= 'X' && first <= 'Z') record_->flapAxis = first;
}

void CJoystickInput::SetJoystickDefaults() {
    if (record_) {
        struct Default {
            int index;
            int axis;
            std::size_t gain;
            std::size_t band;
            double gainValue;
        } defaults[] = {
            {R::kPitch1, JoystickState::kY, kPitchGain1, kPitchBand1, 0.009},
            {R::kRoll1, JoystickState::kX, kRollGain1, kRollBand1, 0.009},
            {R::kPedal1, JoystickState::kRz, kPedalGain1, kPedalBand1, 0.009},
            {R::kTiller1, JoystickState::kRz, kTillerGain1, kTillerBand1, 0.009},
            {R::kLever1, JoystickState::kZ, kLever1Gain, kLever1Offset, 1.0},
            {R::kLever2, JoystickState::kZ, kLever2Gain, kLever2Offset, 1.0},
        };
        // Only the station-1 controls and both levers are reset; station 2 and the buttons keep
        // their assignments. Pedal and tiller share one axis, as do the two levers, and for the
        // levers the band column clears the offset. Device id 0 and slot 0 leave the device
        // unspecified.
        for (const Default& d : defaults) {
            AxisAssignment& a = record_->axes[d.index];
            a.slot = 0;
            a.axis = d.axis;
            a.deviceId = 0;
            a.text[0] = '\0';
            PutDouble(d.gain, d.gainValue);
            PutDouble(d.band, 0.0);
        }
    }
    // Outside the block test, so the flag and the message appear even when there was no record to
    // fill.
    defaults_ = 1;
    AddMessage("Default set up in use");
}

// ---- Writing -----------------------------------------------------------------

bool CJoystickInput::WriteJoystickIniFile(int mode) {
    if (!record_) {
        SetError("CJoystickInput::WriteJoystickIniFile", "No shared memory attached");
        return false;
    }
    SettingsFileClass file(fileName_, SettingsFileClass::kWrite);
    if (!file.IsFileOpen()) {
        SetErrorText(file.GetErrorText());
        return false;
    }
    char line[1024];
    bool written = true;
    // The write stands before the && so that later lines are still attempted after a failure,
    // while one failure keeps the flag false to the end.
    auto put = [&](const char* text) { written = file.WriteToSettingsFile(text) && written; };
    auto item = [&](const char* format, const char* key, auto value) {
        // Item lines are cut at 100 characters, well inside the buffer they share with the longer
        // header lines.
        FormatText(line, 100, format, key, value);
        put(line);
    };
    // An assignment without a device is saved as slot 0's id, so a control read as DEFAULT comes
    // back tied to that device. SetSlotIds must therefore be called before writing.
    auto device = [&](std::uint32_t id) { return static_cast<int>(id != 0 ? id : slotIds_[0]); };

    put("#\n");
    put("#\t\t\tKT-P- JOY STICK \n");
    put("#\t\t\tInitialisation file\n");
    put("#=============================================================\n");
    put("#                      User Modified Option File \n");
    put("#=============================================================\n");
    put("#\n");
    for (int n = 0; n < kSlotCount; ++n) {
        FormatText(line, sizeof(line), "# Slot %d : %s \n", n, GetSlotName(n));
        put(line);
    }
    put("#\n");

    put("[CONFIG_DETAILS]\n");
    static constexpr const char* kNames[4] = {"DEFAULT_JOYSTICK_SETUP", "ALTN_1_JOYSTICK_SETUP",
                                              "ALTN_2_JOYSTICK_SETUP", "ALTN_3_JOYSTICK_SETUP"};
    char name[sizeof(record_->name) + 1];
    BoundedText(record_->name, sizeof(record_->name), name);
    // Modes 0 to 3 select a fixed name; any other mode keeps the record's own, copied through
    // BoundedText because %s needs a terminator.
    FormatText(line, sizeof(line), "NAME = %s\n", mode >= 0 && mode < 4 ? kNames[mode] : name);
    put(line);
    FormatText(line, sizeof(line), "JOY_ID = %d\n", record_->joyId);
    put(line);
    // The type is fixed, so a configuration that was read in the single-station form is saved with
    // the keys of both stations and is read as dual from then on.
    put("JOY_TYPE = DUAL\n#\n");

    put("[SLOT_DETAILS]\n");
    for (int n = 0; n < kSlotCount; ++n) {
        // Slot ids come from SetSlotIds and slot names from SetSlotName, not from record_->slots,
        // which holds what the last file said.
        FormatText(line, sizeof(line), "SLOT_%d = %d\n", n, static_cast<int>(slotIds_[n]));
        put(line);
    }
    for (int n = 0; n < kSlotCount; ++n) {
        FormatText(line, sizeof(line), "SLOT_%d_NAME = %s \n", n, GetSlotName(n));
        put(line);
    }
    put("\n#\n");

    // With the panel off the section is left out, and the next read then finds no panel key and
    // leaves the panel fields cleared.
    if (record_->panelOn) {
        put("[OPTIONS]\n");
        put("#\n");
        put("THRUST_MASTER_PANEL\t\t= TRUE\n");
        FormatText(line, sizeof(line), "THRMSTR_PANEL_JOY = %d\n", record_->panelDeviceId);
        put(line);
        // The panel's buttons are the unit's fixed numbers, whatever the record holds.
        for (const PanelKey& k : kPanelKeys) {
            FormatText(line, sizeof(line), "%s = %d\n", k.key, k.written);
            put(line);
        }
        // Fixed like the button numbers. ReadPanelOptions turns it into c.
        put("THRMSTR_PANEL_FLAP = Rz\n");
        put("#\n");
    }

    put("[FLIGHT_CONTROLS]\n");
    // Writes the four keys that ReadJoystickAxisItem looks for. %f gives six decimals, so the
    // default gain 0.009 is written as 0.009000 and finer digits are rounded off.
    auto axisItem = [&](const AxisItem& i, const AxisAssignment& a) {
        item("%s\t= %d\n", i.device, device(a.deviceId));
        item("%s\t\t= %f\n", i.gain, Block(i.gainField));
        item("%s\t\t= %f\n", i.band, Block(i.bandField));
        item("%s\t\t= %d\n", i.number, a.axis);
        put("#\n");
    };
    // The table's order: both stations' pitch, roll, pedal, tiller.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7}) axisItem(kDualItems[i], record_->axes[kDualItems[i].index]);
    for (const AxisItem& i : kLeverItems) axisItem(i, record_->axes[i.index]);
    axisItem(kFilterItem, record_->leverFilters);

    put("#\n[BUTTON_CONTROLS]\n#\n");
    for (int id : kWrittenButtons) {
        // Found by a search because the written order differs from the table's. It is used below
        // without a null check, which holds as long as each written id has a row in kButtonItems.
        const ButtonItem* b = nullptr;
        for (const ButtonItem& candidate : kButtonItems)
            if (candidate.id == id) b = &candidate;
        const ButtonAssignment& a = record_->buttons[id];
        item("%s\t= %d\n", b->device, device(a.deviceId));
        // Any negative number becomes NA, which ReadButtonItems turns back into -1.
        if (a.button < 0) item("%s\t\t= %s\n", b->number, "NA");
        else item("%s\t\t= %d\n", b->number, a.button);
    }
    put("#\n");

    put("[ACCESS]\n");
    item("%s\t= %d\n", "CKPT_EYE_POV", device(record_->eyePov.deviceId));
    // Two filler lines give this item the same shape as the axis items; the reader asks for no
    // gain or band key in this section.
    item("%s\t\t= %f\n", "N/A", 0.0);
    item("%s\t\t= %f\n", "N/A", 0.0);
    item("%s\t\t= %d\n", "EYE_POV_CNTL", record_->eyePov.axis);
    put("#\n");

    put("[THR_LEVER_MAP]\n");
    const bool mapped = IsLeverMapInUse();
    put(mapped ? "USE_MAPPING = TRUE\n" : "USE_MAPPING = FALSE\n");
    put("#\n");
    if (mapped) {
        for (int lever = 0; lever < 2; ++lever) {
            FormatText(line, sizeof(line), "[%s]\n", kLeverSections[lever]);
            put(line);
            const LeverMapRecord& m = record_->leverMaps[lever];
            for (const DetentKey& d : kDetentKeys) {
                double value = 0.0;
                std::memcpy(&value, reinterpret_cast<const unsigned char*>(&m) + d.field, sizeof(value));
                // Two decimals at a width of 6: 1.2345 is written as 1.23 after two blanks. A map
                // that is read and saved again thus keeps hundredths only, and the short form
                // stays within the 9 characters the reader accepts for ordinary angles.
                FormatText(line, sizeof(line), "%s = %6.2f\n", d.key, value);
                put(line);
            }
            put("#\n");
        }
    }
    // CloseFile stands first so that the file is closed even when an earlier line failed; either
    // failure makes the whole save report false.
    if (!file.CloseFile() || !written) {
        SetErrorText(file.GetErrorText());
        return false;
    }
    return true;
}
