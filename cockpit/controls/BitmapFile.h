#pragma once
// Reading the Windows bitmap files of the cockpit controls. Only a complete
// BMP loads: a missing, empty or truncated file, or one of another format,
// is refused, as the platform's bitmap loading from a file does. The name
// may be in Windows form and differ from the file's in letter case.
#include "Picture.h"

#include <string>

// On failure `reason` (when given) says why: the system's text, or that the
// file is no complete bitmap.
bool LoadBitmapFile(const char* path, draw::Picture& picture, std::string* reason = nullptr);
// The same check on bytes in memory.
bool LoadBitmapBytes(const unsigned char* data, std::size_t size, draw::Picture& picture);
