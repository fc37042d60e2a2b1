#include "KT_ShellOpenFile.h"

#include <string>

#include "ConfigControl.h"
#include "Launcher.h"
#include "TextFunctions.h"

namespace {
bool registered = false;
}

KT_ShellOpenFile::KT_ShellOpenFile()
    : process_(-1), busy_(false), owner_(nullptr), fullPath_(false), ready_(false) {
    RegisterClassIdents(registered, "KT_ShellOpenFile Class ",
                        {"%Z% KT_ShellOpenFile KT2121 KT_ShellOpenFile $Revision: 1.0 $",
                         "%Z% KT_ShellOpenFile KT2121 KT_ShellOpenFile $Revision: 1.1 $ "});
    folder_[0] = '\0';
    path_[0] = '\0';
}

KT_ShellOpenFile::KT_ShellOpenFile(const char* folder, const char* file, void* owner) : KT_ShellOpenFile() {
    SetFile(folder, file, owner);
}

KT_ShellOpenFile::KT_ShellOpenFile(const char* fullPath, void* owner) : KT_ShellOpenFile() {
    SetFilePath(fullPath, owner);
}

KT_ShellOpenFile::~KT_ShellOpenFile() = default;

void KT_ShellOpenFile::SetFilePath(const char* fullPath, void* owner) {
    fullPath_ = true;
    SetFile("", fullPath, owner);
}

void KT_ShellOpenFile::SetFile(const char* folder, const char* file, void* owner) {
    if (!folder) folder = "";
    if (!file) file = "";
    if (fullPath_) {
        CopyText(path_, file, kPathSize);
        folder_[0] = '\0';
    } else {
        CopyText(folder_, folder, kPathSize);
        std::string joined = std::string(folder_) + "\\" + file;
        CopyText(path_, joined.c_str(), kPathSize);
    }
    owner_ = owner;
    ready_ = true;
}

bool KT_ShellOpenFile::ShowHelpFile() { return ShowHelpFile(true, "open"); }

bool KT_ShellOpenFile::ShowHelpFile(bool /*showNormally*/, const char* verb) {
    if (!ready_) {
        SetError("KT_ShellOpenFile::ShowHelpFile", "Called before Help Info available");
        return false;
    }
    return Execute(verb, path_, "", folder_, true);
}

bool KT_ShellOpenFile::OpenWithParameters(bool /*showNormally*/, const char* file, const char* parameters,
                                          void* owner) {
    owner_ = owner;
    return Execute("open", file, parameters, "", true);
}

bool KT_ShellOpenFile::Execute(const char* verb, const char* file, const char* parameters, const char* folder,
                               bool keepHandle) {
    if (busy_) return false;
    busy_ = true;
    platform::LaunchRequest request;
    request.verb = verb ? verb : "open";
    request.file = file ? file : "";
    request.parameters = parameters ? parameters : "";
    request.folder = folder ? folder : "";
    platform::LaunchResult result = platform::Launch(request);
    if (!result.ok) {
        char detail[kPathSize];
        CopyText(detail, request.file.c_str(), kPathSize);
        SetErrorDetail("KT_ShellOpenFile::ShowHelpFile", result.message.c_str(), detail);
    } else if (keepHandle) {
        process_ = result.pid;
    }
    busy_ = false;
    return result.ok;
}
