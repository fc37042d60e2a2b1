#include "FmgsScenarioSections.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "CDualFmc.h"
#include "CRouteManager.h"
#include "SettingsFileClass.h"

namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A field written as a number that is not one: "nan", "inf", "1e999". An
// ident of capitals ("INF", "NAN") is a name, not a number.
bool NotFinite(std::string_view field) {
    field = Trim(field);
    if (field.empty() || field.size() > 40) return false;
    bool capitals = true, digit = false;
    for (char c : field) {
        if (!std::isupper(static_cast<unsigned char>(c))) capitals = false;
        if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
    }
    if (capitals && !digit) return false;
    const std::string text(field);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && !std::isfinite(value);
}

bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }
}  // namespace

bool FmgsScenarioSections::WriteSections(SettingsFileClass& file) { return fmc_.StoreFlightPlans(&file); }

void FmgsScenarioSections::ReadSections(SettingsFileClass& file) { fmc_.RestoreFlightPlans(file.GetFileName()); }

bool FmgsScenarioSections::CheckSection(const std::string& name, std::vector<std::string>& lines,
                                        std::string& problem) {
    std::string notes;
    for (std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key(Trim(std::string_view(line).substr(0, equals)));
        const std::string_view value = Trim(std::string_view(line).substr(equals + 1));
        if (StartsWith(key, "WAYPOINT") || StartsWith(key, "HOLD") || key == "ENDWPT") {
            for (std::size_t start = 0; start <= value.size();) {
                std::size_t bar = value.find('|', start);
                if (bar == std::string_view::npos) bar = value.size();
                if (NotFinite(value.substr(start, bar - start))) {
                    problem = key + " holds " + std::string(Trim(value.substr(start, bar - start))) + ", not a number";
                    return false;
                }
                start = bar + 1;
            }
            continue;
        }
        const bool count = key == "WPTS";
        if (!count && key != "V1" && key != "V2" && key != "VR") continue;
        const std::string text(value);
        char* end = nullptr;
        const long n = std::strtol(text.c_str(), &end, 10);
        if (end == text.c_str()) continue;  // the reader keeps its own value
        const long limit = count ? CRouteManager::kMaxRestoredWayPoints : 1000;
        const long limited = n < 0 ? 0 : (n > limit ? limit : n);
        if (limited == n) continue;
        line = key + " = " + std::to_string(limited);
        notes += (notes.empty() ? "" : ", ") + key + " = " + text + " is out of range: " + std::to_string(limited) + " used";
    }
    (void)name;
    problem = notes;
    return true;
}
