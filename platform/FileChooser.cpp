/*
 * Holds one process-wide chooser pointer, null until SetFileChooser stores one; the caller keeps
 * ownership.
 */
#include "FileChooser.h"

namespace platform {
namespace {
FileChooser*& Current() {
    static FileChooser* chooser = nullptr;
    return chooser;
}
}  // namespace

void SetFileChooser(FileChooser* chooser) { Current() = chooser; }
FileChooser* GetFileChooser() { return Current(); }

}  // namespace platform
