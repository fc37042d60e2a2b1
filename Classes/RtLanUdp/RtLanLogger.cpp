#include "RtLanLogger.h"

#include <cerrno>
#include <cstring>

RtLanLogger::~RtLanLogger() {
    if (file_) std::fclose(file_);
}

bool RtLanLogger::Reopen() {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) {
        SetErrorDetail("InputFileClass::OpenInputFile", std::strerror(errno), path_.c_str());
        return false;
    }
    return true;
}

bool RtLanLogger::Open(const std::string& path) {
    lines_ = errors_ = 0;
    path_ = path;
    return Reopen();
}

void RtLanLogger::WriteLine(const char* text) {
    if (!file_) return;
    std::fseek(file_, 0, SEEK_END);
    std::fprintf(file_, "%s\n", text);
    std::fflush(file_);
    ++lines_;
}

void RtLanLogger::LogMessage(int type, const char* text) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LogMessageAt(type, text, local);
}

void RtLanLogger::LogMessageAt(int type, const char* text, const std::tm& local) {
    // The first line of the first minute of a day starts the file afresh; the
    // further lines of that minute are kept.
    const int day = local.tm_year * 1000 + local.tm_yday;
    if (local.tm_hour == 0 && local.tm_min == 0 && day != emptiedDay_) {
        emptiedDay_ = day;
        if (!Reopen()) return;
    }
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%x\t%X\t", &local);
    const std::string line = std::to_string(type) + "\t" + stamp + (text ? text : "");
    WriteLine(line.c_str());
}
