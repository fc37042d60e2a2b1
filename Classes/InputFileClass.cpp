/*
 * Reads text files through a C stream that each object owns alone. The name is stored first, then
 * OpenInputFile resolves and opens it, closing the file held before. The reading forms all end in
 * the one with a size, which checks the state and evens out the line end. A count for the whole
 * program follows each open and close.
 */
#include "InputFileClass.h"


#include <cerrno>
#include <cstring>

#include "LineEnd.h"
#include "PathResolver.h"
#include "ProcessInfo.h"
#include "RegularFile.h"
#include "TextFunctions.h"

namespace {

// Raised only in OpenInputFile and lowered only in Close, which does nothing without a file, so
// each open is counted back once.
int openFiles = 0;

constexpr uint32_t kReadBeforeOpenId = 54895682;

}  // namespace

InputFileClass::InputFileClass() : noName_(true), openFailed_(false), file_(nullptr) {
    nameCopy_[0] = fileName_[0] = line_[0] = '\0';
}

// The default constructor runs first, because opening calls Close, which needs file_ to be null or
// a real stream.
InputFileClass::InputFileClass(const char* name) : InputFileClass() { Initialise(name); }

InputFileClass::InputFileClass(const std::string& name) : InputFileClass() { Initialise(name.c_str()); }

InputFileClass::~InputFileClass() { Close(); }

int InputFileClass::OpenFileCount() { return openFiles; }

void InputFileClass::Close() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    --openFiles;
}

void InputFileClass::Initialise(const char* name) {
    noName_ = !name || !*name;
    openFailed_ = false;
    line_[0] = '\0';
    // An empty name leaves the stored name and a file already open untouched.
    if (noName_) return;
    CopyText(fileName_, name, kNameSize);
    OpenInputFile();
}

bool InputFileClass::SetInputFile(const std::string& name) { return SetInputFile(name.c_str()); }

// Unlike Initialise this stores an empty name too, so that OpenInputFile reports it; a file
// already open then stays open.
bool InputFileClass::SetInputFile(const char* name) {
    CopyText(fileName_, name ? name : "", kNameSize);
    noName_ = fileName_[0] == '\0';
    return OpenInputFile();
}

bool InputFileClass::OpenInputFile() {
    if (fileName_[0] == '\0') {
        SetErrorDetail("InputFileClass::OpenInputFile", "No valid File name given :>", fileName_);
        return false;
    }
    Close();
    const std::string path = platform::ResolvePath(fileName_);
    file_ = platform::OpenRegularFile(path, "r");
    if (!file_) {
        openFailed_ = true;
        SetErrorDetail("InputFileClass::OpenInputFile", platform::SystemErrorText(errno).c_str(), fileName_);
        return false;
    }
    ++openFiles;
    openFailed_ = false;
    return true;
}

bool InputFileClass::ReadFromInputFile(char* buffer) { return ReadFromInputFile(buffer, kLineSize); }

bool InputFileClass::ReadFromInputFile(char* buffer, int size) {
    if (!file_) {
        SetErrorDetailOnce("InputFileClass::ReadFromInputFile", "Trying to read before file is opened", fileName_,
                           kReadBeforeOpenId);
        return false;
    }
    // With a single place there is room for the terminator only and no read could move forward.
    if (!buffer || size < 2) return false;
    if (!std::fgets(buffer, size, file_)) return false;
    NormaliseLineEnd(buffer, file_);
    return true;
}

bool InputFileClass::ReadFromInputFile(std::string& line) {
    // Reading into line_ first leaves the caller's string unchanged on false.
    if (!ReadFromInputFile(line_, kLineSize)) return false;
    line = line_;
    return true;
}

bool InputFileClass::GoToTop() { return file_ && std::fseek(file_, 0, SEEK_SET) == 0; }

int InputFileClass::GetNumberOfLines() {
    if (!file_) {
        SetError("InputFileClass::GetNumberOfLines", "File not opened yet");
        return 0;
    }
    if (!GoToTop()) {
        SetError("InputFileClass::GetNumberOfLines", "Could not get to the Top of the file");
        return 0;
    }
    // Counts reads, not newlines: a last line without newline counts, and a line of 1500
    // characters counts as two. The former read position is lost; the next read starts at the top.
    char buffer[kLineSize];
    int count = 0;
    while (std::fgets(buffer, kLineSize, file_)) ++count;
    GoToTop();
    return count;
}

const char* InputFileClass::GetFileName() {
    CopyText(nameCopy_, fileName_, kNameSize);
    return nameCopy_;
}

void InputFileClass::ForceClose() { Close(); }
