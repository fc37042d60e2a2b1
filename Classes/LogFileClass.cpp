/*
 * Opens, writes and closes one log file on behalf of many instances. The file handle, its name and
 * the logging switch sit in one shared record, while the line buffer, the ids already written and
 * the right to close belong to an instance. The writers return false unless logging is enabled and
 * the log is open, so Enable must precede the opening if the banner is to appear.
 */
#include "LogFileClass.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "ConfigControl.h"
#include "PathResolver.h"
#include "ProcessInfo.h"
#include "TextFunctions.h"

namespace {

// Shared by every instance of the program.
struct SharedLog {
    FILE* handle = nullptr;
    char name[LogFileClass::kNameSize] = {};
    bool open = false;
    bool enabled = false;
    // Raised at every opening. An instance that made opening 3 can no longer close the log once
    // another has made opening 4.
    uint32_t generation = 0;
};

SharedLog& Shared() {
    // Built on first use, so a log object constructed before main in another source file still
    // finds it ready.
    static SharedLog log;
    return log;
}

bool registered = false;

void Register() {
    RegisterClassIdents(registered, "LogFileClass",
                        {"%Z% LogFile KT2101:03 LogFile $Revision: 1.2 $",
                         "%Z% LogFileClass KT2101:01 LogFile $Revision: 1.4 $ ",
                         "%Z% LogFile KT2101:02  LogFileFunctions $Revision: 1.2 $ "});
}

constexpr const char* kBanner =
    "//////////////////////////// OPENING LOG FILE /////////////////////////////\n";

}  // namespace

LogFileClass::LogFileClass() : noName_(true), idCount_(0), opener_(false), openedGeneration_(0) {
    Register();
    line_[0] = '\0';
    fileName_[0] = '\0';
    std::memset(ids_, 0, sizeof(ids_));
}

LogFileClass::LogFileClass(const char* name) : LogFileClass() { SetLogFile(name); }

LogFileClass::LogFileClass(const std::string& name) : LogFileClass() { SetLogFile(name.c_str()); }

LogFileClass::~LogFileClass() = default;

void LogFileClass::SetName(const char* name) {
    noName_ = !name || !*name;
    CopyText(fileName_, noName_ ? "" : name, kNameSize);
}

bool LogFileClass::SetLogFile(const char* name) {
    SetName(name);
    return OpenIfNeeded();
}

bool LogFileClass::OpenIfNeeded() {
    // False therefore also means that a log was already open; the name is kept for a later
    // OpenLogFile.
    if (Shared().open || noName_) return false;
    bool ok = OpenLogFile();
    opener_ = ok;
    return ok;
}

bool LogFileClass::OpenLogFile() {
    SharedLog& log = Shared();
    const std::string path = platform::ResolvePath(fileName_);
    // Reads errno, so it must be called straight after the call that failed.
    auto fail = [this]() {
        SetErrorDetail("LogFileClass::OpenLogFile", platform::SystemErrorText(errno).c_str(), fileName_);
        return false;
    };
    if (log.open) {
        // CloseLogFile refuses everyone but the opener, so this instance takes over the current
        // opening before closing it.
        opener_ = true;
        openedGeneration_ = log.generation;
        CloseLogFile();
    }

    // Created or emptied, then reopened for appending.
    log.handle = std::fopen(path.c_str(), "w");
    if (!log.handle) return fail();
    // The ownership fields must be set before CloseLogFile below, which tests them. The close
    // clears opener_, hence the second assignment after the reopening.
    opener_ = true;
    openedGeneration_ = ++log.generation;
    log.open = true;
    if (!CloseLogFile()) return fail();
    log.handle = std::fopen(path.c_str(), "a");
    if (!log.handle) return fail();
    setvbuf(log.handle, nullptr, _IOLBF, 0);  // whole lines reach the file at once
    opener_ = true;
    openedGeneration_ = log.generation;
    CopyText(log.name, fileName_, kNameSize);
    log.open = true;

    std::time_t now = std::time(nullptr);
    std::tm local;
    char calendar[64] = "";
    if (localtime_r(&now, &local)) asctime_r(&local, calendar);
    // WriteLine adds a newline to the one each text already ends with, so blank lines separate
    // these entries. With logging off nothing is written, yet the log stays open and the result is
    // true.
    WriteLine(kBanner);
    WriteLine(calendar);
    WriteLine("\n");
    WriteLine(kBanner);
    return true;
}

bool LogFileClass::CloseLogFile() {
    SharedLog& log = Shared();
    if (!opener_ || openedGeneration_ != log.generation) return false;
    if (!log.handle) return true;
    std::fflush(log.handle);
    int rc = std::fclose(log.handle);
    // fclose gives up the stream even when it fails, so the handle is dropped whatever rc says.
    log.handle = nullptr;
    log.open = false;
    opener_ = false;
    return rc == 0;
}

void LogFileClass::Enable(bool on) { Shared().enabled = on; }
bool LogFileClass::IsEnabled() { return Shared().enabled; }
bool LogFileClass::IsLogOpen() { return Shared().open; }

bool LogFileClass::Flush() {
    SharedLog& log = Shared();
    if (!log.open || !log.handle) return false;
    if (std::fflush(log.handle) != 0) return false;
    // The stream's error flag is sticky: it reveals an earlier failed write even if this flush
    // succeeds, and keeps the result false until the log is reopened.
    if (!std::ferror(log.handle)) return true;
    // A line that failed before the flush left no errno of its own.
    if (errno == 0) errno = EIO;
    return false;
}
const char* LogFileClass::GetLogFileName() { return Shared().name; }

bool LogFileClass::WriteLine(const char* text) {
    SharedLog& log = Shared();
    if (!log.enabled || !log.open || !log.handle) return false;
    // The text passes through %s, so percent signs in it print as they are; null gives an empty
    // line.
    return std::fprintf(log.handle, "%s\n", text ? text : "") >= 0;
}

bool LogFileClass::WriteText(const std::string& text) {
    SharedLog& log = Shared();
    if (!log.enabled || !log.open || !log.handle) return false;
    // Adds no newline and keeps embedded zero bytes, which WriteCString would stop at.
    return std::fwrite(text.data(), 1, text.size(), log.handle) == text.size();
}

bool LogFileClass::WriteChars(const char* chars, int count) {
    SharedLog& log = Shared();
    if (!log.enabled || !log.open || !log.handle || !chars || count < 0) return false;
    for (int i = 0; i < count; ++i)
        if (std::fputc(static_cast<unsigned char>(chars[i]), log.handle) == EOF) return false;
    return true;
}

bool LogFileClass::WriteCString(const std::string& text) {
    if (!Shared().enabled) return false;
    CopyText(line_, text.c_str(), kLineSize);
    return WriteLine(line_);
}

bool LogFileClass::WriteLineOnce(const char* text, uint32_t id) {
    // Tested before HasBeenWritten, which records the id: a line offered while logging is off does
    // not use it up.
    if (!Shared().enabled) return false;
    if (HasBeenWritten(id)) return false;
    return WriteLine(text);
}

bool LogFileClass::WriteCStringOnce(const std::string& text, uint32_t id) {
    if (!Shared().enabled) return false;
    if (HasBeenWritten(id)) return false;
    return WriteCString(text);
}

bool LogFileClass::Log(const char* format, ...) {
    if (!Shared().enabled) return false;
    va_list args;
    va_start(args, format);
    FormatTextV(line_, kLineSize, format ? format : "", args);
    va_end(args);
    return WriteLine(line_);
}

bool LogFileClass::LogTrimmed(const char* format, ...) {
    if (!Shared().enabled) return false;
    va_list args;
    va_start(args, format);
    FormatTextV(line_, kLineSize, format ? format : "", args);
    va_end(args);
    CutAtNewLine(line_);
    return WriteLine(line_);
}

bool LogFileClass::LogOnce(const char* format, ...) {
    if (!Shared().enabled) return false;
    va_list args;
    va_start(args, format);
    FormatTextV(line_, kLineSize, format ? format : "", args);
    va_end(args);
    // The id comes from the formatted text, so one format giving "speed 10" and then "speed 11"
    // logs both.
    return WriteLineOnce(line_, LineId(line_));
}

bool LogFileClass::HasBeenWritten(uint32_t id) {
    if (idCount_ >= kMaxIds) {
        WriteLine("LogFileClass::HasBeenWritten->Exceeded Number of unique Errors");
        return false;
    }
    for (int32_t i = 0; i < idCount_; ++i)
        if (ids_[i] == id) return true;
    // Asking is what records the id: the first call gives false, the next with the same id true.
    ids_[idCount_++] = id;
    return false;
}

uint32_t LogFileClass::LineId(const char* text) {
    // FNV-1a.
    uint32_t hash = 2166136261u;
    // Bytes are taken as unsigned, since a negative char would sign-extend into the upper hash
    // bits. Null hashes like an empty text and gives the starting value.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
        hash ^= *p;
        hash *= 16777619u;
    }
    return hash;
}
