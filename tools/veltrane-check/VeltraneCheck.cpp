// veltrane-check: run in an installation folder. Attaches the shared blocks,
// reads Z26.ini and Options.ini into the generic block, writes the
// configuration report into the log folder and prints what was read.
#include <cstdio>
#include <cstring>
#include <string>

#include "BlockField.h"
#include "CIniRead.h"
#include "CTrnShm.h"
#include "CVisShm.h"
#include "ConfigControl.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "PathResolver.h"
#include "StartupPause.h"
#include "TextFunctions.h"

namespace {

void NoPause(int) {}

void PrintSlot(const char* label, const char* text) {
    std::printf("  %-22s %s\n", label, text[0] ? text : "(empty)");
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

    KT_P_0001_02_Shm generic;
    CVisShm visual;
    CTrnShm terrain;
    const bool valid[] = {generic.IsValid(), visual.IsValid(), terrain.IsValid()};
    BaseSharedMemory* blocks[] = {&generic, &visual, &terrain};
    for (int i = 0; i < 3; ++i) {
        if (!valid[i]) {
            std::fprintf(stderr, "%s\n", blocks[i]->GetErrorText());
            return 1;
        }
    }
    std::printf("Shared blocks attached: GenericSimSharedMemory, VisualInterface, TrnShmSpace\n");
    void* block = generic.GetView();

    CIniRead logPath("Z26.ini");
    char logFolder[CIniRead::kPathSize] = {};
    std::string reportPath = "KT-P-0001-03.txt";
    if (logPath.ReadLogFilePath(logFolder, sizeof(logFolder)) && logFolder[0])
        reportPath = platform::ToLinuxPath(logFolder) + "/KT-P-0001-03.txt";
    const bool reportOpen = OpenConfigReport(reportPath.c_str());
    RegisterTextFunctions();

    CIniRead ini(block, "Z26.ini");
    const bool iniOk = ini.ReadIniFile(CIniRead::kCockpitBitmaps | CIniRead::kLogFilePath);
    char notice[CIniRead::kErrorSize];
    if (!iniOk) std::printf("Z26.ini: %s\n", ini.GetErrorText());
    if (ini.GetLastNotice(notice, sizeof(notice))) std::printf("Z26.ini notice: %s\n", notice);

    CIniRead options(block, "Options.ini");
    const bool optionsOk = options.ReadOptionFile();
    if (!optionsOk) std::printf("Options.ini: %s\n", options.GetErrorText());
    if (options.GetLastNotice(notice, sizeof(notice))) std::printf("Options.ini notice: %s\n", notice);
    CloseConfigReport();

    if (!quiet) {
        const auto& paths = *GenericBlock::AreaAt<PathSlotArea>(block);
        std::printf("Folders and files:\n");
        PrintSlot("CockpitPanelBitMaps", paths.cockpitBitmaps);
        PrintSlot("ProgramPath", paths.programPath);
        PrintSlot("LogFilePath", paths.logFilePath);
        PrintSlot("NavData", paths.navData);
        PrintSlot("Airports", paths.airports);
        PrintSlot("Runways", paths.runways);
        PrintSlot("FixData", paths.fixData);
        PrintSlot("Airways", paths.airways);
        PrintSlot("SoundFiles", paths.soundFiles);
        const auto& opts = *GenericBlock::AreaAt<OptionFieldArea>(block);
        std::printf("Options:\n  IterationRate          %d\n  AIRCRAFT               %d\n  ENGINE                 %d\n",
                    GetField<int32_t>(block, GenericBlock::kIterationRate),
                    static_cast<int>(opts.aircraft), static_cast<int>(opts.engine));
    }
    std::printf("Configuration report: %s%s\n", reportPath.c_str(), reportOpen ? "" : " (could not be written)");
    std::printf("%s\n", iniOk && optionsOk ? "Installation OK" : "Installation has errors");
    return iniOk && optionsOk ? 0 : 1;
}
