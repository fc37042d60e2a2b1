/*
 * Registers the control unit's ident strings from the constructor, passing one static flag that
 * all instances share.
 */
#include "FADEC.h"

#include "ConfigControl.h"

void FADEC::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "FADEC Class ",
                        {"%Z% FADEC KT2061 FADEC.h $Revision: 1.3 $ ", "%Z% FADEC KT2061 FADEC.cpp $Revision: 1.6 $ ",
                         "%Z% FADEC KT2061 FADEC_Out.h $Revision: 1.2 $ ",
                         "%Z% FADEC KT2061 N1Limit.cpp $Revision: 1.1 $ "});
}

FADEC::FADEC() { RegisterRevisions(); }
