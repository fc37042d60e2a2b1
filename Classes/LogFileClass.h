#pragma once
// The one debug log of a program. All instances share the open log and the
// logging switch; the instance that opened the log is the one that closes it.
#include <cstdint>
#include <string>

#include "KT_ErrorReport.h"

class LogFileClass : public KT_ErrorReport {
public:
    static constexpr int kNameSize = 1024;
    static constexpr int kLineSize = 1025;  // 1024 characters and the terminator
    static constexpr int kMaxIds = 50;

    LogFileClass();
    // A non-empty name opens the log unless one is open already.
    explicit LogFileClass(const char* name);
    explicit LogFileClass(const std::string& name);
    ~LogFileClass();  // the log stays open
    LogFileClass(const LogFileClass&) = delete;
    LogFileClass& operator=(const LogFileClass&) = delete;

    bool SetLogFile(const char* name);
    bool OpenIfNeeded();
    bool OpenLogFile();
    bool CloseLogFile();

    static void Enable(bool on);
    static bool IsEnabled();
    static bool IsLogOpen();
    // Pushes what was written to the file: false, with errno set, when the
    // file did not take all of it (a full disk).
    static bool Flush();
    static const char* GetLogFileName();

    bool WriteLine(const char* text);
    bool WriteText(const std::string& text);
    bool WriteChars(const char* chars, int count);
    bool WriteCString(const std::string& text);
    bool WriteLineOnce(const char* text, uint32_t id);
    bool WriteCStringOnce(const std::string& text, uint32_t id);

    bool Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool LogTrimmed(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool LogOnce(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // True when this instance has logged the id before (and remembers it).
    bool HasBeenWritten(uint32_t id);

    // The id LogOnce gives a line: a 32-bit hash of its characters, so lines
    // that differ get different ids.
    static uint32_t LineId(const char* text);

private:
    void SetName(const char* name);

    char line_[kLineSize];
    char fileName_[kNameSize];
    bool noName_;
    uint32_t ids_[kMaxIds];
    int32_t idCount_;
    bool opener_;
    uint32_t openedGeneration_;  // which opening of the shared log this instance made
};
