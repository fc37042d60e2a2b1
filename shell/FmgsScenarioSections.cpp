#include "FmgsScenarioSections.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CDualFmc.h"
#include "CLocale.h"
#include "CMcduBasePage.h"
#include "CPerformanceManager.h"
#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "LimitFunctions.h"
#include "FmcSharedData.h"
#include "FuelSystemOut.h"
#include "KTP0001_02_Wbc.h"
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

// The present CG of the flight management (CG_NOW): the weight-and-balance
// computer's, from the tank masses, moved by the offset of a CG entered on
// the MCDU. It lies within the entry's range widened by as far as the
// computer's CG moves between empty and full tanks.
void PresentCgRange(double entryMin, double entryMax, double& min, double& max) {
    double lowest = 1e9, highest = -1e9;
    for (unsigned corner = 0; corner < (1u << FuelQuantityArea::kTanks); ++corner) {
        double mass[FuelQuantityArea::kTanks];
        for (int t = 0; t < FuelQuantityArea::kTanks; ++t)
            mass[t] = corner & (1u << t) ? fuel_system_out::kTankCapacity[t] * fuel_system_out::kFuelDensity : 0.0;
        const double cg = KTP0001_02_Wbc::Z26CentreOfGravity(mass);
        lowest = std::min(lowest, cg);
        highest = std::max(highest, cg);
    }
    const double span = highest - lowest;
    min = std::min(lowest, entryMin - span);
    max = std::max(highest, entryMax + span);
}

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
    double fresh = 0.0;      // what a fresh plan holds (texts: empty)
    bool computed = false;   // the load computes it anew: the value read is not kept
    bool activeOnly = false; // read from the active plan's section only
};

std::vector<Rule> PlanRules() {
    using Page = CMcduBasePage;
    const Page::EntryLimits l = Page::LimitsInUse();
    const double lowestCruise = Page::kLowestFlightLevelFeet * Page::kMetresPerFoot;
    const double highestCruise = Page::kHighestFlightLevelFeet * Page::kMetresPerFoot;
    double fuelMin = 0.0, fuelMax = 0.0, zfwMin = 0.0, zfwMax = 0.0;
    ScenarioContent::ValueRange("AIRCAFT", "FUEL", fuelMin, fuelMax);
    ScenarioContent::ValueRange("AIRCAFT", "ZFW", zfwMin, zfwMax);
    double cgMin = 0.0, cgMax = 0.0;
    PresentCgRange(l.CgMin, l.CgMax, cgMin, cgMax);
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
        {"CG_NOW", Kind::Number, cgMin, cgMax, true},
        {"FUEL_NOW", Kind::Number, fuelMin, fuelMax},
        // The plan's gross weight: its ZFW plus fuel before take-off, either
        // of them possibly never entered, burnt down to no less than 0 in flight.
        {"GW_NOW", Kind::Number, 0, zfwMax + fuelMax, true},
        {"FUEL_T", Kind::Number, fuelMin, fuelMax},
        {"FUEL_R", Kind::Number, fuelMin, fuelMax},
        {"FUEL_X", Kind::Number, fuelMin, fuelMax},
        {"FUEL_A", Kind::Number, fuelMin, fuelMax},
        {"FUEL_F", Kind::Number, fuelMin, fuelMax},
        {"FUEL_B", Kind::Number, fuelMin, fuelMax},
        // The load predicts the destination fuel anew from the fuel on board.
        {"EOF", Kind::Number, fuelMin, fuelMax, false, false, 0.0, true},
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
    };
    // The MCDU's pilot-waypoint naming counters: one set for both plans.
    for (const char* key : {"LL_INDEX", "PBD_INDEX", "PD_INDEX", "PDX_INDEX"})
        rules.push_back({key, Kind::Whole, 0, 19, false, false, 0.0, false, true});
    // Altitudes: from the lowest the aircraft may be to the MCDU's highest altitude entry.
    double lowest = 0.0, highest = 0.0;
    ScenarioContent::ValueRange("AIRCAFT", "ALT", lowest, highest);
    for (const char* key : {"MDA", "DH"}) rules.push_back({key, Kind::Number, lowest, Page::kHighestAltitudeEntry});
    for (const char* key : {"EOACC", "THRRED", "ACCALT", "GA_EOACC", "GA_THRRED", "GA_ACCALT"})
        rules.push_back({key, Kind::Number, lowest, Page::kHighestAltitudeEntry, false, false,
                         FmcSharedData::kDefaultAltitude});
    // Approach speeds as the VAPP entry takes them, kept in m/s; -1 for none.
    const double slowest = Page::kLowestApproachSpeed * Page::kMetresPerSecondPerKnot;
    const double fastest = Page::kHighestApproachSpeed * Page::kMetresPerSecondPerKnot;
    // The load computes them from the weights.
    for (const char* key : {"VLS_APP", "VAP_APP"})
        rules.push_back({key, Kind::Number, slowest, fastest, true, true, 0.0, true});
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

// A number as far as the text is one: finite, or an infinity for a number
// too large to hold ("1e999", "-inf"). False for a text that is none: empty,
// words, "nan".
bool ReadNumber(std::string_view text, double& value) {
    if (ScenarioContent::ParseNumber(text, value)) return true;
    if (text.empty()) return false;
    const std::string copy(text);
    char* end = nullptr;
    const double v = platform::StrToDouble(copy.c_str(), &end);
    if (end == copy.c_str() || *end != '\0' || std::isnan(v)) return false;
    value = v;
    return true;
}

// What a value of a plan is replaced with: `why` says what was wrong with it
// ("is out of range"), `used` what the plan takes in its place, as its line
// writes it; nothing for a value the plan takes as it is.
struct Held {
    std::string why;
    std::string used;
    bool Changed() const { return !why.empty(); }
};

// What a value the rule cannot read at all gives: the fresh plan's, where
// the rule takes it.
double FreshValue(const Rule& rule) {
    if (rule.zeroUnset && rule.fresh == 0.0) return 0.0;
    return Limit(rule.min, rule.fresh, rule.max);
}

// Every value the plan's reader would not take as it stands is replaced
// with one it takes, so that a loaded plan holds nothing of the plan before
// it: a number beyond the range, or written in a form the key's kind does
// not have (1e308 for a whole number, FL31e308), is held to the range as the
// MCDU's entries hold it, rounded to a whole number where the key needs one;
// a value that is no number at all (empty, words, "nan") is the fresh
// plan's; a text too long is cut to its field, an ident of other
// characters is left empty.
Held HoldToRule(const Rule& rule, std::string_view value) {
    const char* notNumber = rule.kind == Kind::Whole ? "is not a whole number" : "is not a number";
    const char* why = value.empty() ? "is empty" : notNumber;
    switch (rule.kind) {
        case Kind::Text:
        case Kind::Ident: {
            if (rule.kind == Kind::Ident)
                for (char c : value)
                    if (!std::isalnum(static_cast<unsigned char>(c))) return {"is not an ident", ""};
            const std::size_t length = static_cast<std::size_t>(rule.max);
            if (value.size() <= length) return {};
            return {"is out of range", std::string(value.substr(0, length))};
        }
        case Kind::FlightLevel: {
            if (value.empty()) return {};
            const bool prefixed = StartsWith(value, "FL");
            const std::string_view digits = prefixed ? value.substr(2) : value;
            double level = 0.0;
            bool plain = !digits.empty() && digits.size() <= 5 &&
                         digits.find_first_not_of("0123456789") == std::string_view::npos;
            if (plain) {
                long long whole = 0;
                ReadWhole(digits, whole);
                // As the MCDU reads it: four or five digits alone are feet.
                level = static_cast<double>(!prefixed && digits.size() >= 4 ? whole / 100 : whole);
            } else if (ReadNumber(digits, level)) {
                if (!prefixed && level >= 1000.0) level /= 100.0;
            } else {
                return {"is not a flight level", ""};
            }
            const double limited = std::round(Limit(rule.min, level, rule.max));
            if (plain && limited == level) return {};
            char text[16];
            std::snprintf(text, sizeof text, "FL%03lld", static_cast<long long>(limited));
            return {level < rule.min || level > rule.max ? "is out of range" : "is not a flight level", text};
        }
        case Kind::Whole: {
            long long n = 0;
            bool whole = ReadWhole(value, n);
            if (!whole) {
                // A number in another form: the nearest whole one, the largest of its sign beyond 64 bits.
                double v = 0.0;
                if (!ReadNumber(value, v)) return {why, std::to_string(static_cast<long long>(FreshValue(rule)))};
                n = static_cast<long long>(std::round(Limit(-9.2e18, v, 9.2e18)));
            }
            const double lowest = rule.zeroUnset && n <= 0 ? 0.0 : rule.min;
            const long long limited = n < lowest ? static_cast<long long>(lowest)
                                                 : (n > rule.max ? static_cast<long long>(rule.max) : n);
            if (whole && limited == n) return {};
            return {limited == n ? notNumber : "is out of range", std::to_string(limited)};
        }
        case Kind::Number: {
            double v = 0.0;
            if (!ReadNumber(value, v)) {
                const double fresh = FreshValue(rule);
                return {why, Fixed(fresh, std::min(fresh, rule.min), rule.max)};
            }
            if ((rule.zeroUnset && v == 0.0) || (rule.signUnset && v < 0.0 && std::isfinite(v))) return {};
            // Below the range a field that may be left unentered is left so.
            const double lowest = (rule.zeroUnset || rule.signUnset) && v < 0.0 ? 0.0 : rule.min;
            const double limited = Limit(lowest, v, rule.max);
            if (limited == v) return {};
            return {"is out of range", Fixed(limited, lowest, rule.max)};
        }
    }
    return {};
}

// What a "WAYPOINT<n>" key is to the plan's reader: the slot it reads the
// line into; kUnreadSlot for a line it never reads (a slot past the plan's
// last, or a number not written as the writer writes it, "WAYPOINT007");
// kNotAWayPoint for any other key.
constexpr int kNotAWayPoint = -1;
constexpr int kUnreadSlot = -2;
int WayPointSlot(const std::string& key) {
    if (!StartsWith(key, "WAYPOINT") || key.size() == 8) return kNotAWayPoint;
    const std::string number = key.substr(8);
    const std::size_t digits = number.front() == '+' || number.front() == '-' ? 1 : 0;
    if (digits == number.size() || number.find_first_not_of("0123456789", digits) != std::string::npos)
        return kNotAWayPoint;
    long long slot = 0;
    if (!ReadWhole(number, slot) || slot < 0 || slot >= CRouteManager::kMaxRestoredWayPoints ||
        std::to_string(slot) != number)
        return kUnreadSlot;
    return static_cast<int>(slot);
}

constexpr const char* kGrossWeightIsZfwPlusFuel = "the gross weight is ZFW + FUEL_NOW: ";

// The number a kept line of the key holds, as the plan's reader reads it.
bool KeptNumber(const std::vector<std::string>& kept, const std::string& key, double& value) {
    for (const std::string& line : kept) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || ScenarioContent::ReadersKey(std::string_view(line).substr(0, equals)) != key)
            continue;
        return ScenarioContent::ParseNumber(Trim(std::string_view(line).substr(equals + 1)), value);
    }
    return false;
}

}  // namespace

bool FmgsScenarioSections::WriteSections(SettingsFileClass& file) { return fmc_.StoreFlightPlans(&file); }

void FmgsScenarioSections::ReadSections(SettingsFileClass& file) {
    fmc_.RestoreFlightPlans(file.GetFileName());
    // In flight the present CG is the weight-and-balance computer's, which
    // reaches the flight management over its bus some steps later: the plans
    // take the one its fit gives with the tanks the load has filled, so that
    // the Save made before RUN writes what the one after it does. A computer
    // not yet powered (the narrow-body one before an engine runs) gives the
    // one it publishes once it is; the plans keep it while it publishes none.
    void* block = fmc_.GetBlock();
    const double cg = block && wbc_ ? wbc_->GetPoweredCg() : 0.0;
    // The phase each plan's weights were computed in.
    int plan = 0;
    for (CDualFmc::Plan* p : {&fmc_.Active(), &fmc_.Secondary()}) {
        const std::uint32_t phase = p->data.FmsInput.fmgsPhase;
        readBeforeTakeOff_[plan] = phase == CPhaseOfFlight::FMS_POF_PREFLIGHT;
        readInFlight_[plan] = CPerformanceManager::BurnsGrossWeight(phase);
        if (readInFlight_[plan] && block) {
            p->data.FmsInput.centreOfGravity = cg;
            p->performance.UpdateGrossWeightCg();
        }
        ++plan;
    }
}

void FmgsScenarioSections::ReviseProblems(std::vector<std::string>& problems) {
    const char* sections[2] = {CDualFmc::kActiveSection, CDualFmc::kSecondarySection};
    int plan = 0;
    // The message's value put in place of the one the check named, after what it is.
    auto revise = [&](const std::string& head, const std::string& why, double value) {
        for (std::string& problem : problems) {
            if (!StartsWith(problem, head)) continue;
            const std::size_t said = problem.find(": ", head.size());
            if (said == std::string::npos) continue;
            problem = problem.substr(0, said) + ": " + why + ScenarioContent::SixDecimals(value) + " used";
        }
    };
    for (const CDualFmc::Plan* p : {&fmc_.Active(), &fmc_.Secondary()}) {
        const int i = plan++;
        const std::string section = "[" + std::string(sections[i]) + "] ";
        if (grossWeightHeld_[i] && readBeforeTakeOff_[i])
            revise(section + "GW_NOW ", kGrossWeightIsZfwPlusFuel, p->data.GrossWeight);
        if (presentCgHeld_[i] && readInFlight_[i])
            revise(section + "CG_NOW ", "in flight the CG is the weight-and-balance computer's: ", p->data.GrossWeightCg);
    }
    grossWeightHeld_[0] = grossWeightHeld_[1] = presentCgHeld_[0] = presentCgHeld_[1] = false;
}

bool FmgsScenarioSections::CheckSection(const std::string& name, std::vector<std::string>& lines,
                                        std::string& problem) {
    const std::vector<Rule> rules = PlanRules();
    const int plan = name == CDualFmc::kSecondarySection ? 1 : 0;
    grossWeightHeld_[plan] = presentCgHeld_[plan] = false;
    std::vector<std::string> kept;
    std::vector<std::string> notes;
    std::size_t countLine = std::string::npos;
    std::string countText;
    std::set<std::string> keys;  // the reader takes the first line of a key
    std::set<int> slots;         // the waypoint lines the plan is rebuilt from
    std::set<int> unread;        // and those it leaves out, named as they are
    struct {
        std::size_t line = std::string::npos, note = 0;
        std::string what;
        double max = 0.0;
    } grossWeight;               // a GW_NOW held: its kept line, its note
    for (std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            kept.push_back(line);
            continue;
        }
        // The key as the reader matches it.
        const std::string key = ScenarioContent::ReadersKey(std::string_view(line).substr(0, equals));
        const std::string value(Trim(std::string_view(line).substr(equals + 1)));
        const std::string shown = key + " = " + ScenarioContent::Shown(value);
        const int slot = WayPointSlot(key);
        if (slot == kUnreadSlot) {
            notes.push_back(shown + " is not a waypoint slot of the plan (WAYPOINT0 to WAYPOINT" +
                            std::to_string(CRouteManager::kMaxRestoredWayPoints - 1) + "): the waypoint is left out");
            continue;
        }
        if (keys.count(key)) {
            notes.push_back(key + " appears twice: the second line is left out");
            continue;
        }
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
            // The reader would leave these out without a word; the rest of the plan is read. It takes
            // the first line of a key only: a second one is left out as well.
            keys.insert(key);
            if (slot >= 0 && !CWayPoint::IsReadableLine(value.c_str())) {
                unread.insert(slot);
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
            if (slot >= 0) slots.insert(slot);
            kept.push_back(line);
            continue;
        }
        keys.insert(key);
        if (key == "WPTS") {
            countLine = kept.size();
            countText = value;
            kept.push_back(line);
            continue;
        }
        const Rule* rule = FindRule(rules, key);
        if (rule && rule->activeOnly && name != "FMGS_ACT") rule = nullptr;
        const Held held = rule ? HoldToRule(*rule, value) : Held{};
        if (!held.Changed()) {
            kept.push_back(line);
            continue;
        }
        const std::string what = value.empty() ? key + " " + held.why : shown + " " + held.why;
        if (key == "GW_NOW") {
            grossWeightHeld_[plan] = true;
            grossWeight = {kept.size(), notes.size(), what, rule->max};
        }
        if (key == "CG_NOW") presentCgHeld_[plan] = true;
        kept.push_back(key + " = " + held.used);
        if (rule->computed) notes.push_back(what + ": the load computes it anew");
        else notes.push_back(what + ": " + (held.used.empty() ? std::string("left empty") : held.used + " used"));
    }
    // A gross weight the plan cannot take is the weight the aircraft has
    // (the plan's zero-fuel weight, in tonnes, and its fuel on board), in
    // flight as before take-off, where the flight management computes it so.
    double zfw = 0.0, fuelNow = 0.0;
    if (grossWeight.line != std::string::npos && KeptNumber(kept, "ZFW", zfw) && KeptNumber(kept, "FUEL_NOW", fuelNow)) {
        const std::string used = Fixed(Limit(0.0, zfw * 1000.0 + fuelNow, grossWeight.max), 0.0, grossWeight.max);
        kept[grossWeight.line] = "GW_NOW = " + used;
        notes[grossWeight.note] = grossWeight.what + ": " + kGrossWeightIsZfwPlusFuel + used + " used";
    }
    // The plan is rebuilt from the waypoint lines that read, whatever the
    // count says: the count kept is the one that has the reader read them all
    // (past the last slot of a line), and the plan holds the lines that read.
    const int planned = static_cast<int>(slots.size());
    const long long bound = slots.empty() ? 0 : *slots.rbegin() + 1;
    if (countLine == std::string::npos) {
        if (planned > 0) {
            kept.push_back("WPTS = " + std::to_string(planned));
            notes.push_back("WPTS is missing: " + std::to_string(planned) + " used");
        }
    } else {
        long long count = 0;
        const std::string shown = "WPTS = " + ScenarioContent::Shown(countText);
        const bool readable = ReadWhole(countText, count) && count >= 0 && count <= CRouteManager::kMaxRestoredWayPoints;
        if (!readable)
            notes.push_back(shown + " is out of range: " + std::to_string(planned) + " used");
        else if (count != planned)
            notes.push_back(shown + " is not the number of waypoint lines read (" + std::to_string(planned) +
                            "): " + std::to_string(planned) + " used");
        if (!readable || count != planned) kept[countLine] = "WPTS = " + std::to_string(planned);
    }
    // Slots without a line below the last one: the lines after them close up.
    for (int first = 0; first < bound; ++first) {
        auto lineless = [&](int slot) { return !slots.count(slot) && !unread.count(slot); };
        if (!lineless(first)) continue;
        int last = first;
        while (last + 1 < bound && lineless(last + 1)) ++last;
        const std::string missing = first == last ? "WAYPOINT" + std::to_string(first) + " is missing"
                                                  : "WAYPOINT" + std::to_string(first) + " to WAYPOINT" +
                                                        std::to_string(last) + " are missing";
        notes.push_back(missing + ": the plan holds the " + std::to_string(planned) +
                        " waypoint lines read, in their order");
        first = last;
    }
    // The lines that read are numbered as a Save numbers them, each hold with
    // its waypoint, so that the count is the number of lines and the reader
    // reads them all; a hold whose waypoint is left out goes with it.
    if (bound != planned) {
        std::vector<int> rank(static_cast<std::size_t>(bound), -1);
        int next = 0;
        for (int slot : slots) rank[static_cast<std::size_t>(slot)] = next++;
        std::vector<std::string> numbered;
        for (std::string& line : kept) {
            const std::size_t equals = line.find('=');
            const std::string key =
                equals == std::string::npos ? std::string() : ScenarioContent::ReadersKey(std::string_view(line).substr(0, equals));
            const bool hold = StartsWith(key, "HOLD");
            const int slot = hold ? WayPointSlot("WAYPOINT" + key.substr(4)) : WayPointSlot(key);
            if (slot < 0 || (hold && key.size() == 4)) {
                numbered.push_back(std::move(line));
                continue;
            }
            const int to = slot < bound ? rank[static_cast<std::size_t>(slot)] : -1;
            if (to < 0) continue;
            numbered.push_back((hold ? "HOLD" : "WAYPOINT") + std::to_string(to) + " = " +
                               std::string(Trim(std::string_view(line).substr(equals + 1))));
        }
        kept = std::move(numbered);
    }
    lines = std::move(kept);
    problem.clear();
    for (const std::string& note : notes) problem += (problem.empty() ? "" : "\n") + note;
    return true;
}
