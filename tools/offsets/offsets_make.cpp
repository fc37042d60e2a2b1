// Makes the sample installation's Offsets.Dat, Transponder's airport datum
// offsets: the header and every airport of the sample airports (apt.dat) at 0.0.
// Usage: offsets_make <apt.dat> <Offsets.Dat>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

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
    out << ";\n;Airport ground level datum offsets for Google Earth \n\n";
    std::string line;
    while (std::getline(in, line)) {
        // An airport: "1 <elevation> <tower> <unused> <ident> <name>".
        std::istringstream fields(line);
        std::string code, elevation, tower, unused, ident;
        if (!(fields >> code >> elevation >> tower >> unused >> ident) || code != "1" || ident.size() > 4) continue;
        std::string name;
        std::getline(fields, name);
        const auto first = name.find_first_not_of(' ');
        name = first == std::string::npos ? "" : name.substr(first);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (name.size() > 48) name.resize(48);
        char text[128];
        std::snprintf(text, sizeof text, "%s| %6.1f| %s\n", ident.c_str(), 0.0, name.c_str());
        out << text;
    }
    return out ? 0 : 1;
}
