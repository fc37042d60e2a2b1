#include "NavDataFile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CLocale.h"
#include "InputFileClass.h"
#include "TextFunctions.h"

namespace {
constexpr int kReadSize = InputFileClass::kLineSize;

void CutLineEnd(char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) text[--n] = '\0';
}

// One read of at most kReadSize - 1 characters; false at the end of the file.
// Whether it ended its line: a NUL byte of the file ends the text for strlen,
// so the read is known full by the terminator in its last place, and a full
// read ends its line when it holds the line end.
bool ReadChunk(InputFileClass& file, char* chunk, bool* endsLine) {
    chunk[kReadSize - 1] = 1;
    if (!file.ReadFromInputFile(chunk, kReadSize)) return false;
    *endsLine = chunk[kReadSize - 1] != '\0' || std::memchr(chunk, '\n', kReadSize - 1) != nullptr;
    return true;
}
}  // namespace

NavDataFile::NavDataFile() : file_(nullptr), longLines_(0) {}

NavDataFile::~NavDataFile() { Close(); }

bool NavDataFile::Open(const char* path) {
    Close();
    longLines_ = 0;
    file_.reset(new InputFileClass());
    if (!file_->SetInputFile(path ? path : "")) {
        SetErrorText(file_->GetErrorText());
        Close();
        return false;
    }
    return true;
}

void NavDataFile::Close() {
    if (!file_) return;
    file_->ForceClose();
    file_.reset();
}

bool NavDataFile::ReadLine(char* buffer, int size, int limit) {
    if (!file_ || !buffer || size < 1) return false;
    if (limit > size - 1) limit = size - 1;
    if (limit < 0) limit = 0;
    char chunk[kReadSize];
    bool complete = false;
    if (!ReadChunk(*file_, chunk, &complete)) return false;
    if (!complete) {
        // A line longer than one read: the rest of it is not a line of its own.
        ++longLines_;
        char rest[kReadSize];
        bool ends = false;
        while (ReadChunk(*file_, rest, &ends) && !ends) {
        }
    }
    CutLineEnd(chunk);
    size_t n = std::strlen(chunk);
    if (n > static_cast<size_t>(limit)) n = static_cast<size_t>(limit);
    std::memcpy(buffer, chunk, n);
    buffer[n] = '\0';
    return true;
}

int NavDataFile::ReadCommentLines(char* buffer, int maxLines, int width) {
    char line[1024];
    int n = 0;
    while (n < maxLines && ReadLine(line, sizeof(line), sizeof(line) - 1) && line[0] == ';')
        CopyText(buffer + static_cast<size_t>(n++) * static_cast<size_t>(width), line, width);
    return n;
}

double NavDataFile::Number(const char* text) {
    if (!text) return 0.0;
    return platform::StrToDouble(text, nullptr);
}

int NavDataFile::Integer(const char* text) {
    if (!text) return 0;
    errno = 0;
    const long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

bool NavDataFile::Coordinate(const char* text, double limit, double* value) {
    if (!text) return false;
    char* end = nullptr;
    const double v = platform::StrToDouble(text, &end);
    if (end == text) return false;
    if (!(v >= -limit && v <= limit)) return false;  // also refuses NaN
    *value = v;
    return true;
}
