#pragma once
// What the readers of the database tables share: the data lines of a file,
// the slots of a table whose slot 0 stays the empty "none" record, the report
// of lines a full table dropped and the header comments of a file.
#include <type_traits>

#include "NavDataFile.h"

namespace navtable {

inline constexpr int kLineLimit = 255;

// Every line after the first (the title line) of an open file, at most
// kLineLimit characters, to take(char* line) or take(char* line, int number),
// number counting the file's lines from 1.
template <class Take>
void ForEachDataLine(NavDataFile& file, Take take) {
    char line[kLineLimit + 1];
    if (!file.ReadLine(line, sizeof(line), kLineLimit)) return;
    for (int number = 2; file.ReadLine(line, sizeof(line), kLineLimit); ++number) {
        if constexpr (std::is_invocable_v<Take&, char*, int>) take(line, number);
        else take(line);
    }
}

// The next free slot, slot 0 kept empty; null when the table is full (the
// line then counts as dropped and overflow is set).
template <class Record, int N>
Record* NextSlot(Record (&slots)[N], int& count, bool& overflow, int& droppedLines) {
    if (count == 0) count = 1;
    if (count >= N) {
        overflow = true;
        ++droppedLines;
        return nullptr;
    }
    return &slots[count++];
}

// "<table> table full: <n> lines not stored" at place, when lines were dropped.
void ReportDroppedLines(KT_ErrorReport& report, const char* place, const char* table, int droppedLines);

// The comment lines at the head of the file at path, none once the table is
// loaded; the file's error text in report when it cannot be opened.
int ReadHeaderComments(KT_ErrorReport& report, bool loaded, const char* path, char* buffer, int maxLines, int width);

}  // namespace navtable
