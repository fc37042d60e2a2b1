#include "FmgsScenarioSections.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <string_view>

#include "CDualFmc.h"
#include "CMcduBasePage.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "ScenarioContent.h"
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

// The whole text as a whole number; one beyond 64 bits reads as the largest of its sign.
bool ReadWhole(std::string_view text, long long& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return false;
    if (ec == std::errc::result_out_of_range) value = text.front() == '-' ? -9223372036854775807LL : 9223372036854775807LL;
    return ec == std::errc() || ec == std::errc::result_out_of_range;
}

// A value held to [min, max] in six decimals, rounded inwards where the
// limit has more, so that the text reads back inside the range.
std::string Fixed(double value, double min, double max) {
    std::string text = ScenarioContent::SixDecimals(value);
    double back = 0.0;
    ScenarioContent::ParseNumber(text, back);
    if (back < min) text = ScenarioContent::SixDecimals(std::ceil(min * 1e6) / 1e6);
    else if (back > max) text = ScenarioContent::SixDecimals(std::floor(max * 1e6) / 1e6);
    return text;
}

// What each value of a plan is held to: the ranges the MCDU's own entries
// and pages put in the fields (0 where a field may be left unentered), the
// lengths of the plan's text fields, and for the fuel and weight outputs the
// simulator's own.
enum class Kind { Number, Whole, Text, Ident, FlightLevel };
struct Rule {
    std::string key;
    Kind kind;
    double min = 0.0;
    double max = 0.0;
    bool zeroUnset = false;  // 0 stands for "not entered" and passes
    bool signUnset = false;  // so does any value below 0 (-1)
};

std::vector<Rule> PlanRules() {
    using Page = CMcduBasePage;
    const Page::EntryLimits l = Page::LimitsInUse();
    const double lowestCruise = Page::kLowestFlightLevelFeet * Page::kMetresPerFoot;
    const double highestCruise = Page::kHighestFlightLevelFeet * Page::kMetresPerFoot;
    double fuelMin = 0.0, fuelMax = 0.0, zfwMin = 0.0, zfwMax = 0.0;
    ScenarioContent::ValueRange("AIRCAFT", "FUEL", fuelMin, fuelMax);
    ScenarioContent::ValueRange("AIRCAFT", "ZFW", zfwMin, zfwMax);
    const FmcSharedData* d = nullptr;
    auto text = [](std::size_t size) { return static_cast<double>(size - 1); };
    std::vector<Rule> rules = {
        {"ORIG", Kind::Ident, 0, text(sizeof d->Origin)},
        {"DEST", Kind::Ident, 0, text(sizeof d->Destination)},
        {"CRZ_ALT", Kind::Number, lowestCruise, highestCruise, true},
        {"COST_IDX", Kind::Whole, 0, kMaxCostIndex},
        {"FROM", Kind::Text, 0, text(sizeof d->FromTo.Text)},
        {"FLVL", Kind::FlightLevel, Page::kLowestFlightLevelFeet / 100.0, Page::kHighestFlightLevelFeet / 100},
        {"FLNBR", Kind::Text, 0, text(sizeof d->FlightNumber.Text)},
        {"CG", Kind::Number, l.CgMin, l.CgMax, true},
        // The fuel predictions put lighter weights and smaller block fuels than the entries take.
        {"ZFW", Kind::Number, 0, l.WeightMax},
        {"BLOCK", Kind::Number, 0, l.FuelLoadMax},
        {"CG_NOW", Kind::Number, l.CgMin, l.CgMax, true},
        {"FUEL_NOW", Kind::Number, fuelMin, fuelMax},
        {"GW_NOW", Kind::Number, zfwMin, zfwMax + fuelMax},
        {"FUEL_T", Kind::Number, fuelMin, fuelMax},
        {"FUEL_R", Kind::Number, fuelMin, fuelMax},
        {"FUEL_X", Kind::Number, fuelMin, fuelMax},
        {"FUEL_A", Kind::Number, fuelMin, fuelMax},
        {"FUEL_F", Kind::Number, fuelMin, fuelMax},
        {"FUEL_B", Kind::Number, fuelMin, fuelMax},
        {"EOF", Kind::Number, fuelMin, fuelMax},
        {"WND_CLB", Kind::Whole, 0, 5},
        {"WND_CRZ", Kind::Whole, 0, 5},
        {"WND_DES", Kind::Whole, 0, 5},
        {"QNH_TEXT", Kind::Text, 0, text(sizeof d->QnhText)},
        {"V1", Kind::Whole, Page::kLowestTakeOffSpeed, Page::kHighestTakeOffSpeed, true},
        {"VR", Kind::Whole, Page::kLowestTakeOffSpeed, Page::kHighestTakeOffSpeed, true},
        {"V2", Kind::Whole, Page::kLowestTakeOffSpeed, Page::kHighestTakeOffSpeed, true},
        {"ILS_ID", Kind::Text, 0, text(sizeof d->Ils.IlsIdent)},
        {"ILS_R_ID", Kind::Text, 0, text(sizeof d->PendingIls.IlsIdent)},
        {"APPR_STAR", Kind::Text, 0, text(sizeof d->ApproachTexts[2].Text)},
        {"APPR_VIA", Kind::Text, 0, text(sizeof d->ApproachTexts[1].Text)},
        {"APPR_RNWY", Kind::Text, 0, text(sizeof d->ApproachTexts[0].Text)},
        // The MCDU's pilot-waypoint naming counters.
        {"LL_INDEX", Kind::Whole, 0, 19},
        {"PBD_INDEX", Kind::Whole, 0, 19},
        {"PD_INDEX", Kind::Whole, 0, 19},
        {"PDX_INDEX", Kind::Whole, 0, 19},
    };
    // Altitudes: from the lowest the aircraft may be to the MCDU's highest altitude entry.
    double lowest = 0.0, highest = 0.0;
    ScenarioContent::ValueRange("AIRCAFT", "ALT", lowest, highest);
    for (const char* key : {"MDA", "DH", "EOACC", "THRRED", "ACCALT", "GA_EOACC", "GA_THRRED", "GA_ACCALT"})
        rules.push_back({key, Kind::Number, lowest, Page::kHighestAltitudeEntry});
    // Approach speeds as the VAPP entry takes them, kept in m/s; -1 for none.
    const double slowest = Page::kLowestApproachSpeed * Page::kMetresPerSecondPerKnot;
    const double fastest = Page::kHighestApproachSpeed * Page::kMetresPerSecondPerKnot;
    for (const char* key : {"VLS_APP", "VAP_APP"}) rules.push_back({key, Kind::Number, slowest, fastest, true, true});
    // Winds and courses as the wind and course entries take them.
    rules.push_back({"LND_WND_D", Kind::Number, 0, 360});
    rules.push_back({"LND_WND_S", Kind::Number, 0, Page::kHighestWindSpeed});
    rules.push_back({"ILS_CRS", Kind::Whole, 0, 360});
    rules.push_back({"ILS_R_CRS", Kind::Whole, 0, 360});
    for (const char* phase : {"WND_CLB", "WND_CRZ", "WND_DES"})
        for (char entry = '0'; entry <= '4'; ++entry) {
            const std::string group = std::string(phase) + entry;
            // The table keeps its speeds in m/s.
            rules.push_back({group + "D", Kind::Number, 0, 360});
            rules.push_back({group + "S", Kind::Number, 0, Page::kHighestWindSpeed * Page::kMetresPerSecondPerKnot});
            rules.push_back({group + "F", Kind::Number, lowest, Page::kHighestAltitudeEntry});
            rules.push_back({group + "T", Kind::Text, 0, text(sizeof d->Winds[0][0].Text)});
        }
    for (const char* key : {"DEPART_RNWY", "DEPART_STAR", "DEPART_SID", "DEPART_TRANS"})
        rules.push_back({key, Kind::Text, 0, text(sizeof d->DepartureTexts[0])});
    for (const char* key : {"ARIVAL_RNWY", "ARIVAL_STAR", "ARIVAL_SID", "ARIVAL_VIA", "ARIVAL_TRANS"})
        rules.push_back({key, Kind::Text, 0, text(sizeof d->ArrivalTexts[0])});
    for (const char* key : {"FLEX", "QNH_VAL", "APP_TEMP", "ILS_T_IND", "ILS_L_IND", "ILS_M_IND", "ILS_R_IND",
                            "APPR_TYPE_S", "APPR_TYPE_U"})
        rules.push_back({key, Kind::Whole, -2147483648.0, 2147483647.0});
    return rules;
}

const Rule* FindRule(const std::vector<Rule>& rules, const std::string& key) {
    for (const Rule& rule : rules)
        if (key == rule.key) return &rule;
    return nullptr;
}

// The value held to its rule. False leaves the line out, with `note` saying
// why; true with a note says what is used in its place.
bool HoldToRule(const Rule& rule, std::string_view value, std::string& used, std::string& note) {
    const std::string shown = ScenarioContent::Shown(value);
    switch (rule.kind) {
        case Kind::Text:
        case Kind::Ident: {
            if (rule.kind == Kind::Ident)
                for (char c : value)
                    if (!std::isalnum(static_cast<unsigned char>(c))) {
                        note = shown + " is not an ident: left as it was";
                        return false;
                    }
            const std::size_t length = static_cast<std::size_t>(rule.max);
            if (value.size() <= length) return true;
            used = std::string(value.substr(0, length));
            note = shown + " is out of range: " + used + " used";
            return true;
        }
        case Kind::FlightLevel: {
            if (value.empty()) return true;
            const bool prefixed = StartsWith(value, "FL");
            const std::string_view digits = prefixed ? value.substr(2) : value;
            long long level = 0;
            if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos ||
                !ReadWhole(digits, level)) {
                note = shown + " is not a flight level: left as it was";
                return false;
            }
            // As the MCDU reads it: four or five digits alone are feet.
            if (!prefixed && digits.size() >= 4) level /= 100;
            const long long limited = level < rule.min ? static_cast<long long>(rule.min)
                                                       : (level > rule.max ? static_cast<long long>(rule.max) : level);
            if (limited == level) return true;
            char text[16];
            std::snprintf(text, sizeof text, "FL%03lld", limited);
            used = text;
            note = shown + " is out of range: " + used + " used";
            return true;
        }
        case Kind::Whole: {
            long long n = 0;
            if (!ReadWhole(value, n)) {
                note = shown + " is not a whole number: left as it was";
                return false;
            }
            if (rule.zeroUnset && n == 0) return true;
            const double lowest = rule.zeroUnset && n < 0 ? 0.0 : rule.min;
            const long long limited = n < lowest ? static_cast<long long>(lowest)
                                                 : (n > rule.max ? static_cast<long long>(rule.max) : n);
            if (limited == n) return true;
            used = std::to_string(limited);
            note = shown + " is out of range: " + used + " used";
            return true;
        }
        case Kind::Number: {
            double v = 0.0;
            if (!ScenarioContent::ParseNumber(value, v)) {
                note = shown + " is not a number: left as it was";
                return false;
            }
            if ((rule.zeroUnset && v == 0.0) || (rule.signUnset && v < 0.0)) return true;
            // Below the range a field that may be left unentered is left so.
            const double lowest = rule.zeroUnset && v < 0.0 ? 0.0 : rule.min;
            const double limited = v < lowest ? lowest : (v > rule.max ? rule.max : v);
            if (limited == v) return true;
            used = Fixed(limited, lowest, rule.max);
            note = shown + " is out of range: " + used + " used";
            return true;
        }
    }
    return true;
}

// The slot number of a "WAYPOINT<n>" key, or -1.
int WayPointSlot(const std::string& key) {
    if (!StartsWith(key, "WAYPOINT") || key.size() == 8 || key.size() > 12) return -1;
    long long slot = 0;
    if (!ReadWhole(std::string_view(key).substr(8), slot) || slot < 0) return -1;
    return static_cast<int>(slot);
}
}  // namespace

bool FmgsScenarioSections::WriteSections(SettingsFileClass& file) { return fmc_.StoreFlightPlans(&file); }

void FmgsScenarioSections::ReadSections(SettingsFileClass& file) { fmc_.RestoreFlightPlans(file.GetFileName()); }

bool FmgsScenarioSections::CheckSection(const std::string& name, std::vector<std::string>& lines,
                                        std::string& problem) {
    const std::vector<Rule> rules = PlanRules();
    std::vector<std::string> kept;
    std::vector<std::string> notes;
    std::size_t countLine = std::string::npos;
    std::string countText;
    int lastSlot = -1;
    for (std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            kept.push_back(line);
            continue;
        }
        const std::string key(Trim(std::string_view(line).substr(0, equals)));
        const std::string value(Trim(std::string_view(line).substr(equals + 1)));
        const std::string shown = key + " = " + ScenarioContent::Shown(value);
        const int slot = WayPointSlot(key);
        if (slot >= 0 || StartsWith(key, "HOLD") || key == "ENDWPT") {
            for (std::size_t start = 0; start <= value.size();) {
                std::size_t bar = value.find('|', start);
                if (bar == std::string::npos) bar = value.size();
                if (NotFinite(std::string_view(value).substr(start, bar - start))) {
                    problem = key + " holds " + std::string(Trim(std::string_view(value).substr(start, bar - start))) +
                              ", not a number";
                    return false;
                }
                start = bar + 1;
            }
            // The reader would leave these out without a word; the rest of the plan is read.
            if (slot >= 0 && !CWayPoint::IsReadableLine(value.c_str())) {
                notes.push_back(shown + " cannot be read: the waypoint is left out");
                continue;
            }
            if (key == "ENDWPT" && !CWayPoint::IsReadableLine(value.c_str())) {
                notes.push_back(shown + " cannot be read: the destination is left as it was");
                continue;
            }
            if (StartsWith(key, "HOLD") && !CWayPoint::IsReadableHoldLine(value.c_str())) {
                notes.push_back(shown + " cannot be read: the hold is left as its waypoint gives it");
                continue;
            }
            if (slot > lastSlot) lastSlot = slot;
            kept.push_back(line);
            continue;
        }
        if (key == "WPTS") {
            countLine = kept.size();
            countText = value;
            kept.push_back(line);
            continue;
        }
        const Rule* rule = FindRule(rules, key);
        std::string used, note;
        if (!rule || HoldToRule(*rule, value, used, note)) {
            if (!note.empty()) {
                kept.push_back(key + " = " + used);
                notes.push_back(key + " = " + note);
            } else {
                kept.push_back(line);
            }
        } else {
            notes.push_back(key + " = " + note);
        }
    }
    // A count the plan cannot hold, or none that reads, gives way to the
    // waypoint lines that are there.
    if (countLine == std::string::npos && lastSlot >= 0) {
        kept.push_back("WPTS = " + std::to_string(lastSlot + 1));
        notes.push_back("WPTS is missing: " + std::to_string(lastSlot + 1) + " used");
    } else if (countLine != std::string::npos) {
        long long count = 0;
        const long long limit = CRouteManager::kMaxRestoredWayPoints;
        if (!ReadWhole(countText, count) || count < 0 || count > limit) {
            const long long used = lastSlot + 1 < limit ? lastSlot + 1 : limit;
            kept[countLine] = "WPTS = " + std::to_string(used);
            notes.push_back("WPTS = " + ScenarioContent::Shown(countText) + " is out of range: " + std::to_string(used) +
                            " used");
        }
    }
    lines = std::move(kept);
    (void)name;
    problem.clear();
    for (const std::string& note : notes) problem += (problem.empty() ? "" : "\n") + note;
    return true;
}
