#include "KTP0001_02_AfcsFgpInterface.h"

#include "ConfigControl.h"

KTP0001_02_AfcsFgpInterface::KTP0001_02_AfcsFgpInterface(void* block) : interfaceBlock_(block) {
    SetAircraftFit(8);
    PowerOff();
}

void KTP0001_02_AfcsFgpInterface::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "KTP0001_02_AfcsFgpInterface",
                        {"%Z% KTP0001_02 KT-P-0001-02-7510 KTP0001_02_AfcsFgpInterface $Revision: 1.4 $ "});
}
