/*
 * Opens a settings file by mode, reads or writes lines through one FILE stream, and closes it.
 * Mode 0 reads the file itself; modes 1 to 3 write through the AtomicFile in pending_, and its
 * Commit in CloseFile puts the new content in place. The write methods all end in WriteRaw, where
 * a failure sets writeFailed_ and so makes CloseFile drop the replacement. Reads, writes, Flush
 * and GoToTop fail until an open has succeeded.
 */
#include "SettingsFileClass.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "AtomicFile.h"
#include "ConfigControl.h"
#include "LineEnd.h"
#include "PathResolver.h"
#include "ProcessInfo.h"
#include "RegularFile.h"
#include "TextFunctions.h"

namespace {

bool registered = false;

void CopyName(char* dest, const char* name) { CopyText(dest, name, SettingsFileClass::kNameSize); }

// Formats into n places in the "C" locale; a cut text keeps its line end when
// the format had one, so one line never runs into the next.
void FormatLine(char* dest, int n, const char* format, va_list args) {
    int r = FormatTextV(dest, n, format, args);
    size_t fl = std::strlen(format);
    // With n = 1024 a cut text fills places 0 to 1022 and its terminator takes 1023, so the line
    // end replaces the last character kept, dest[1022]. An empty result stays empty.
    if ((r < 0 || r >= n) && fl > 0 && format[fl - 1] == '\n' && dest[0] != '\0') dest[n - 2] = '\n';
}

}  // namespace

void SettingsFileClass::SetRegenerable() {
    // Has an effect only between a successful open in modes 1 to 3 and the close. Each such open
    // makes a new AtomicFile, so the setting does not carry over.
    if (pending_) pending_->SetDurable(false);
}

SettingsFileClass::SettingsFileClass() : file_(nullptr), open_(false), pending_(nullptr), writeFailed_(false) {
    nameCopy_[0] = format_[0] = longLine_[0] = fileName_[0] = stringBuffer_[0] = '\0';
}

// The delegated constructor must run first: OpenSettingsFile calls CloseFile, which has to find
// open_ false.
SettingsFileClass::SettingsFileClass(const char* name, int mode) : SettingsFileClass() {
    OpenSettingsFile(name, mode);
}

SettingsFileClass::SettingsFileClass(const std::string& name, int mode) : SettingsFileClass() {
    OpenSettingsFile(name.c_str(), mode);
}

SettingsFileClass::~SettingsFileClass() { CloseFile(); }

bool SettingsFileClass::OpenSettingsFile(const std::string& name, int mode) {
    return OpenSettingsFile(name.c_str(), mode);
}

bool SettingsFileClass::OpenSettingsFile(const char* name, int mode) {
    RegisterClassIdents(registered, "SettingsFileClass",
                        {"%Z% SettingsFile KT2110:02 SettingsFile $Revision: 1.1 $",
                         "%Z% SettingsFileClass KT2110:01 SettingsFile $Revision: 1.4 $ "});
    // The earlier file is closed before fileName_ changes, since an error text from CloseFile
    // carries that name. A null or empty name therefore still closes the earlier file.
    CloseFile();
    if (!name || !*name) return false;
    CopyName(fileName_, name);
    open_ = OpenByMode(mode);
    return open_;
}

void SettingsFileClass::SetOpenError(const char* place) {
    SetErrorDetail(place, platform::SystemErrorText(errno).c_str(), fileName_);
}

bool SettingsFileClass::OpenByMode(int mode) {
    std::string path = platform::ResolvePath(fileName_);
    // Cleared for each open, or a failed write to one file would keep the next from being put in
    // place.
    writeFailed_ = false;
    switch (mode) {
        case kRead: {
            file_ = platform::OpenRegularFile(path, "r");
            if (!file_) {
                SetOpenError("SettingsFileClass::OpenFileForReading");
                return false;
            }
            return true;
        }
        case kWrite:
        case kReadWrite:
        case kAppend: {
            // The three tables are indexed by mode and must follow the order of the Mode enum;
            // place 0 is a filler, as kRead has its own case.
            static const char* const places[] = {nullptr, "SettingsFileClass::OpenFileForWriting",
                                                 "SettingsFileClass::OpenFileForReadWrite",
                                                 "SettingsFileClass::OpenFileForAppending"};
            static const char* const modes[] = {nullptr, "w", "r+", "a"};
            static const AtomicFile::Start starts[] = {AtomicFile::Start::Empty, AtomicFile::Start::Empty,
                                                       AtomicFile::Start::CopyRequired,
                                                       AtomicFile::Start::CopyExisting};
            pending_.reset(new AtomicFile);
            if (!pending_->Begin(path, starts[mode], modes[mode])) {
                errno = pending_->Error();
                pending_.reset();
                SetOpenError(places[mode]);
                return false;
            }
            // This stream comes from the AtomicFile; ReleaseFile calls fclose only for a file
            // opened for reading.
            file_ = pending_->Stream();
            return true;
        }
        default:
            return false;
    }
}

void SettingsFileClass::ReleaseFile(bool commit) {
    if (pending_) {
        if (commit) pending_->Commit();
        pending_.reset();  // discards what was not committed
    } else if (file_) {
        std::fclose(file_);
    }
    file_ = nullptr;
    open_ = false;
}

bool SettingsFileClass::CloseFile() {
    if (!open_) return true;
    if (!pending_) {
        ReleaseFile(false);
        return true;
    }
    if (writeFailed_) {
        // A file that could not be written whole is not put in place.
        ReleaseFile(false);
        return false;
    }
    // Commit and Error must come before ReleaseFile, which destroys the AtomicFile. The saved code
    // goes back into errno because SetOpenError builds its text from there.
    bool ok = pending_->Commit();
    int error = pending_->Error();
    ReleaseFile(false);
    if (!ok) {
        errno = error;
        SetOpenError("SettingsFileClass::CloseFile");
    }
    return ok;
}

// For a written file this takes the text only as far as the replacement; CloseFile still has to
// put that in place.
bool SettingsFileClass::Flush() { return open_ && std::fflush(file_) == 0; }

// In mode 2 this also serves as the positioning call that C requires between writing and reading
// on one stream.
bool SettingsFileClass::GoToTop() { return open_ && std::fseek(file_, 0, SEEK_SET) == 0; }

const char* SettingsFileClass::GetFileName() {
    CopyName(nameCopy_, fileName_);
    return nameCopy_;
}

bool SettingsFileClass::WriteRaw(const char* text, size_t length) {
    if (!open_) {
        SetError("SettingsFileClass::WriteToSettingsFile", "File is not opened");
        return false;
    }
    // Zeroed so that a stale code is not reported; a short write that leaves it 0 is reported as
    // EIO.
    errno = 0;
    if (length && std::fwrite(text, 1, length, file_) != length) {
        // The system's reason (a full disk, a quota) goes with the text.
        const int error = errno ? errno : EIO;
        writeFailed_ = true;
        SetErrorDetail("SettingsFileClass::WriteToSettingsFile",
                       ("EOF Error On writing: " + platform::SystemErrorText(error)).c_str(), fileName_);
        return false;
    }
    return true;
}

bool SettingsFileClass::WriteToSettingsFile(const char* text) {
    if (!text) text = "";
    return WriteRaw(text, std::strlen(text));
}

bool SettingsFileClass::WriteToSettingsFile(const std::string& text) { return WriteRaw(text.data(), text.size()); }

bool SettingsFileClass::WriteLine(const char* text) {
    if (!text) text = "";
    return WriteRaw(text, std::strlen(text)) && WriteRaw("\n", 1);
}

bool SettingsFileClass::WriteCStringLine(const std::string& text) {
    // The length comes from size(), so a NUL byte inside the text is written too, where the char
    // pointer form stops at it.
    return WriteRaw(text.data(), text.size()) && WriteRaw("\n", 1);
}

bool SettingsFileClass::WriteFormattedLine(const char* format, ...) {
    if (!format) format = "";
    va_list args;
    va_start(args, format);
    FormatLine(format_, kFormatSize, format, args);
    va_end(args);
    // WriteLine adds the line end, so a format that ends in one leaves an empty line after the
    // text.
    return WriteLine(format_);
}

namespace {
bool WriteFormatted(SettingsFileClass& file, char* buffer, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Adds no line end, as the formats of its callers carry their own. The buffer is the caller's
// private format_, which this free function cannot reach itself.
bool WriteFormatted(SettingsFileClass& file, char* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatLine(buffer, SettingsFileClass::kFormatSize, format, args);
    va_end(args);
    return file.WriteToSettingsFile(buffer);
}
}  // namespace

bool SettingsFileClass::WriteBool(const char* key, bool value) {
    return WriteFormatted(*this, format_, "%s = %s\n", key ? key : "", value ? "TRUE" : "FALSE");
}

bool SettingsFileClass::WriteInt(const char* key, int32_t value) {
    // Key "RATE" with 5 gives "RATE = 5"; a null key gives " = 5".
    return WriteFormatted(*this, format_, "%s = %d\n", key ? key : "", value);
}

bool SettingsFileClass::WriteDouble(const char* key, double value) {
    // %f writes six decimals, so 0.0000001 is stored as 0.000000.
    return WriteFormatted(*this, format_, "%s = %f\n", key ? key : "", value);
}

// With n = 8 the line "KEY = 12" arrives as "KEY = 1" and then "2" with its newline.
bool SettingsFileClass::ReadFromSettingsFile(char* buffer, int n) {
    if (!buffer || n < 1) return false;
    buffer[0] = '\0';
    if (!open_) {
        SetError("SettingsFileClass::ReadFromSettingsFile", "File is not opened");
        return false;
    }
    // One place holds only the terminator, so n = 1 counts as a failed read and takes nothing from
    // the file.
    if (n < 2 || !std::fgets(buffer, n, file_)) {
        buffer[0] = '\0';
        SetError("SettingsFileClass::ReadFromSettingsFile", "NULL read from file");
        return false;
    }
    NormaliseLineEnd(buffer, file_);
    return true;
}

bool SettingsFileClass::ReadFromSettingsFile(char* buffer, int n, LongLine) {
    if (buffer && n >= 1) buffer[0] = '\0';
    if (!open_) {
        SetError("SettingsFileClass::ReadFromSettingsFile", "File is not opened");
        return false;
    }
    // fgets puts its terminator in the last place only when the line fills
    // the buffer: a NUL byte of the file would end the text for strlen.
    longLine_[kLongLineSize - 1] = 1;
    if (!std::fgets(longLine_, kLongLineSize, file_)) {
        longLine_[0] = '\0';
        SetError("SettingsFileClass::ReadFromSettingsFile", "NULL read from file");
        return false;
    }
    NormaliseLineEnd(longLine_, file_);
    // Both tests are needed: a line of 5118 characters plus its newline also fills the buffer, but
    // has no rest to drop. Of a 6000-character line, 5119 are kept and the loop takes the other
    // 881 and the newline. memchr looks past NUL bytes in the line.
    if (longLine_[kLongLineSize - 1] == '\0' && !std::memchr(longLine_, '\n', kLongLineSize - 1)) {
        // The rest of an over-long line is dropped, never read as a line of its own.
        int c;
        while ((c = std::fgetc(file_)) != EOF && c != '\n') {
        }
    }
    // Without a usable buffer the line is still consumed and the call returns true.
    if (buffer && n >= 1) {
        CopyText(buffer, longLine_, n);
    }
    return true;
}

// The buffer must have at least kLineSize places, as its real size is not known here.
bool SettingsFileClass::ReadFromSettingsFile(char* buffer) { return ReadFromSettingsFile(buffer, kLineSize); }

bool SettingsFileClass::ReadFromSettingsFile(std::string& line) {
    bool ok = ReadFromSettingsFile(stringBuffer_, kLineSize);
    // A failed read has emptied stringBuffer_, so line becomes empty too and keeps no earlier
    // text.
    line = stringBuffer_;
    return ok;
}
