/*
 * Reads an ini file as text and reports, as a list of findings, each place where the settings
 * would not be taken as written. CheckText splits the text into numbered lines, tests their form
 * and the length of their values, then looks up the known items for the given kind of file through
 * ValueCheck, which finds them with Items. A finding holds a message and, for some numeric items,
 * the offset, type and default value of a field in the settings block. Checking itself changes no
 * settings: ApplyDefaults is a separate step that writes those defaults into the block. An absent
 * item is accepted silently, apart from the rate in the options file.
 */
#include "IniFileCheck.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "BlockField.h"
#include "CIniRead.h"
#include "CLocale.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "RegularFile.h"

namespace {

using Finding = IniFileCheck::Finding;

// The file's lines, each with its number, line ends removed.
struct Line {
    int number;
    std::string text;
};

// Numbers start at 1 and count blank lines too, so messages match what an editor shows. A final
// line end adds no extra line: "a\n" gives one line, while "a\n\nb" gives three. Empty text gives
// none.
std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // Without a final line end the rest of the text is the last line; start then becomes size
        // + 1, which ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Removes the carriage return of a CR LF line end. Trim strips just blanks and tabs, so a
        // return left here would become part of the value, and IsText would reject the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back({number++, std::move(line)});
        start = end + 1;
    }
    return lines;
}

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Drops blanks and tabs anywhere, not just at the ends, so "KEY  = 5" and "K EY=5" both become
// "KEY=5".
std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

// A line as it can be shown in a message: at most 60 characters, anything
// that is not printable as '?'.
std::string Shown(const std::string& text) {
    std::string out;
    // Bytes from 0x80 up become '?' whether char is signed or not: as negative numbers they fail
    // the first test, as positive ones the second. A tab also becomes '?'.
    for (char c : text.substr(0, 60)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (text.size() > 60) out += "...";
    return out;
}

// Control characters other than the tab make a line count as not text. The loop takes unsigned
// char so that bytes from 0x80 up, as in accented letters, are accepted here although Shown prints
// them as '?'.
bool IsText(const std::string& line) {
    for (unsigned char c : line)
        if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
    return true;
}

// Finds a value as the settings reader does: the first line holding
// "[section]", then the first line of that section whose blank-free text
// starts with "key="; a line with '[' ends the section.
class Items {
public:
    explicit Items(const std::vector<Line>& lines) : lines_(lines) {}
    bool Find(const char* section, const char* key, std::string& value, int& number) const {
        // The opening bracket is part of the pattern, so a search for "[OPTIONS]" does not stop at
        // "[MAIN_OPTIONS]". The pattern may stand anywhere in the line.
        const std::string pattern = std::string("[") + section + "]";
        std::size_t i = 0;
        while (i < lines_.size() && lines_[i].text.find(pattern) == std::string::npos) ++i;
        if (i == lines_.size()) return false;
        const std::string prefix = std::string(key) + "=";
        // Starts after the header line and never returns to the search for a header, so a second
        // section of the same name further down is not looked at.
        for (++i; i < lines_.size(); ++i) {
            const std::string& text = lines_[i].text;
            // This test comes before the one for '[', so the wanted item is still found when its
            // own value contains a bracket. The same bracket in another item's value ends the
            // section.
            if (WithoutBlanks(text).rfind(prefix, 0) == 0) {
                // The value is cut from the original line, which keeps the blanks inside it; just
                // those around it go. The first '=' is the one the prefix matched, as the keys
                // contain none.
                value = Trim(text.substr(text.find('=') + 1));
                number = lines_[i].number;
                return true;
            }
            if (text.find('[') != std::string::npos) break;
        }
        return false;
    }

private:
    // A reference, not a copy: the vector of lines must outlive this object and any ValueCheck
    // holding it.
    const std::vector<Line>& lines_;
};

// The checks of one file's items.
class ValueCheck {
public:
    ValueCheck(const std::vector<Line>& lines, const std::string& shownName, std::vector<Finding>& findings)
        : items_(lines), shown_(shownName), findings_(findings) {}

    // The value and the place it is quoted with; false when the item is missing.
    bool Get(const char* section, const char* key, std::string& value) {
        // Section, key and line number are remembered for Place, so Place must be called after a
        // successful Get of the same item and before the next Get. When the item is missing, value
        // and line_ keep what they held.
        section_ = section;
        key_ = key;
        return items_.Find(section, key, value, line_);
    }
    std::string Place(const std::string& value) const {
        return shown_ + " line " + std::to_string(line_) + ": [" + section_ + "] " + key_ + " = " + Shown(value);
    }
    // With the default offset of 0 the finding is a message only, since ApplyDefaults skips offset
    // 0. Passing an offset, field type and value also makes it a correction of the block.
    void Add(const std::string& text, std::size_t offset = 0, Finding::Field field = Finding::Field::kNone,
             double value = 0.0) {
        Finding f;
        f.text = text;
        f.offset = offset;
        f.field = field;
        f.value = value;
        findings_.push_back(f);
    }

    // A missing rate is reported only when required is true. These findings carry no offset, so a
    // wrong rate leads to a message but to no write by ApplyDefaults.
    void Rate(const char* section, const char* consequence, bool required) {
        std::string value;
        if (!Get(section, "IterationRate", value)) {
            if (required)
                Add(shown_ + " [" + section + "] names no IterationRate: the simulation runs at " +
                    std::to_string(IniFileCheck::kDefaultRate) + " frames per second");
            return;
        }
        long rate = 0;
        if (!WholeNumber(value, rate) || !IniFileCheck::IsKnownRate(static_cast<int>(rate)))
            Add(Place(value) + " is not 20, 30, 50 or 60: " + consequence);
    }

    // Both bounds are allowed values. With bounds 1 to 400 and fallback 70, "500" is reported as
    // outside the range and the finding carries 70 for the field at offset; "12.5" is reported as
    // not whole, with the same fallback. The fallback travels as a double, which holds any 32-bit
    // integer exactly.
    void Integer(const char* section, const char* key, long low, long high, std::size_t offset, long fallback) {
        std::string value;
        if (!Get(section, key, value)) return;
        long n = 0;
        if (!WholeNumber(value, n))
            Add(Place(value) + " is not a whole number: " + std::to_string(fallback) + " is used", offset,
                Finding::Field::kInt32, static_cast<double>(fallback));
        else if (n < low || n > high)
            Add(Place(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high) + ": " +
                    std::to_string(fallback) + " is used",
                offset, Finding::Field::kInt32, static_cast<double>(fallback));
    }

    // A decimal number as the option reader takes it (2 to 20 characters).
    void Decimal(const char* section, const char* key, double low, double high, std::size_t offset, double fallback) {
        std::string value;
        if (!Get(section, key, value)) return;
        char* end = nullptr;
        const double x = platform::StrToDouble(value.c_str(), &end);
        // The length rule makes "5" an error while "5.0" passes. The finite test is needed because
        // NaN compares false with both bounds and would get through the range test below. Text
        // left after the number, as in "0.5x", also fails.
        const bool number = value.size() >= 2 && value.size() <= 20 && end != value.c_str() && std::isfinite(x) &&
                            Trim(end).empty();
        char text[160];
        if (!number) {
            std::snprintf(text, sizeof(text), " is not a decimal number of 2 to 20 characters: %g is used", fallback);
            Add(Place(value) + text, offset, Finding::Field::kDouble, fallback);
        } else if (x < low || x > high) {
            std::snprintf(text, sizeof(text), " is outside %g to %g: %g is used", low, high, fallback);
            Add(Place(value) + text, offset, Finding::Field::kDouble, fallback);
        }
    }

    // An axis number as the joystick reader takes it: NA, or a whole number
    // from -1 to high; otherwise the reader keeps the axis it had.
    void Axis(const char* section, const char* key, long high) {
        std::string value;
        if (!Get(section, key, value)) return;
        long n = 0;
        // n is compared only after WholeNumber has accepted the text. "NA" must be in capitals.
        // The finding has no offset, because the axis keeps its earlier value and there is no
        // fixed default to write.
        if (WithoutBlanks(value) == "NA" || (WholeNumber(value, n) && n >= -1 && n <= high)) return;
        Add(Place(value) + " is not an axis number from -1 to " + std::to_string(high) +
            " or NA: the control keeps the axis it had before the file was read (0 at a fresh start)");
    }

    void Flag(const char* section, const char* key) {
        std::string value;
        if (!Get(section, key, value)) return;
        std::string lower;
        // Converts just A to Z, so the result does not depend on the locale; "True" and "TRUE" are
        // accepted, "1" and "yes" are not.
        for (char c : value) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower != "true" && lower != "false") Add(Place(value) + " is neither true nor false: false is used");
    }

    // The value in capitals must contain one of the names.
    void OneOf(const char* section, const char* key, std::initializer_list<const char*> names,
               const char* consequence) {
        std::string value;
        if (!Get(section, key, value)) return;
        std::string upper;
        for (char c : value) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        std::string list;
        for (const char* name : names) {
            if (upper.find(name) != std::string::npos) return;
            list += (list.empty() ? "" : ", ") + std::string(name);
        }
        Add(Place(value) + " is not one of " + list + ": " + consequence);
    }

    void KeyCode(const char* section, const char* key) {
        std::string value;
        if (!Get(section, key, value)) return;
        // The prefix is removed before the length test, so the limit of 8 counts digits alone:
        // "0x1B" leaves "1B", which is 27. Without a prefix the value is still read as
        // hexadecimal, so "100" means 256 and is rejected.
        const std::string digits = value.rfind("0x", 0) == 0 || value.rfind("0X", 0) == 0 ? value.substr(2) : value;
        char* end = nullptr;
        const long code = std::strtol(digits.c_str(), &end, 16);
        // The empty test catches a bare "0x": strtol would return 0 with nothing left over, which
        // looks like the code 0x00.
        if (digits.empty() || digits.size() > 8 || *end != '\0' || code < 0 || code > 0xFF)
            Add(Place(value) + " is not a key code from 0x00 to 0xFF: the short cut is not assigned");
    }

    void Address(const char* section, const char* key) {
        std::string value;
        if (!Get(section, key, value)) return;
        in_addr address{};
        // Only the verdict of inet_pton is used and the converted address is dropped. It accepts
        // dotted numbers, not host names, so "localhost" is reported.
        if (inet_pton(AF_INET, value.c_str(), &address) != 1)
            Add(Place(value) + " is not an IPv4 address such as 127.0.0.1: no main simulator address is used");
    }

private:
    // Eleven characters are enough for "-2147483648", the longest 32-bit number. Empty text is
    // refused first because strtol would turn it into 0 with nothing left over. The value may be
    // written even when the result is false, so callers use it only after true.
    static bool WholeNumber(const std::string& text, long& value) {
        if (text.empty() || text.size() > 11) return false;
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an older error would
        // otherwise make a good number fail.
        errno = 0;
        value = std::strtol(text.c_str(), &end, 10);
        return errno == 0 && *end == '\0';
    }

    Items items_;
    std::string shown_;
    std::vector<Finding>& findings_;
    std::string section_;
    std::string key_;
    int line_ = 0;
};

// Tests the form of each line without regard to whether its section or key is known. Blank lines
// and comments starting with '#' or ';' pass, provided they hold no control characters.
void CheckLines(const std::vector<Line>& lines, const std::string& shown, std::vector<Finding>& findings) {
    int bad = 0;
    for (const Line& line : lines) {
        const std::string text = Trim(line.text);
        bool ok = IsText(line.text);
        if (ok && !text.empty() && text[0] != '#' && text[0] != ';') {
            // The size test refuses "[]", which has no name. For an item, the part before the
            // first '=' must not be blank, so "= 5" fails while "KEY =" with an empty value
            // passes.
            if (text[0] == '[') ok = text.back() == ']' && text.size() > 2;
            else ok = text.find('=') != std::string::npos && !Trim(text.substr(0, text.find('='))).empty();
        }
        if (ok) continue;
        // Counting goes on past the limit while messages stop, so the closing message can give the
        // number left out: with 3 bad lines more than kMaxLinesShown it says 3.
        if (++bad <= IniFileCheck::kMaxLinesShown)
            findings.push_back({shown + " line " + std::to_string(line.number) +
                                " is neither a [section], a key = value item nor a # comment, and is passed over: " +
                                Shown(line.text)});
    }
    if (bad > IniFileCheck::kMaxLinesShown)
        findings.push_back({shown + ": " + std::to_string(bad - IniFileCheck::kMaxLinesShown) +
                            " more lines that are not understood are passed over"});
}

// Values longer than the readers take: they are cut where the reader's value ends.
void CheckValueLengths(const std::vector<Line>& lines, const std::string& shown, std::vector<Finding>& findings) {
    constexpr std::size_t kLongest = CIniRead::kValueSize - 1;
    // Kept only to name the section in the message; it stays empty for items that come before the
    // first header.
    std::string section;
    for (const Line& line : lines) {
        const std::string text = Trim(line.text);
        if (!text.empty() && text[0] == '[' && text.back() == ']') section = text;
        const std::size_t equals = text.find('=');
        if (text.empty() || text[0] == '[' || text[0] == '#' || text[0] == ';' || equals == std::string::npos) continue;
        // The length is measured after trimming, so blanks around a value do not count. A value of
        // exactly kLongest characters passes. Unlike CheckMainIni and the other item checks, this
        // covers unknown keys too.
        const std::string value = Trim(text.substr(equals + 1));
        if (value.size() <= kLongest) continue;
        findings.push_back({shown + " line " + std::to_string(line.number) + ": " + section + " " +
                            Trim(text.substr(0, equals)) + " = " + Shown(value) + " is " +
                            std::to_string(value.size()) + " characters long: its first " + std::to_string(kLongest) +
                            " are used"});
    }
}

void CheckMainIni(const std::vector<Line>& lines, const std::string& shown, std::vector<Finding>& findings) {
    ValueCheck v(lines, shown, findings);
    // Not required here: a missing rate in this file gives no finding, whereas CheckOptions
    // reports one.
    v.Rate("OPTIONS", "30 is used unless Options.ini names a rate", false);
    static const struct {
        const char* key;
        std::size_t member;
        long fallback;
    } kFonts[] = {
        {"LargeFont", offsetof(FontSizeArea, largeFont), 90},       {"SmallFont", offsetof(FontSizeArea, smallFont), 70},
        {"EcamFont", offsetof(FontSizeArea, ecamFont), 90},         {"TitleFont", offsetof(FontSizeArea, titleFont), 120},
        {"FmcLargeFont", offsetof(FontSizeArea, fmcLargeFont), 80}, {"FmcSmallFont", offsetof(FontSizeArea, fmcSmallFont), 60},
        {"TapeFont", offsetof(FontSizeArea, tapeFont), 0},
    };
    // The lower bound is 1 except where the default itself is 0: "TapeFont = 0" is accepted, but
    // "LargeFont = 0" is reported and replaced by 90. The area's offset plus the member's offset
    // gives the place in the whole block that ApplyDefaults writes to.
    for (const auto& font : kFonts)
        v.Integer("OPTIONS", font.key, font.fallback == 0 ? 0 : 1, 400, FontSizeArea::kOffset + font.member,
                  font.fallback);
    v.Address("IP_ADDRESS", "MAIN_SIM");
    for (const char* key : {"FlapLvrUp", "FlapLvr1", "FlapLvr2", "FlapLvr3", "FlapLvr4", "Reverse_L", "Idle_L", "CL_L",
                            "MCT_L", "TOGA_L", "Reverse_R", "Idle_R", "CL_R", "MCT_R", "TOGA_R", "GearLvr",
                            "ToeBrake", "SpdBrkArm", "SpdBrkIn", "SpdBrkQtr", "SpdBrkHalf", "SpdBrkFull"})
        v.KeyCode("KEYBAORD_SHORT_CUTS", key);
}

void CheckOptions(const std::vector<Line>& lines, const std::string& shown, std::vector<Finding>& findings) {
    using namespace GenericBlock;
    // One ValueCheck serves all the items below, since each check starts with its own Get and so
    // replaces the remembered section, key and line.
    ValueCheck v(lines, shown, findings);
    v.Rate("OPTIONS", "the simulation runs at 30 frames per second", true);
    v.OneOf("MAIN_OPTIONS", "UNITS", {"K", "L"}, "pounds are used");
    v.OneOf("MAIN_OPTIONS", "PIC", {"CAPTAIN", "LEFT", "F/O", "FIRST", "RIGHT"}, "the captain flies");
    v.OneOf("OPTIONS", "ENGINE", {"GENERIC", "PW_4000", "GE_CF6", "RR_TRENT_700", "IAE_V2500", "GE_CFM56", "PW6000",
                                  "PW_6000"},
            "the engine type is not changed");
    // Because names match as parts of the value, "Z26" alone already accepts "Z26_100"; the longer
    // names matter for the list shown in the message.
    v.OneOf("OPTIONS", "AIRCRAFT", {"Z11", "Z13", "Z15", "Z17", "VELTRANE", "Z26_100", "Z26", "Z28_200", "Z28"},
            "the aircraft type is not changed");
    for (const char* key : {"FULL_UPDATE", "STNDBY_SMOOTH", "INIT_ENG", "AUTO_RUDDER", "AUTO_SAVE"})
        v.Flag("MAIN_OPTIONS", key);
    for (const char* key : {"CALL_OUT_10", "CALL_OUT_20", "CALL_OUT_30", "CALL_OUT_40", "CALL_OUT_50", "CALL_OUT_100",
                            "CALL_OUT_200", "CALL_OUT_300", "CALL_OUT_400", "CALL_OUT_500", "CALL_OUT_1000", "EWD_Z26",
                            "SD_Z26_FUEL", "INIT_PAGE_3", "CARGO_HEAT_FWD", "CARGO_HEAT_AFT", "Z15_FUEL_SD2",
                            "EGPWS_FITTED", "TCAS_FITTED", "TCAS_CALLSIGN"})
        v.Flag("OPTIONS", key);

// Gives the offset from the start of the whole block, not of the option area, as ApplyDefaults
// expects. It also takes nested members such as pitch.sensitivity.
#define OPTION_AT(member) (OptionFieldArea::kOffset + offsetof(OptionFieldArea, member))
    const struct {
        const char* key;
        std::size_t offset;
        double fallback;
    } kJoystick[] = {
        {"PITCH_SENS", OPTION_AT(pitch.sensitivity), 0.5},  {"PITCH_DB", OPTION_AT(pitch.deadBand), 0.0},
        {"ROLL_SENS", OPTION_AT(roll.sensitivity), 0.5},    {"ROLL_DB", OPTION_AT(roll.deadBand), 0.0},
        {"YAW_SENS", OPTION_AT(yaw.sensitivity), 0.5},      {"YAW_DB", OPTION_AT(yaw.deadBand), 0.0},
        {"TLR_SENS", OPTION_AT(tiller.sensitivity), 0.5},   {"TLR_DB", OPTION_AT(tiller.deadBand), 0.0},
        {"THRUST_SENS", OPTION_AT(leverTimeConstant1), 1.0},        {"THRUST_DB", OPTION_AT(leverTimeConstant2), 0.0},
    };
    // All these values share the range 0 to 1 but not the default: "PITCH_SENS = 1.5" is put back
    // to 0.5, "THRUST_SENS = 1.5" to 1.0.
    for (const auto& j : kJoystick) v.Decimal("JOY_STICK", j.key, 0.0, 1.0, j.offset, j.fallback);
    const struct {
        const char* key;
        std::size_t offset;
        long fallback;
    } kButtons[] = {
        {"PTT_BUTTON", OPTION_AT(pttButton), 0},     {"AP_BUTTON_1", OPTION_AT(apButton1), 1},
        {"AP_BUTTON_2", OPTION_AT(apButton2), 1},    {"AT_BUTTON", OPTION_AT(atButton), 2},
        {"BRAKE_BUTTON", OPTION_AT(brakeButton), 0}, {"THRUST_REV_BUTTON", OPTION_AT(thrustRevButton), 0},
    };
    // The reader refuses a button number it cannot store, so the default stays.
    for (const auto& b : kButtons) v.Integer("JOY_STICK", b.key, 0, 255, 0, b.fallback);
    // These are names rather than numbers, so they go through OneOf, and a wrong one gives a
    // message without a field to correct.
    for (const char* key : {"THRUST_LEVER_L", "THRUST_LEVER_R"})
        v.OneOf("JOY_STICK", key, {"Z_AXIS", "SLDR_1", "SLDR_2"}, "Z_AXIS is used");

    const struct {
        const char* key;
        std::size_t offset;
        double low, high, fallback;
    } kGpws[] = {
        {"GPWS_SINK_RATE", OPTION_AT(gpwsSinkRate), -6000.0, -2000.0, -3000.0},
        {"GPWS_PULL_UP", OPTION_AT(gpwsPullUp), -6000.0, -2000.0, -4000.0},
        {"GPWS_DONT_SINK", OPTION_AT(gpwsDontSink), -2000.0, -100.0, -500.0},
        {"GPWS_TOO_LOW_GEAR", OPTION_AT(gpwsTooLowGear), 100.0, 1800.0, 700.0},
        {"GPWS_TOO_LOW_FLAPS", OPTION_AT(gpwsTooLowFlaps), 100.0, 1800.0, 1000.0},
        {"GPWS_GLIDE_SLOPE", OPTION_AT(gpwsGlideSlope), -200.0, 200.0, 100.0},
    };
    // For the negative limits, low is the number further from zero: "GPWS_SINK_RATE = -1500" lies
    // above the upper bound of -2000, so -3000 is put in its place. GPWS_GLIDE_SLOPE is the one
    // range that spans zero.
    for (const auto& g : kGpws) v.Decimal("OPTIONS", g.key, g.low, g.high, g.offset, g.fallback);
    // Offset 0 makes this a message only; no field is rewritten.
    v.Integer("OPTIONS", "EGPWS_RATE", 0, 100, 0, 0);
#undef OPTION_AT
}

void CheckJoystick(const std::vector<Line>& lines, const std::string& shown, std::vector<Finding>& findings) {
    ValueCheck v(lines, shown, findings);
    // Each control is checked under three keys, for example PITCH_CNTL, PITCH_CNTL_L and
    // PITCH_CNTL_R. The joined key is a temporary string that ends with the call, which is fine
    // because Get copies it into key_. Axes count from 0, hence the highest number is
    // kJoystickAxes - 1.
    for (const char* control : {"PITCH_CNTL", "ROLL_CNTL", "PEDAL_CNTL", "TILLER_CNTL"})
        for (const char* side : {"", "_L", "_R"})
            v.Axis("FLIGHT_CONTROLS", (std::string(control) + side).c_str(), IniFileCheck::kJoystickAxes - 1);
    for (const char* key : {"TLA_L_CNTL", "TLA_R_CNTL", "TLA_CNTL"})
        v.Axis("FLIGHT_CONTROLS", key, IniFileCheck::kJoystickAxes - 1);
    // The point-of-view hat of the eye: one of four.
    v.Axis("ACCESS", "EYE_POV_CNTL", 4);
}

}  // namespace

// Findings come out in the order of the checks, not of the lines: form first, then length, then
// items. One line can therefore appear more than once, for instance when a value is both too long
// and not a number.
std::vector<Finding> IniFileCheck::CheckText(const std::string& text, const std::string& shownName, File kind) {
    std::vector<Finding> findings;
    // Must live until the item checks are done, because they refer to these lines without copying
    // them.
    const std::vector<Line> lines = SplitLines(text);
    CheckLines(lines, shownName, findings);
    CheckValueLengths(lines, shownName, findings);
    if (kind == File::kMainIni) CheckMainIni(lines, shownName, findings);
    else if (kind == File::kOptions) CheckOptions(lines, shownName, findings);
    else CheckJoystick(lines, shownName, findings);
    return findings;
}

std::vector<Finding> IniFileCheck::Check(const std::string& path, File kind, bool* readable) {
    const char* consequence = kind == File::kMainIni  ? "the default folders, files and options are used"
                              : kind == File::kOptions ? "the default options are used"
                                                       : "the joystick defaults are used";
    // Gives a single finding that joins the reason with the consequence for this kind of file. It
    // has no offset, so ApplyDefaults writes nothing for an unreadable file.
    auto unreadable = [&](const std::string& why) {
        if (readable) *readable = false;
        return std::vector<Finding>{{path + " cannot be read (" + why + "): " + consequence}};
    };
    std::string text, problem;
    if (!platform::ReadRegularFile(path, kMaxFileSize, text, problem)) return unreadable(problem);
    // readable may be null. When given, it is set on success as well as on failure, so the caller
    // can tell an unreadable file from one with a single faulty item.
    if (readable) *readable = true;
    return CheckText(text, path, kind);
}

// Overwrites the block's fields named by the findings and leaves the others alone. It has to run
// after the file's values have been stored in the block, or they would replace the defaults again.
// A null block is ignored.
void IniFileCheck::ApplyDefaults(const std::vector<Finding>& findings, void* block) {
    if (!block) return;
    for (const Finding& f : findings) {
        // Offset 0 marks findings that are messages only. The end test allows for a double
        // whatever the field's type, so a 32-bit field in the last four bytes of the block would
        // be skipped too.
        if (f.offset == 0 || f.offset + sizeof(double) > GenericBlock::kSize) continue;
        if (f.field == Finding::Field::kInt32) SetField<std::int32_t>(block, f.offset, static_cast<std::int32_t>(f.value));
        else if (f.field == Finding::Field::kDouble) SetField<double>(block, f.offset, f.value);
    }
}
