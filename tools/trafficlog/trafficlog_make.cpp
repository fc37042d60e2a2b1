// Makes the sample TrafficLog.dat from the sample airways (awy.dat).
// Usage: trafficlog_make <awy.dat> <TrafficLog.dat>
#include <cstdio>
#include <fstream>

#include "TrafficLogMaker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: trafficlog_make <awy.dat> <TrafficLog.dat>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "trafficlog_make: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2]);
    out << MakeTrafficLog(in);
    return out ? 0 : 1;
}
