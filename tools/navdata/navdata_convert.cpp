// The navigation database of an installation, from public navigation data:
// the sample's at build time, any other region's (the whole world) by hand.
//
//   navdata_convert [--origin TEXT] [--notice FILE] [--routes FOLDER] SOURCE... OUTPUT-FOLDER
//
// Each SOURCE is a folder or a file of a known name (NavDataSources.h).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NavDataConverter.h"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: navdata_convert [--origin TEXT] [--notice FILE] [--routes FOLDER] SOURCE... OUTPUT-FOLDER\n"
                 "  SOURCE: a folder holding apt.dat, nav.dat, fix.dat and awy.dat (each plain or .gz, also in its\n"
                 "          Airports/ and Navaids/ subfolders), or one such file; sids.txt, stars.txt, missed.txt,\n"
                 "          routes.txt and README.md are taken too\n"
                 "  --origin TEXT   what the data is, for the tables' header lines (default: the apt.dat folder)\n"
                 "  --notice FILE   the data's licence notice, copied into NavDataLicence.txt\n"
                 "  --routes FOLDER also writes the company routes of routes.txt there\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    NavDataSources sources;
    std::string routes, notice;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool valued = a == "--origin" || a == "--notice" || a == "--routes";
        if (valued && i + 1 >= argc) return Usage();
        if (a == "--origin") sources.origin = argv[++i];
        else if (a == "--notice") notice = argv[++i];
        else if (a == "--routes") routes = argv[++i];
        else if (a.size() > 1 && a[0] == '-') return Usage();
        else paths.push_back(a);
    }
    if (paths.size() < 2) return Usage();
    const std::string output = paths.back();
    paths.pop_back();
    std::string error;
    for (const std::string& p : paths)
        if (!sources.Add(p, error)) {
            std::fprintf(stderr, "navdata_convert: %s\n", error.c_str());
            return 1;
        }
    if (!notice.empty()) sources.notice = notice;
    return ConvertNavData(sources, output, routes, true);
}
