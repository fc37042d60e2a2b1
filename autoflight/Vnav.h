#pragma once
// Managed vertical guidance (pitch mode 12) is flown by the command
// selection; this part only answers whether it may be used.
#include "ApBase.h"

class Vnav : public ApBase {
public:
    Vnav()
        : ApBase("%Z% KTP0001_02 KT-P-0001-02-7533 Vnav.cpp $Revision: 1.1 $ ",
                 "%Z% KTP0001_02 KT-P-0001-02-7533 Vnav.h $Revision: 1.1 $ ") {}

    bool IsAvailable() const { return data_->lateralMode == lateral_mode::kNav; }
};
