/*
 * Registers the page's ident strings, then passes the report on to both layouts, whichever of them
 * is shown.
 */
#include "Z15Elex.h"

#include "ConfigControl.h"

namespace {
bool identsRegistered = false;
}  // namespace

void Z15Elex::ReportVersion() {
    RegisterClassIdents(identsRegistered, "Z15Elex",
                        {"%Z% Z15Elex KT-P-0001-03-2512 Z15Elex.cpp 1.1",
                         "%Z% Z15Elex KT-P-0001-03-2512 Z15Elex.h 1.1"});
    base_.RegisterIdents();
    variant_.ReportVersion();
}
