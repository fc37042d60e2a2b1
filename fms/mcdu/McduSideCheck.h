#pragma once
// The side (0 or 1) and the block that every MCDU object binds to, refused
// with the texts both the manager and the messages report.
#include "KT_ErrorReport.h"

inline bool CheckMcduSideAndBlock(KT_ErrorReport& report, const char* place, int side, const void* block) {
    if (side < 0) {
        report.SetErrorNumber(place, "Side Less than zero", side);
        return false;
    }
    if (side >= 2) {
        report.SetErrorNumber(place, "Side > CENTER", side);
        return false;
    }
    if (!block) {
        report.SetError(place, "Shared Memory pointer is NULL");
        return false;
    }
    return true;
}
