#pragma once
// A file read whole, taken only as a regular file: a pipe, a device or a
// folder of that name is refused without waiting on it.
#include <cstddef>
#include <string>

namespace platform {

// The file's bytes; false with the reason (the system's text, "not a regular
// file" or "larger than N MB") when it cannot be read whole within limit bytes.
bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes, std::string& problem);

}  // namespace platform
