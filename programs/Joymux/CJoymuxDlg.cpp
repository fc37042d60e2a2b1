// Joymux's main dialog: start-up, the 8 ms timer cycle, the message list,
// the tool buttons of the top row and the dialog's end.
#include "CJoymuxDlg.h"

#include <cstring>

#include "BlockField.h"
#include "CJoymuxAboutDlg.h"
#include "JoystickFields.h"
#include "KT_P_0001_02_Shm.h"
#include "KT_ShellOpenFile.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"
#include "infoJoyStick.h"

using namespace joystick_fields;

namespace {
constexpr const char* kHelpPage = "C:\\Program Files\\Kestrane\\Shared\\JoyHelpFile\\index.htm";
constexpr const char* kFirstSaveFolder = "C:\\Temp";
}  // namespace

CJoymuxDlg::CJoymuxDlg() = default;

// Both helpers can run again after OnDestroy has called them, since resetting an empty pointer
// does nothing.
CJoymuxDlg::~CJoymuxDlg() {
    DeleteManager();
    DeleteSharedMemory();
}

bool CJoymuxDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    // A failed start-up still opens the dialog; initialised_ then stays 0 and TimerStep returns at
    // once.
    initialised_ = InitialiseDialog() ? 1 : 0;
    return true;
}

void CJoymuxDlg::OnAbout() {
    if (!view_) return;
    CJoymuxAboutDlg about;
    view_->RunModal(about);
}

void CJoymuxDlg::OnClose() {
    // With the manager gone, a tick that arrives before the dialog has ended does nothing.
    DeleteManager();
    if (view_) view_->EndDialog(kCancel);
}

void CJoymuxDlg::OnDestroy() {
    // The timer stops before the manager and the block it works with are released.
    if (view_) view_->StopTimer(kTimerId);
    DeleteManager();
    DeleteSharedMemory();
}

bool CJoymuxDlg::InitialiseDialog() {
    manager_.reset();
    enumerated_ = 0;
    for (JoystickState& s : states_) s = {};
    // Attached before the panels and texts that read the block. Start-up goes on without one: the
    // accessors then return zero or empty text.
    SetSharedmemory();
    // The timer starts before there is a manager; ticks are refused until manager_, enumerated_
    // and initialised_ are all set.
    if (!view_->StartTimer(kTimerId, kTimerPeriod)) return false;
    for (int slot = 0; slot < kSlots; ++slot) BuildSlotPanel(slot);
    SetUpMessageList();
    saveFolder_ = kFirstSaveFolder;
    if (!CreateManager()) return false;
    // Zero makes the next tick set up the readouts, and the first tick with a block build the
    // rows.
    tickCounter_ = 0;
    sideStickSeen_ = 0;
    thrustmasterEnabled_ = 0;
    panelsInUse_ = 0;
    // "V3.5 " and the block's version text, which begins with a blank.
    caption_ = std::string("V3.5 ") + KT_P_0001_02_Shm::VersionText();
    view_->SetTitle(caption_.c_str());
    view_->SetText(kFileText, fileInUse_.c_str());
    view_->SetText(kConfigNameText,
                   BlockText(JoystickConfigRecord::kOffset + offsetof(JoystickConfigRecord, name), 60).c_str());
    for (LeverMapRecord& copy : leverCopies_) copy = {};
    return true;
}

void CJoymuxDlg::SetSharedmemory() {
    shm_ = std::make_unique<KT_P_0001_02_Shm>();
    if (shm_->IsValid()) {
        block_ = shm_->GetView();
        return;
    }
    // shm_ is kept even when invalid, as its error text is shown next; a null block_ is what tells
    // the rest of the class that there is no block.
    block_ = nullptr;
    view_->ShowMessage(shm_->GetErrorText(), "CJoymuxDlg::SetSharedmemory");
}

bool CJoymuxDlg::CreateManager() {
    if (!manager_) manager_ = std::make_unique<CJoystickManager>();
    InitialiseManager();
    manager_->SetOwnerArea(&ownerArea_);
    OnJoyStick();
    view_->Enable(kEnumerateButton, false);
    view_->Enable(kSaveButton, true);
    manager_->UpdateSlotNames();
    return manager_ != nullptr;
}

bool CJoymuxDlg::InitialiseManager() {
    if (!manager_) return false;
    if (!manager_->InitialiseDefault()) return false;
    fileInUse_ = manager_->GetIniFileName();
    view_->SetText(kFileText, fileInUse_.c_str());
    return true;
}

void CJoymuxDlg::DeleteManager() { manager_.reset(); }

void CJoymuxDlg::DeleteSharedMemory() {
    // block_ points into the view that shm_ provides, so the two are dropped together.
    shm_.reset();
    block_ = nullptr;
}

void CJoymuxDlg::OnJoyStick() {
    if (!manager_->Enumerate(view_->GetWindowHandle(), nullptr))
        view_->ShowMessage(manager_->GetLastMessage(), "CJoymuxDlg::OnJoyStick");
    static constexpr int kNames[kSlots] = {kSlot0Name, kSlot1Name, kSlot2Name, kSlot3Name};
    for (int slot = 0; slot < kSlots; ++slot) view_->SetText(kNames[slot], manager_->GetDeviceName(slot));
    // Marks that enumeration has been tried. A failure has been reported by now and does not hold
    // back the timer cycle.
    enumerated_ = 1;
}

void CJoymuxDlg::OnTimer(int id) {
    if (id == kTimerId) TimerStep();
}

bool CJoymuxDlg::TimerStep() {
    if (!manager_ || !enumerated_ || !initialised_) return false;
    deviceCount_ = manager_->GetDeviceCount();
    // The device count is held to 0..kSlots, because n bounds the indexes into states_ and
    // readouts_ below.
    const int n = LimitInt(0, deviceCount_, kSlots);
    // The counter advances only further down, once a block is known to be there, so without a
    // block the readouts are reset on every tick.
    if (tickCounter_ < 1) ResetReadouts();
    PollDevices(kTickDt, n);
    for (int slot = 0; slot < kSlots; ++slot) lowestPressed_[slot] = 0;
    for (int slot = 0; slot < n; ++slot) {
        const JoystickState& s = states_[slot];
        const int buttons = LimitInt(0, s.buttonCount, JoystickState::kButtonCount);
        // Scanning downwards leaves the lowest pressed button, counted from 1: with indexes 2 and
        // 5 held, the value is first 6, then 3. Zero means none is pressed.
        for (int b = buttons - 1; b >= 0; --b)
            if (s.buttons[b]) lowestPressed_[slot] = b + 1;
        for (int r = 0; r < kReadoutsPerSlot; ++r) readouts_[slot * kReadoutsPerSlot + r].Update();
    }
    // Devices are polled and readouts updated even without a block; only the display steps below
    // need one.
    if (!shm_ || !block_) return false;
    // Stops at the largest int instead of overflowing, which also keeps the one-time step below
    // from running again.
    if (tickCounter_ < 0x7FFFFFFF) ++tickCounter_;
    // Runs once, on the first tick that has both the manager and the block; later ticks only
    // refresh what was built here.
    if (tickCounter_ == 1) {
        BuildAxisRows(true);
        ShowButtonRows(true);
        ShowEyePov(true);
        ShowMessages();
    }
    ShowSideStickInput();
    ShowControls();
    return true;
}

void CJoymuxDlg::PollDevices(double dt, int count) {
    // The poll comes first so that the states copied next belong to this tick. The count must not
    // exceed kSlots, the size the caller has limited it to.
    manager_->Poll(dt);
    for (int slot = 0; slot < count; ++slot) manager_->GetDeviceState(slot, states_[slot]);
}

void CJoymuxDlg::ResetReadouts() {
    const int n = manager_ ? LimitInt(0, manager_->GetDeviceCount(), kSlots) : 0;
    // All are switched off first, so slots without a device stay off. Each slot owns a run of
    // kReadoutsPerSlot entries: slot 1 starts at index kReadoutsPerSlot.
    for (ViewVariableClass& readout : readouts_) readout.Enable(false);
    for (int slot = 0; slot < n; ++slot)
        for (int r = 0; r < kReadoutsPerSlot; ++r) readouts_[slot * kReadoutsPerSlot + r].Enable(true);
}

void CJoymuxDlg::ShowControls() {
    for (const AxisRow& row : kAxisTable) ShowAxis(row.control);
    ShowButtonIndicators();
    ShowGearAndParkBrake();
    ShowLookDirection();
}

void CJoymuxDlg::SetUpMessageList() {
    // The columns are set once, while the rows are cleared at each call.
    if (!listColumns_) view_->SetListColumns(kMessageList, "Item", 5, "Warning Message", 500);
    listColumns_ = true;
    view_->ClearList(kMessageList);
}

void CJoymuxDlg::ShowMessages() {
    if (!manager_) return;
    CJoystickInput::MessageList list;
    view_->ClearList(kMessageList);
    if (manager_->CopyMessages(list)) {
        // Bounded by the array size as well as by the reported count. The lamp is red when
        // messages were copied and green otherwise.
        for (int i = 0; i < list.count && i < CJoystickInput::kMaxMessages; ++i)
            view_->AddListItem(kMessageList, " ", list.texts[i]);
        view_->SetLamp(kMessageLamp, Lamp::kRed);
    } else {
        view_->SetLamp(kMessageLamp, Lamp::kGreen);
    }
}

void CJoymuxDlg::OnHelp() {
    KT_ShellOpenFile opener(kHelpPage, view_->GetWindowHandle());
    if (!opener.ShowHelpFile()) view_->ShowMessage(opener.GetErrorText(), "CJoymuxDlg::OnHelp");
}

void CJoymuxDlg::OnControlPanel() {
    if (!manager_) return;
    // The platform has no game-controller panel: say so rather than nothing.
    manager_->OpenControlPanel();
    view_->ShowMessage(manager_->GetLastMessage(), "CJoymuxDlg::OnControlPanel");
}

void CJoymuxDlg::OnJoySticks() {
    if (!manager_) return;
    JoystickInfoContext context;
    // The context only borrows the manager and its record. It can live on the stack because it is
    // used during the modal run below.
    context.manager = manager_.get();
    context.record = manager_->GetConfigRecord();
    infoJoyStick dialog;
    dialog.SetContext(&context);
    // The manager is tested again after the modal run, as OnClose or OnDestroy may have dropped it
    // meanwhile. Filters are updated only when the dialog ends with OK.
    if (view_->RunModal(dialog) == kOk && manager_) manager_->UpdateLeverFilters();
}

// ---- Events ---------------------------------------------------------------------

void CJoymuxDlg::OnCommand(int id) {
    switch (id) {
        case kOkButton:
            DeleteManager();
            view_->EndDialog(kOk);
            return;
        case kHelpButton: OnHelp(); return;
        case kControlPanelButton: OnControlPanel(); return;
        case kJoySticksButton: OnJoySticks(); return;
        case kReadButton: OnRead1(); return;
        case kSaveButton: OnSaveIniFile(); return;
        case kLeverFilterButton: OnThrustLeverFilter(); return;
        case kDeadBandButton: OnSideStickDeadBands(); return;
        case kThrustmasterCheck: OnEnableThrustmaster(); return;
        case kPanelsCheck: OnUsingThrustmasterPanels(); return;
        default: break;
    }
    // The compute and detent buttons exist once per lever, so their identifiers are searched for
    // in tables instead of being listed as cases.
    HandleRowCommand(id);
}

bool CJoymuxDlg::HandleRowCommand(int id) {
    for (int lever = 0; lever < 2; ++lever) {
        if (id == kComputeButtons[lever]) {
            OnComputeMap(lever);
            return true;
        }
        for (int d = 0; d < kDetents; ++d)
            if (id == kSetButtons[lever][d]) {
                CaptureDetent(lever, d);
                return true;
            }
    }
    return false;
}

void CJoymuxDlg::OnSelectionChange(int id, int) {
    if (id == kPovSlotCombo) return OnEyePovSlotChange();
    if (id == kPovHatCombo) return OnEyePovHatChange();
    if (id == kEngineSlotCombo) return OnEngineSlotChange();
    for (const AxisRow& row : kAxisTable) {
        if (id == row.axisCombo) return OnAxisNumberChange(row.control);
        if (id == row.slotCombo) return OnAxisSlotChange(row.control);
    }
    for (const ButtonRow& row : kButtonTable) {
        // These rows share the engine slot combo, whose change was handled above for all of them;
        // here they can match only by their number combo.
        if (row.slotCombo == kEngineSlotCombo) {
            if (id == row.numberCombo) return OnButtonNumberChange(row.numberCombo, row.id);
            continue;
        }
        if (id == row.slotCombo) return OnButtonSlotChange(row.slotCombo, row.id, row.numberCombo);
        if (id == row.numberCombo) return OnButtonNumberChange(row.numberCombo, row.id);
    }
}

void CJoymuxDlg::OnSpin(int id, int delta) {
    // At most one row takes the change; an identifier that belongs to no row is ignored.
    for (const AxisRow& row : kAxisTable)
        if (id == row.spin) return AdjustGain(row.control, delta);
}

// ---- Block access: nothing without a block ----------------------------------------

double CJoymuxDlg::BlockDouble(std::size_t offset) const { return block_ ? GetField<double>(block_, offset) : 0.0; }

void CJoymuxDlg::PutBlockDouble(std::size_t offset, double value) {
    if (block_) SetField<double>(block_, offset, value);
}

std::uint8_t CJoymuxDlg::BlockByte(std::size_t offset) const {
    return block_ ? GetField<std::uint8_t>(block_, offset) : 0;
}

std::string CJoymuxDlg::BlockText(std::size_t offset, std::size_t width) const {
    if (!block_) return std::string();
    const char* field = static_cast<const char*>(block_) + offset;
    // A field may fill its width without a terminator, so the length is bounded: 60 characters in
    // a field of 60 are returned whole, with nothing read beyond them.
    return std::string(field, strnlen(field, width));
}
