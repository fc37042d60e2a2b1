#pragma once
// What a reader of a navigation-database file takes and leaves out, counted
// without keeping what it reads (the checks' figures).
#include "RefusedLines.h"

struct TableCount {
    int entries = 0;        // records the reader takes
    RefusedLines refused;   // the lines it leaves out, the first one's number and reason
};
