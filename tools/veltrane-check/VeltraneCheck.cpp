// veltrane-check: run in an installation folder, it finds what would make
// Veltrane fail or run wrong there, without starting the simulator. It
// attaches the shared blocks (their version), reads Z26.ini and Options.ini
// as the start-up does into a private copy of the generic block (a running
// Veltrane is left alone), checks every value of the two files, the main
// picture, the navigation tables with their counts, the company routes and
// the joystick file (each with the reader the programs use, naming the first
// line it refuses), the log folder the situations are saved in, the
// flight management's navaid folder, the cockpit's control pictures, the call-outs' sound
// files and the programs' sound resources, the start runway, the help file,
// Routelane's ini file with the airport table it names, Terrasyn's terrain
// map, Trafficore's recorded traffic and Transponder's datum offsets, and
// writes its configuration report beside the program's own. It changes no
// file of the installation.
// Exit status 0 when nothing was found, 1 when something was, 2 for a wrong
// command line.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AirportManager.h"
#include "AuralCallouts.h"
#include "BasePanel.h"
#include "BlockField.h"
#include "CIniRead.h"
#include "CTrnShm.h"
#include "CockpitManager.h"
#include "CVisShm.h"
#include "CJoystickManager.h"
#include "ConfigControl.h"
#include "GenericBlockMap.h"
#include "IniFileCheck.h"
#include "KT_P_0001_02_Shm.h"
#include "MainIniFields.h"
#include "NavDatabaseCheck.h"
#include "RouteFileCheck.h"
#include "RouteList.h"
#include "RoutelaneSettings.h"
#include "OptionFields.h"
#include "PathResolver.h"
#include "PictureCheck.h"
#include "ProcessInfo.h"
#include "RunwayManager.h"
#include "ScenarioFile.h"
#include "SoundResources.h"
#include "StartPosition.h"
#include "StartupPause.h"
#include "TerrasynMap.h"
#include "TextFunctions.h"
#include "TrafficAnalyser.h"
#include "TrafficLogReader.h"

namespace {

constexpr const char* kMainIni = "Z26.ini";
constexpr const char* kOptions = "Options.ini";
// Beside the configuration report of the running program, never over it.
constexpr const char* kReportFile = "KT-P-0001-03.check.txt";
// The file Transponder reads its datum offsets from, in its working folder.
constexpr const char* kOffsetsFile = "Offsets.dat";
// Where Terrasyn looks for its map, in this order.
constexpr const char* kInstalledTerrainMap = "C:\\Program Files\\Kestrane\\Bitmaps\\Terrain\\TerrasynMap.bmp";
constexpr const char* kLocalTerrainMap = "TerrasynMap.bmp";

void NoPause(int) {}

class Findings {
public:
    void Problem(const std::string& text) {
        std::printf("PROBLEM: %s\n", text.c_str());
        ++count_;
    }
    void Note(const std::string& text) { std::printf("note: %s\n", text.c_str()); }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

// Newlines of a reader's error text as blanks, for a one-line finding.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

std::string Slot(const void* block, std::size_t member) {
    const char* slot = static_cast<const char*>(block) + PathSlotArea::kOffset + member;
    return std::string(slot, strnlen(slot, PathSlotArea::kSlot));
}

// "<what>: <n> lines not read, the first at line <l>: <reason>", when the reader refused any.
void ReportRefused(Findings& findings, const std::string& what, const RefusedLines& refused, const char* effect) {
    if (refused.Count() == 0) return;
    findings.Problem(what + ": " + std::to_string(refused.Count()) + " lines not read, the first at line " +
                     std::to_string(refused.First()) + ": " + refused.Reason() + effect);
}

// The recorded traffic as Trafficore reads it, request after request, from
// its first line to its end tag (or its end).
void CheckTrafficLog(Findings& findings) {
    TrafficLogReader log;
    if (!log.Open()) {
        const char* names[] = {TrafficLogReader::kInstalledFile, TrafficLogReader::kLocalFile};
        bool found = false;
        for (const char* name : names) found = found || access(platform::ResolvePath(name).c_str(), F_OK) == 0;
        if (found)
            findings.Problem(std::string("the traffic file TrafficLog.dat cannot be read (") + OneLine(log.GetErrorText()) +
                             "): Trafficore says \"No Data File\" and gives no traffic");
        else
            findings.Note("no traffic file (AddOns\\TrafficLog.dat, TrafficLog.dat): Trafficore gives no traffic");
        return;
    }
    const std::string name = log.GetPath() == platform::ResolvePath(TrafficLogReader::kInstalledFile)
                                 ? TrafficLogReader::kInstalledFile
                                 : TrafficLogReader::kLocalFile;
    TrafficAnalyser analyser;
    int sets = 0, aircraft = 0, lines = 0;
    bool ended = false;
    while (!ended) {
        const TrafficLogReader::Step step = log.ReadDataSet(analyser);
        if (step == TrafficLogReader::Step::kNothing) break;
        ended = step == TrafficLogReader::Step::kEndTag;
        if (!ended) lines = log.GetLineNumber();
        if (step != TrafficLogReader::Step::kDataSet) continue;
        ++sets;
        aircraft += log.GetAircraftChecked();
    }
    const std::string what = "the traffic file " + name;
    ReportRefused(findings, what, log.GetRefusedLines(), ": Trafficore gives no aircraft (or no traffic) for them");
    if (sets == 0)
        findings.Problem(what + " holds no data set ####_ENTRY_0_#: Trafficore gives no traffic");
    else if (!ended)
        findings.Problem(what + " ends at line " + std::to_string(lines) + " without its end tag " +
                         TrafficLogReader::kEndTag + ": Trafficore gives no traffic after its last data set");
    else
        std::printf("Traffic file %s: %d data sets, %d aircraft lines\n", name.c_str(), sets, aircraft);
}

// Transponder's airport datum offsets, as it reads them at start.
void CheckOffsets(Findings& findings) {
    const std::string path = platform::ResolvePath(kOffsetsFile);
    if (access(path.c_str(), F_OK) != 0) {
        findings.Note("no Offsets.Dat: Transponder starts with no airport datum offsets");
        return;
    }
    AirportManager().ClearDataBase();
    AirportManager offsets;
    if (!offsets.ReadElevationFile(path.c_str())) {
        findings.Problem("Offsets.Dat cannot be read (" + OneLine(offsets.GetErrorText()) +
                         "): Transponder starts with no airport datum offsets");
        return;
    }
    ReportRefused(findings, "Offsets.Dat", offsets.GetRefusedLines(), ": Transponder sends no offset for them");
    // Slot 0 is no airport.
    const int airports = offsets.GetNumberOfAirports() > 0 ? offsets.GetNumberOfAirports() - 1 : 0;
    if (offsets.IsTableFull())
        findings.Problem("Offsets.Dat: " + std::to_string(offsets.GetNumberOfDroppedLines()) +
                         " airports beyond the table's " + std::to_string(AirportManager::kMaxAirports) +
                         " not read");
    else if (offsets.GetRefusedLines().Count() == 0)
        std::printf("Offsets.Dat: %d airports\n", airports);
}

// The cockpit's control pictures, panel after panel as the start-up loads
// them, over the private copy of the block.
void CheckCockpitPictures(Findings& findings, void* block) {
    // The folder Z26.ini names, else the start-up's default.
    std::string folder = Slot(block, offsetof(PathSlotArea, cockpitBitmaps));
    if (folder.empty()) folder = "CockpitBitmapsSmall";
    BasePanel::SetSharedMemory(block);
    CockpitManager cockpit;
    if (cockpit.Initialise(folder.c_str(), nullptr))
        std::printf("Cockpit pictures %s: loaded\n", folder.c_str());
    else
        findings.Problem("the cockpit pictures in " + folder + " cannot be used (" + OneLine(cockpit.GetErrorText()) +
                         "): the start-up stops there and Veltrane does not initialise");
    BasePanel::SetSharedMemory(nullptr);
}

// The call-outs' WAVE files of the sound folder, as the start-up loads
// them, and the sound resources the programs load from their own folder
// (this program's): Veltrane's call-outs and Trafficore's TCAS messages.
void CheckSounds(Findings& findings, const void* block) {
    const std::string sounds = Slot(block, offsetof(PathSlotArea, soundFiles));
    if (sounds.empty()) {
        findings.Note("Z26.ini names no SoundFiles folder: the chimes without a resource are silent");
    } else {
        AuralCallouts callouts;
        if (!callouts.LoadSounds(platform::ResolvePath(sounds).c_str()))
            findings.Problem("the sound folder " + sounds + " cannot be used (" + callouts.GetErrorText() + ")");
        else if (const std::vector<std::string>& refused = callouts.GetLoadProblems(); !refused.empty())
            findings.Problem("the sound folder " + sounds + ": " + std::to_string(refused.size()) + " of the " +
                             std::to_string(AuralCallouts::kFileCount) + " sound files cannot be played (the first " +
                             OneLine(refused.front()) + "): their call-outs sound only where Veltrane has them itself");
        else
            std::printf("Sound files %s: %d loaded\n", sounds.c_str(), AuralCallouts::kFileCount);
    }

    struct Resources {
        const char* program;
        int first, last;
    };
    for (const Resources& r : {Resources{"Veltrane", 207, 243}, Resources{"Trafficore", 129, 135}}) {
        platform::SoundResources resources;
        const int loaded = resources.LoadFolder(platform::ProgramFolder(), r.first, r.last);
        const std::string ids = std::to_string(r.first) + ".wav to " + std::to_string(r.last) + ".wav";
        if (loaded == 0)
            findings.Note(std::string("no sound resources ") + ids + " beside the programs: " + r.program + " is silent");
        else if (!resources.Problems().empty())
            findings.Problem(std::string(r.program) + "'s sound resources " + ids + ": " +
                             std::to_string(resources.Problems().size()) + " cannot be played (the first " +
                             OneLine(resources.Problems().front()) + ")");
        else
            std::printf("Sound resources %s of %s: %d loaded\n", ids.c_str(), r.program, loaded);
    }
}

void PrintSlot(const char* label, const std::string& text) {
    std::printf("  %-22s %s\n", label, text.empty() ? "(empty)" : text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quiet") == 0) {
            quiet = true;
        } else {
            std::fprintf(stderr, "usage: %s [--quiet]   (run in the installation folder)\n", argv[0]);
            return 2;
        }
    }
    SetStartupPause(NoPause);
    Findings findings;

    {
        KT_P_0001_02_Shm generic;
        CVisShm visual;
        CTrnShm terrain;
        const char* errors[] = {generic.IsValid() ? nullptr : generic.GetErrorText(),
                                visual.IsValid() ? nullptr : visual.GetErrorText(),
                                terrain.IsValid() ? nullptr : terrain.GetErrorText()};
        for (const char* error : errors) {
            if (!error) continue;
            std::printf("PROBLEM: %s\n", error);
            return 1;
        }
        std::printf("Shared blocks attached: GenericSimSharedMemory, VisualInterface, TrnShmSpace\n");
    }
    std::vector<unsigned char> copy(GenericBlock::kSize, 0);
    void* block = copy.data();

    CIniRead logPath(kMainIni);
    char logFolder[CIniRead::kPathSize] = {};
    std::string reportPath = kReportFile;
    if (logPath.ReadLogFilePath(logFolder, sizeof(logFolder)) && logFolder[0])
        reportPath = platform::ResolvePath(logFolder) + "/" + kReportFile;
    const bool reportOpen = OpenConfigReport(reportPath.c_str());
    RegisterTextFunctions();

    // The two files as the start-up reads them, then every value checked.
    CIniRead ini(block, kMainIni);
    const bool iniOk = ini.ReadIniFile(CIniRead::kMainPicture | CIniRead::kCockpitBitmaps);
    CIniRead options(block, kOptions);
    const bool optionsOk = options.ReadOptionFile();
    CloseConfigReport();
    bool readable = true;
    for (const IniFileCheck::Finding& f : IniFileCheck::Check(kMainIni, IniFileCheck::File::kMainIni, &readable))
        findings.Problem(f.text);
    if (readable && !iniOk) {
        std::string text = ini.GetErrorText();
        for (char& c : text)
            if (c == '\n') c = ' ';
        findings.Problem(std::string(kMainIni) + ": " + text + ": Veltrane would use its default folders and files");
    }
    for (const IniFileCheck::Finding& f : IniFileCheck::Check(kOptions, IniFileCheck::File::kOptions, &readable))
        findings.Problem(f.text);
    (void)optionsOk;

    // Where the start-up saves its situations and finds the flight management's navaids.
    const std::string logFolderProblem = ScenarioFile::FolderProblem(Slot(block, offsetof(PathSlotArea, logFilePath)));
    if (!logFolderProblem.empty()) findings.Problem("Z26.ini LogFilePath: " + logFolderProblem);

    std::string problem;
    const std::string picture = iniOk ? ini.GetMainPictureName() : "SmallMainPicture.bmp";
    if (draw::PictureCheck::IsWhole(picture, problem))
        std::printf("Main picture %s: decodes whole\n", picture.c_str());
    else
        findings.Problem("the main picture " + picture + " does not decode whole: " + problem);

    CheckCockpitPictures(findings, block);

    std::printf("Navigation tables:\n");
    const std::vector<NavDatabaseCheck::Table> tables = NavDatabaseCheck::Check(block, true);
    auto report = [&findings](const std::vector<NavDatabaseCheck::Table>& list) {
        for (const NavDatabaseCheck::Table& t : list) {
            if (t.problem.empty()) std::printf("  %s\n", t.Describe().c_str());
            else findings.Problem(t.Describe());
        }
    };
    report(tables);
    const std::string navaids = NavDatabaseCheck::NavAidFolderProblem(block);
    if (!navaids.empty()) findings.Problem("Z26.ini NavData: " + navaids);
    std::printf("Company routes:\n");
    const std::vector<NavDatabaseCheck::Table> routes = RouteFileCheck::Check(block);
    if (routes.empty()) findings.Note("no company-route files (*.Flp) in " + Slot(block, offsetof(PathSlotArea, companyRoutes)));
    report(routes);

    // The joystick file as the start-up reads it, into the private copy.
    const std::string joystick = Slot(block, offsetof(PathSlotArea, joyStickIni));
    for (const IniFileCheck::Finding& f :
         IniFileCheck::Check(platform::ResolvePath(joystick), IniFileCheck::File::kJoystick, &readable))
        findings.Problem(f.text);
    {
        CJoystickManager joysticks;
        joysticks.UseBlock(block);
        if (joysticks.Initialise(joystick.c_str())) {
            std::printf("Joystick file %s: read\n", joystick.c_str());
        } else {
            std::string text = joysticks.GetErrorText();
            for (char& c : text)
                if (c == '\n') c = ' ';
            findings.Problem("the joystick file " + joystick + " cannot be used (" + text +
                             "): the start-up gives \"CAUTION : Unable to read a joy stick data file\" and uses "
                             "the joystick defaults");
        }
    }

    CheckSounds(findings, block);

    RunwayManager runways;
    AirportManager airports;
    StartPosition start;
    start.Find(kMainIni, runways, airports);
    std::printf("Start position: %s\n", start.Describe().c_str());
    for (const std::string& text : start.GetMessages()) {
        if (start.IsRunway() || !start.NamesOne()) findings.Note(text);
        else findings.Problem(text);
    }

    const std::string help = Slot(block, offsetof(PathSlotArea, helpFile));
    if (help.empty()) findings.Problem("Z26.ini names no HelpFile: the Help button opens nothing");
    else if (access(platform::ResolvePath(help).c_str(), R_OK) != 0)
        findings.Problem("the help file " + help + " does not exist: the Help button opens nothing");

    // Routelane's ini file and what it names, as Routelane installed in this
    // folder reads them (after the start position: the airport table is
    // read once per process), and the terrain map Terrasyn loads.
    {
        char here[4096];
        platform::SetInstallFolder(getcwd(here, sizeof here) ? here : ".");
        RoutelaneSettings routelane;
        std::string error;
        const bool read = routelane.Read(&error);
        // The installed map, else the one in the folder, as Terrasyn tries
        // them; an installation without either runs without Terrasyn.
        bool mapFound = false;
        for (const char* name : {kInstalledTerrainMap, kLocalTerrainMap}) {
            const std::string map = platform::ResolvePath(name);
            if (access(map.c_str(), F_OK) != 0) continue;
            mapFound = true;
            TerrasynMap terrain;
            std::string reason;
            if (terrain.Load(map, reason)) {
                std::printf("Terrain map %s: %d x %d\n", name, terrain.Width(), terrain.Height());
                break;
            }
            findings.Problem("the terrain map " + std::string(name) + " cannot be used (" + reason + ")");
        }
        if (!mapFound) findings.Note("no terrain map (TerrasynMap.bmp): Terrasyn gives no terrain");
        CheckTrafficLog(findings);
        platform::SetInstallFolder("");
        if (!read && error == RoutelaneSettings::kNoIniFile) {
            findings.Problem("Routelane finds none of its ini files (VentaroDisplay.ini, ...): it says \"" + error +
                             "\" and lists no routes");
        } else if (!read) {
            findings.Problem("Routelane's ini file " + routelane.iniFile + " cannot be used (" + OneLine(error) +
                             "): Routelane lists no routes");
        } else {
            std::printf("Routelane: %s\n", routelane.UsingLine().c_str());
            const std::string table = routelane.AirportFile();
            const std::string checked = Slot(block, offsetof(PathSlotArea, airports));
            if (platform::ResolvePath(table) != platform::ResolvePath(checked)) {
                AirportManager().ClearDataBase();
                AirportManager routelaneAirports;
                if (!routelaneAirports.ReadDataBase(table.c_str()))
                    findings.Problem("Routelane's airport table " + table + " cannot be read (" +
                                     OneLine(routelaneAirports.GetErrorText()) + "): Routelane lists no routes");
                else if (const RefusedLines& refused = routelaneAirports.GetRefusedLines(); refused.Count() > 0)
                    findings.Problem("Routelane's airport table " + table + ": " + std::to_string(refused.Count()) +
                                     " lines not read, the first at line " + std::to_string(refused.First()) + ": " +
                                     refused.Reason());
            }
            RouteList routes(nullptr);
            if (!routes.CollectCodes(routelane.routeFolder))
                findings.Note("Routelane's route folder " + routelane.routeFolder + " cannot be read (" +
                              routes.GetErrorText() + "): it lists no routes");
        }
    }

    // After Routelane's airports: the offsets are read into the same table.
    CheckOffsets(findings);

    if (!quiet) {
        std::printf("Folders and files:\n");
        PrintSlot("CockpitPanelBitMaps", Slot(block, offsetof(PathSlotArea, cockpitBitmaps)));
        PrintSlot("ProgramPath", Slot(block, offsetof(PathSlotArea, programPath)));
        PrintSlot("LogFilePath", Slot(block, offsetof(PathSlotArea, logFilePath)));
        PrintSlot("NavData", Slot(block, offsetof(PathSlotArea, navData)));
        PrintSlot("SoundFiles", Slot(block, offsetof(PathSlotArea, soundFiles)));
        PrintSlot("HelpFile", help);
        const auto& opts = *GenericBlock::AreaAt<OptionFieldArea>(static_cast<const void*>(block));
        std::printf("Options:\n  IterationRate          %d\n  AIRCRAFT               %d\n  ENGINE                 %d\n",
                    GetField<int32_t>(block, GenericBlock::kIterationRate), static_cast<int>(opts.aircraft),
                    static_cast<int>(opts.engine));
    }
    std::printf("Configuration report: %s%s\n", reportPath.c_str(), reportOpen ? "" : " (could not be written)");
    if (findings.Count() == 0) {
        std::printf("Installation OK\n");
        return 0;
    }
    std::printf("Installation has %d problem%s\n", findings.Count(), findings.Count() == 1 ? "" : "s");
    return 1;
}
