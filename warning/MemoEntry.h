#pragma once
// One memo of the right E/WD column: a key unique per memo, its alert class
// (the sort order) and the line it shows.
#include <cstdint>

#include "EcamLineRecord.h"

struct MemoEntry {
    std::int32_t Id;
    std::int32_t AlertClass;
    EcamLineRecord Line;
};
