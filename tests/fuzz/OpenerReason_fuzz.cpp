// What a document opener wrote to its error output, of any bytes, made into
// the reason line of a failed start: one line, printable, within its size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KT_ShellOpenFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string output(reinterpret_cast<const char*>(data), size);
    const std::string reason = KT_ShellOpenFile::OpenerReason(output);
    if (reason.size() > KT_ShellOpenFile::kReasonSize) std::abort();
    for (char c : reason)
        if (static_cast<unsigned char>(c) < ' ' || c == 127) std::abort();
    if (!reason.empty() && (reason.front() == ' ' || reason.back() == ' ')) std::abort();
    return 0;
}
