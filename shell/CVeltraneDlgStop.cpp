// The stop of the simulation and the release of what start-up created.
#include <ctime>

#include "CJoyDlg.h"
#include "CJoystickManager.h"
#include "CTrnShm.h"
#include "CVeltraneDlg.h"
#include "CVisShm.h"
#include "Canvas.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "LogFileClass.h"
#include "MainDialogView.h"
#include "CockpitScenarioSections.h"
#include "CDualFmc.h"
#include "FcuScenarioSections.h"
#include "FmgsScenarioSections.h"
#include "FuelScenarioSections.h"
#include "MalfunctionTriggers.h"
#include "Picture.h"
#include "ProgramDebugPages.h"
#include "RealTimeLoop.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "ShortCutKeys.h"
#include "SimManagerOwner.h"
#include "StartupPause.h"
#include "TerrainExchange.h"
#include "TrackRecorder.h"
#include "VisualInterface.h"

// A view can refuse the stop, and then nothing has changed. With no view the stop goes ahead
// unasked, as it does in OnClose.
void CVeltraneDlg::ConfirmStop() {
    if (view_ && !view_->ConfirmStop()) return;
    StopAndEnd();
    ended_ = 1;
}

void CVeltraneDlg::OnClose() {
    StopAndEnd();
    ended_ = 1;
}

void CVeltraneDlg::StopAndEnd() { StopSimulation(); }

void CVeltraneDlg::StopSimulation() {
    stopped_ = 1;
    // The loop is told to stop before EndSimulation starts to release objects.
    if (loop_) loop_->Stop();
    EndSimulation();
}

// Does the work once: ended_ is set as the last step, so a later call returns false and touches
// nothing. The order counts, because the steps that use block_ must come before CloseSharedMemory
// nulls it.
bool CVeltraneDlg::EndSimulation() {
    if (ended_) return false;
    // Saved first, while the block and the manager both still exist; if either is absent, no
    // scenario is written.
    if (block_ && simManager_) SaveScenario("LastFlight.ktf");
    // The aural call-outs are silenced here.
    auralCallouts_.StopAll();
    EnableSetUpButtonsOff();
    SetEnded();
    CJoyDlg::ReleaseSingleDevice(noJoystick_ != 0);
    StopLogFile();
    // With a step count other than zero the loop object stays in loop_.
    if (stepCounter_ == 0) DeleteRealTimeLoop();
    // The models let go of the blocks they hold themselves (the TCAS the
    // traffic block, the GPWS the terrain block) before the blocks close.
    aircraftModel_.Delete();
    DeleteVisualInterface();
    CloseTerrainBlock();
    CloseSharedMemory();
    DeleteSimManager();
    memoryDc_.reset();
    mainPicture_.reset();
    DeleteStateBitmaps();
    shortCuts_.reset();
    malfunctions_.reset();
    track_.reset();
    debugPages_.reset();
    DeleteJoystickManager();
    ended_ = 1;
    return true;
}

void CVeltraneDlg::SetEnded() {
    if (!block_) return;
    ShellField::SetByte(block_, GenericBlock::kMainProgramUp, 1);
    ShellField::SetByte(block_, GenericBlock::kMainInitComplete, 1);
    // PaintCockpit, DrawCockpit and DrawCockpitPicture test this flag and then draw nothing more.
    // It has to be written while block_ is still mapped.
    ShellField::SetByte(block_, GenericBlock::kSimulationEnded, 1);
}

void CVeltraneDlg::StopLogFile() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[128];
    std::strftime(stamp, sizeof(stamp), "%x\t%X\t", &local);
    if (!logFile_) return;
    // The stamp holds the local date and time, each followed by a tab.
    logFile_->Log("Log file stopped at :  %s\n", stamp);
    logFile_->CloseLogFile();
    StartupPause(2000);
    logFile_.reset();
}

void CVeltraneDlg::DeleteRealTimeLoop() {
    loop_.reset();
}

void CVeltraneDlg::DeleteVisualInterface() {
    if (!visualInterface_) return;
    visualInterface_->SetStopped();
    visualInterface_.reset();
}

void CVeltraneDlg::CloseTerrainBlock() {
    if (!trnShm_) return;
    // The exchange is closed only over a valid block, and its object goes before the block it was
    // opened with.
    if (trnShm_->IsValid()) CloseTerrainExchange();
    terrainExchange_.reset();
    trnShm_.reset();
    terrainBlock_ = nullptr;
}

void CVeltraneDlg::CloseSharedMemory() {
    // The external cockpit link copies into the generic block: it goes first.
    cockpitManager_.CloseCockpitLink();
    genericShm_.reset();
    // Nulled together with the release, so the tests of block_ elsewhere fail instead of reaching
    // a closed block.
    block_ = nullptr;
    visShm_.reset();
    visualBlock_ = nullptr;
}

void CVeltraneDlg::DeleteSimManager() {
    // The file and section objects are released ahead of the manager, which goes last.
    scenarioFile_.reset();
    fcuSections_.reset();
    cockpitSections_.reset();
    fmgsSections_.reset();
    flightPlans_.reset();
    fuelSections_.reset();
    simManager_.reset();
}

void CVeltraneDlg::DeleteJoystickManager() {
    joystickManager_.reset();
}
