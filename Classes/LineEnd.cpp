/*
 * Rewrites a line end in place.
 */
#include "LineEnd.h"

#include <cstring>

void NormaliseLineEnd(char* buffer, std::FILE* file) {
    size_t len = std::strlen(buffer);
    if (len >= 2 && buffer[len - 2] == '\r' && buffer[len - 1] == '\n') {
        buffer[len - 2] = '\n';
        buffer[len - 1] = '\0';
    } else if (len >= 1 && buffer[len - 1] == '\r') {
        // Reads one character ahead; anything but a newline is pushed back, so the next read still
        // gets it.
        int next = std::fgetc(file);
        if (next == '\n') buffer[len - 1] = '\n';
        else if (next != EOF) std::ungetc(next, file);
    }
}
