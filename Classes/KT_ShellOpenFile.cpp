/*
 * Starts a document or program through the platform launcher and later reports openers that ended
 * with a failure. SetFile or SetFilePath prepares the path, ShowHelpFile checks that this was
 * done, and every start goes through Execute. A start that fails at once sets this object's error
 * text. A start handed to an opener joins a list shared by all objects of the class, which the
 * static TakeFailedStart polls under a lock. An entry leaves that list when its process has ended
 * or its watch time has run out.
 */
#include "KT_ShellOpenFile.h"

#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "ConfigControl.h"
#include "Launcher.h"
#include "ProcessInfo.h"
#include "TextFunctions.h"

namespace {
bool registered = false;
constexpr const char* kPlace = "KT_ShellOpenFile::ShowHelpFile";

// The opener starts still watched: the process, the file as the caller named
// it, the path the opener was given and when the watch ends.
struct WatchedStart {
    int pid;
    std::string file;
    std::string path;
    std::chrono::steady_clock::time_point until;
};
// The lock and the list are function statics, built on first use, so they exist even when another
// static object's constructor needs them.
std::mutex& WatchLock() {
    static std::mutex lock;
    return lock;
}
std::vector<WatchedStart>& Watched() {
    static std::vector<WatchedStart> starts;
    return starts;
}

void Watch(int pid, const std::string& file, const std::string& path) {
    // The steady clock is not moved by changes of the system time, so the watch keeps its length.
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(KT_ShellOpenFile::kOpenerWatchSeconds));
    std::lock_guard<std::mutex> guard(WatchLock());
    Watched().push_back({pid, file, path, until});
}
}  // namespace

std::string KT_ShellOpenFile::OpenerReason(const std::string& output) {
    std::size_t end = output.size();
    // Walks the lines from the last to the first; end is one past the current line. For "error: x"
    // followed by two newlines, two empty lines are passed over before "error: x" is returned.
    while (end > 0) {
        std::size_t begin = output.rfind('\n', end - 1);
        begin = begin == std::string::npos ? 0 : begin + 1;
        std::string line;
        // The size limit applies before blanks are trimmed, so leading blanks count towards it.
        // The unsigned type keeps bytes from 128 upwards from comparing as negative and turning
        // into blanks.
        for (std::size_t i = begin; i < end && line.size() < kReasonSize; ++i) {
            const unsigned char c = static_cast<unsigned char>(output[i]);
            line += c >= ' ' && c != 127 ? static_cast<char>(c) : ' ';
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        const std::size_t text = line.find_first_not_of(' ');
        if (text != std::string::npos) return line.substr(text);
        end = begin > 0 ? begin - 1 : 0;
    }
    return "";
}

std::string KT_ShellOpenFile::OpenerFailureText(int status) {
    // Status 2 takes the system's own text for a missing file. A status without a case of its own
    // is shown by number, so 7 gives "ended with status 7".
    switch (status) {
        case 2: return platform::SystemErrorText(ENOENT);
        case 3: return "No application is associated with the specified file for this operation.";
        case 4: return "The application associated with the file could not open it.";
        default: return "The program that opens the file ended with status " + std::to_string(status) + ".";
    }
}

bool KT_ShellOpenFile::TakeFailedStart(std::string& errorText) {
    std::lock_guard<std::mutex> guard(WatchLock());
    const auto now = std::chrono::steady_clock::now();
    std::vector<WatchedStart>& starts = Watched();
    for (auto it = starts.begin(); it != starts.end();) {
        int status = 0;
        std::string output;
        // The exit is asked for before the deadline is looked at, so a failure is still reported
        // when the poll comes late.
        if (platform::TakeExitStatus(it->pid, &status, &output)) {
            // Copied first, because erasing destroys the entry the iterator refers to. Erase
            // returns the next entry, which lets the loop go on after a status of 0.
            const WatchedStart start = *it;
            it = starts.erase(it);
            if (status == 0) continue;
            // The file as named, then the path as this system has it where
            // that differs, then what the opener said last.
            char file[kPathSize];
            CopyText(file, start.file.c_str(), kPathSize);
            std::string detail = file;
            if (!start.path.empty() && start.path != file) detail += "\n" + start.path;
            const std::string reason = OpenerReason(output);
            if (!reason.empty()) detail += "\n" + reason;
            // Put together as an error report's text, without its 255-character copy.
            errorText = std::string(kPlace) + "\n" + OpenerFailureText(status) + "\n" + detail;
            // One failure is given per call; later entries stay in the list for the next call.
            return true;
        }
        if (now >= it->until) {
            // Still open after the watch: the application has the file.
            platform::ForgetExitStatus(it->pid);
            it = starts.erase(it);
        } else {
            ++it;
        }
    }
    return false;
}

KT_ShellOpenFile::KT_ShellOpenFile()
    : process_(-1), busy_(false), owner_(nullptr), fullPath_(false), ready_(false) {
    RegisterClassIdents(registered, "KT_ShellOpenFile Class ",
                        {"%Z% KT_ShellOpenFile KT2121 KT_ShellOpenFile $Revision: 1.0 $",
                         "%Z% KT_ShellOpenFile KT2121 KT_ShellOpenFile $Revision: 1.1 $ "});
    folder_[0] = '\0';
    path_[0] = '\0';
}

// The default constructor runs first, so SetFile finds fullPath_ already false.
KT_ShellOpenFile::KT_ShellOpenFile(const char* folder, const char* file, void* owner) : KT_ShellOpenFile() {
    SetFile(folder, file, owner);
}

KT_ShellOpenFile::KT_ShellOpenFile(const char* fullPath, void* owner) : KT_ShellOpenFile() {
    SetFilePath(fullPath, owner);
}

KT_ShellOpenFile::~KT_ShellOpenFile() = default;

void KT_ShellOpenFile::SetFilePath(const char* fullPath, void* owner) {
    // The flag stays set: a later SetFile on this object also takes its file argument as the whole
    // path and leaves the folder empty.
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
        // Joins the folder as already cut to size, so folder "Help" and file "a.pdf" give
        // "Help\a.pdf". The result is then cut to size itself.
        std::string joined = std::string(folder_) + "\\" + file;
        CopyText(path_, joined.c_str(), kPathSize);
    }
    owner_ = owner;
    ready_ = true;
}

bool KT_ShellOpenFile::ShowHelpFile() { return ShowHelpFile(true, "open"); }

bool KT_ShellOpenFile::ShowHelpFile(bool /*showNormally*/, const char* verb) {
    if (!ready_) {
        SetError(kPlace, "Called before Help Info available");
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
    // A call made while another is under way on this object returns false and sets no error text.
    if (busy_) return false;
    busy_ = true;
    platform::LaunchRequest request;
    request.verb = verb ? verb : "open";
    request.file = file ? file : "";
    request.parameters = parameters ? parameters : "";
    request.folder = folder ? folder : "";
    // The opener's end is watched whatever the caller keeps.
    request.keepExitStatus = true;
    platform::LaunchResult result = platform::Launch(request);
    if (!result.ok) {
        char detail[kPathSize];
        CopyText(detail, request.file.c_str(), kPathSize);
        SetErrorDetail(kPlace, result.message.c_str(), detail);
    } else {
        // Written only after a successful start, so a failed one leaves the earlier process number
        // in place.
        if (keepHandle) process_ = result.pid;
        // An opener's exit status is kept for TakeFailedStart. For a program started directly
        // nothing here will ask for it, so it is released at once.
        if (result.opener) Watch(result.pid, request.file, result.path);
        else platform::ForgetExitStatus(result.pid);
    }
    busy_ = false;
    return result.ok;
}
