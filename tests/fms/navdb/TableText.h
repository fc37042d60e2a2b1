#pragma once
// The text of a database file as the tests read it back: its lines, and the
// fields of a line (runs of the separator as one, as the readers split them).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tabletext {

inline std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> Split(const std::string& line, char c) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, c))
        if (!field.empty()) out.push_back(field);
    return out;
}

}  // namespace tabletext
