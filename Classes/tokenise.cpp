/*
 * Cuts a writable string in place into pointers to its own parts, so the text must outlive the
 * fields; the token splitters drop empty fields, the single-character splitters keep them.
 */
#include <cstring>

#include "TextFunctions.h"

int SplitFields(char* text, const char* delimiters, char** fields, int max, int fieldCount) {
    if (!fields || fieldCount < 1) return 0;
    // One entry is held back for the closing pointer stored after the loop.
    if (max > fieldCount - 1) max = fieldCount - 1;
    if (max < 0) max = 0;
    if (!text) {
        fields[0] = nullptr;
        return 0;
    }
    if (!delimiters) delimiters = "";
    int count = 0;
    char* save = nullptr;
    char* token = strtok_r(text, delimiters, &save);
    while (token && count < max) {
        fields[count++] = token;
        token = strtok_r(nullptr, delimiters, &save);
    }
    fields[count] = token;  // null, or the next token when max stopped the split
    return count;
}

int SplitTokens(char* text, const char* delimiters, char** fields, int fieldCount) {
    return SplitFields(text, delimiters, fields, fieldCount - 1, fieldCount);
}

// max counts cuts, not fields: "a,,b" cut at the comma with max 1 gives "a" and ",b" and returns
// 2. Entries beyond the count stay untouched.
int SplitAtChar(char* text, const char* separator, char** fields, int max, int fieldCount) {
    if (!fields || fieldCount < 1) return 0;
    if (max > fieldCount - 1) max = fieldCount - 1;
    if (max < 0) max = 0;
    fields[0] = text;
    if (!text || !separator) return 0;
    const char sep = separator[0];
    int count = 1;
    char* p = text;
    // An empty separator yields one field, the whole text.
    if (sep != '\0') {
        while (count - 1 < max) {
            char* hit = std::strchr(p, sep);
            if (!hit) break;
            *hit = '\0';
            p = hit + 1;
            fields[count++] = p;
        }
    }
    return count;
}

int SplitAtCharAll(char* text, const char* separator, char** fields, int fieldCount) {
    return SplitAtChar(text, separator, fields, fieldCount - 1, fieldCount);
}
