/*
 * Sets the thrust and idle values by body fit; no data record or both flags set gives 2.0 and
 * -1.5.
 */
#include "AtN1.h"

AtN1::AtN1()
    : AtBase("%Z% KTP0001_02 KT-P-0001-02-7605 AtN1.cpp $Revision: 1.2 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7605 AtN1.h $Revision: 1.1 $ ") {}

void AtN1::SetAircraftFit() {
    const bool wide = data_ && data_->wideBody && !data_->narrowBody;
    thrustValue_ = wide ? 3.0 : 2.0;
    idleValue_ = wide ? -2.5 : -1.5;
}
