#include "ScenarioContent.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>

#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"

namespace {
constexpr const char* kKnownSections[] = {"FCU_DATA", "AIRCAFT", "ENVIROMENT", "FMGS_ACT", "FMGS_SEC", "COCKPIT", "FCU",
                                          "FUEL_TANKS"};

bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t') return false;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "[NAME]" with blanks around it: the name, else empty.
std::string SectionName(std::string_view line) {
    line = Trim(line);
    if (line.size() < 3 || line.front() != '[' || line.back() != ']') return {};
    return std::string(line.substr(1, line.size() - 2));
}

bool IsBinary(std::string_view bytes) {
    for (unsigned char c : bytes)
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return true;
    return false;
}

enum class Kind { Clamp, Wrap360, Wrap180, Integer, Boolean };

constexpr double TankMass(int tank) { return fuel_system_out::kTankCapacity[tank] * fuel_system_out::kFuelDensity; }
constexpr double kTankAllowance = fuel_system_out::kSavedLoadMatch;
struct ValueRule {
    const char* section;
    const char* key;
    Kind kind;
    double min;
    double max;
    double allowance = 0.0;  // a value this far past max passes as it is
};

// A value as the check leaves it: within its range, or within the allowance past it.
double HeldToRule(const ValueRule& rule, double v, double min, double max) {
    if (v < min) return min;
    if (v > max + rule.allowance) return max;
    return v;
}

// The ranges the simulation can take: positions on the earth, masses and
// times of the airliner as its models take them, and the weather model's own
// limits. The fuel load is held further to what the tanks take of it
// (FuelLoadRange).
constexpr ValueRule kRules[] = {
    {"AIRCAFT", "ALT", Kind::Clamp, -1000.0, 20000.0},
    {"AIRCAFT", "SPD", Kind::Clamp, 0.0, 400.0},
    {"AIRCAFT", "HDG", Kind::Wrap360, 0.0, 360.0},
    {"AIRCAFT", "LAT", Kind::Clamp, -flight_model_out::kHighestLatitude, flight_model_out::kHighestLatitude},
    {"AIRCAFT", "LON", Kind::Wrap180, -180.0, 180.0},
    {"AIRCAFT", "ZFW", Kind::Clamp, flight_model_out::kLowestBaseMass, flight_model_out::kHighestBaseMass},
    {"AIRCAFT", "FUEL", Kind::Clamp, 0.0, fuel_system_out::kMostFuelRequested},
    {"AIRCAFT", "HAT", Kind::Clamp, -1000.0, 20000.0},
    // Phase words of the phase-of-flight object; any whole POF has its meaning.
    {"AIRCAFT", "GEN_POF", Kind::Integer, 0.0, 10.0},
    {"AIRCAFT", "ECAM_POF", Kind::Integer, 0.0, 11.0},
    {"AIRCAFT", "FMGS_POF", Kind::Integer, 0.0, 8.0},
    {"AIRCAFT", "POF", Kind::Integer, -2147483648.0, 2147483647.0},
    {"AIRCAFT", "FUEL_USED", Kind::Clamp, 0.0, 150000.0},
    {"AIRCAFT", "FUEL_L", Kind::Clamp, 0.0, 150000.0},
    {"AIRCAFT", "FUEL_R", Kind::Clamp, 0.0, 150000.0},
    {"AIRCAFT", "FLT_TIME", Kind::Clamp, 0.0, 1.0e7},
    {"AIRCAFT", "STAB", Kind::Clamp, -20.0, 20.0},
    {"AIRCAFT", "GND", Kind::Boolean, 0.0, 0.0},
    {"AIRCAFT", "ENG_1", Kind::Boolean, 0.0, 0.0},
    {"AIRCAFT", "ENG_2", Kind::Boolean, 0.0, 0.0},
    {"ENVIROMENT", "PO", Kind::Clamp, 97000.0, 103000.0},
    // Sea-level temperature, K: -73 to +57 degrees C.
    {"ENVIROMENT", "TO", Kind::Clamp, 200.0, 330.0},
    {"ENVIROMENT", "W_SPD", Kind::Clamp, 0.0, 150.0},
    {"ENVIROMENT", "W_DIR", Kind::Wrap360, 0.0, 360.0},
    {"ENVIROMENT", "S_SPD", Kind::Clamp, 0.0, 50.0},
    {"ENVIROMENT", "S_DIR", Kind::Wrap360, 0.0, 360.0},
    {"ENVIROMENT", "S_FACTOR", Kind::Clamp, 0.0, 1.0},
    {"ENVIROMENT", "TERRAIN", Kind::Clamp, -1000.0, 9000.0},
    // Tank masses, in the fuel system's tank order: up to what each tank holds. The transfers may
    // leave a tank a little above it, and a load of saved tanks caps it; within the saved load's
    // match the mass passes as written.
    {"FUEL_TANKS", "LO", Kind::Clamp, 0.0, TankMass(0), kTankAllowance},
    {"FUEL_TANKS", "LM", Kind::Clamp, 0.0, TankMass(1), kTankAllowance},
    {"FUEL_TANKS", "LI", Kind::Clamp, 0.0, TankMass(2), kTankAllowance},
    {"FUEL_TANKS", "RO", Kind::Clamp, 0.0, TankMass(3), kTankAllowance},
    {"FUEL_TANKS", "RM", Kind::Clamp, 0.0, TankMass(4), kTankAllowance},
    {"FUEL_TANKS", "RI", Kind::Clamp, 0.0, TankMass(5), kTankAllowance},
    {"FUEL_TANKS", "CNTR", Kind::Clamp, 0.0, TankMass(6), kTankAllowance},
    {"FUEL_TANKS", "TAIL", Kind::Clamp, 0.0, TankMass(7), kTankAllowance},
};
// The tank rules close the table.
constexpr std::size_t kFirstTankRule = sizeof kRules / sizeof kRules[0] - FuelQuantityArea::kTanks;

const ValueRule* FindRule(const std::string& section, const std::string& key) {
    for (const ValueRule& rule : kRules)
        if (section == rule.section && key == rule.key) return &rule;
    return nullptr;
}

bool ParseInteger(std::string_view text, long long& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The value of the first line of the key (blanks in the key ignored, as the readers do).
bool FirstValue(const std::vector<std::string>& lines, const char* key, std::string_view& value) {
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (ScenarioContent::ReadersKey(std::string_view(line).substr(0, equals)) != key) continue;
        value = Trim(std::string_view(line).substr(equals + 1));
        return true;
    }
    return false;
}

const ScenarioContent::Section* FirstWhole(const std::vector<ScenarioContent::Section>& sections, const char* name) {
    for (const ScenarioContent::Section& s : sections)
        if (s.whole && s.name == name) return &s;
    return nullptr;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}
}  // namespace

bool ScenarioContent::ParseNumber(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::string ScenarioContent::SixDecimals(double value) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return ec == std::errc() ? std::string(text, end) : std::string("0.000000");
}

const char* ScenarioContent::VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok: return "";
        case Verdict::Empty: return "The file is empty";
        case Verdict::NoHeader: return "The first line is not \"Scenario Created :: \": this is not a scenario file";
        case Verdict::Binary: return "The file holds binary data: this is not a scenario file";
        case Verdict::TooLarge: return "The file is larger than 4 MB: this is not a scenario file";
    }
    return "";
}

bool ScenarioContent::IsKnownSection(const std::string& name) {
    for (const char* known : kKnownSections)
        if (name == known) return true;
    return false;
}

bool ScenarioContent::ValueRange(const std::string& section, const std::string& key, double& min, double& max) {
    const ValueRule* rule = FindRule(section, key);
    if (!rule || rule->kind == Kind::Boolean) return false;
    min = rule->min;
    max = rule->max;
    return true;
}

std::string ScenarioContent::Shown(std::string_view value) {
    constexpr std::size_t kShownLength = 40;
    if (value.size() <= kShownLength) return std::string(value);
    return std::string(value.substr(0, kShownLength)) + "... (" + std::to_string(value.size()) + " characters)";
}

std::string ScenarioContent::UnderTheGround() const {
    const Section* aircraft = FirstWhole(sections_, "AIRCAFT");
    const Section* environment = FirstWhole(sections_, "ENVIROMENT");
    if (!aircraft || !environment) return {};
    std::string_view text;
    double altitude = 0.0, ground = 0.0;
    if (!FirstValue(aircraft->lines, "ALT", text) || !ParseNumber(text, altitude)) return {};
    if (!FirstValue(environment->lines, "TERRAIN", text) || !ParseNumber(text, ground)) return {};
    if (!SavedInTheAir() || altitude >= ground) return {};
    char depth[32];
    std::snprintf(depth, sizeof depth, "%.1f", ground - altitude);
    return "[AIRCAFT] ALT = " + SixDecimals(altitude) + " lies " + depth +
           " m under the ground, [ENVIROMENT] TERRAIN = " + SixDecimals(ground) +
           ": the aircraft cannot fly from there (GND = FALSE)";
}

bool ScenarioContent::SavedInTheAir() const {
    const Section* aircraft = FirstWhole(sections_, "AIRCAFT");
    std::string_view text;
    return aircraft && !(FirstValue(aircraft->lines, "GND", text) && (Upper(text) == "TRUE" || text == "1"));
}

bool ScenarioContent::HasSection(const std::string& name) const {
    for (const Section& s : sections_)
        if (s.name == name) return true;
    return false;
}

ScenarioContent::Verdict ScenarioContent::Parse(std::string_view bytes) {
    header_.clear();
    sections_.clear();
    problems_.clear();
    if (bytes.empty()) return Verdict::Empty;
    if (bytes.size() > kMaxFileSize) return Verdict::TooLarge;
    if (IsBinary(bytes)) return Verdict::Binary;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);

    std::vector<std::string_view> lines;
    bool lastLineCut = false;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // Every return before the line end goes: a file whose line ends were
        // turned into "\r\n" twice reads as the file it was.
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (end == std::string_view::npos) {
            // A last line without its line end was cut off, unless it is a
            // blank line (the end mark) or the first line.
            if (!IsBlankLine(line) && !lines.empty()) {
                lastLineCut = true;
                break;
            }
            lines.push_back(line);
            break;
        }
        lines.push_back(line);
        bytes.remove_prefix(end + 1);
    }
    if (lines.empty() || lines.front().substr(0, std::char_traits<char>::length(kHeader)) != kHeader)
        return Verdict::NoHeader;
    header_ = std::string(lines.front());

    std::vector<bool> endsBlank;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string name = SectionName(lines[i]);
        if (!name.empty()) {
            const bool joined = !sections_.empty() && !endsBlank.back();
            sections_.push_back({name, {}, true, joined, static_cast<int>(sections_.size())});
            endsBlank.push_back(false);
        } else if (!sections_.empty()) {
            sections_.back().lines.emplace_back(lines[i]);
            endsBlank.back() = IsBlankLine(lines[i]);
        }
    }
    // A later section proves the earlier ones complete; the last one needs
    // its closing blank line.
    if (!sections_.empty()) sections_.back().whole = !lastLineCut && endsBlank.back();
    for (Section& s : sections_)
        while (!s.lines.empty() && IsBlankLine(s.lines.back())) s.lines.pop_back();
    return Verdict::Ok;
}

std::string ScenarioContent::ReadersKey(std::string_view key) {
    std::string out;
    for (char c : key)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

bool ScenarioContent::FuelLoadRange(const std::vector<Section>& sections, double& min, double& max) {
    using namespace fuel_system_out;
    // The load table's range, unless the fuel system takes the saved tanks:
    // all eight masses, each held to its tank, adding up to the request.
    min = kLeastFuelLoaded;
    max = kMostFuelLoaded;
    const Section* aircraft = FirstWhole(sections, "AIRCAFT");
    const Section* tanks = FirstWhole(sections, "FUEL_TANKS");
    std::string_view text;
    double request = 0.0;
    if (!aircraft || !tanks || !FirstValue(aircraft->lines, "FUEL", text) || !ParseNumber(text, request)) return false;
    double total = 0.0;
    for (std::size_t r = kFirstTankRule; r < kFirstTankRule + FuelQuantityArea::kTanks; ++r) {
        double mass = 0.0;
        if (!FirstValue(tanks->lines, kRules[r].key, text) || !ParseNumber(text, mass)) return false;
        total += HeldToRule(kRules[r], mass, kRules[r].min, kRules[r].max);
    }
    auto matches = [&](double lowest, double highest) {
        const double load = request < lowest ? lowest : (request > highest ? highest : request);
        return std::fabs(total - load) <= kSavedLoadMatch;
    };
    if (matches(0.0, kMostFuelRequested)) {
        min = 0.0;
        max = kMostFuelRequested;
        return true;
    }
    // The load held to the table's range may still be what the tanks add up to.
    return matches(min, max);
}

bool ScenarioContent::CheckSimulatorSection(const std::string& name, std::vector<std::string>& lines,
                                            std::string& problem, std::vector<std::string>& notes,
                                            const std::pair<double, double>* fuelLoad) {
    std::vector<std::string> corrected = lines;
    std::vector<std::string> changes;
    for (std::string& line : corrected) {
        std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key;
        for (char c : std::string_view(line).substr(0, equals))
            if (c != ' ' && c != '\t') key += c;
        const ValueRule* rule = FindRule(name, key);
        if (!rule) continue;
        const std::string_view value = Trim(std::string_view(line).substr(equals + 1));
        const std::string shown = key + " = " + std::string(value);

        if (rule->kind == Kind::Boolean) {
            const std::string v = Upper(value);
            if (v != "TRUE" && v != "FALSE" && v != "1" && v != "0") {
                problem = shown + " is not TRUE or FALSE";
                return false;
            }
            continue;
        }
        if (rule->kind == Kind::Integer) {
            long long n = 0;
            if (!ParseInteger(value, n)) {
                problem = shown + " is not a whole number";
                return false;
            }
            const long long limited = n < rule->min ? static_cast<long long>(rule->min)
                                                    : (n > rule->max ? static_cast<long long>(rule->max) : n);
            if (limited != n) {
                line = key + " = " + std::to_string(limited);
                changes.push_back("[" + name + "] " + shown + " is out of range: " + std::to_string(limited) + " used");
            }
            continue;
        }
        double v = 0.0;
        if (!ParseNumber(value, v)) {
            problem = shown + " is not a number";
            return false;
        }
        double limited = v;
        if (rule->kind == Kind::Clamp) {
            const bool load = fuelLoad && name == "AIRCAFT" && key == "FUEL";
            const double min = load ? fuelLoad->first : rule->min, max = load ? fuelLoad->second : rule->max;
            limited = HeldToRule(*rule, v, min, max);
        } else if (v < rule->min || v > rule->max) {
            // Angles are wrapped into their circle.
            const double base = rule->kind == Kind::Wrap360 ? 0.0 : -180.0;
            limited = std::fmod(v - base, 360.0);
            if (limited < 0.0) limited += 360.0;
            limited += base;
        }
        if (limited != v) {
            line = key + " = " + SixDecimals(limited);
            // The terrain model replaces the situation's terrain with its own height (on the ground
            // at once, in the air after a while); a Save writes the height of the moment.
            const bool terrain = name == "ENVIROMENT" && key == "TERRAIN";
            changes.push_back("[" + name + "] " + shown + " is out of range: " + SixDecimals(limited) + " used" +
                              (terrain ? " until the terrain model's height replaces it" : ""));
        }
    }
    lines = std::move(corrected);
    notes.insert(notes.end(), changes.begin(), changes.end());
    return true;
}

void ScenarioContent::Check(const SectionCheck& ownerCheck) {
    std::vector<Section> kept;
    std::set<std::string> seen, present;
    for (const Section& s : sections_) present.insert(s.name);
    std::pair<double, double> fuelLoad;
    const bool tanksTaken = FuelLoadRange(sections_, fuelLoad.first, fuelLoad.second);
    for (Section& s : sections_) {
        const std::string shown = "[" + s.name + "]";
        if (!s.whole) {
            problems_.push_back(shown + " is cut short: not loaded");
            continue;
        }
        if (!IsKnownSection(s.name)) {
            problems_.push_back(shown + " is not a scenario section: ignored");
            continue;
        }
        if (!seen.insert(s.name).second) {
            problems_.push_back(shown + " appears twice: the second one is ignored");
            continue;
        }
        // The readers cut a longer line where their line ends; the values are checked as they will read.
        // A cut that leaves a blank line or a section header is left out whole. The readers take any
        // line with a bracket for a section line: it would end this section for them and could open
        // one never checked.
        std::vector<std::string> readable;
        for (std::string& line : s.lines) {
            if (line.size() > kLongestLine) {
                std::string cut = line.substr(0, kLongestLine);
                const bool keep = !IsBlankLine(cut) && SectionName(cut).empty();
                problems_.push_back(shown + " " + Shown(line) + " is too long: " +
                                    (keep ? "its first " + std::to_string(kLongestLine) + " characters used"
                                          : "left out"));
                if (!keep) continue;
                line = std::move(cut);
            }
            if (line.find_first_of("[]") != std::string::npos) {
                const std::string shownLine = line.size() > 40 ? line.substr(0, 40) + "..." : line;
                problems_.push_back(shown + " line \"" + shownLine + "\" holds a bracket: not read");
                continue;
            }
            readable.push_back(std::move(line));
        }
        // Blank lines that end up last are the section's separator, as a render writes it.
        while (!readable.empty() && Trim(readable.back()).empty()) readable.pop_back();
        s.lines = std::move(readable);
        std::string problem;
        std::vector<std::string> notes;
        const bool valuesPass = CheckSimulatorSection(s.name, s.lines, problem, notes, &fuelLoad);
        // Tanks the fuel system does not take are not what any of their values becomes.
        if (valuesPass && s.name == "FUEL_TANKS" && !tanksTaken)
            notes = {shown + " does not add up to the [AIRCAFT] fuel load: the tanks are filled from the load"};
        problems_.insert(problems_.end(), notes.begin(), notes.end());
        if (!valuesPass || (ownerCheck && !ownerCheck(s.name, s.lines, problem))) {
            problems_.push_back(shown + " " + problem + ": the section is not loaded");
            continue;
        }
        // An owner that kept its section may say what it limited, a line each.
        for (std::size_t start = 0; start < problem.size();) {
            std::size_t end = problem.find('\n', start);
            if (end == std::string::npos) end = problem.size();
            if (end > start) problems_.push_back(shown + " " + problem.substr(start, end - start));
            start = end + 1;
        }
        kept.push_back(std::move(s));
    }
    // Without them the aircraft stays where it is and the weather as it is.
    for (const char* needed : {"AIRCAFT", "ENVIROMENT"})
        if (!present.count(needed)) problems_.push_back("[" + std::string(needed) + "] is missing: left as it is");
    sections_ = std::move(kept);
}

std::string ScenarioContent::Render() const {
    std::string header = header_;
    // The readers find sections anywhere in a line; the path must not look like one.
    for (char& c : header) {
        if (c == '[') c = '(';
        if (c == ']') c = ')';
    }
    std::string text = header + "\n";
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        const bool joinedToPrevious = i > 0 && s.joined && sections_[i - 1].order == s.order - 1;
        const bool joinedToNext =
            i + 1 < sections_.size() && sections_[i + 1].joined && sections_[i + 1].order == s.order + 1;
        if (!joinedToPrevious) text += " \n";
        text += "[" + s.name + "]\n";
        for (const std::string& line : s.lines) text += line + "\n";
        if (!joinedToNext) text += " \n";
    }
    return text;
}
