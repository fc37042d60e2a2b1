// Makes the sample installation's Offsets.Dat, Transponder's airport datum
// offsets: the header and every airport of the sample airports (apt.dat) at 0.0.
// Usage: offsets_make <apt.dat> <Offsets.Dat>
#include <cstdio>
#include <fstream>

#include "OffsetsMaker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: offsets_make <apt.dat> <Offsets.Dat>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "offsets_make: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2]);
    out << MakeOffsetsText(in);
    return out ? 0 : 1;
}
