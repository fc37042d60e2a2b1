// What the start-up cannot use as it stands, said on the banner (without it
// on the error output) and in the log; and the start position of the aircraft.
#include <cstdio>
#include <cstring>
#include <string>

#include "BannerLink.h"
#include "CVeltraneDlg.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "IniFileCheck.h"
#include "LogFileClass.h"
#include "MainIniFields.h"
#include "NavDatabaseCheck.h"
#include "PathResolver.h"
#include "PictureCheck.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "SimManagerOwner.h"
#include "StartupPause.h"
#include "Z26_LndGear.h"

namespace {
constexpr int kMessagePause = 250;  // ms, so that the banner shows each message
}  // namespace

void CVeltraneDlg::ReportStartupProblem(BannerLink* banner, const std::string& text) {
    startupMessages_.push_back(text);
    // Without the banner the program's error output says it, as it does the sound's findings.
    if (!bannerStarted_) std::fprintf(stderr, "Veltrane: %s\n", text.c_str());
    if (banner) {
        banner->SetStatusText(text.c_str());
        banner->SetCaution();
        StartupPause(kMessagePause);
    }
    if (logFile_) WriteStartupMessage(text);
}

void CVeltraneDlg::WriteStartupMessage(const std::string& text) {
    // Written whether or not debug logging is on.
    const bool logging = LogFileClass::IsEnabled();
    LogFileClass::Enable(true);
    logFile_->Log("Start-up: %s", text.c_str());
    LogFileClass::Enable(logging);
}

void CVeltraneDlg::WriteStartupMessagesToLog() {
    if (!logFile_) return;
    for (const std::string& text : startupMessages_) WriteStartupMessage(text);
}

void CVeltraneDlg::CheckIniFiles(BannerLink* banner) {
    bool readable = true;
    std::vector<IniFileCheck::Finding> findings =
        IniFileCheck::Check(kMainIniFile, IniFileCheck::File::kMainIni, &readable);
    // A required item that is missing makes the reader give up the file.
    if (readable && !mainIniError_.empty())
        findings.insert(findings.begin(), {std::string(kMainIniFile) + ": " + mainIniError_ +
                                           ": the default folders, files and options are used"});
    const std::vector<IniFileCheck::Finding> options =
        IniFileCheck::Check(kOptionFile, IniFileCheck::File::kOptions, &readable);
    findings.insert(findings.end(), options.begin(), options.end());
    IniFileCheck::ApplyDefaults(findings, block_);
    for (const IniFileCheck::Finding& f : findings) ReportStartupProblem(banner, f.text);

    // The frame function knows four rates; any other word runs the 30 Hz frame,
    // and the word says so to every reader of the block.
    const std::int32_t rate = ShellField::Get<std::int32_t>(block_, GenericBlock::kIterationRate);
    if (!IniFileCheck::IsKnownRate(rate))
        ShellField::Put<std::int32_t>(block_, GenericBlock::kIterationRate, IniFileCheck::kDefaultRate);
}

void CVeltraneDlg::CheckJoystickFile(BannerLink* banner, const char* path) {
    bool readable = true;
    const std::vector<IniFileCheck::Finding> findings =
        IniFileCheck::Check(platform::ResolvePath(path ? path : ""), IniFileCheck::File::kJoystick, &readable);
    // A file that cannot be read at all has had its caution.
    if (readable)
        for (const IniFileCheck::Finding& f : findings) ReportStartupProblem(banner, f.text);
}

void CVeltraneDlg::CheckMainPicture(BannerLink* banner) {
    std::string problem;
    if (!draw::PictureCheck::IsWhole(mainPictureFile_, problem, false))
        ReportStartupProblem(banner, std::string("The main picture ") + mainPictureFile_ + " does not decode whole (" +
                                         problem + "): the missing part of the cockpit picture stays black");
}

void CVeltraneDlg::CheckLogFolder(BannerLink* banner) {
    const char* slot = static_cast<const char*>(block_) + PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath);
    const std::string folder(slot, strnlen(slot, PathSlotArea::kSlot));
    const std::string problem = ScenarioFile::FolderProblem(folder);
    if (!problem.empty()) ReportStartupProblem(banner, "Z26.ini LogFilePath: " + problem);
}

void CVeltraneDlg::CheckNavigationTables(BannerLink* banner, NavDatabaseCheck::Tables which) {
    for (const NavDatabaseCheck::Table& t : NavDatabaseCheck::Check(block_, false, which)) {
        if (t.problem.empty()) continue;
        const bool none = t.records == 0;
        ReportStartupProblem(banner, "Navigation table " + t.Describe() +
                                         (none             ? ": no " + t.name + " data are available"
                                          : t.leftOut > 0 ? ""
                                                          : ": only the lines that can be read are used"));
    }
    if (which == NavDatabaseCheck::Tables::kIndexed) return;
    const std::string navaids = NavDatabaseCheck::NavAidFolderProblem(block_);
    if (!navaids.empty()) ReportStartupProblem(banner, "Z26.ini NavData: " + navaids);
}

void CVeltraneDlg::FindStartPosition(BannerLink* banner) {
    startPosition_.Find(kMainIniFile, runways_, airports_);
    for (const std::string& text : startPosition_.GetMessages()) ReportStartupProblem(banner, text);
    PlaceAtStartPosition();
}

void CVeltraneDlg::PlaceAtStartPosition() {
    if (!block_) return;
    ShellField::Put<double>(block_, flight_model_out::kLatitude, startPosition_.GetLatitude());
    ShellField::Put<double>(block_, flight_model_out::kLongitude, startPosition_.GetLongitude());
    PlaceOnGround(startPosition_.GetLatitude(), startPosition_.GetLongitude(), startPosition_.GetHeading(),
                  startPosition_.GetElevation());
}

void CVeltraneDlg::PlaceOnGround(double latitude, double longitude, double heading, double elevation) {
    if (!simManager_ || !block_) return;
    // The equations of motion take the position and reset the aircraft onto
    // its gear at their next free call; the terrain takes the elevation.
    simManager_->SetInitialCondition(3, latitude);
    simManager_->SetInitialCondition(4, longitude);
    simManager_->SetInitialCondition(5, heading);
    simManager_->SetInitialCondition(1, elevation + Z26_LndGear::kGearHeight);
    simManager_->SetInitialCondition(15, elevation);
    simManager_->SetInitialCondition(GenericBlock::kIcGroundReposition, 1.0);  // the gear down and locked
    ShellField::SetByte(block_, GenericBlock::kGroundReposition, 1);
    cockpitManager_.SetGroundConfiguration(true);
}
