#pragma once
// Writes the option file from the option fields of the generic block, in the
// sections and keys that the option reader looks for, so that a saved file
// reads back into the same fields.
#include <string>

class OptionFileWriter {
public:
    // The whole file text for the block's option fields. Values that are no
    // number are written as the reader's defaults.
    static std::string Compose(const void* block);
    // Replaces the file with the composed text, whole or not at all; on false
    // the old file is kept and error says why.
    static bool Write(const void* block, const char* path, std::string& error);
};
