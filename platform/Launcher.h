#pragma once
// Hands a document or a program to the desktop, in place of the Windows
// shell's execute call. Programs are started by argument vector (never through
// a command interpreter) and are not waited for; they are reaped when they end.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct LaunchRequest {
    std::string verb;        // "open" (also when empty) or "print"
    std::string file;        // Windows or Linux form
    std::string parameters;  // arguments for a program, as one command-line text
    std::string folder;      // working folder; empty: the current one
    bool keepExitStatus = false;  // the exit status is kept for TakeExitStatus
};

struct LaunchResult {
    bool ok = false;
    int error = 0;        // errno value on failure
    std::string message;  // the system's text for the failure
    int pid = -1;         // the process started
    bool opener = false;  // the document opener was started with the file
    std::string path;     // the absolute path the program was given
};

// "open" on an executable file starts it with the parameters; "open" on any
// other file starts the document opener (xdg-open) with the path; "print"
// starts the print command (lp) with the path. The program gets the file as
// an absolute path, whatever its working folder. A document opener whose exit
// status is kept writes its error output to a file of its own, which
// TakeExitStatus gives back.
LaunchResult Launch(const LaunchRequest& request);

// The end of a program started with keepExitStatus: false while it runs (or
// for a pid not kept); then true once, with its exit status (128 + the
// signal for a program killed by one) and, for a document opener, the start
// of what it wrote to its error output (at most kMaxOpenerOutput bytes).
// Never blocks.
inline constexpr std::size_t kMaxOpenerOutput = 4096;
bool TakeExitStatus(int pid, int* status, std::string* output = nullptr);
// Stops keeping the exit status of the program.
void ForgetExitStatus(int pid);

// Splits a command-line text into arguments: blanks and TABs separate, double
// quotes group, a backslash before a quote escapes it. Nothing else is special.
std::vector<std::string> SplitParameters(std::string_view text);

// The programs behind the verbs; tests may replace them (empty: the default).
void SetDocumentOpener(std::string_view program);  // default "xdg-open"
void SetPrintCommand(std::string_view program);    // default "lp"

}  // namespace platform
