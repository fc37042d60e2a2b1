#pragma once
// The cabin altitude dial: metres, shown in feet truncated to tens; the
// dial spans 0..10000 ft.
#include "CabinDial.h"

class SdCAbAlt : public CabinDial {
public:
    SdCAbAlt();
    void Draw(float metres, int state);
    static double Feet(float metres);
};
