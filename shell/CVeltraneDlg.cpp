#include "CVeltraneDlg.h"

#include "Canvas.h"
#include "GenericBlockMap.h"
#include "LogFileClass.h"
#include "MainDialogView.h"
#include "Picture.h"
#include "ProcessInfo.h"
#include "RealTimeLoop.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "SimManagerOwner.h"
#include "TextFunctions.h"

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
    genericShm_ = nullptr;
    block_ = nullptr;
    loop_ = nullptr;
    frameRate_ = 30.0;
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

void CVeltraneDlg::EnableSetUpButtonsOn() {
    if (view_)
        for (int id : kSetUpButtons) view_->EnableControl(id, true);
}

void CVeltraneDlg::EnableSetUpButtonsOff() {
    if (view_)
        for (int id : kSetUpButtons) view_->EnableControl(id, false);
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
            if (view_) view_->SetPicture(kStatePicture, 195);
            stallPictureShown_ = 1;
        }
        if (!stallMonitor_.GetBool() && stallPictureShown_) {
            GetStateText();
            stallPictureShown_ = 0;
        }
    }
    const int state = block_ ? ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord) : 7;
    stateMonitor_.SetInt(state);
    if (stateMonitor_.Changed()) GetStateText();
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
        case 9:
            simManager_->SetFreeze(SimManager::kPositionFreeze, false);
            simManager_->SetFreeze(SimManager::kPositionFreeze2, false);
            SetSimState(3);
            break;
        default:
            break;
    }
    if (view_)
        view_->EnableControl(kLoadButton, ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord) == 3);
}

void CVeltraneDlg::PaintCockpit() {
    if (!block_ || ShellField::Byte(block_, GenericBlock::kSimulationEnded) || startupFailed_) return;
    if (!memoryDc_) return;
    baseDisplay_.SetDCAndBlock(memoryDc_.get(), block_);
    cockpitManager_.Draw(memoryDc_.get());
    CockpitCanvas::ViewRect view;
    cockpitCanvas_.GetViewRect(view);
    if (!multiStep_) displayManager_.Update(view.left, view.top, view.right, view.bottom, memoryDc_.get());
    baseDisplay_.EndFrame();
}

bool CVeltraneDlg::SaveScenario(const char* name) { return scenarioFile_ && scenarioFile_->SaveScenario(name); }
