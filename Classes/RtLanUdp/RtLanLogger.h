#pragma once
// The LAN library's text log: lines of a type, the local date and time and
// a text, tab-separated. The file starts empty at opening and once a day.
#include <cstdio>
#include <ctime>
#include <string>

#include "KT_ErrorReport.h"

class RtLanLogger : public KT_ErrorReport {
public:
    RtLanLogger() = default;
    ~RtLanLogger();
    RtLanLogger(const RtLanLogger&) = delete;
    RtLanLogger& operator=(const RtLanLogger&) = delete;

    // Opens the file empty; false with the reason in the error report.
    bool Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    void WriteLine(const char* text);
    // One line at the current local time.
    void LogMessage(int type, const char* text);
    // The same at a given local time (tests).
    void LogMessageAt(int type, const char* text, const std::tm& local);

private:
    bool Reopen();

    std::string path_;
    std::FILE* file_ = nullptr;
    int lines_ = 0;
    int errors_ = 0;
    int emptiedDay_ = -1;  // year x 1000 + day of year of the last daily emptying
};
