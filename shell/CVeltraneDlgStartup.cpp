// The start-up sequence of the main dialog and its steps.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "AtomicFile.h"
#include "BannerLink.h"
#include "BasePanel.h"
#include "CockpitScenarioSections.h"
#include "GatedWorker.h"
#include "CIniRead.h"
#include "CJoystickManager.h"
#include "CTrnShm.h"
#include "CVeltraneDlg.h"
#include "CVisShm.h"
#include "Canvas.h"
#include "CDualFmc.h"
#include "FcuScenarioSections.h"
#include "FlightModelOutputArea.h"
#include "FmgsScenarioSections.h"
#include "FuelScenarioSections.h"
#include "Clock.h"
#include "ConfigControl.h"
#include "KT_P_0001_02_Shm.h"
#include "KT_ShellOpenFile.h"
#include "LogFileClass.h"
#include "MainDialogView.h"
#include "MainIniFields.h"
#include "NavDatabaseCheck.h"
#include "OptionFields.h"
#include "PathResolver.h"
#include "Picture.h"
#include "ProcessInfo.h"
#include "RealTimeLoop.h"
#include "ScenarioFile.h"
#include "ProgramDebugPages.h"
#include "ShellFields.h"
#include "ShortCutKeys.h"
#include "SimManagerOwner.h"
#include "StartupPause.h"
#include "TerrainBlockMap.h"
#include "TerrainExchange.h"
#include "TextFunctions.h"
#include "TrackRecorder.h"
#include "VisualBlockMap.h"
#include "VisualInterface.h"
#include "WeatherOutputArea.h"

namespace {
constexpr const char* kBannerProgramName = "Z26-200 V3 PC";
constexpr const char* kDefaultProgramPath = "C:\\Ktp000502";
constexpr const char* kLogFileName = "\\Veltrane_LogFile.txt";
constexpr const char* kTerrainProgram = "Terrasyn";
// Used only to tell in the start-up message where that area begins in this process's mapping.
constexpr std::size_t kNarrowBodyAreaOffset = GenericBlock::kNarrowBodyArea;
constexpr std::size_t kMessageTitleSize = 50;
constexpr std::size_t kMessageTextSize = 512;

// WAVE resources handed to the aural call-out player: the main table of 28
// slots and the second table of 9.
constexpr int kSoundResources[28] = {221, 228, 233, 232, 220, 219, 229, 236, 240, 230, 223, 235, 207, 218,
                                     217, 216, 215, 214, 213, 212, 211, 210, 209, 208, 222, 241, 242, 243};
// The two tables together name each id from 207 to 243 once, the same range that
// SetUpSoundResources loads. The place in a table is the slot handed to the player, so reordering
// the ids changes which sound a slot plays.
constexpr int kSoundFlags[9] = {231, 234, 237, 224, 225, 226, 227, 238, 239};

// The display manager's fit: the options' narrow-body fit (10 to 13), else the
// wide-body 9.
int DisplayFit(const void* block) {
    // An option of 11 gives 11; 14, or an aircraft not set, gives 9.
    const std::int32_t aircraft = GenericBlock::AreaAt<OptionFieldArea>(block)->aircraft;
    return aircraft >= 10 && aircraft <= 13 ? aircraft : 9;
}

// Returns a pointer straight into the shared block, not a copy, so it is good only while the block
// stays mapped and its text follows later writes to the slot.
char* Slot(void* block, std::size_t member) {
    return static_cast<char*>(block) + PathSlotArea::kOffset + member;
}

// The copy is bounded by the slot size, so a long path cannot run into the next slot.
void PutSlot(void* block, std::size_t member, const char* text) {
    CopyText(Slot(block, member), text, static_cast<int>(PathSlotArea::kSlot));
}

std::string LocalTimeText(const char* format) {
    std::time_t now = std::time(nullptr);
    // localtime_r fills this local structure, so other threads that ask for the time do not share
    // a buffer with it.
    std::tm local{};
    localtime_r(&now, &local);
    char text[128];
    std::strftime(text, sizeof(text), format, &local);
    return text;
}
}  // namespace

// Returns true even when the start-up failed, so the dialog stays open to show the reason. The
// failure lives on in startupFailed_ and in simulation state 7, with the state and reset buttons
// disabled.
bool CVeltraneDlg::OnInitDialog() {
    versionText_ = kVersionText;
    const bool ok = InitialiseDialog();
    startupFailed_ = ok ? 0 : 1;
    if (!ok) {
        if (block_) ShellField::Put<std::int32_t>(block_, GenericBlock::kSimStateWord, 7);
        SetSimState(7);
        if (simManager_ && block_) UpdateControls();
        if (view_) {
            view_->EnableControl(kStateButton, false);
            view_->EnableControl(kSysResetButton, false);
            // Without the blocks (another main program holds them, or they
            // could not be opened) no control has a simulation to act on.
            if (!block_) {
                // Relies on the control ids from kAirportButton to kSaveButton being consecutive;
                // a control whose id is put between them is disabled here too.
                for (int id = kAirportButton; id <= kSaveButton; ++id) view_->EnableControl(id, false);
                for (int id : {kSpeedUpCheck, kJoystickSlot1, kJoystickSlot2}) view_->EnableControl(id, false);
            }
        }
        LoadStateBitmaps();
        UpdateStateDisplay();
        cockpitManager_.DisableMouse();
    }
    UpdateControls();
    SetInitialView();
    return true;
}

// The order matters: the blocks come before whatever writes to them, the ini files before the
// joysticks, the picture and the log that take their paths from them, and the models last. A held
// lock, a block that does not open or a missing main picture ends the start-up at once, whereas a
// model failure is only remembered in ok, so that the report is still closed and the remaining
// parts are set up.
bool CVeltraneDlg::InitialiseDialog() {
    InitialiseVariables();
    genericShm_.reset();
    block_ = nullptr;
    loop_.reset();
    simManager_.reset();
    joystickManager_.reset();
    stopped_ = 0;
    CopyText(errorText_, " *** Initialisation Ok ***", kTextSize);

    // One simulation per set of blocks: a second main program leaves them alone.
    int holder = 0;
    // Only a lock held by another process stops the start-up here; any other error of Take lets it
    // go on.
    if (!mainProgram_.Take(&holder) && mainProgram_.Error() == EWOULDBLOCK) {
        const std::string text = "The shared memory of this simulator is in use by " +
                                 MainProgramLock::DescribeProcess(holder) +
                                 ":\nthis program does not start its simulation";
        CopyText(errorText_, text.c_str(), kTextSize);
        ShowMessage(errorText_, "CVeltraneDlg::InitialiseDialog", MainDialogView::kError);
        return false;
    }
    if (!OpenSharedMemory()) {
        ShowMessage(errorText_, "CVeltraneDlg::InitialiseDialog", MainDialogView::kError);
        return false;
    }
    CreateBlockUsers();
    ResetKeyFlags();

    BannerLink banner(block_);
    banner.ClearStatusArea();
    const std::string folder = ProgramFolder();
    // StartBanner is called only when the banner is wanted. bannerStarted_ is needed again in
    // SetUpLogFile, which opens a message window when no banner can show its text.
    bannerStarted_ = startBanner_ && banner.StartBanner(folder.c_str());
    if (startBanner_ && !bannerStarted_) PostInitMessage(banner.GetErrorText());
    banner.SetProgramName(kBannerProgramName);
    banner.SetProgress(5);

    // A first value for the steps before ReadOptions. The option file may replace it, even with
    // kNoAircraft, which is why the type is checked again further down.
    GenericBlock::AreaAt<OptionFieldArea>(block_)->aircraft = OptionFieldArea::kZ26;
    pilotModel_.SetDefaults();
    SetProgramUp();
    banner.SetProgress(10);

    title_ = std::string(kVersionText) + " [" + KT_P_0001_02_Shm::VersionText() + " ]";
    if (view_) view_->SetTitle(title_.c_str());

    baseDisplay_.UseArialForFixedFont();
    InitialiseWindowButtons();
    banner.SetProgress(15);

    // SetDefaultPaths does not touch this slot, so its default is set here, ahead of ReadMainIni.
    PutSlot(block_, offsetof(PathSlotArea, programPath), kDefaultProgramPath);

    if (view_) {
        frameWidth_ = view_->GetFrameWidth();
        borderHeight_ = view_->GetBorderHeight();
        // The cockpit picture starts 2 pixels right of the group box and 2 below the border;
        // InitialiseMainPicture takes these origins off the client size, and IterateStep does so
        // for the visible rectangle.
        pictureOriginX_ = view_->GetGroupBoxRight() + 2;
    }
    pictureOriginY_ = borderHeight_ + 2;

    SetDefaultFontSizes();
    ReadMainIni();
    // The airway and intercept indexes, posted to be built beside the models (below).
    NavDatabaseCheck::StartIndexes(block_);
    banner.SetProgress(25);
    ReadOptions(&banner);
    CheckIniFiles(&banner);
    banner.SetProgress(35);
    UpdateSaveCaption();

    if (GenericBlock::AreaAt<OptionFieldArea>(block_)->aircraft == OptionFieldArea::kNoAircraft) {
        GenericBlock::AreaAt<OptionFieldArea>(block_)->aircraft = OptionFieldArea::kZ26;
        banner.SetStatusText("Set Aircraft type to Z26");
    }

    // A start without joysticks goes on; the result only decides which line the banner shows.
    if (InitialiseJoysticks(&banner)) banner.SetStatusText("Using Multiple Joystick Interface");
    else if (errorText_[0]) banner.SetStatusText(errorText_);
    banner.SetProgress(40);

    if (!UpdateDisplay()) {
        banner.SetStatusText(errorText_[0] ? errorText_ : "Unable to load main picture");
        banner.SetWarning();
        return false;
    }
    CheckMainPicture(&banner);

    SetFrameRate();
    SetUpLogFile(&banner);
    CheckLogFolder(&banner);
    WriteLogBanner();
    WriteStartupMessagesToLog();

    const char* logFolder = Slot(block_, offsetof(PathSlotArea, logFilePath));
    // What saves killed half-way left behind (in the log folder and here) goes.
    AtomicFile::RemoveStaleIn(platform::ResolvePath(logFolder[0] ? logFolder : "."), ScenarioFile::kStagingSuffix);
    AtomicFile::RemoveStaleIn(".");
    std::string report = logFolder[0] ? std::string(logFolder) + "\\" + kConfigReportFile : kConfigReportFile;
    // Shared by the opening and the closing, since a write error such as a full disk may come to
    // light only when the report is closed.
    auto reportFailed = [&] {
        ReportStartupProblem(&banner, "The configuration report " + report + " is not written: " +
                                          platform::SystemErrorText(ConfigControl::Instance().Error()));
    };
    if (!OpenConfigReport(platform::ResolvePath(report).c_str())) reportFailed();

    const bool ok = InitialiseModels(&banner);

    // One tick is a nanosecond, so the factor is 1e-9. Without a monotonic clock it is 0, and
    // times computed with it come out as 0.
    secondsPerTick_ = platform::HasMonotonicClock() ? 1.0 / static_cast<double>(platform::kNanosecondsPerSecond) : 0.0;
    paintCounter_ = 0;
    paintTimeSum_ = 0.0;
    simulationTime_ = 0.0;
    // IterateStep compares these with its own clock: the first random check comes after 1023 of
    // simulated time and moves on by the window of 220 each time.
    nextRandomCheck_ = 1023.0;
    randomIndex_ = 0;
    ShellField::Put<double>(block_, ShellField::kRandomWindow, 220.0);
    track_->InitTrackRecorder();
    track_->ClearTouchdown();

    static constexpr int kNavBitmaps[DisplayManager::kNavBitmapCount] = {197, 204, 203, 205, 206,
                                                                        201, 200, 202, 199, 198};
    displayManager_.SetNavDisplayBitmapIds(kNavBitmaps);
    SetUpSoundResources();
    banner.SetProgress(90);
    // The result is not used: a terrain program that does not start leaves its text on the banner
    // but does not fail the start-up.
    StartTerrainProgram(&banner);

    if (void* fmc = aircraftModel_.GetFmc()) displayManager_.SetDataScreenSource(fmc);
    // Needed here as well because InitialiseModels returns before its own call when the aircraft
    // or the environment fails.
    displayManager_.SetAircraftFit(DisplayFit(block_));
    pilotModel_.SetState(0);
    EnableJoystickAxes();
    debugPages_->SetUpDebugPages();
    banner.SetProgress(95);

    if (!CloseConfigReport()) reportFailed();
    banner.SetProgress(100);
    // After a failure kMainInitComplete keeps the 0 that SetProgramUp gave it, so readers of the
    // block can tell that this start never became ready.
    if (ok) {
        SetInitialised();
        banner.SetOk();
    } else {
        banner.SetWarning();
    }
    return ok;
}

// Builds the models first, then the objects that refer to them, then the displays, the cockpit and
// the navigation data. A false return leaves the reason in errorText_; navigation data that cannot
// be read is only a caution and does not make it false.
bool CVeltraneDlg::InitialiseModels(BannerLink* banner) {
    // The airway and intercept indexes are built on the gated worker beside
    // the parts of the start-up that make no toolkit call: the toolkit may
    // fork a helper process at any of its calls, and a child forked while
    // the worker held a lock of the allocator would wait on it for ever.
    platform::GatedWorker& worker = platform::GatedWorker::Shared();
    bool ok = false;
    {
        // The braces limit how long the worker may run: the section has to end before the
        // ShowMessage below, which is a toolkit call.
        platform::GatedWorker::Section beside(worker);
        ok = InitialiseAircraftModel(banner);
        if (ok && banner) banner->SetProgress(50);
        // The environment is left out when the aircraft model failed, so errorText_ still names
        // the first failure.
        if (ok) ok = InitialiseEnvironment(banner);
    }
    if (!ok) {
        ShowMessage(errorText_, "CVeltraneDlg::InitialiseDialog", MainDialogView::kError);
        return false;
    }
    if (banner) banner->SetProgress(60);

    // Written after both models are initialised, so that their own initialisation cannot overwrite
    // these start values.
    InitialiseSimulationVariables();
    InitialiseMainPicture();
    InitialiseRealTimeExecutive();
    CreateSimManager();

    displayManager_.SetAircraftFit(DisplayFit(block_));  // before the layout: the narrow body has its own
    {
        platform::GatedWorker::Section beside(worker);
        if (!displayManager_.Initialise(terrainBlock_, block_, &baseDisplay_)) {
            CopyText(errorText_, displayManager_.GetErrorText(), kTextSize);
            if (banner) {
                banner->SetStatusText(errorText_);
                banner->SetWarning();
            }
            return false;
        }
        if (banner) banner->SetProgress(65);
        displayManager_.SetNavDisplayTargets(138, 138);
        displayManager_.SetPfdOption(166, 167);

        // The block is handed to the panel class as a whole, not to each panel, and therefore goes
        // in before cockpitManager_.Initialise.
        BasePanel::SetSharedMemory(block_);
        if (!cockpitManager_.Initialise(cockpitBitmapFolder_, banner)) {
            CopyText(errorText_, cockpitManager_.GetErrorText(), kTextSize);
            if (banner) banner->SetStatusText(errorText_);
            return false;
        }
        cockpitManager_.SetUpMcduDisplays(block_, &baseDisplay_);
        cockpitManager_.CreateCockpitLink(block_);
        if (banner) banner->SetProgress(75);

        CheckNavigationTables(banner, NavDatabaseCheck::Tables::kNotIndexed);
        // A failed read costs the start-up nothing but a caution on the banner; the simulation
        // then runs with what could be read.
        if (!ReadNavigationDatabase() && banner) {
            banner->SetStatusText(errorText_);
            banner->SetCaution();
        }
        // Comes after the runways and airports are read, and after InitialiseSimulationVariables
        // has put its fixed position into the block.
        FindStartPosition(banner);
    }
    // The airway and intercept tables counted from their indexes, once built.
    CheckNavigationTables(banner, NavDatabaseCheck::Tables::kIndexed);
    if (banner) banner->SetProgress(85);

    ShellField::SetByte(block_, GenericBlock::kMainProgramUp, 1);
    return true;
}

bool CVeltraneDlg::InitialiseAircraftModel(BannerLink* banner) {
    PostInitMessage("Initialising Z26 Aircraft model");
    // A placeholder, so that an earlier message in errorText_ cannot pass for this model's.
    CopyText(errorText_, "?", kTextSize);
    // Initialise is called only on a model that Create has built; either failure takes its text
    // from the model.
    if (!aircraftModel_.Create(block_, banner) || !aircraftModel_.Initialise()) {
        CopyText(errorText_, aircraftModel_.GetErrorText(), kTextSize);
        return false;
    }
    return true;
}

bool CVeltraneDlg::InitialiseEnvironment(BannerLink* banner) {
    PostInitMessage("Initialising Environmemt model");
    CopyText(errorText_, "?", kTextSize);
    if (!environment_.Initialise(banner, block_)) {
        CopyText(errorText_, "CVeltraneDlg::InitialiseEnvironment --> Environment model not initialised", kTextSize);
        return false;
    }
    return true;
}

void CVeltraneDlg::InitialiseSimulationVariables() {
    PostInitMessage("Initialising Simulation Variables");
    ShellField::Put<double>(block_, weather_out::kEnvPO, 101200.0);
    ShellField::Put<double>(block_, weather_out::kEnvTO, 286.15);
    // Decimal degrees, north and east positive: about 53.35 north and 2.28 west.
    ShellField::Put<double>(block_, flight_model_out::kLatitude, 53.353889);
    ShellField::Put<double>(block_, flight_model_out::kLongitude, -2.275);
}

// The client size kept here is refreshed later by the first slot of Housekeeping, so a resized
// window is noticed within 21 full steps. The scroll position starts at 0 and is replaced by
// SetInitialView at the end of the start-up.
void CVeltraneDlg::InitialiseMainPicture() {
    PostInitMessage("Initialising Main Picture Area");
    int width = 0;
    int height = 0;
    if (view_) view_->GetClientSize(width, height);
    clientWidth_ = width;
    clientHeight_ = height;
    pictureAreaWidth_ = width - pictureOriginX_;
    pictureAreaHeight_ = height - pictureOriginY_;
    viewX_ = 0;
    viewY_ = 0;
}

// Needs SetFrameRate to have run, as the loop takes its rate at construction. The old loop is
// destroyed before the new one is built, so two never exist side by side.
void CVeltraneDlg::InitialiseRealTimeExecutive() {
    PostInitMessage("Initialising Real Time Executive");
    loop_.reset();
    loop_ = std::make_unique<RealTimeLoop>(this, static_cast<int>(frameRate_));
}

// Wires the scenario file to the objects whose data it saves and loads. It gets plain pointers to
// the manager and the sections, which this dialog owns, so those must live as long as the scenario
// file uses them.
void CVeltraneDlg::CreateSimManager() {
    simManager_ = std::make_unique<SimManagerOwner>(block_);
    scenarioFile_ = std::make_unique<ScenarioFile>(block_, simManager_.get());
    scenarioFile_->SetMessageSink(
        [this](const char* text, const char* caption) { ShowMessage(text, caption, MainDialogView::kNoIcon); });
    fcuSections_ = std::make_unique<FcuScenarioSections>(aircraftModel_, cockpitManager_);
    scenarioFile_->SetSections(ScenarioFile::kFcuData, fcuSections_.get());
    cockpitSections_ = std::make_unique<CockpitScenarioSections>(cockpitManager_);
    scenarioFile_->SetSections(ScenarioFile::kCockpit, cockpitSections_.get());
    // The flight plans of the aircraft model's flight-management object; a
    // model without one gets plans of its own, so that situations keep theirs.
    CDualFmc* fmc = aircraftModel_.GetFmc();
    if (!fmc) {
        flightPlans_ = std::make_unique<CDualFmc>();
        fmc = flightPlans_.get();
    }
    // The sections take the plans by reference, so flightPlans_ has to outlive them when it stands
    // in for the model's own object.
    fmgsSections_ = std::make_unique<FmgsScenarioSections>(*fmc, aircraftModel_.GetMassCg());
    scenarioFile_->SetSections(ScenarioFile::kFlightPlans, fmgsSections_.get());
    fuelSections_ = std::make_unique<FuelScenarioSections>(aircraftModel_);
    scenarioFile_->SetSections(ScenarioFile::kFuelTanks, fuelSections_.get());
    simManager_->SetState(8);
    SetSimState(5);
    UpdateStateDisplay();
}

// Opens the generic, visual and terrain blocks in turn and stops at the first that fails, with its
// error in errorText_. The blocks opened before it stay open: after a visual or terrain failure
// block_ is still set, and OnInitDialog can write state 7 into it.
bool CVeltraneDlg::OpenSharedMemory() {
    genericShm_ = std::make_unique<KT_P_0001_02_Shm>();
    if (!genericShm_->IsValid()) {
        CopyText(errorText_, genericShm_->GetErrorText(), kTextSize);
        block_ = nullptr;
        return false;
    }
    block_ = genericShm_->GetView();
    char text[kMessageTitleSize];
    FormatText(text, sizeof(text), "Z15 Shared memory starts at :%0lx",
               static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(block_) + kNarrowBodyAreaOffset));
    PostInitMessage(text);

    visShm_ = std::make_unique<CVisShm>();
    if (!visShm_->IsValid()) {
        CopyText(errorText_, visShm_->GetErrorText(), kTextSize);
        visualBlock_ = nullptr;
        return false;
    }
    visualBlock_ = visShm_->GetView();
    // A companion program left running from an earlier session may hold the
    // "stopped" status; a new session begins as not yet running.
    ShellField::Put<std::int32_t>(visualBlock_, VisualBlock::kRunStatus, 0);
    visualInterface_ = std::make_unique<VisualInterface>(block_, visualBlock_, 9);

    trnShm_ = std::make_unique<CTrnShm>();
    if (!trnShm_->IsValid()) {
        CopyText(errorText_, trnShm_->GetErrorText(), kTextSize);
        terrainBlock_ = nullptr;
        return false;
    }
    terrainBlock_ = trnShm_->GetView();
    // Cleared for the same reason as the visual block's status.
    ShellField::Put<std::int32_t>(terrainBlock_, TerrainBlock::kRunStatus, 0);
    terrainExchange_ = std::make_unique<TerrainExchange>(block_, terrainBlock_);
    return true;
}

// Does nothing without a block, so it may be called at any point of the start-up. A null text is
// posted as an empty one, and the counter goes up by one for each message, even when the text is
// the same as before.
void CVeltraneDlg::PostInitMessage(const char* text) {
    if (!block_) return;
    auto* bytes = static_cast<unsigned char*>(block_);
    CopyText(reinterpret_cast<char*>(bytes + GenericBlock::kViewerTitle), "Veltrane", kMessageTitleSize);
    ShellField::Put<std::uint32_t>(block_, GenericBlock::kViewerMessageCounter,
                                   ShellField::Get<std::uint32_t>(block_, GenericBlock::kViewerMessageCounter) + 1);
    CopyText(reinterpret_cast<char*>(bytes + GenericBlock::kViewerText), text ? text : "", kMessageTextSize);
}

// The third flag rests at 1, unlike the other two, so the three cannot simply be cleared together.
void CVeltraneDlg::ResetKeyFlags() {
    if (!block_) return;
    ShellField::SetByte(block_, ShellField::kKeyFlag1, 0);
    ShellField::SetByte(block_, ShellField::kKeyFlag2, 0);
    ShellField::SetByte(block_, ShellField::kKeyFlag3, 1);
}

void CVeltraneDlg::InitialiseWindowButtons() {
    PostInitMessage("Initialising Window Dialog Buttons");
    LoadStateBitmaps();
}

// Leaves tapeFont alone; SetDefaultPaths sets that one to 0 itself after calling this.
void CVeltraneDlg::SetDefaultFontSizes() {
    auto* fonts = GenericBlock::AreaAt<FontSizeArea>(block_);
    fonts->largeFont = 90;
    fonts->smallFont = 70;
    fonts->rotatedFont = 100;
    fonts->ecamFont = 90;
    fonts->titleFont = 120;
    fonts->fmcLargeFont = 80;
    fonts->fmcSmallFont = 60;
}

// Tells three outcomes apart: a file read in full is taken as it is, one with refused or missing
// items keeps its good values and gets defaults for the rest, and one that was not read at all
// gets every default. The error text stays in mainIniError_ on a single line.
void CVeltraneDlg::ReadMainIni() {
    CIniRead reader(block_, kMainIniFile);
    mainIniError_.clear();
    const bool read = reader.ReadIniFile(CIniRead::kMainPicture | CIniRead::kCockpitBitmaps);
    // A set of bits in the same values as the request above, so each item can be tested on its
    // own.
    const std::uint32_t refused = reader.GetRefusedItems();
    if (!read) {
        // The error names the missing item and, on its second line, the lookup.
        std::string text = reader.GetErrorText();
        for (char& c : text)
            if (c == '\n') c = ' ';
        mainIniError_ = text;
    }
    if (!read && !refused) {
        SetDefaultPaths();  // no file read at all
        return;
    }
    // The file was read through: only what it refused or left out takes its default.
    if (!read) SetDefaultPaths(true);
    // SetDefaultPaths(true) has already put defaults into both texts; these lines put the file's
    // picture name back unless that very item was refused.
    if (refused & CIniRead::kMainPicture) CopyText(mainPictureFile_, "SmallMainPicture.bmp", kTextSize);
    else CopyText(mainPictureFile_, reader.GetMainPictureName(), kTextSize);
    // Taken from the slot and not from the reader, because the slot holds the right folder in both
    // cases: the file's, or the default put in where it was empty.
    CopyText(cockpitBitmapFolder_, Slot(block_, offsetof(PathSlotArea, cockpitBitmaps)), kTextSize);
}

// With onlyWhereMissing, values from the file survive and only gaps are filled; without it every
// slot listed here is overwritten. The picture name and the bitmap folder are set in both cases,
// and ReadMainIni replaces them afterwards.
void CVeltraneDlg::SetDefaultPaths(bool onlyWhereMissing) {
    CopyText(mainPictureFile_, "SmallMainPicture.bmp", kTextSize);
    CopyText(cockpitBitmapFolder_, "CockpitBitmapsSmall", kTextSize);
    auto put = [&](std::size_t member, const char* text) {
        // A slot counts as missing when its first character is the terminating zero.
        if (!onlyWhereMissing || !Slot(block_, member)[0]) PutSlot(block_, member, text);
    };
    put(offsetof(PathSlotArea, cockpitBitmaps), "CockpitBitmapsSmall");
    put(offsetof(PathSlotArea, defaultAirports), "KPXAPT.dat");
    put(offsetof(PathSlotArea, fixData), "FixesList.dat");
    put(offsetof(PathSlotArea, vorData), "kpxvor.dat");
    put(offsetof(PathSlotArea, ndbData), "kpxndb.dat");
    put(offsetof(PathSlotArea, waypointData), "FixesList.dat");
    put(offsetof(PathSlotArea, sidData), "KPXSID.DAT");
    put(offsetof(PathSlotArea, starData), "KPXSTAR.DAT");
    put(offsetof(PathSlotArea, runways), "KtRnwy.Dat");
    put(offsetof(PathSlotArea, airways), "kpxawy.dat");
    put(offsetof(PathSlotArea, airports), "KPXAPT.dat");
    put(offsetof(PathSlotArea, companyRoutes), "routes");
    put(offsetof(PathSlotArea, airwaysIntercept), "awyintercept.dat");
    put(offsetof(PathSlotArea, mapp), "Mapp.dat");
    put(offsetof(PathSlotArea, navData), "Dat");
    put(offsetof(PathSlotArea, soundFiles), "Sounds");
    FontSizeArea* fonts = GenericBlock::AreaAt<FontSizeArea>(block_);
    // The sizes are treated as one group: they count as missing only if all four are 0, so a
    // single size from the file keeps the whole set from being replaced.
    if (!onlyWhereMissing || (!fonts->largeFont && !fonts->smallFont && !fonts->ecamFont && !fonts->titleFont)) {
        SetDefaultFontSizes();
        fonts->tapeFont = 0;
    }
    // A rate of 0 means that none was read; any other value is left for FramesPerSecond to
    // interpret.
    if (!onlyWhereMissing || !ShellField::Get<std::int32_t>(block_, GenericBlock::kIterationRate))
        ShellField::Put<std::int32_t>(block_, GenericBlock::kIterationRate, iteration_rate::kMainIniDefault);
}

// Nothing is mixed here, unlike in ReadMainIni: if the option file cannot be read, the default
// options are set and no notice is shown.
void CVeltraneDlg::ReadOptions(BannerLink* banner) {
    CIniRead reader(block_, kOptionFile);
    if (!reader.ReadOptionFile()) {
        SetDefaultOptions();
        return;
    }
    char notice[kTextSize];
    if (reader.GetLastNotice(notice, sizeof(notice)) && banner) banner->SetStatusText(notice);
}

void CVeltraneDlg::SetDefaultOptions() {
    auto* options = GenericBlock::AreaAt<OptionFieldArea>(block_);
    options->aircraft = OptionFieldArea::kZ26;
    options->pilotInCommand = 0;
    options->engine = OptionFieldArea::kRrTrent700;
    options->optionRate = 20;
    options->autoSave = 0;
}

// Can also run without a banner, in which case the lamp and the slots are set but the device list,
// the first poll and the pauses are left out. An unreadable data file is only a caution; false is
// returned only when Enumerate fails.
bool CVeltraneDlg::InitialiseJoysticks(BannerLink* banner) {
    joystickCaution_ = 0;
    joystickManager_.reset();  // the old manager lets its devices go before the new one opens them
    joystickManager_ = std::make_unique<CJoystickManager>();
    const char* path = Slot(block_, offsetof(PathSlotArea, joyStickIni));
    if (banner) banner->SetStatusText(path);
    if (!joystickManager_->Initialise(path)) {
        FormatText(errorText_, kTextSize, "CAUTION : Unable to read a joy stick data file >%s<\n", path);
        // Said on the banner, listed and logged with the start-up's other cautions.
        if (banner) ReportStartupProblem(banner, std::string(errorText_, std::strlen(errorText_) - 1));
        joystickCaution_ = 1;
    }
    if (banner) CheckJoystickFile(banner, path);
    joystickManager_->SetOwnerArea(shortCuts_ ? shortCuts_->GetCockpitFlags() : nullptr);
    if (!joystickManager_->Enumerate(view_ ? view_->GetWindowHandle() : nullptr, nullptr)) {
        CopyText(errorText_, joystickManager_->GetLastMessage(), kTextSize);
        if (banner) {
            banner->SetStatusText("CAUTION : ");
            banner->SetStatusText(errorText_);
            banner->SetStatusText("\n");
            banner->SetCaution();
        }
        joystickCaution_ = 1;
        return false;
    }
    joystickManager_->SetDetentAngles(60.0, 80.0, 3.0);
    if (banner) {
        // Bounded by the device count and by the number of slots, whichever is smaller.
        for (int slot = 0; slot < joystickManager_->GetDeviceCount() && slot < CJoystickManager::kMaxDevices; ++slot) {
            char line[128];
            FormatText(line, sizeof(line), "Slot %d : %s", slot, joystickManager_->GetDeviceName(slot));
            banner->SetStatusText(line);
            StartupPause(250);
        }
    }
    if (view_) view_->SetPicture(kJoystickLamp, kBitmapJoystickReady);
    // Cleared only after a successful Enumerate. IterateStep uses it to choose the keyboard
    // handling and updates the joystick lamp only while it is 0.
    noJoystick_ = 0;
    if (shortCuts_) shortCuts_->EnableJoystickSlots(joystickManager_.get());
    if (!banner) return true;
    // One poll is made before the messages are fetched, so that what the devices report at their
    // first reading is included.
    joystickManager_->Poll(0.1);
    for (int i = 0; i < joystickManager_->GetMessageCount(); ++i) {
        char message[CJoystickInput::kMessageSize];
        joystickManager_->GetMessage(i, sizeof(message), message);
        banner->SetStatusText(message);
        StartupPause(250);
    }
    return true;
}

bool CVeltraneDlg::UpdateDisplay() {
    if (!SetUpPictureDC(mainPictureFile_)) {
        ShowMessage(errorText_, "CVeltraneDlg::UpdateDisplay", MainDialogView::kError);
        return false;
    }
    return true;
}

// The canvas draws into the pixels of mainPicture_, so the picture is loaded first and must
// outlive it. When loading fails, the earlier canvas and picture remain in use.
bool CVeltraneDlg::SetUpPictureDC(const char* file) {
    const bool ok = LoadPicture(file);
    if (ok) {
        memoryDc_ = std::make_unique<draw::Canvas>(mainPicture_.get());
        baseDisplay_.SetDC(memoryDc_.get());
        fullRepaint_ = true;
    }
    return ok;
}

bool CVeltraneDlg::LoadPicture(const char* file) {
    // Read once per process; later calls for the same file use that picture.
    // Another file (a start-up in another folder of the same process) is read anew.
    static std::shared_ptr<draw::Picture> handle;
    // Path and picture change together and only after a successful load, so a failed file neither
    // replaces the picture kept nor is taken for loaded next time.
    static std::string handlePath;
    const std::string path = platform::ResolvePath(file ? file : "");
    std::error_code noPath;
    // Absolute and normalised, so "a/../b.bmp" and "b.bmp" match in one working folder, while the
    // same name in another folder does not. With the error code argument, a failure of absolute is
    // not thrown.
    const std::string key = std::filesystem::absolute(path, noPath).lexically_normal().string();
    if (!handle || key != handlePath) {
        auto picture = std::make_shared<draw::Picture>();
        if (picture->Load(path)) {
            handle = picture;
            handlePath = key;
        } else {
            // If the file can be read, its content is what failed and EINVAL is reported;
            // otherwise errno from access tells why, such as a missing file.
            const int error = access(path.c_str(), R_OK) == 0 ? EINVAL : errno;
            const std::string text = std::string("CVeltraneDlg::LoadPicture\n") + (file ? file : "") + "\n" +
                                     platform::SystemErrorText(error);
            CopyText(errorText_, text.c_str(), kTextSize);
            return false;
        }
    }
    // The dialog and the static handle share one picture, so whatever is drawn into it is still
    // there when the same file is asked for again.
    mainPicture_ = handle;
    pictureWidth_ = handle->Width();
    pictureHeight_ = handle->Height();
    CockpitCanvas::SetPictureSize(pictureWidth_, pictureHeight_);
    return true;
}

void CVeltraneDlg::SetFrameRate() {
    frameRate_ = iteration_rate::FramesPerSecond(ShellField::Get<std::int32_t>(block_, GenericBlock::kIterationRate));
    // A frame counts as late from 10 percent over its time: 1.1 / 50 gives 0.022 s at 50 Hz.
    // ShowStatistics compares its periods with this.
    overrunLimit_ = 1.1 * (1.0 / frameRate_);
}

// On false logFileName_ is left as it was, and SetUpLogFile puts in the file of the user's state
// folder.
bool CVeltraneDlg::GetLogFileName() {
    CIniRead reader(block_, kMainIniFile);
    char path[CIniRead::kPathSize];
    if (!reader.ReadLogFilePath(path, sizeof(path))) return false;
    logFileName_ = std::string(path) + kLogFileName;
    return true;
}

bool CVeltraneDlg::SetUpLogFile(BannerLink* banner) {
    if (!GetLogFileName()) logFileName_ = platform::UserStateFolder() + "/" + kDefaultLogFile;
    logFile_ = std::make_unique<LogFileClass>(logFileName_.c_str());
    const bool logging = ShellField::Byte(block_, ShellField::kDebugLogging) != 0;
    // Without a log file the program goes on; the user is told only when debug logging is switched
    // on.
    if (!LogFileClass::IsLogOpen()) {
        if (logging) {
            std::string text =
                std::string("Cant open a log file\n") + logFile_->GetErrorText() + "\nOnly effects debug logging, no effect on program";
            ShowMessage(text.c_str(), "CVeltraneDlg::SetUpLogFile", MainDialogView::kExclamation);
        }
        return false;
    }
    // Logging is switched on for the first line whatever the option says, since writing and
    // flushing it is the test that the file takes data. The option is applied right after.
    LogFileClass::Enable(true);
    logFile_->Log("Log file started at :  %s\n", LocalTimeText("%x\t%X\t").c_str());
    const bool written = LogFileClass::Flush();
    // Kept at once, because the calls that follow may change errno before the text is made.
    const int error = errno;
    LogFileClass::Enable(logging);
    if (!written) {
        // The file is there but stays empty (a full disk): its messages go nowhere.
        const std::string text = "The log file " + logFileName_ + " cannot be written (" +
                                 platform::SystemErrorText(error) +
                                 "): the start-up's messages and the debug log are not kept";
        ReportStartupProblem(banner, text);
        // Without the banner nothing else would show it.
        if (!bannerStarted_) ShowMessage(text.c_str(), "CVeltraneDlg::SetUpLogFile", MainDialogView::kExclamation);
        return false;
    }
    return true;
}

void CVeltraneDlg::WriteLogBanner() {
    if (!logFile_) return;
    static const char kStars[] =
        "*=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+=+=+=+==+=+=+=+=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+*";
    static const char kBlank[] =
        "**                                                                                     **";
    logFile_->WriteLine(kStars);
    logFile_->WriteLine("**                           Z 26-200 Log File                                        **");
    logFile_->WriteLine(kBlank);
    // The title is passed as an argument and not as the format, so a percent sign in it would
    // print as it is.
    logFile_->Log("**     %s     **", title_.c_str());
    logFile_->WriteLine(kBlank);
    logFile_->WriteLine(kStars);
    logFile_->WriteLine(" ");
}

// Stops at the first file that fails, so errorText_ names the runways if both are bad, and the
// airports are then not read.
bool CVeltraneDlg::ReadNavigationDatabase() {
    if (!runways_.ReadDataBase(Slot(block_, offsetof(PathSlotArea, runways)))) {
        CopyText(errorText_, runways_.GetErrorText(), kTextSize);
        return false;
    }
    if (!airports_.ReadDataBase(Slot(block_, offsetof(PathSlotArea, airports)))) {
        CopyText(errorText_, airports_.GetErrorText(), kTextSize);
        return false;
    }
    return true;
}

// No problem with sound stops the start-up; each is written to the error output and the slot
// concerned is marked as unavailable or left to the sound folder.
void CVeltraneDlg::SetUpSoundResources() {
    // The aural call-out player takes both tables here; every slot in use.
    static_assert(sizeof(kSoundResources) / sizeof(kSoundResources[0]) == 28);
    static_assert(sizeof(kSoundFlags) / sizeof(kSoundFlags[0]) == 9);
    // The resources are the program's "<id>.wav" files beside it; each one
    // missing or unreadable is reported once.
    if (soundResources_.LoadFolder(ProgramFolder(), 207, 243) == 0)
        std::fprintf(stderr, "Veltrane: no sound resources in %s: silent\n", ProgramFolder().c_str());
    else
        for (const std::string& problem : soundResources_.Problems())
            std::fprintf(stderr, "Veltrane: sound resource %s\n", problem.c_str());
    if (!soundPlayer_.Open()) std::fprintf(stderr, "Veltrane: %s\n", soundPlayer_.GetErrorText().c_str());
    // A resource that did not load is no resource: its request plays the
    // installation's file of the same sound in its place.
    auto entry = [this](int id) {
        // Looked up by the low 16 bits; the ids in both tables are far below 65536, so the mask
        // leaves them unchanged.
        const std::uint8_t available = soundResources_.Find(id & 0xFFFF) ? 1 : 0;
        return SoundResourceEntry{static_cast<std::uint32_t>(id), available, 0};
    };
    AuralResourceTable aural{};
    aural.Lead = 1;
    for (int i = 0; i < 28; ++i) aural.Entries[i] = entry(kSoundResources[i]);
    GpwsResourceTable gpws{};
    gpws.Use = 1;
    for (int i = 0; i < 9; ++i) gpws.Entries[i] = entry(kSoundFlags[i]);
    // The player is given the address of soundResources_, which therefore has to stay in place as
    // long as call-outs are played.
    auralCallouts_.SetSoundResources(&soundResources_, aural);
    auralCallouts_.SetGpwsResources(gpws);
    // The WAVE files of the installation's sound folder (SoundFiles): the
    // chimes that have no resource, and the stand-ins of missing resources.
    const char* sounds = Slot(block_, offsetof(PathSlotArea, soundFiles));
    // An empty folder slot skips the loading, and the list of problems is then printed from
    // whatever the player holds.
    if (sounds[0] && !auralCallouts_.LoadSounds(platform::ResolvePath(sounds).c_str()))
        std::fprintf(stderr, "Veltrane: %s\n", auralCallouts_.GetErrorText().c_str());
    else
        for (const std::string& problem : auralCallouts_.GetLoadProblems())
            std::fprintf(stderr, "Veltrane: sound file %s\n", problem.c_str());
}

// Returns true when the system is not fitted, as there is nothing to start then. A failure is
// returned with its text in errorText_ and on the banner.
bool CVeltraneDlg::StartTerrainProgram(BannerLink* banner) {
    if (!ShellField::Byte(block_, ShellField::kEgpwsFitted)) return true;
    // The TerrainProg key names the program; without it, the program's own
    // folder. It is started by its path, never through a command interpreter.
    const char* named = Slot(block_, offsetof(PathSlotArea, terrainProg));
    const std::string path = named[0] ? std::string(named) : ProgramFolder() + "/" + kTerrainProgram;
    const std::string program = platform::ResolveProgram(path);
    // Only a program is started: a missing file is reported, never handed to
    // the desktop's document opener.
    std::string failure;
    if (access(program.c_str(), X_OK) != 0) {
        failure = program + " : " + platform::SystemErrorText(errno);
    } else {
        KT_ShellOpenFile launcher(program.c_str(), view_ ? view_->GetWindowHandle() : nullptr);
        // Despite its name, this is the call that launches the program; an empty failure text
        // afterwards means that it was started.
        if (!launcher.ShowHelpFile(true, "open")) failure = launcher.GetErrorText();
    }
    if (failure.empty()) return true;
    char text[kTextSize];
    FormatText(text, sizeof(text), "Could not start Trn Map >%s", failure.c_str());
    CopyText(errorText_, text, kTextSize);
    if (banner) banner->SetStatusText(text);
    return false;
}

void CVeltraneDlg::EnableJoystickAxes() {
    ShellField::SetByte(block_, ShellField::kSingleJoystickAxes1, 1);
    ShellField::SetByte(block_, ShellField::kSingleJoystickAxes2, 1);
}

// Replaces the scroll position 0, 0 of InitialiseMainPicture and passes it on to the canvas class
// before the first redraw, so the first picture already shows this part of the cockpit. Runs after
// a failed start-up too.
void CVeltraneDlg::SetInitialView() {
    viewX_ = 800;
    viewY_ = 1000;
    CockpitCanvas::SetScrollAndMouse(viewX_, viewY_, mouseEvent_.x, mouseEvent_.y);
    RedrawFrame();
}

// Marks the program as present but not ready. SetInitialised differs only in setting
// kMainInitComplete to 1, which InitialiseDialog does as its last step.
void CVeltraneDlg::SetProgramUp() {
    ShellField::SetByte(block_, GenericBlock::kMainProgramUp, 1);
    ShellField::SetByte(block_, GenericBlock::kMainInitComplete, 0);
    ShellField::SetByte(block_, GenericBlock::kSimulationEnded, 0);
}

void CVeltraneDlg::SetInitialised() {
    ShellField::SetByte(block_, GenericBlock::kMainProgramUp, 1);
    ShellField::SetByte(block_, GenericBlock::kMainInitComplete, 1);
    ShellField::SetByte(block_, GenericBlock::kSimulationEnded, 0);
}
