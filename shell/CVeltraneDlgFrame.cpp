// The frame function of the main dialog and its model step.
#include <cstring>

#include "CJoyDlg.h"
#include "CJoystickManager.h"
#include "AfcsFields.h"
#include "CVeltraneDlg.h"
#include "EventPump.h"
#include "FlightModelOutputArea.h"
#include "GatedWorker.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "MainDialogView.h"
#include "MalfunctionTriggers.h"
#include "PhaseOfFlightOut.h"
#include "ProgramDebugPages.h"
#include "RadioPanelDataArea.h"
#include "RealTimeLoop.h"
#include "ShellFields.h"
#include "ShortCutKeys.h"
#include "SimManagerOwner.h"
#include "TerrainBlockMap.h"
#include "TerrainExchange.h"
#include "TerrainOut.h"
#include "TextFunctions.h"
#include "ThreadPriority.h"
#include "TrackRecorder.h"
#include "VisualBlockMap.h"
#include "VisualInterface.h"

// Drives the simulation frame by frame: StartRealTime keeps its caller inside the loop until the
// loop ends, and IterateFrame turns one frame into one, two or three model steps by the rate in
// the shared block. Each step counts itself, reads the input devices, iterates the environment,
// the aircraft and the state manager, then runs the monitors and chores that act on their results.
// Members and the shared block carry state from step to step, so the order of calls in IterateStep
// matters. The loop object must exist beforehand and is deleted once Run has returned.
void CVeltraneDlg::StartRealTime() {
    if (!loop_) {
        ShowMessage("RT Loop Object is NULL", "CVeltraneDlg::StartRealTime", MainDialogView::kError);
        return;
    }
    if (view_) loop_->SetEventPump(view_->GetEventPump());
    // What the start-up left to the gated worker (the airway and intercept
    // indexes) goes on while the loop waits in the system alone.
    loop_->SetBesideWork(&platform::GatedWorker::Shared());
    if (view_ && view_->GetEventPump()) view_->GetEventPump()->SetBesideWork(&platform::GatedWorker::Shared());
    loop_->Start();
    // On a machine whose processors are all busy each wake-up for a frame
    // waits for a processor (about 2 ms a frame with 15 busy processes on 15
    // processors), and the loop makes no late frame up: the loop's thread
    // runs ahead of the others while the simulation runs, as far as its user
    // may raise it: real-time scheduling at its lowest priority where the
    // system allows it (a wake-up then takes a processor from any ordinary
    // process at once), else a raised nice value. The loop sleeps through
    // each frame's wait but the last microseconds, so it never holds a
    // processor for longer than a frame's work; a loop whose frames take
    // most of a processor gives the real-time scheduling up (RealTimeLoop).
    const int nice = platform::RaiseThreadPriority(kLoopNice);
    const bool realTime = platform::UseRealTimeScheduling(kLoopRealTimePriority);
    loop_->WatchRealTime(realTime);
    loop_->Run();
    // The loop may have given real-time scheduling up by itself, so it is asked here instead of
    // relying on realTime. The nice value goes back last, in the reverse order of the raising.
    if (loop_->IsRealTime()) platform::LeaveRealTimeScheduling();
    platform::RestoreThreadPriority(nice);
    DeleteRealTimeLoop();
}

bool CVeltraneDlg::IsLoopRunning() const { return loop_ && loop_->GetState() != RTLoop::kStopped; }

// inFrame_ marks the span in which messages are held back; they are shown only after it is
// cleared, so that a message window cannot stall a half-done frame.
void CVeltraneDlg::IterateFrame() {
    if (stopped_ || !block_) return;
    inFrame_ = true;
    static_assert(iteration_rate::kDefault == 30, "the default rate runs the 30 Hz frame");
    // The rate is read anew for each frame, so a change in the block alters the number of steps
    // from the next frame on. Whatever does not come out as 20, 50 or 60 runs the 30 Hz frame.
    switch (iteration_rate::FramesPerSecond(ShellField::Get<std::int32_t>(block_, GenericBlock::kIterationRate))) {
        case 20: Frame20Hz(); break;
        case 50: Frame50Hz(); break;
        case 60: Frame60Hz(); break;
        default: Frame30Hz(); break;
    }
    inFrame_ = false;
    ShowDeferredMessages();
}

// Three steps of 1/60 s fill the 50 ms of a 20 Hz frame, with one redraw at the end. multiStep_ is
// back to 0 before that redraw is asked for.
void CVeltraneDlg::Frame20Hz() {
    multiStep_ = 1;
    IterateStep(stepTime_);
    IterateStep(stepTime_);
    IterateStep(stepTime_);
    ShowStatistics(1);
    multiStep_ = 0;
    RedrawFrame();
    currentRate_ = 20;
}

// Two steps of 1/60 s fill the 33.3 ms of the frame. The redraw is asked for between them, so a
// picture drawn at once shows the state after the first step.
void CVeltraneDlg::Frame30Hz() {
    IterateStep(stepTime_);
    RedrawFrame();
    IterateStep(stepTime_);
    ShowStatistics(1);
    currentRate_ = 30;
}

void CVeltraneDlg::Frame50Hz() {
    // One step of 1/60 s per frame: the simulation runs at 50/60 of real time.
    IterateStep(stepTime_);
    RedrawFrame();
    ShowStatistics(1);
    currentRate_ = 50;
}

void CVeltraneDlg::Frame60Hz() {
    IterateStep(stepTime_);
    RedrawFrame();
    ShowStatistics(1);
    currentRate_ = 60;
}

// drawPending_ is set before the view is asked, so it already stands when a scheduled draw comes.
// A view that takes the request draws later; for one that refuses, the drawing time counts against
// the frame.
void CVeltraneDlg::RedrawFrame() {
    if (stopped_ || !view_) return;
    drawPending_ = true;
    if (view_->ScheduleCockpitDraw()) return;
    // A window that cannot wait: drawn within the frame.
    DrawCockpitPicture();
    InvalidateDamage();
}

// Knows three kinds of step: the very first only sets the start state, those below kFirstFullStep
// only keep the crash hold-off and the MCDU timers going, and the rest do everything. The counter
// and simulationTime_ advance in all three, but the time reaches the block only at the end of a
// full step.
void CVeltraneDlg::IterateStep(double dt) {
    if (stopped_ || !block_) return;
    if (ShellField::Byte(block_, ShellField::kMousePictureOption)) UpdateMouseModePicture();
    ++stepCounter_;
    ShellField::Put<std::uint32_t>(block_, GenericBlock::kModelStepCounter, stepCounter_);
    simulationTime_ += dt;

    if (firstStart_) {
        if (track_) track_->SetNextSampleTime(0.0);
        SetSimState(2);
        ShellField::Put<std::int32_t>(block_, ShellField::kMalfunctionUpIndex, 0);
        ShellField::Put<std::int32_t>(block_, ShellField::kMalfunctionDownIndex, 109);
        // A start is a warm cockpit unless it is cold and dark: the panels'
        // presets, and the ground cart once the aircraft stands still on the ground.
        if (!cockpitManager_.IsColdAndDark()) {
            cockpitManager_.ResetPanels();
            groundPowerWanted_ = 1;
        }
        firstStart_ = 0;
        return;
    }

    // The two indexes move one place per step in opposite directions and wrap round; on the way
    // down, 0 is followed by 109.
    std::int32_t up = ShellField::Get<std::int32_t>(block_, ShellField::kMalfunctionUpIndex) + 1;
    std::int32_t down = ShellField::Get<std::int32_t>(block_, ShellField::kMalfunctionDownIndex) - 1;
    if (up > 110) up = 0;
    if (down < 0) down = 109;
    ShellField::Put<std::int32_t>(block_, ShellField::kMalfunctionUpIndex, up);
    ShellField::Put<std::int32_t>(block_, ShellField::kMalfunctionDownIndex, down);

    if (stepCounter_ < kFirstFullStep) {
        SetCrashHoldOff(500);
        cockpitManager_.UpdateMcduTimers(dt);
        return;
    }

    shortCuts_->ReadKeyboard(KeyboardAvailable(), keyboardHoldOff_, noJoystick_ != 0);
    // A thrust lever that the pilot took from the joystick (a right click on it) gets no joystick value.
    if (joystickManager_)
        for (int lever = 0; lever < 2; ++lever)
            joystickManager_->SetLeverOutputEnable(
                lever, shortCuts_->GetSlotFlag(lever) && cockpitManager_.GetThrustLeverDetent(lever) != 0);
    const bool joystickRead = shortCuts_->ReadJoysticks(joystickManager_.get(), dt, static_cast<int>(stepCounter_));
    // PollSingleDevice is the fallback: the conditional calls it only when ReadJoysticks returned
    // false, so the two do not both report a reading for one step.
    ShellField::SetByte(block_, ShellField::kJoystickRead,
                        joystickRead ? 1 : (CJoyDlg::PollSingleDevice(noJoystick_ != 0, dt) ? 1 : 0));

    // The visible part of the cockpit picture: with viewX_ at 800 and 1000 pixels of room, left is
    // 800 and right 1800. Both edges are clamped, so a negative scroll position gives 0.
    const int width = clientWidth_ - pictureOriginX_;
    const int height = clientHeight_ - pictureOriginY_;
    CockpitManager::ViewRect view;
    view.left = LimitInt(0, viewX_, 100000);
    view.right = LimitInt(0, viewX_ + width, 100000);
    view.top = LimitInt(0, viewY_, 10000);
    view.bottom = LimitInt(0, viewY_ + height, 10000);
    cockpitCanvas_.SetViewRect(view.left, view.top, view.right, view.bottom);
    mouseEvent_.type = mouseMode_;
    cockpitManager_.Update(view, &mouseEvent_);
    if (mouseMode_ == 3 || mouseMode_ == 4) wheelSampled_ = true;

    // Works on the edge, not the level: a reset flag that stays set for many steps resets the
    // panels once.
    resetMonitor_.SetBool(ShellField::Byte(block_, GenericBlock::kSystemsReset) != 0);
    if (resetMonitor_.Rising()) cockpitManager_.ResetPanels();
    // The request is repeated at every full step until the block reports the connection, so a
    // start in which the ground cart cannot be connected yet only delays it.
    if (groundPowerWanted_ && simManager_) {
        simManager_->ConnectGroundPower();
        if (ShellField::Byte(block_, GenericBlock::kGroundPowerConnected)) groundPowerWanted_ = 0;
    }

    if (visualInterface_) visualInterface_->Update(shortCuts_->GetHatAngle());
    environment_.Iterate(dt);
    pilotModel_.ReleaseForAutopilotPush(block_);
    aircraftModel_.Iterate(dt);
    const bool autoflightPowered = ShellField::Byte(block_, afcs_fields::kChannelPowered) ||
                                   ShellField::Byte(block_, afcs_fields::kChannelPowered + 1);
    // Counts the steps in a row with either channel powered; a single step without power starts it
    // again from 0.
    autoflightPoweredSteps_ = autoflightPowered ? autoflightPoweredSteps_ + 1 : 0;
    StepStateManager();
    if (!noJoystick_) shortCuts_->UpdateJoystickLamp(joystickManager_.get(), joystickCaution_ != 0);
    malfunctions_->CheckArmedMalfunctions();

    // InitialiseDialog sets the first check to 1023 and the window to 220, so with the window
    // unchanged the second falls due at about 1243. The index runs from 0 to 120 and starts over.
    if (simulationTime_ > nextRandomCheck_) {
        malfunctions_->CheckRandomMalfunctions(randomIndex_, simulationTime_);
        nextRandomCheck_ = simulationTime_ + ShellField::Get<double>(block_, ShellField::kRandomWindow);
        if (++randomIndex_ > 120) randomIndex_ = 0;
    }
    // The aural call-outs play here.
    auralCallouts_.Update(ShellField::Get<std::int32_t>(block_, ShellField::kGpwsSoundCode),
                          ShellField::Get<std::int32_t>(block_, ShellField::kEcamAuralCode),
                          static_cast<const std::uint8_t*>(block_) + ShellField::kCallOutFlags);
    Housekeeping();
    AutoTakeOffStep(dt);
    debugPages_->WriteDebugPages(statistics_, graphicsTime_, visualBlock_);
    LimitSpeedFactor();
    CheckAutoSave(static_cast<int>(stepCounter_));
    ExchangeTerrainData();
    CountCrashHoldOff();
    CheckCrash();
    ShellField::Put<double>(block_, GenericBlock::kSimulationTime, simulationTime_);
    --keyboardHoldOff_;
}

bool CVeltraneDlg::StepStateManager() {
    if (!simManager_) return false;
    simManager_->Iterate();
    return simManager_->IsGroundPowerAvailable();
}

// Spreads slow chores over the steps so that no single step carries them all. cycleCounter_ runs
// from 1 to 21 before it returns to 0, so a slot comes round once in 21 full steps; lampCounter_
// does the same over 1001 steps.
void CVeltraneDlg::Housekeeping() {
    ++cycleCounter_;
    ++lampCounter_;
    switch (cycleCounter_) {
        case 1:
            if (view_) {
                int width = 0;
                int height = 0;
                view_->GetClientSize(width, height);
                clientWidth_ = width;
                clientHeight_ = height;
            }
            break;
        case 2: RefreshStateLamp(); break;
        case 3: CopyRadioPanel(0); break;
        case 4: CopyRadioPanel(1); break;
        case 5: track_->RecordTrack(simulationTime_); break;
        case 6:
        case 15: UpdateLeverTexts(); break;
        case 11: ClearPageKeyEvent(); break;
        default: break;
    }
    if (lampCounter_ == 1 || lampCounter_ == 311 || lampCounter_ == 711) {
        // A picture number of 0 means there is nothing to change, and the lamp and the controls
        // are left alone.
        if (const int picture = malfunctions_->UpdateMalfunctionLamp()) {
            SetPicture(kLamp, picture);
            UpdateControls();
        }
    }
    if (cycleCounter_ > 20) cycleCounter_ = 0;
    if (lampCounter_ > 1000) lampCounter_ = 0;
}

// Modes 3 and 4 go to the cockpit manager at each full step until slot 11 comes round, so such an
// event ends after at most 21 of them.
void CVeltraneDlg::ClearPageKeyEvent() {
    if (mouseMode_ == 3 || mouseMode_ == 4) mouseMode_ = 0;
}

void CVeltraneDlg::ShowStatistics(int steps) {
    if (stopped_ || !loop_) return;
    loop_->GetLoopStatistics(statistics_);
    // The accumulated time is in seconds: going from 20.000 to 20.050 with one step gives a period
    // of 50 ms. A step count of 0 or less is taken as 1 to avoid the division by zero.
    const double period = (statistics_.accumulatedFrameTime - previousFrameTime_) * 1000.0 / (steps > 0 ? steps : 1);
    previousFrameTime_ = statistics_.accumulatedFrameTime;
    char text[64];
    FormatText(text, sizeof(text), "% 6.3f", statistics_.meanExecutionTime * 1000.0);
    SetBoundText(kStaticModel, text);
    FormatText(text, sizeof(text), "% 6.3f", period);
    SetBoundText(kStaticFrame, text);
    // overrunLimit_ is 1.1 frame times, 55 ms at 20 Hz. The progress bar shows the late frames in
    // a row from 1 to 99, the hundredth starts the count again, and one frame in time clears both.
    if (period > overrunLimit_ * 1000.0) {
        ++overrunRunCount_;
        if (overrunRunCount_ < 100) {
            if (view_) view_->SetProgressPosition(overrunRunCount_);
        } else {
            overrunRunCount_ = 0;
        }
    } else if (overrunRunCount_ > 0) {
        if (view_) view_->SetProgressPosition(0);
        overrunRunCount_ = 0;
    }
    FormatText(text, sizeof(text), "%u", stepCounter_);
    SetBoundText(kStaticStep, text);
    FormatSignedTime(text, sizeof(text), simulationTime_);
    SetBoundText(kStaticTime, text);
    UpdateControls();
}

void CVeltraneDlg::CheckAutoSave(int step) {
    if (step < 100) nextAutoSave_ = 1000;
    if (ShellField::Byte(block_, ShellField::kAutoSave) && step > nextAutoSave_) {
        // Inside the frame a failure is logged and shown once the frame is over.
        SaveScenario("AutoSave.ktf");
        // Moved on whether the save worked or not, so a save that fails is not tried again at the
        // very next step.
        nextAutoSave_ = step + currentRate_ * 60 * 5;
    }
}

void CVeltraneDlg::ExchangeTerrainData() {
    if (terrainExchange_) terrainExchange_->Exchange();
}

void CVeltraneDlg::CloseTerrainExchange() {
    if (terrainExchange_) terrainExchange_->SetStopped();
}

// No crash is declared during a reposition, nor twice, since state 1 is the crash state itself.
// The terrain must be more than 10 above the aircraft: with terrain at 500, an altitude of 489 is
// a crash and 490 is not.
void CVeltraneDlg::CheckCrash() {
    if (ShellField::Byte(block_, GenericBlock::kRepositionInProgress)) return;
    if (ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord) == 1) return;
    const bool crashed = ShellField::Get<double>(block_, terrain_out::kTerrainAltitude) >
                         ShellField::Get<double>(block_, flight_model_out::kAltitude) + 10.0;
    if (crashed && !IsCrashHoldOff()) SetSimState(1);
}

// A factor above 1 is kept only in phase 4; elsewhere it drops to 1 and the check box is cleared
// with it. The final limits turn 0 into 1 and 8 into 5.
void CVeltraneDlg::LimitSpeedFactor() {
    double factor = ShellField::Get<double>(block_, GenericBlock::kSpeedFactor);
    if (ShellField::Get<std::int32_t>(block_, phase_of_flight::kFmgsPhase) != 4 && factor > 1.0) {
        factor = 1.0;
        if (view_) view_->SetCheck(kSpeedUpCheck, false);
    }
    ShellField::Put<double>(block_, GenericBlock::kSpeedFactor, Limit(1.0, factor, 5.0));
}

void CVeltraneDlg::AutoTakeOffStep(double dt) {
    takeoffMonitor_.SetBool(ShellField::Get<double>(block_, terrain_out::kHeightAboveTerrain) < 10.0);
    if (takeoffMonitor_.RisingEdge(true) && view_) view_->EnableControl(kAutoTakeoffButton, true);
    pilotModel_.Iterate(block_, dt);
    const std::int32_t state = ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord);
    // The pilot model has no other way here to change the simulation state: once its state 3 has
    // lasted more than 2, the state button's handler is called as if it were pressed, but only
    // from states 2 and 9.
    if (pilotModel_.GetState() == 3 && pilotModel_.GetElapsedTime() > 2.0 && (state == 2 || state == 9))
        OnStateButton();
}

void CVeltraneDlg::RefreshStateLamp() {
    if (!simManager_ || !block_) return;
    UpdateStateDisplay();
    UpdateAutoTakeoffCaption();
    UpdateControls();
}

// Named detents give fixed texts and the positions between them a whole percentage, cut off and
// not rounded: 87.9 gives "87%". An unknown detent gives "XX".
std::string CVeltraneDlg::FormatLeverText(double percent, int detent) {
    char text[32];
    switch (detent) {
        case 0: return "R_MAX";
        case 1: return "R_IDLE";
        case 2: return "IDLE";
        case 4: return "MCT";
        case 5: return "TOGA";
        case 6: return "CL";
        case 3:
        case 7:
        case 8:
        case 9:
            FormatText(text, sizeof(text), "%d%%", static_cast<int>(percent));
            return text;
        default: return "XX";
    }
}

void CVeltraneDlg::UpdateLeverTexts() {
    SetBoundText(kLeverText1, FormatLeverText(ShellField::Get<double>(block_, ShellField::kLeverPosition1),
                                              ShellField::Get<std::int32_t>(block_, ShellField::kLeverDetent1)));
    SetBoundText(kLeverText2, FormatLeverText(ShellField::Get<double>(block_, ShellField::kLeverPosition2),
                                              ShellField::Get<std::int32_t>(block_, ShellField::kLeverDetent2)));
}

// Fills one 13-byte stretch of the visual block per side: the frequency in bytes 0 to 3, the
// selection word in 4 and 5, and seven panel bytes from 6 on. The check of side keeps both the
// record address and the panel index in range.
void CVeltraneDlg::CopyRadioPanel(int side) {
    if (!visualBlock_ || side < 0 || side > 1) return;
    const auto* radio = GenericBlock::AreaAt<RadioPanelDataArea>(block_);
    const std::uint16_t w = radio->Selection(side);
    auto* record = static_cast<unsigned char*>(visualBlock_) + VisualBlock::kRadioPanelRecords +
                   VisualBlock::kRadioPanelRecordSize * static_cast<std::size_t>(side);
    // Selection words are the channel ids: 0 to 4 the VHF and HF entries in
    // order, 7 the AM entry; 5 and 6 select nothing.
    bool known = true;
    std::uint32_t value = 0;
    switch (w) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: value = radio->channel[w].frequency; break;
        case 7: value = radio->channel[RadioPanelDataArea::kAm].frequency; break;
        case 5:
        case 6: value = 0; break;
        default: known = false; break;
    }
    // An unknown selection leaves the earlier frequency in the record, while the selection word
    // after it is still updated.
    if (known) std::memcpy(record, &value, sizeof(value));
    std::memcpy(record + 4, &w, sizeof(w));
    std::memcpy(record + 6, radio->panel[side] + 2, 7);
}
