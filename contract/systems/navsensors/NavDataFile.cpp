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
    if (!file_->ReadFromInputFile(chunk, kReadSize)) return false;
    size_t n = std::strlen(chunk);
    const bool complete = n > 0 && chunk[n - 1] == '\n';
    if (!complete && n == static_cast<size_t>(kReadSize - 1)) {
        // A line longer than one read: the rest of it is not a line of its own.
        ++longLines_;
        char rest[kReadSize];
        while (file_->ReadFromInputFile(rest, kReadSize)) {
            const size_t m = std::strlen(rest);
            if (m > 0 && rest[m - 1] == '\n') break;
        }
    }
    CutLineEnd(chunk);
    n = std::strlen(chunk);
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
