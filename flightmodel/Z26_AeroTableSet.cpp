// The table set of the Z26 aerodynamic model as a whole.
#include "Z26_AeroTables.h"

using namespace z26aero;

namespace {
int users = 0;

// Every table of the set, once: each is created, deleted and has its ident
// registered in this order.
#define Z26_AERO_TABLES(X)                                                                                  \
    X(WingFlapArea) X(KDR) X(CL0) X(CL0F) X(CLAF) X(CLDE) X(CD0) X(KD) X(CD0H) X(KH) X(CDGEAR) X(CYBTO)   \
    X(CYBV) X(CM0H) X(CMAH) X(CMDE) X(CNBV) X(CYBVER) X(FV) X(CYDRER) X(CLPER) X(DCMNZE) X(CLH) X(CDDS)   \
    X(CYDR) X(CYR) X(CLDR) X(CLP) X(CLPTO) X(CLPDOT) X(CLR) X(CNP) X(CNR) X(CLDS) X(CNDR) X(CLDA) X(CLW)  \
    X(CMWR)

using Step = void (*)();
struct Table {
    Step create;
    Step destroy;
    Step registerIdent;
};
constexpr Table kTables[] = {
#define Z26_AERO_TABLE_ROW(name) {Create##name, Delete##name, Register##name},
    Z26_AERO_TABLES(Z26_AERO_TABLE_ROW)
#undef Z26_AERO_TABLE_ROW
};
#undef Z26_AERO_TABLES
static_assert(sizeof kTables / sizeof kTables[0] == 38);
}  // namespace

namespace z26aero {

void CreateTables() {
    if (users++ > 0) return;
    for (const Table& t : kTables) t.create();
}

void DeleteTables() {
    if (users == 0 || --users > 0) return;
    for (const Table& t : kTables) t.destroy();
}

void RegisterTableIdents() {
    for (const Table& t : kTables) t.registerIdent();
}

int TableUsers() { return users; }

}  // namespace z26aero
