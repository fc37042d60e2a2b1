/*
 * Reads the program's path from the /proc/self/exe link, cuts the folder out of it, and turns
 * error numbers into text, answering for kNotRegularFile itself before strerror_r is asked.
 */
#include "ProcessInfo.h"

#include <string.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "RegularFile.h"

namespace platform {

std::string ProgramFile() {
    std::vector<char> buffer(1024);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return std::string();
        // readlink cuts a long path without an error, so a full buffer counts as cut: 1024 bytes
        // read into 1024 leads to another try with 2048.
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        if (buffer.size() >= (1u << 20)) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

std::string ProgramFolder() {
    std::string file = ProgramFile();
    size_t slash = file.rfind('/');
    if (slash == std::string::npos) return std::string();
    if (slash == 0) return "/";
    return file.substr(0, slash);
}

namespace {
// The GNU strerror_r gives a pointer that may or may not be the buffer.
[[maybe_unused]] const char* ErrorText(char* result, const char*) { return result; }
// The XSI strerror_r gives a status and fills the buffer.
[[maybe_unused]] const char* ErrorText(int status, const char* buffer) { return status == 0 ? buffer : nullptr; }
}  // namespace

std::string SystemErrorText(int errorNumber) {
    if (errorNumber == kNotRegularFile) return NotRegularFileText();
    char buffer[256] = {};
    // The return type of strerror_r selects the ErrorText overload, so both library variants
    // compile here.
    const char* text = ErrorText(strerror_r(errorNumber, buffer, sizeof(buffer)), buffer);
    if (text && *text) return std::string(text);
    char fallback[64];
    std::snprintf(fallback, sizeof(fallback), "Unknown error %d", errorNumber);
    return std::string(fallback);
}

}  // namespace platform
