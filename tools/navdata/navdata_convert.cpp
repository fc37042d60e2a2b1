// The navigation database of the sample installation, converted at build time.
//
//   navdata_convert <source folder> <output folder> [<company-routes folder>]
#include <cstdio>

#include "NavDataConverter.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: navdata_convert <source folder> <output folder> [<company-routes folder>]\n");
        return 2;
    }
    return ConvertNavData(argv[1], argv[2], argc == 4 ? argv[3] : "", true);
}
