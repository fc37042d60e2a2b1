#include "OffsetsMaker.h"

#include <cstdio>
#include <sstream>

namespace {
bool Printable(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}
}  // namespace

std::string MakeOffsetsText(std::istream& airports) {
    std::string out = ";\n;Airport ground level datum offsets for Google Earth \n\n";
    std::string line;
    while (std::getline(airports, line)) {
        std::istringstream fields(line);
        std::string code, elevation, tower, unused, ident;
        if (!(fields >> code >> elevation >> tower >> unused >> ident) || code != "1" || ident.size() > 4) continue;
        // The offsets reader splits at bars and skips comment lines; a
        // control character would cut or split the line.
        if (ident.find('|') != std::string::npos || ident[0] == ';' || !Printable(ident)) continue;
        std::string name;
        std::getline(fields, name);
        const auto first = name.find_first_not_of(' ');
        name = first == std::string::npos ? "" : name.substr(first);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        for (char& c : name)
            if (c != '\t' && !Printable(std::string(1, c))) c = ' ';
        if (name.size() > 48) name.resize(48);
        if (name.empty()) name = ident;  // the reader refuses a line without a name
        char text[128];
        std::snprintf(text, sizeof text, "%s| %6.1f| %s\n", ident.c_str(), 0.0, name.c_str());
        out += text;
    }
    return out;
}
