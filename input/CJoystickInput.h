#pragma once
// Core of the joystick library that the main program and Joymux both link:
// turns the states of up to four joysticks into the control inputs of the
// generic block (both stations' sticks, pedals, tillers and toe brakes, the
// two thrust levers with their detents and maps, the cockpit buttons, the
// eye-point hat and a panel add-on). It owns no devices: the manager polls
// them and hands their states to ProcessInputs once per frame. Which device,
// axis and button drives each control is the configuration record in the
// block (JoystickConfigRecord), filled from the joystick file, so both
// programs work from one configuration and an edit in one acts in the other.
//
// Whatever the other program leaves in the record or the gain fields, a
// control reads 0 or released rather than a value read from outside a state
// or a number that is not finite.
#include <cstdint>
#include <memory>

#include "EngineeringFilter.h"
#include "JoystickCockpitFlags.h"
#include "JoystickConfigRecord.h"
#include "JoystickState.h"
#include "KT_ErrorReport.h"
#include "KT_Remember.h"

class CIniRead;
class KT_P_0001_02_Shm;

class CJoystickInput : public KT_ErrorReport {
public:
    static constexpr int kMaxMessages = 10;
    static constexpr int kMessageSize = 256;
    static constexpr int kSlotCount = 4;
    static constexpr int kLeverCount = 4;
    static constexpr int kButtonIds = JoystickConfigRecord::kButtonIds;
    static constexpr int kNameSize = 1024;

    // Axis controls as the operations and messages number them (5 and 6 name none).
    enum AxisControl : int {
        kPitchL = 1, kRollL = 2, kLeverL = 3, kLeverR = 4, kPedalL = 7, kTillerL = 8, kEyeView = 9,
        kPitchR = 10, kRollR = 11, kPedalR = 12, kTillerR = 13,
    };
    // Button ids: the index of the button states and of the button assignments.
    enum ButtonId : int {
        kPtt1 = 0, kApDisc1, kAtDisc1, kBrakeL, kBrakeR, kReverseL, kReverseR, kFlapIn, kFlapOut,
        kSpeedBrakeIn, kSpeedBrakeOut, kGearButton, kStabUp, kStabDown, kFdL, kFdR, kParkBrakeButton,
        kApDisc2, kPtt2, kAtDisc2, kCrank, kIgnition, kNoButton, kMaster1, kMaster2, kEngineControl,
    };

    // The whole message list, as CopyMessages hands it over.
    struct MessageList {
        std::int32_t count;
        std::uint8_t waiting;
        char texts[kMaxMessages][kMessageSize];
    };

    CJoystickInput();
    virtual ~CJoystickInput();
    CJoystickInput(const CJoystickInput&) = delete;
    CJoystickInput& operator=(const CJoystickInput&) = delete;

    // Opens (or creates) the generic block, makes the lag filters and writes
    // the station-1 dead-band defaults; false with the block's error text.
    bool AttachSharedMemory();
    // The same over a block of the caller's (a private copy of the generic
    // block: a tool that reads the files as the start-up does, and tests).
    void UseBlock(void* block);
    void DetachSharedMemory();
    void* GetBlock() const { return block_; }
    bool IsUsingDefaults() const { return defaults_ != 0; }
    // Set by a file that is not of the dual kind, cleared by one that is.
    bool IsGenericMode() const { return generic_ != 0; }

    // Where the cockpit button flags and the eye-point value go; before the
    // first ProcessInputs.
    void SetOwnerArea(JoystickCockpitFlags* area) { ownerArea_ = area; }
    // Thrust levers 0..3 write their block field only while enabled.
    void SetLeverOutputEnable(int lever, bool on);
    bool GetLeverOutputEnable(int lever) const;
    void SetDeviceCount(int attached, int buttonsPerDevice);
    int GetPolledCount() const { return deviceCount_; }
    // The next ProcessInputs checks for missing devices and matches again.
    void RestartAssignment() { callCounter_ = 0; }
    void ClearDefaultsFlag() { defaults_ = 0; }

    // One frame: states in slot order (count of them), attachedMinusOne the
    // number of devices polled minus one. Nothing without a block. Result 0.
    int ProcessInputs(double dt, JoystickState* const states[], int count, int attachedMinusOne);

    // ---- Messages (the owner shows them) ----
    void AddMessage(const char* text);
    void ClearMessages();
    bool HasMessages() const { return messages_.waiting != 0; }
    int GetMessageCount() const { return messages_.count; }
    // Message index into the destination (size characters); the empty text
    // and false for an index outside the list.
    bool GetMessage(int index, int size, char* destination) const;
    // The whole list; the result is the waiting flag.
    bool CopyMessages(MessageList& destination) const;

    // ---- Assignments (all on the configuration record) ----
    void SetAxisAssignment(int control, int slot, std::uint32_t deviceId, int axis);
    int GetAxisNumber(int control) const;
    int GetAxisSlot(int control) const;
    void SetEyePovDevice(int slot, std::uint32_t deviceId);
    void SetEyePovHat(int hat);
    int GetEyePovSlot() const;
    int GetEyePovHat() const;
    void SetButtonAssignment(int id, int slot, int button, std::uint32_t deviceId);
    void SetButtonDevice(int id, int slot, std::uint32_t deviceId);
    void SetButtonNumber(int id, int button);
    int GetButtonSlot(int id) const;
    int GetButtonNumber(int id) const;
    JoystickConfigRecord* GetConfigRecord() const { return record_; }
    const char* GetSlotName(int slot) const;
    void SetSlotName(const char* text, int slot);
    const char* GetIniFileName() const { return fileInUse_; }
    bool GetThrustmasterPanel() const;
    void SetThrustmasterPanel(bool on);
    // Axis number 0..23 of slot; 0 unless 0 <= slot < count.
    static std::int32_t GetAxisValue(int axis, int slot, const JoystickState* const states[], int count);
    // 0 inside the band, otherwise moved towards 0 by it; 0 for a band that
    // is not a number.
    static double DeadBand(double x, double band);
    // Button n (1-based) of slot: released unless the slot is polled and
    // 1 <= n <= 32; beyond the device's buttons its last one.
    static bool ButtonState(const JoystickState* const states[], int count, int button, int slot);
    static const char* AxisControlName(int control);
    static const char* ButtonName(int id);

    // ---- Thrust levers ----
    // Detent zones: the output holds at first over [first, first + width) and
    // at second over [second + width, second + 2 width).
    void SetDetentAngles(double first, double second, double width);
    double GetDetentAngle(int i) const { return detents_[i < 0 ? 0 : (i > 2 ? 2 : i)]; }
    // Percent of lever travel with the two detents; 0 when not a number.
    double LeverAngle(std::int32_t raw, std::int32_t min, std::int32_t max, double gain, double offset) const;
    // The mapped lever value -30..99 of the lever's map; 0 unmapped or not a number.
    double MapLever(int lever, double x) const;
    void UpdateLeverFilters();
    double GetLeverValue(int lever) const;
    void GetLeverMapRecord(int lever, LeverMapRecord& destination) const;
    void SetLeverMapRecord(int lever, const LeverMapRecord& source);
    bool IsLeverMapInUse() const;
    bool HasLeverMapData() const { return leverMapData_ != 0; }

    // ---- Joystick file ----
    bool ReadJoystickIniFile(const char* name);
    // Joymux's read: clears the messages first; a failure adds its message.
    bool ReadIniFile(const char* name);
    // The file the block's joystick path names, else "JoyStick.ini".
    bool ReadDefaultIniFile();
    void SetJoystickDefaults();
    // Writes the file named by SetFileName with the slot ids of SetSlotIds.
    bool WriteJoystickIniFile(int mode);
    void SetFileName(const char* name);
    void SetSlotIds(const std::uint32_t ids[kSlotCount]);
    void SetFileInUse(const char* name);

protected:
    std::uint32_t slot0DeviceId_ = 0;

private:
    enum Filter : int { kFilterPitch1, kFilterPitch2, kFilterRoll1, kFilterRoll2, kFilterLever1, kFilterLever2, kFilterCount };

    // The block's joystick record, the lag filters and the station-1 defaults.
    void TakeBlock(void* block);

    // ProcessInputs stages.
    void CheckMissingDevices(const JoystickState* const states[], int count);
    void ApplyAssignments(const JoystickState* const states[], int count);
    int MatchDevice(bool button, int control, std::uint32_t& deviceId, const JoystickState* const states[], int count);
    void ProcessSticks(double dt, const JoystickState* const states[]);
    void ProcessLevers(double dt, const JoystickState* const states[]);
    void ProcessPedalsAndTillers(const JoystickState* const states[]);
    void ReadButtons(const JoystickState* const states[]);
    void WriteButtonFields();
    void UpdateBrakes(double dt);
    void WriteEyePov(const JoystickState* const states[]);
    void WriteCockpitFlags();
    void WriteLeverRecord(int lever);
    void WriteCombinedControls();
    void WriteMappedLevers();
    void WriteEngineButtons();
    void ProcessPanelAddOn(const JoystickState* const states[]);

    // The joystick file.
    bool ReadJoystickAxisItem(CIniRead& reader, const char* section, const char* deviceKey, AxisAssignment& record,
                              const char* numberKey, const char* gainKey, const char* bandKey,
                              std::size_t gainField, std::size_t bandField, int numberMin, int numberMax);
    void ReadFlightControls(CIniRead& reader, bool& ok);
    void ReadLeverItems(CIniRead& reader);
    void ReadButtonItems(CIniRead& reader);
    void ReadLeverMaps(CIniRead& reader);
    void ReadPanelOptions(CIniRead& reader);

    double Block(std::size_t offset) const;
    void PutDouble(std::size_t offset, double value);
    void PutByte(std::size_t offset, bool value);
    std::uint8_t BlockByte(std::size_t offset) const;

    MessageList messages_ = {};
    std::uint8_t defaults_ = 0;
    std::uint8_t leverMapData_ = 0;
    std::uint8_t generic_ = 0;
    std::unique_ptr<KT_P_0001_02_Shm> shm_;
    void* block_ = nullptr;
    JoystickConfigRecord* record_ = nullptr;
    int deviceCount_ = 0;
    int slots_ = 0;  // the slots read by the present ProcessInputs
    int buttonsPerDevice_ = 0;
    int lastAttachedMinusOne_ = 0;
    int callCounter_ = 0;
    std::uint8_t buttonStates_[kButtonIds] = {};
    std::unique_ptr<EngineeringFilter> filters_[kFilterCount];
    double leftBrakeRamp_ = 0.0;
    double rightBrakeRamp_ = 0.0;
    double stick_[4] = {};   // pitch 1, pitch 2, roll 1, roll 2 as written this frame
    double pedal1_ = 0.0;
    double tiller1_ = 0.0;
    char fileName_[kNameSize] = {};
    char fileInUse_[kNameSize] = {};
    char slotNames_[kSlotCount][256] = {};
    std::uint32_t slotIds_[kSlotCount] = {};
    std::uint8_t leverEnable_[kLeverCount] = {1, 1, 1, 1};
    JoystickCockpitFlags* ownerArea_ = nullptr;
    KT_Remember gear_;
    KT_Remember parkBrake_;
    double detents_[3] = {};
};
