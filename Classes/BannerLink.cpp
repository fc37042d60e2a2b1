/*
 * Starts the banner program as a separate process and writes what it shows into the start-up
 * status area of the shared block. The two jobs are independent: a failed start leaves an error
 * text and returns false, and the writers work whether or not the banner runs. Each writer finds
 * the area anew through Area and skips the write when there is no block.
 */
#include "BannerLink.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "GenericBlockMap.h"
#include "Launcher.h"
#include "PathResolver.h"
#include "ProcessInfo.h"
#include "StartupStatusArea.h"
#include "TextFunctions.h"

namespace {
StartupStatusArea* Area(void* block) { return block ? GenericBlock::AreaAt<StartupStatusArea>(block) : nullptr; }
}  // namespace

BannerLink::BannerLink(void* block) : block_(block) {}

bool BannerLink::StartBanner() {
    std::string folder = platform::ProgramFolder();
    return StartBanner(folder.c_str());
}

bool BannerLink::StartBanner(const char* programFolder) {
    std::fflush(nullptr);
    std::string folder = programFolder ? programFolder : "";
    // A null folder was turned into an empty one above, so both end here. The test must also come
    // before folder.back(), which is undefined on an empty string.
    if (folder.empty()) {
        SetErrorDetail("BannerLink::StartBanner", "Program folder unknown", kProgramName);
        return false;
    }
    // The separator is added only when it is missing: "/opt/sim" and "/opt/sim/" both give
    // "/opt/sim/Bannerly".
    std::string path = folder + (folder.back() == '/' ? "" : "/") + kProgramName;
    std::string message = "Could not start the banner program >" + path + "<";
    // Only a program is started: a file that is missing or not executable is
    // reported, never handed to the desktop.
    std::string program = platform::ResolveProgram(path);
    if (access(program.c_str(), X_OK) != 0) {
        SetErrorDetail("BannerLink::StartBanner", message.c_str(), platform::SystemErrorText(errno).c_str());
        return false;
    }
    platform::LaunchRequest request;
    request.verb = "open";
    request.file = program;
    platform::LaunchResult result = platform::Launch(request);
    if (!result.ok) {
        SetErrorDetail("BannerLink::StartBanner", message.c_str(), result.message.c_str());
        return false;
    }
    return true;
}

void BannerLink::ClearStatusArea() {
    if (StartupStatusArea* a = Area(block_)) *a = StartupStatusArea{};
}

void BannerLink::SetProgramName(const char* text) {
    if (StartupStatusArea* a = Area(block_)) CopyText(a->programName, text ? text : "", sizeof(a->programName));
}

void BannerLink::SetStatusText(const char* text) {
    if (StartupStatusArea* a = Area(block_)) CopyText(a->statusText, text ? text : "", sizeof(a->statusText));
}

void BannerLink::SetDetailText(const char* text) {
    if (StartupStatusArea* a = Area(block_)) CopyText(a->detailText, text ? text : "", sizeof(a->detailText));
}

void BannerLink::SetProgress(int32_t percent) {
    if (StartupStatusArea* a = Area(block_)) a->progress = percent;
}

void BannerLink::AddProgress(int32_t step) {
    // The sum is taken unsigned so that an overflow wraps instead of being undefined. Nothing
    // limits the result to 0 to 100.
    if (StartupStatusArea* a = Area(block_))
        a->progress = static_cast<int32_t>(static_cast<uint32_t>(a->progress) + static_cast<uint32_t>(step));
}

void BannerLink::SetOk() {
    // The three verdict bytes are independent: setting one does not clear the others, and in this
    // class only ClearStatusArea resets them.
    if (StartupStatusArea* a = Area(block_)) a->ok = 1;
}

void BannerLink::SetCaution() {
    if (StartupStatusArea* a = Area(block_)) a->caution = 1;
}

void BannerLink::SetWarning() {
    if (StartupStatusArea* a = Area(block_)) a->warning = 1;
}
