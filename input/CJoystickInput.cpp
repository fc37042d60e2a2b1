/*
 * Connects the joystick core to the generic block and guards access to the configuration record
 * inside it. AttachSharedMemory and UseBlock both go through TakeBlock, which sets block_ and
 * record_ together; while these are null, the setters that edit the record do nothing and its
 * getters answer 0 or false. Control numbers, button ids and slots are checked before they index a
 * table. The static helpers work on the states handed to them and touch no member. Messages gather
 * in a fixed list until ClearMessages, and the file name and slot ids kept here are what the
 * joystick file's writer uses.
 */
#include "CJoystickInput.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "FiniteField.h"
#include "JoystickFields.h"
#include "KT_P_0001_02_Shm.h"
#include "TextFunctions.h"

using namespace joystick_fields;

namespace {
constexpr double kFilterTimeConstant = 0.025;  // s, until the file's lever constants are taken
constexpr double kDefaultBand = 0.5;

// The assignment index of each axis control; -1 for the numbers that name none
// (and 9, the eye-point POV, which has its own record).
constexpr int kAxisIndex[14] = {
    -1,
    JoystickConfigRecord::kPitch1, JoystickConfigRecord::kRoll1, JoystickConfigRecord::kLever1,
    JoystickConfigRecord::kLever2, -1, -1, JoystickConfigRecord::kPedal1, JoystickConfigRecord::kTiller1, -1,
    JoystickConfigRecord::kPitch2, JoystickConfigRecord::kRoll2, JoystickConfigRecord::kPedal2,
    JoystickConfigRecord::kTiller2,
};

constexpr const char* kAxisNames[14] = {
    "UNKNOWN CTL", "PITCH L", "ROLL L", "THR LVR L", "THR LVR R", "UNKNOWN CTL", "UNKNOWN CTL",
    "PEDAL_L", "TILLER L", "EYE_VIEW", "PITCH R", "ROLL R", "PEDAL_R", "TILLER R",
};

// Indexed by ButtonId. Ids 20, 21 and 23 to 25 (crank, ignition, masters, engine control) can be
// assigned but carry the unknown text, so ButtonName does not tell them from an invalid id.
constexpr const char* kButtonNames[CJoystickInput::kButtonIds] = {
    "PTT 1", "A/P DISC 1", "A/T DISC 1", "BRAKE L", "BRAKE R", "REVERSE L", "REVERSE R",
    "FLAP IN", "FLAP OUT", "SPD BRK IN", "SPD BRK OUT", "GEAR LVR", "STAB ANU", "STAB AND",
    "F/D L", "F/D R", "PARK BRK", "A/P DISC 2", "PTT 2", "A/T DISC 2", "UNKNOWN BTN",
    "UNKNOWN BTN", "-", "UNKNOWN BTN", "UNKNOWN BTN", "UNKNOWN BTN",
};

// The block bytes that mirror some button numbers (A/P, A/T and PTT of both stations).
struct ButtonNumberByte {
    int id;
    std::size_t offset;
};
constexpr ButtonNumberByte kButtonNumberBytes[] = {
    {CJoystickInput::kApDisc1, kButtonNumbers + 0}, {CJoystickInput::kApDisc2, kButtonNumbers + 1},
    {CJoystickInput::kAtDisc1, kButtonNumbers + 2}, {CJoystickInput::kAtDisc2, kButtonNumbers + 3},
    {CJoystickInput::kPtt1, kButtonNumbers + 4},    {CJoystickInput::kPtt2, kButtonNumbers + 5},
};

// The valid ids have a gap: 22, kNoButton, lies inside the arrays but takes no assignment.
bool IsButtonId(int id) { return id >= 0 && id < CJoystickInput::kButtonIds && id != CJoystickInput::kNoButton; }
}  // namespace

CJoystickInput::CJoystickInput() { SetDetentAngles(80.0, 92.0, 3.0); }

// Has to stay out of line: the header only forward-declares KT_P_0001_02_Shm, and unique_ptr needs
// the full type to delete it.
CJoystickInput::~CJoystickInput() { DetachSharedMemory(); }

bool CJoystickInput::AttachSharedMemory() {
    // Detaching first means a failed attach leaves the object with no block at all, not with the
    // previous one. shm_ is filled only after IsValid, so a stored object is one that opened.
    DetachSharedMemory();
    auto shm = std::make_unique<KT_P_0001_02_Shm>();
    if (!shm->IsValid()) {
        SetErrorText(shm->GetErrorText());
        return false;
    }
    shm_ = std::move(shm);
    TakeBlock(shm_->GetView());
    return true;
}

// The caller keeps ownership, and the block must outlive its use here, since only the bare pointer
// is stored and shm_ stays empty. A null block just detaches.
void CJoystickInput::UseBlock(void* block) {
    DetachSharedMemory();
    if (block) TakeBlock(block);
}

// block_ has to be set before the PutDouble calls, which write through it. The bands and lever
// offsets are overwritten whatever the block held, so the joystick file must be read after
// attaching, or its values for these fields are lost.
void CJoystickInput::TakeBlock(void* block) {
    block_ = block;
    record_ = GenericBlock::AreaAt<JoystickConfigRecord>(block_);
    for (auto& filter : filters_) filter = std::make_unique<EngineeringFilter>(kFilterTimeConstant);
    for (std::size_t band : {kPitchBand1, kRollBand1, kPedalBand1, kTillerBand1, kLeverTc2}) PutDouble(band, kDefaultBand);
    PutDouble(kLever1Offset, 0.0);
    PutDouble(kLever2Offset, 0.0);
    lastAttachedMinusOne_ = 0;
}

void CJoystickInput::DetachSharedMemory() {
    // Both pointers may point into the view that shm_ owns, so they are dropped before it is
    // released.
    block_ = nullptr;
    record_ = nullptr;
    shm_.reset();
}

void CJoystickInput::SetLeverOutputEnable(int lever, bool on) {
    if (lever >= 0 && lever < kLeverCount) leverEnable_[lever] = on ? 1 : 0;
}

bool CJoystickInput::GetLeverOutputEnable(int lever) const {
    return lever >= 0 && lever < kLeverCount && leverEnable_[lever] != 0;
}

void CJoystickInput::SetDeviceCount(int attached, int buttonsPerDevice) {
    deviceCount_ = attached < 0 ? 0 : (attached > kSlotCount ? kSlotCount : attached);
    buttonsPerDevice_ = buttonsPerDevice;
}

// ---- Messages ----------------------------------------------------------------

void CJoystickInput::AddMessage(const char* text) {
    // Set before the capacity check, so an eleventh message is dropped but still leaves the list
    // marked as waiting.
    messages_.waiting = 1;
    if (messages_.count >= kMaxMessages) return;
    CopyText(messages_.texts[messages_.count++], text ? text : "", kMessageSize);
}

void CJoystickInput::ClearMessages() { messages_ = {}; }

bool CJoystickInput::GetMessage(int index, int size, char* destination) const {
    if (!destination || size < 1) return false;
    if (index < 0 || index >= messages_.count) {
        // The destination becomes an empty text here, whereas a null destination or a size below 1
        // returns above with nothing written.
        destination[0] = '\0';
        return false;
    }
    CopyText(destination, messages_.texts[index], size);
    return true;
}

bool CJoystickInput::CopyMessages(MessageList& destination) const {
    destination = messages_;
    return messages_.waiting != 0;
}

// ---- Assignments ---------------------------------------------------------------

const char* CJoystickInput::AxisControlName(int control) {
    return control >= 0 && control < 14 ? kAxisNames[control] : kAxisNames[0];
}

const char* CJoystickInput::ButtonName(int id) { return IsButtonId(id) ? kButtonNames[id] : "UNKNOWN BTN"; }

void CJoystickInput::SetAxisAssignment(int control, int slot, std::uint32_t deviceId, int axis) {
    // Control 9 is refused here because its index is -1; the eye point is set through
    // SetEyePovDevice and SetEyePovHat.
    if (!record_ || control < 0 || control >= 14 || kAxisIndex[control] < 0) return;
    AxisAssignment& a = record_->axes[kAxisIndex[control]];
    a.slot = slot;
    a.deviceId = deviceId;
    a.axis = axis;
}

int CJoystickInput::GetAxisNumber(int control) const {
    if (!record_) return 0;
    if (control == kEyeView) return record_->eyePov.axis;
    // 0 is also a real axis number, so the result alone does not tell axis 0 from a control that
    // has no assignment.
    return control >= 0 && control < 14 && kAxisIndex[control] >= 0 ? record_->axes[kAxisIndex[control]].axis : 0;
}

int CJoystickInput::GetAxisSlot(int control) const {
    if (!record_) return 0;
    if (control == kEyeView) return record_->eyePov.slot;
    return control >= 0 && control < 14 && kAxisIndex[control] >= 0 ? record_->axes[kAxisIndex[control]].slot : 0;
}

void CJoystickInput::SetEyePovDevice(int slot, std::uint32_t deviceId) {
    if (!record_ || slot < 0 || slot > deviceCount_) return;
    record_->eyePov.slot = slot;
    record_->eyePov.deviceId = deviceId;
}

void CJoystickInput::SetEyePovHat(int hat) {
    if (record_ && hat >= 0 && hat < 4) record_->eyePov.axis = hat;
}

int CJoystickInput::GetEyePovSlot() const { return record_ ? record_->eyePov.slot : 0; }
int CJoystickInput::GetEyePovHat() const { return record_ ? record_->eyePov.axis : 0; }

void CJoystickInput::SetButtonAssignment(int id, int slot, int button, std::uint32_t deviceId) {
    if (!record_ || !IsButtonId(id)) return;
    ButtonAssignment& b = record_->buttons[id];
    b.slot = slot;
    b.button = button;
    b.deviceId = deviceId;
    // Only the six A/P, A/T and PTT ids have a mirror byte. The byte is unsigned, so button -1
    // (none) is stored there as 255.
    for (const ButtonNumberByte& mirror : kButtonNumberBytes)
        if (mirror.id == id) SetField<std::uint8_t>(block_, mirror.offset, static_cast<std::uint8_t>(button));
}

void CJoystickInput::SetButtonDevice(int id, int slot, std::uint32_t deviceId) {
    if (!record_ || !IsButtonId(id)) return;
    record_->buttons[id].slot = slot;
    record_->buttons[id].deviceId = deviceId;
}

void CJoystickInput::SetButtonNumber(int id, int button) {
    if (record_ && IsButtonId(id)) record_->buttons[id].button = button;
}

int CJoystickInput::GetButtonSlot(int id) const { return record_ && IsButtonId(id) ? record_->buttons[id].slot : 0; }

int CJoystickInput::GetButtonNumber(int id) const {
    return record_ && IsButtonId(id) ? record_->buttons[id].button : 0;
}

const char* CJoystickInput::GetSlotName(int slot) const {
    return slot >= 0 && slot < kSlotCount ? slotNames_[slot] : "Out Of Range";
}

void CJoystickInput::SetSlotName(const char* text, int slot) {
    if (slot >= 0 && slot < kSlotCount) CopyText(slotNames_[slot], text ? text : "", sizeof(slotNames_[slot]));
}

bool CJoystickInput::GetThrustmasterPanel() const { return record_ && record_->panelOn != 0; }

void CJoystickInput::SetThrustmasterPanel(bool on) {
    if (record_) record_->panelOn = on ? 1 : 0;
}

std::int32_t CJoystickInput::GetAxisValue(int axis, int slot, const JoystickState* const states[], int count) {
    if (!states || slot < 0 || slot >= count || slot >= kSlotCount || !states[slot]) return 0;
    return states[slot]->AxisValue(axis);
}

// Subtracting the band keeps the output continuous at its edge: with band 5, an x of 3 gives 0, 5
// gives 0, 6 gives 1 and -30 gives -25. Without the first check an infinite x would come out
// infinite.
double CJoystickInput::DeadBand(double x, double band) {
    if (!std::isfinite(band) || !std::isfinite(x)) return 0.0;
    if (x < -band) return x + band;
    if (x > band) return x - band;
    return 0.0;
}

// The device's own button count is capped at the array size before it is used as a bound. On a
// device with 10 buttons, button 12 gives index 9 and so reads the tenth; a count below 1 reads as
// released.
bool CJoystickInput::ButtonState(const JoystickState* const states[], int count, int button, int slot) {
    if (!states || slot < 0 || slot >= count || slot >= kSlotCount || !states[slot]) return false;
    if (button < 1 || button > JoystickState::kButtonCount) return false;
    const JoystickState& state = *states[slot];
    const int buttons = state.buttonCount > JoystickState::kButtonCount ? JoystickState::kButtonCount : state.buttonCount;
    if (buttons < 1) return false;
    const int index = button - 1 < buttons ? button - 1 : buttons - 1;
    return state.buttons[index] != 0;
}

void CJoystickInput::SetFileName(const char* name) { CopyText(fileName_, name ? name : "", kNameSize); }

void CJoystickInput::SetFileInUse(const char* name) { CopyText(fileInUse_, name ? name : "", kNameSize); }

// The ids are copied, and the array must hold kSlotCount values. Entry 0 has a second use: the
// writer puts it in place of an assignment whose device id is 0.
void CJoystickInput::SetSlotIds(const std::uint32_t ids[kSlotCount]) {
    for (int i = 0; i < kSlotCount; ++i) slotIds_[i] = ids[i];
}

// ---- Block access ------------------------------------------------------------

double CJoystickInput::Block(std::size_t offset) const { return GetField<double>(block_, offset); }

void CJoystickInput::PutDouble(std::size_t offset, double value) {
    // Doubles of this class go to the block through here, so that FiniteOr can keep a value that
    // is not finite out of it.
    SetField<double>(block_, offset, FiniteOr(value));
}

void CJoystickInput::PutByte(std::size_t offset, bool value) { SetField<std::uint8_t>(block_, offset, value ? 1 : 0); }

std::uint8_t CJoystickInput::BlockByte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset); }
