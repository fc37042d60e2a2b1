#pragma once
// Hands a document or a program to the desktop, which opens it with its
// associated application. Nothing started is waited for or ended.
#include <string>

#include "KT_ErrorReport.h"

class KT_ShellOpenFile : public KT_ErrorReport {
public:
    static constexpr int kPathSize = 512;

    KT_ShellOpenFile();
    KT_ShellOpenFile(const char* folder, const char* file, void* owner);
    KT_ShellOpenFile(const char* fullPath, void* owner);
    ~KT_ShellOpenFile();
    KT_ShellOpenFile(const KT_ShellOpenFile&) = delete;
    KT_ShellOpenFile& operator=(const KT_ShellOpenFile&) = delete;

    void SetFilePath(const char* fullPath, void* owner);
    // Full-path form: the path is the file; otherwise folder + "\" + file.
    // Both are kept to 511 characters.
    void SetFile(const char* folder, const char* file, void* owner);

    // Starts the path with the verb "open", the folder as working folder.
    bool ShowHelpFile();
    bool ShowHelpFile(bool showNormally, const char* verb);
    bool OpenWithParameters(bool showNormally, const char* file, const char* parameters, void* owner);

    // The process started by the last start that kept it; -1 when none.
    int GetProcessHandle() const { return process_; }
    const char* GetPath() const { return path_; }
    const char* GetFolder() const { return folder_; }
    bool IsReady() const { return ready_; }

    // The desktop's opener takes a document before it has found an
    // application for it: an opener that ends with a failure within
    // kOpenerWatchSeconds of its start is a start that failed. Gives the
    // error text of the oldest such start once (false when there is none):
    // the place, the failure of the exit status, the file as named, the
    // absolute path the opener got where that differs, and the opener's
    // reason (the last line of its error output). The windows that open
    // documents ask for it from their timers.
    static constexpr double kOpenerWatchSeconds = 15.0;
    static bool TakeFailedStart(std::string& errorText);
    // The message for an opener's exit status (xdg-open's codes).
    static std::string OpenerFailureText(int status);
    // The last line with text of what an opener wrote to its error output,
    // control characters as blanks, at most kReasonSize characters; empty when none.
    static constexpr std::size_t kReasonSize = 300;
    static std::string OpenerReason(const std::string& output);

private:
    bool Execute(const char* verb, const char* file, const char* parameters, const char* folder, bool keepHandle);

    int process_;
    bool busy_;
    void* owner_;
    char folder_[kPathSize];
    char path_[kPathSize];
    bool fullPath_;
    bool ready_;
};
