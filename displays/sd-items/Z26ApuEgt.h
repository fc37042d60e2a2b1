#pragma once
// The wide-body APU EGT dial: the narrow-body dial's drawing with the
// wide-body tables and scale marks.
#include "Z15ApuEgt.h"

class Z26ApuEgt : public Z15ApuEgt {
public:
    Z26ApuEgt();
    void DrawScale() override;
};
