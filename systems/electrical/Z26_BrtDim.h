#pragma once
// The four 5 V AC lighting-transformer banks: each is supplied while its AC
// bus is, at brightness 1 with the annunciator-light switch at TEST and 2 in
// its other positions.
class Z26_BrtDim {
public:
    static void Update(void* block);
};
