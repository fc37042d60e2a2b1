#pragma once
// Facts about the running program: its file, its folder, and the system's
// message texts for error numbers.
#include <string>

namespace platform {

// The full file name of the running program (from /proc/self/exe); empty
// when it cannot be read.
std::string ProgramFile();

// The folder of the running program, without a trailing '/' ("/" for a
// program in the root); empty when the file name cannot be read.
std::string ProgramFolder();

// The system's message text for an errno value (strerror_r); never empty.
std::string SystemErrorText(int errorNumber);

}  // namespace platform
