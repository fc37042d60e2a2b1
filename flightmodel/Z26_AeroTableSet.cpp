// The table set of the Z26 aerodynamic model as a whole.
#include "Z26_AeroTables.h"

using namespace z26aero;

namespace {
int users = 0;

using Step = void (*)();
constexpr Step kCreate[] = {
    CreateWingFlapArea, CreateKDR, CreateCL0, CreateCL0F, CreateCLAF, CreateCLDE, CreateCD0, CreateKD,
    CreateCD0H, CreateKH, CreateCDGEAR, CreateCYBTO, CreateCYBV, CreateCM0H, CreateCMAH, CreateCMDE,
    CreateCNBV, CreateCYBVER, CreateFV, CreateCYDRER, CreateCLPER, CreateDCMNZE, CreateCLH, CreateCDDS,
    CreateCYDR, CreateCYR, CreateCLDR, CreateCLP, CreateCLPTO, CreateCLPDOT, CreateCLR, CreateCNP, CreateCNR,
    CreateCLDS, CreateCNDR, CreateCLDA, CreateCLW, CreateCMWR
};
constexpr Step kDelete[] = {
    DeleteWingFlapArea, DeleteKDR, DeleteCL0, DeleteCL0F, DeleteCLAF, DeleteCLDE, DeleteCD0, DeleteKD,
    DeleteCD0H, DeleteKH, DeleteCDGEAR, DeleteCYBTO, DeleteCYBV, DeleteCM0H, DeleteCMAH, DeleteCMDE,
    DeleteCNBV, DeleteCYBVER, DeleteFV, DeleteCYDRER, DeleteCLPER, DeleteDCMNZE, DeleteCLH, DeleteCDDS,
    DeleteCYDR, DeleteCYR, DeleteCLDR, DeleteCLP, DeleteCLPTO, DeleteCLPDOT, DeleteCLR, DeleteCNP, DeleteCNR,
    DeleteCLDS, DeleteCNDR, DeleteCLDA, DeleteCLW, DeleteCMWR
};
constexpr Step kRegister[] = {
    RegisterWingFlapArea, RegisterKDR, RegisterCL0, RegisterCL0F, RegisterCLAF, RegisterCLDE, RegisterCD0,
    RegisterKD, RegisterCD0H, RegisterKH, RegisterCDGEAR, RegisterCYBTO, RegisterCYBV, RegisterCM0H,
    RegisterCMAH, RegisterCMDE, RegisterCNBV, RegisterCYBVER, RegisterFV, RegisterCYDRER, RegisterCLPER,
    RegisterDCMNZE, RegisterCLH, RegisterCDDS, RegisterCYDR, RegisterCYR, RegisterCLDR, RegisterCLP,
    RegisterCLPTO, RegisterCLPDOT, RegisterCLR, RegisterCNP, RegisterCNR, RegisterCLDS, RegisterCNDR,
    RegisterCLDA, RegisterCLW, RegisterCMWR
};
}  // namespace

namespace z26aero {

void CreateTables() {
    if (users++ > 0) return;
    for (Step s : kCreate) s();
}

void DeleteTables() {
    if (users == 0 || --users > 0) return;
    for (Step s : kDelete) s();
}

void RegisterTableIdents() {
    for (Step s : kRegister) s();
}

int TableUsers() { return users; }

}  // namespace z26aero
