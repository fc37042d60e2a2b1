#pragma once
// Plain text settings file: "[SECTION]" lines followed by "KEY = value" lines.
// Opened in one of four modes; writes lines and reads lines.
//
// Files opened for writing (modes 1 to 3) are written into a temporary file in
// the same folder and put in place by CloseFile (or the destructor) with one
// rename, so the file on disk is always either the old one or the whole new one.
// Names may be in their Windows form ("C:\Temp\x.ini", backslashes); they are
// turned into Linux paths when the file is opened.
#include <memory>
#include <cstdint>
#include <cstdio>
#include <string>

#include "KT_ErrorReport.h"

class AtomicFile;

class SettingsFileClass : public KT_ErrorReport {
public:
    // Open modes.
    enum Mode : int {
        kRead = 0,       // "r"
        kWrite = 1,      // "w": created or emptied
        kReadWrite = 2,  // "r+"
        kAppend = 3,     // "a"
    };

    static constexpr int kNameSize = 1024;
    static constexpr int kFormatSize = 1024;
    static constexpr int kLongLineSize = 5120;
    static constexpr int kLineSize = 1024;

    // Selects the long-line form of ReadFromSettingsFile.
    struct LongLine {};
    static constexpr LongLine kLongLine{};

    SettingsFileClass();
    SettingsFileClass(const char* name, int mode);
    SettingsFileClass(const std::string& name, int mode);
    ~SettingsFileClass();
    SettingsFileClass(const SettingsFileClass&) = delete;
    SettingsFileClass& operator=(const SettingsFileClass&) = delete;

    // Empty name or unknown mode: the file stays closed. Result: the open flag.
    bool OpenSettingsFile(const char* name, int mode);
    bool OpenSettingsFile(const std::string& name, int mode);

    bool IsOpen() const { return open_; }
    bool IsFileOpen() const { return open_; }

    // Closes the file when open. For a file being written this puts the new
    // content in place; false (with the error text) when that failed, the old
    // file then being left as it was.
    bool CloseFile();
    bool Flush();
    bool GoToTop();
    // A copy of the name as given.
    const char* GetFileName();

    // A written file that is made again whenever it is wanted: replaced whole
    // on closing, without waiting for the disk (see AtomicFile::SetDurable).
    void SetRegenerable();
    bool WriteToSettingsFile(const char* text);
    bool WriteToSettingsFile(const std::string& text);
    bool WriteLine(const char* text);
    bool WriteCStringLine(const std::string& text);
    bool WriteFormattedLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // "%s = %s\n" with "TRUE" or "FALSE".
    bool WriteBool(const char* key, bool value);
    // "%s = %d\n".
    bool WriteInt(const char* key, int32_t value);
    // "%s = %f\n", always with a decimal point.
    bool WriteDouble(const char* key, double value);

    // The next line, at most n-1 characters, its newline kept when it fits
    // (a longer line arrives in several reads). A "\r\n" line end reads as "\n".
    // False at the end of the file ("NULL read from file") or when the file is
    // not open ("File is not opened"); the buffer is then emptied.
    bool ReadFromSettingsFile(char* buffer, int n);
    // Long-line form: the whole next line (up to 5119 characters kept, the rest
    // of a longer line skipped) copied into n places.
    bool ReadFromSettingsFile(char* buffer, int n, LongLine);
    // The direct form with n = 1024.
    bool ReadFromSettingsFile(char* buffer);
    bool ReadFromSettingsFile(std::string& line);

private:
    bool OpenByMode(int mode);
    bool WriteRaw(const char* text, size_t length);
    void SetOpenError(const char* place);
    void ReleaseFile(bool commit);

    char nameCopy_[kNameSize];
    char format_[kFormatSize];
    char longLine_[kLongLineSize];
    FILE* file_;
    bool open_;
    char fileName_[kNameSize];
    char stringBuffer_[kLineSize];
    std::unique_ptr<AtomicFile> pending_;  // the replacement being written, modes 1 to 3
    bool writeFailed_;
};
