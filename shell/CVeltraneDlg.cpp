#include "CVeltraneDlg.h"

#include <algorithm>

#include "CJoystickManager.h"
#include "CTrnShm.h"
#include "CVisShm.h"
#include "Canvas.h"
#include "CockpitScenarioSections.h"
#include "CDualFmc.h"
#include "FcuScenarioSections.h"
#include "FmgsScenarioSections.h"
#include "FuelScenarioSections.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "LogFileClass.h"
#include "MainDialogView.h"
#include "MalfunctionTriggers.h"
#include "Picture.h"
#include "ProcessInfo.h"
#include "ProgramDebugPages.h"
#include "RealTimeLoop.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "ShortCutKeys.h"
#include "SimManagerOwner.h"
#include "TerrainExchange.h"
#include "TextFunctions.h"
#include "TrackRecorder.h"
#include "VisualInterface.h"

namespace {
// The controls of the ten bound texts, in the order of the dialog data.
constexpr int kBoundTextControls[CVeltraneDlg::kBoundTextCount] = {1000, 1001, 1004, 1006, 1005,
                                                                   1035, 1036, 1098, 1099, 1102};
constexpr int kSetUpButtons[] = {1011, 1012, 1013, 1016, 1017, 1019, 1020, 1010};
}  // namespace

CVeltraneDlg::CVeltraneDlg() {
    for (std::string& text : texts_) text.clear();
    InitialiseVariables();
}

CVeltraneDlg::~CVeltraneDlg() {
    // The end of simulation has normally run by now (the window's close);
    // whatever is still held is released here.
    view_ = nullptr;
    if (!ended_) {
        StopAndEnd();
        ended_ = 1;
    }
    DeleteRealTimeLoop();
}

std::string CVeltraneDlg::ProgramFolder() const {
    return programFolder_.empty() ? platform::ProgramFolder() : programFolder_;
}

void CVeltraneDlg::ShowMessage(const char* text, const char* caption, int icon) {
    if (inFrame_) {
        Defer(text, caption);
        return;
    }
    if (view_) view_->ShowMessage(text, caption, static_cast<MainDialogView::Icon>(icon));
}

void CVeltraneDlg::Defer(const char* text, const char* caption) {
    LogFileClass log;
    log.Log("%s --> %s", caption ? caption : "", text ? text : "");
    deferredMessages_.emplace_back(text ? text : "");
    deferredCaptions_.emplace_back(caption ? caption : "");
}

void CVeltraneDlg::ShowDeferredMessages() {
    if (deferredMessages_.empty()) return;
    std::vector<std::string> texts;
    std::vector<std::string> captions;
    texts.swap(deferredMessages_);
    captions.swap(deferredCaptions_);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (view_) view_->ShowMessage(texts[i].c_str(), captions[i].c_str(), MainDialogView::kNoIcon);
}

const char* CVeltraneDlg::GetBoundText(int control) const {
    for (int i = 0; i < kBoundTextCount; ++i)
        if (kBoundTextControls[i] == control) return texts_[i].c_str();
    return "";
}

void CVeltraneDlg::SetBoundText(int control, const std::string& text) {
    for (int i = 0; i < kBoundTextCount; ++i)
        if (kBoundTextControls[i] == control) texts_[i] = text;
}

void CVeltraneDlg::UpdateControls() {
    if (!view_) return;
    for (int i = 0; i < kBoundTextCount; ++i) view_->SetControlText(kBoundTextControls[i], texts_[i].c_str());
}

void CVeltraneDlg::InitialiseVariables() {
    stepCounter_ = 0;
    firstStart_ = 1;
    ended_ = 0;
    cycleCounter_ = 0;
    lampCounter_ = 0;
    genericShm_.reset();
    block_ = nullptr;
    loop_.reset();
    frameRate_ = iteration_rate::kDefault;
    stepTime_ = 1.0 / 60.0;
    overrunRunCount_ = 0;
    stateMonitor_.SetInt(6);
    stallMonitor_.SetBool(false);
    stallPictureShown_ = 0;
    noJoystick_ = 1;
    keyboardHoldOff_ = 0;
    joystickCaution_ = 0;
    CopyText(originAirport_, "Not Assigned", sizeof(originAirport_));
    errorText_[0] = '\0';
    EnableSetUpButtonsOff();
}

void CVeltraneDlg::EnableSetUpButtons(bool on) {
    if (view_)
        for (int id : kSetUpButtons) view_->EnableControl(id, on);
}

void CVeltraneDlg::UpdateSaveCaption() {
    if (!view_ || !block_) return;
    view_->SetControlText(kSaveButton, ShellField::Byte(block_, ShellField::kAutoSave) ? "(A) Save" : "Save");
}

void CVeltraneDlg::SetSimState(int state) {
    if (simManager_) simManager_->SetStateWord(state);
}

void CVeltraneDlg::UpdateStateDisplay() {
    if (!startupFailed_) {
        stallMonitor_.SetBool(aircraftModel_.GetStallFactor() < 1.0 && aircraftModel_.HasModel(AircraftModel::kAerodynamics));
        if (stallMonitor_.Rising() && !IsCrashHoldOff()) {
            if (view_) view_->SetPicture(kStatePicture, kBitmapStall);
            stallPictureShown_ = 1;
        }
        if (!stallMonitor_.GetBool() && stallPictureShown_) {
            GetStateText();
            stallPictureShown_ = 0;
        }
    }
    const int state = block_ ? ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord) : 7;
    stateMonitor_.SetInt(state);
    if (!stateMonitor_.Changed()) return;
    GetStateText();
    // Load works while RUNNING, whichever way the state changed: the state
    // button sets it at once, a LOAD's or a reset's end and a crash here.
    if (view_) view_->EnableControl(kLoadButton, state == 3);
}

void CVeltraneDlg::GetStateText() {
    const int state = block_ ? ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord) : 7;
    int picture = 0;
    const char* caption = nullptr;
    switch (state) {
        case 0: picture = kBitmapCrashed; caption = "STOP"; break;
        case 1: picture = kBitmapCrashed; caption = "RESET"; break;
        case 2: picture = kBitmapPaused; caption = "RUN"; break;
        case 3: picture = kBitmapRunning; caption = "PAUSE"; break;
        case 4: picture = kBitmapResetting; caption = " --- "; break;
        case 5: picture = kBitmapInitialise; caption = "START"; break;
        case 6:
        case 7: picture = kBitmapFailed; caption = "SORRY"; break;
        case 9: picture = kBitmapPositionFrozen; caption = "RUN"; break;
        default: return;  // 8 and above 9: unchanged
    }
    if (!view_) return;
    view_->SetPicture(kStatePicture, picture);
    view_->SetControlText(kStateButton, caption);
}

void CVeltraneDlg::OnStart() {
    if (startupFailed_) return;
    // Started and not yet at its first step: one loop, never a second inside it.
    if (stepCounter_ == 0 && IsLoopRunning()) return;
    if (stepCounter_ > 0) {
        ConfirmStop();
        return;
    }
    EnableSetUpButtonsOn();
    if (view_) view_->SetControlText(kHiddenStart, "STOP");
    StartRealTime();
}

void CVeltraneDlg::OnStateButton() {
    if (firstStart_) {
        if (simManager_) simManager_->ChangeState(2);
        OnStart();
        return;
    }
    if (stopped_ || !block_ || !simManager_) return;
    switch (ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord)) {
        case 2:
            SetSimState(ShellField::Byte(block_, GenericBlock::kPositionFreeze) ? 9 : 3);
            simManager_->RequestTotalFreeze(1);
            break;
        case 3:
            SetSimState(2);
            simManager_->RequestTotalFreeze(0);
            break;
        case 4:
            // The abort and the release go running through the state
            // manager's transitions, as RUN from FROZEN does: the state word
            // alone would say RUNNING over models that a reset confirmed
            // while frozen left frozen.
            if (AskYesNo("Do you wish to abort the Reposition/Reset ?", "Resetting")) {
                simManager_->ClearReposition();
                SetSimState(3);
                simManager_->RequestRun();
            }
            break;
        case 9:
            ReleasePosition();
            SetSimState(3);
            simManager_->RequestRun();
            break;
        default:
            break;
    }
    if (view_)
        view_->EnableControl(kLoadButton, ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord) == 3);
}

bool CVeltraneDlg::SaveScenario(const char* name) { return scenarioFile_ && scenarioFile_->SaveScenario(name); }

bool CVeltraneDlg::AskYesNo(const char* text, const char* caption) {
    return view_ && view_->AskYesNo(text, caption);
}

void CVeltraneDlg::CreateBlockUsers() {
    shortCuts_ = std::make_unique<ShortCutKeys>(block_, *this);
    malfunctions_ = std::make_unique<MalfunctionTriggers>(block_);
    track_ = std::make_unique<TrackRecorder>(block_);
    debugPages_ = std::make_unique<ProgramDebugPages>(block_);
}

// ---- Mode pictures ----

void CVeltraneDlg::LoadStateBitmaps() { stateBitmaps_.Load(); }

void CVeltraneDlg::DeleteStateBitmaps() { stateBitmaps_.Delete(); }

void CVeltraneDlg::UpdateMouseModePicture() {
    if (mouseMode_ == rememberedMouseMode_) return;
    switch (mouseMode_) {
        case 0: GetStateText(); break;
        case 1: SetPicture(kStatePicture, kBitmapLeftDown); break;
        case 2: SetPicture(kStatePicture, kBitmapLeftRelease); break;
        case 3: SetPicture(kStatePicture, kBitmapPull); break;
        case 4: SetPicture(kStatePicture, kBitmapPush); break;
        case 5: SetPicture(kStatePicture, kBitmapLeftDouble); break;
        default: break;
    }
    UpdateControls();
    rememberedMouseMode_ = mouseMode_;
}

void CVeltraneDlg::OnSysCommand(int command) {
    if ((command & 0xFFF0) == kAboutCommand) {
        std::string first = std::string(kVersionText) + "\n";
        first += "Z26-200 flight-deck simulator\n";
        first += "Simulation, cockpit and instructor station\n";
        std::string second = std::string("Your Current Version is\n") + kVersionText;
        if (view_) view_->ShowAbout(first.c_str(), second.c_str());
        return;
    }
    if (command == kCloseCommand) OnClose();
}

// ---- Mouse ----

void CVeltraneDlg::ForwardMouse(int x, int y) {
    // The panel that takes the event at once reads its type and the mouse point now.
    mouseEvent_.type = mouseMode_;
    mouseEvent_.x = x - pictureOriginX_;
    mouseEvent_.y = y - pictureOriginY_;
    ApplyScroll();
    cockpitManager_.OnMouse({mouseEvent_.type, viewX_ + mouseEvent_.x, viewY_ + mouseEvent_.y}, memoryDc_.get());
    // What the click changed is shown without waiting for a frame.
    RequestCockpitDraw();
}

// The press reaches the cockpit manager once (through ForwardMouse).
void CVeltraneDlg::OnLButtonDown(int x, int y) {
    mouseMode_ = 1;
    // A drag begins where the button went down.
    previousMouseX_ = x;
    previousMouseY_ = y;
    ForwardMouse(x, y);
}

void CVeltraneDlg::OnRButtonDown(int x, int y) {
    mouseMode_ = 2;
    ForwardMouse(x, y);
}

// The toolkit may fold the last move of a drag into the release: the
// release point ends the drag as a move to it would.
void CVeltraneDlg::OnLButtonUp(int x, int y) {
    if (mouseMode_ == 1 && (x != previousMouseX_ || y != previousMouseY_)) DragTo(x, y);
    mouseMode_ = 0;
    ForwardMouse(x, y);
}

void CVeltraneDlg::OnRButtonUp(int x, int y) {
    mouseMode_ = 0;
    ForwardMouse(x, y);
}

// The toolkit gives the second of two quick presses as a double click in
// place of a press: the panels see mode 5 in their turns, and an MCDU key
// under it takes it as the press it is.
void CVeltraneDlg::OnLButtonDblClk(int x, int y) {
    mouseMode_ = 5;
    mouseEvent_.x = x - pictureOriginX_;
    mouseEvent_.y = y - pictureOriginY_;
    cockpitManager_.OnDoubleClick({mouseMode_, viewX_ + mouseEvent_.x, viewY_ + mouseEvent_.y});
    UpdateControls();
}

bool CVeltraneDlg::OnMouseWheel(int delta) {
    mouseMode_ = delta >= 0 ? 4 : 3;
    wheelSampled_ = false;
    return true;
}

void CVeltraneDlg::OnMouseMove(int x, int y) {
    // A notch no step has seen yet stays where it was turned; once seen, a
    // move takes the mouse on, so the next notch reaches the panel now under it.
    if ((mouseMode_ == 3 || mouseMode_ == 4) && !wheelSampled_) return;
    if (mouseMode_ == 1) DragTo(x, y);
    else mouseMode_ = 0;
    previousMouseX_ = x;
    previousMouseY_ = y;
    ForwardMouse(x, y);
}

void CVeltraneDlg::DragTo(int x, int y) {
    const int rx = x - pictureOriginX_;
    const int ry = y - pictureOriginY_;
    // The drag ends 10 pixels inside the picture of the window the cockpit
    // was laid out for (1100 x 730 past the picture origin); a larger window
    // moves the right and lower ends out to 10 pixels inside its own edges,
    // so that a drag begun low on a maximised window scrolls too.
    const int right = std::max(1100, clientWidth_ - pictureOriginX_ - 10);
    const int bottom = std::max(730, clientHeight_ - pictureOriginY_ - 10);
    if (rx < 10 || ry < 10 || rx > right || ry > bottom) mouseMode_ = 0;
    dragStepX_ = previousMouseX_ - x;
    dragStepY_ = previousMouseY_ - y;
    previousMouseX_ = x;
    previousMouseY_ = y;
    ScrollViewBy(dragStepX_, dragStepY_);
}

// ---- Keyboard ----

void CVeltraneDlg::OnKeyDown(int code) {
    if (shortCuts_) shortCuts_->GetKeyboard().KeyDown(code);
}

void CVeltraneDlg::OnKeyUp(int code) {
    if (shortCuts_) shortCuts_->GetKeyboard().KeyUp(code);
}

void CVeltraneDlg::OnKeysReleased() {
    if (shortCuts_) shortCuts_->GetKeyboard().ReleaseAll();
}

bool CVeltraneDlg::KeyboardAvailable() const { return view_ && view_->IsKeyboardAvailable(); }

// ---- Short-cut targets ----

void CVeltraneDlg::ApplyControlInputs(const std::uint8_t* record) { cockpitManager_.ApplyControlInputs(record); }
void CVeltraneDlg::MoveStabWheel(double rate) { cockpitManager_.MoveStabWheel(rate); }
void CVeltraneDlg::StopStabWheel() { cockpitManager_.StopStabWheel(); }
void CVeltraneDlg::ToggleNavPanelButton(int side) { cockpitManager_.ToggleNavPanelButton(side); }

void CVeltraneDlg::SetThrustIdle(int engine) { pilotModel_.SetThrustLever(engine, 0.0); }
void CVeltraneDlg::SetThrustClimb(int engine) { pilotModel_.SetThrustLever(engine, 59.9); }
void CVeltraneDlg::SetThrustFlex(int engine) { pilotModel_.SetThrustLever(engine, 79.9); }
void CVeltraneDlg::SetTogaThrust(int engine) { pilotModel_.SetThrustLever(engine, 100.0); }
void CVeltraneDlg::StepReverseThrust(int engine, bool toggle) { pilotModel_.StepReverseThrust(engine, toggle); }
void CVeltraneDlg::IdleThrustOnGround() { pilotModel_.IdleThrustOnGround(); }

void CVeltraneDlg::SetPicture(int control, int bitmap) {
    if (view_) view_->SetPicture(control, bitmap);
}

void CVeltraneDlg::SetCheck(int control, bool on) {
    if (view_) view_->SetCheck(control, on);
}
