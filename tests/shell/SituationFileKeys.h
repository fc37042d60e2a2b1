#pragma once
// The keys of a saved situation file, for tests that compare two of them.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// A situation file's keys by their section ("[AIRCAFT]ALT") with the values
// as written; a waypoint line's fields by its fix and field, "[FMGS_ACT]WAYPOINT
// PAM@1#4" (the first PAM's field 4), so that a fix lost or added is that
// fix's alone. The pseudo waypoints (T/C, T/D, (LIM), (DECEL) ...) are where
// the predictions place them, anew after a load, and are left out.
inline std::map<std::string, std::string> SituationKeys(const std::string& text) {
    std::map<std::string, std::string> out;
    std::map<std::string, int> seen;  // fixes by section and ident
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            section = line;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        key.erase(key.find_last_not_of(" \t") + 1);
        value.erase(0, std::min(value.size(), value.find_first_not_of(" \t")));
        value.erase(value.find_last_not_of(" \t") + 1);
        if (key.rfind("WAYPOINT", 0) == 0) {
            std::vector<std::string> f;
            std::istringstream fields(value);
            for (std::string x; std::getline(fields, x, '|');) f.push_back(x);
            const std::string ident = f.size() > 2 ? f[2] : "";
            if (ident.empty() || ident[0] == '(' || ident == "T/C" || ident == "T/D") continue;
            const std::string fix = section + "WAYPOINT " + ident + "@" + std::to_string(++seen[section + ident]);
            for (std::size_t field = 0; field < f.size(); ++field) out.emplace(fix + "#" + std::to_string(field), f[field]);
            continue;
        }
        out.emplace(section + key, value);
    }
    return out;
}

