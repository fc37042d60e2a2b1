#include "CVeltraneApp.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "CVeltraneDlg.h"
#include "StartupPause.h"
#include "VeltraneWindow.h"

namespace {
void OnTerminate(int) { VeltraneWindow::RequestClose(); }

bool EnvironmentFlag(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0;
}

void NoPause(int) {}
}  // namespace

bool CVeltraneApp::OnInit() { return InitInstance(); }

bool CVeltraneApp::InitInstance() {
    // Numbers in files and blocks are "C" whatever the desktop's locale.
    std::setlocale(LC_NUMERIC, "C");
    // Test hooks: no start-up pauses, START pressed once the window shows.
    if (EnvironmentFlag("VELTRANE_NO_STARTUP_PAUSE")) SetStartupPause(NoPause);
    const bool autoStart = EnvironmentFlag("VELTRANE_AUTOSTART");

    // The simulation ends with this function, before the toolkit's clean-up
    // and static destruction, while everything its blocks detach through
    // still exists.
    CVeltraneDlg dialog;
    // A start with the cockpit as its panels leave the factory: nothing on.
    if (EnvironmentFlag("VELTRANE_COLD_AND_DARK")) dialog.GetCockpitManager().SetColdAndDark(true);
    // The program tests start the simulator without the start-up banner, so
    // that no other program joins their blocks.
    if (EnvironmentFlag("VELTRANE_NO_BANNER")) dialog.SetStartBanner(false);
    {
        VeltraneWindow window(dialog);
        window.Initialise();
        if (autoStart) window.CallAfter([&dialog] { dialog.OnStateButton(); });
        window.ShowModal();
    }
    return false;
}

// The application object is made by main; OnInit's false ends the program
// once the main dialog has closed, with exit status 0.
int main(int argc, char** argv) {
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    wxApp::SetInstance(new CVeltraneApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    wxEntryCleanup();
    return 0;
}
