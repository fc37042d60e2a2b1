#pragma once
// Whether the company-route files can be used: every *.Flp file (any case)
// of the folder the generic block's route slot names, in name order, read by
// the route reader, which names the first line it cannot use and why.
#include <vector>

#include "NavDatabaseCheck.h"

class RouteFileCheck {
public:
    static std::vector<NavDatabaseCheck::Table> Check(const void* block);
};
