// Draws every control picture of the cockpit panels into the installation's
// cockpit bitmap folder.
//
// Usage: artwork_cockpit <cockpit folder> <stamp file>
#include <cstdio>
#include <fstream>
#include <string>

#include "CockpitArtwork.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <cockpit folder> <stamp file>\n", argv[0]);
        return 2;
    }
    std::string problem;
    if (!cockpit_artwork::WriteAll(argv[1], problem)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], problem.c_str());
        return 1;
    }
    std::ofstream(argv[2]) << cockpit_artwork::Files().size() << " pictures\n";
    return 0;
}
