/*
 * Finds settings by scanning the file anew on each call. FindSection rewinds it and reads until a
 * line holds the bracketed section name, then FindValue or FindLine reads on from there. FindValue
 * leaves the text of the item in value_, which the LookForValue forms copy or convert. line_,
 * value_ and the read position are shared, so a result must be taken before the next lookup
 * starts. A failed search leaves its reason in lastLookup_ and in the error text.
 */
#include "Ini_File_Reader.h"

#include <stdlib.h>

#include <cstring>
#include <limits>

#include "CLocale.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"

namespace {

// Ends the text at its line end ("\n", or a stray "\r").
void CutAtLineEnd(char* text) {
    // Without a line end strcspn gives the index of the terminator, so the text stays as it is.
    text[std::strcspn(text, "\r\n")] = '\0';
}

// Leading decimal digits with an optional sign, as atoi reads them; values
// beyond 32 bits are clamped.
int32_t DecimalValue(const char* text) {
    const char* p = text;
    bool negative = false;
    // The sign is stepped over in the same expression that tests it.
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // The cap keeps the next multiplication by ten far inside 64 bits. For "99999999999" the
        // value reaches 9999999999, is cut to 4294967296, is cut again after the last digit, and
        // the result is 2147483647.
        if (value > int64_t{1} << 32) value = int64_t{1} << 32;  // far enough to clamp below
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

Ini_File_Reader::Ini_File_Reader() : file_(nullptr), lastLookup_(Lookup::NotOpen) {
    value_[0] = '\0';
    line_[0] = '\0';
}

// Defined here because the header only declares SettingsFileClass, and the unique_ptr needs the
// full type to delete it.
Ini_File_Reader::~Ini_File_Reader() = default;

bool Ini_File_Reader::IsOpen() const { return file_ && file_->IsOpen(); }

bool Ini_File_Reader::OpenFile(const std::string& name) { return OpenFile(name.c_str()); }

// The former file is closed even when the new name is refused. If opening fails, fileName_ already
// holds the new name, which the texts of later lookups then show.
bool Ini_File_Reader::OpenFile(const char* name) {
    file_.reset();
    if (!name || !*name) {
        SetError("Ini_File_Reader::OpenFile", "Ini_File_Reader::OpenFile - File Name Given was NULL");
        return false;
    }
    fileName_ = name;
    file_.reset(new SettingsFileClass(name, SettingsFileClass::kRead));
    if (!file_->IsOpen()) {
        // The text must be taken before reset() destroys the object that owns it.
        SetErrorText(file_->GetErrorText());
        file_.reset();
        return false;
    }
    return true;
}

// Uses file_ untested, so it may only run after FindSection has found a file open.
bool Ini_File_Reader::ReadLine() {
    return file_->ReadFromSettingsFile(line_, kTextSize, SettingsFileClass::kLongLine);
}

void Ini_File_Reader::ReportNoSection(const char* section) {
    lastLookup_ = Lookup::NoSection;
    SetErrorString(std::string("Ini_File_Reader::LookForValue\nDid not find Key [") + section + "]\nin file \n" +
                   fileName_);
}

void Ini_File_Reader::ReportNoItem(const char* section, const char* key) {
    lastLookup_ = Lookup::NoItem;
    SetErrorString(std::string("Ini_File_Reader::LookForValue\nDid not find Item <") + key + "> under Key [" +
                   section + "]\nin file \n" + fileName_);
}

// section must not be null; both callers turn a null into an empty text first. On success the next
// ReadLine gives the line after the section's own.
bool Ini_File_Reader::FindSection(const char* section) {
    currentKey_ = section;
    if (!IsOpen()) {
        lastLookup_ = Lookup::NotOpen;
        SetErrorString("Ini_File_Reader::LookForValue\nNo file is open\n" + fileName_);
        return false;
    }
    // Without the rewind a section that lies before the last position would not be found.
    file_->GoToTop();
    // 1021 characters and the two brackets make 1023, the most that line_ can hold beside its
    // terminator.
    std::string pattern = "[" + currentKey_.substr(0, 1021) + "]";
    while (ReadLine())
        if (std::strstr(line_, pattern.c_str())) return true;
    ReportNoSection(section);
    return false;
}

bool Ini_File_Reader::FindValue(const char* section, const char* key, bool keepBlanks) {
    if (!section) section = "";
    if (!key) key = "";
    if (!FindSection(section)) return false;

    const size_t keyLength = std::strlen(key);
    char work[kTextSize];
    while (ReadLine()) {
        // Two copies are needed: text keeps the inner blanks for the keepBlanks form, blankFree
        // serves the key comparison and the plain value.
        CopyText(work, line_, kTextSize);
        TabsToBlanks(work);
        char* text = SkipLeadingBlanks(work);
        char blankFree[kTextSize];
        CopyText(blankFree, text, kTextSize);
        RemoveBlanks(blankFree);

        const char* equals = std::strchr(blankFree, '=');
        // The key must fill the whole space before the first '='. "Rate = 30" becomes "Rate=30"
        // with the '=' at index 4, which fits the key "Rate"; "RateMax=30" has it at 7 and is
        // passed over. Upper and lower case differ.
        if (equals && static_cast<size_t>(equals - blankFree) == keyLength &&
            std::strncmp(blankFree, key, keyLength) == 0) {
            if (keepBlanks) {
                // The search cannot fail, as blankFree, made from text, has a '='. "Name =  A  B"
                // gives "A  B", with TABs already turned into blanks.
                const char* value = SkipLeadingBlanks(std::strchr(text, '=') + 1);
                CopyText(value_, value, kTextSize);
            } else {
                CopyText(value_, equals + 1, kTextSize);
            }
            CutAtLineEnd(value_);
            lastLookup_ = Lookup::Found;
            return true;
        }
        // Tested after the item, so that an item whose own value holds a '[' is still found; any
        // other line with a '[' ends the section.
        if (std::strchr(line_, '[')) break;
    }
    ReportNoItem(section, key);
    return false;
}

bool Ini_File_Reader::LookForText(const char* section, const char* key, char* dest, int size, bool keepBlanks) {
    // Returns before the search, so lastLookup_ and the error text still describe the lookup
    // before.
    if (!dest || size < 1) return false;
    if (!FindValue(section, key, keepBlanks)) return false;
    CopyText(dest, value_, size);
    return true;
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, char* dest) {
    return LookForText(section, key, dest, kTextSize, false);
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, char* dest, KeepBlanks) {
    return LookForText(section, key, dest, kTextSize, true);
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, char* dest, int size) {
    return LookForText(section, key, dest, size, false);
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, char* dest, int size, KeepBlanks) {
    return LookForText(section, key, dest, size, true);
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, std::string& dest) {
    if (!FindValue(section, key, false)) return false;
    dest = value_;
    return true;
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, std::string& dest, KeepBlanks) {
    if (!FindValue(section, key, true)) return false;
    dest = value_;
    return true;
}

bool Ini_File_Reader::LookForInt(const char* section, const char* key, int32_t& out) {
    if (!FindValue(section, key, false)) return false;
    out = DecimalValue(value_);
    return true;
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, int32_t& dest) {
    return LookForInt(section, key, dest);
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, int16_t& dest) {
    int32_t v;
    if (!LookForInt(section, key, v)) return false;
    // Keeps the low 16 bits: 70000 is stored as 4464.
    dest = static_cast<int16_t>(v);
    return true;
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, long& dest) {
    int32_t v;
    if (!LookForInt(section, key, v)) return false;
    // The range stays that of 32 bits, even where long is wider.
    dest = v;
    return true;
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, uint8_t& dest) {
    int32_t v;
    if (!LookForInt(section, key, v)) return false;
    // Keeps the low 8 bits: 300 is stored as 44 and -1 as 255.
    dest = static_cast<uint8_t>(v);
    return true;
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, float& dest) {
    if (!FindValue(section, key, false)) return false;
    // The fixed locale keeps the point as decimal sign whatever locale the program has set.
    dest = strtof_l(value_, nullptr, platform::CLocale());
    return true;
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, double& dest) {
    if (!FindValue(section, key, false)) return false;
    dest = platform::StrToDouble(value_);
    return true;
}

// The return value tells whether the item was found, not what it says: "false" gives true with
// dest false. "10" sets dest true because of its 1, while "yes" sets it false.
bool Ini_File_Reader::LookForValue(const char* section, const char* key, bool& dest) {
    if (!FindValue(section, key, false)) return false;
    dest = std::strstr(value_, "true") || std::strstr(value_, "TRUE") || std::strstr(value_, "True") ||
           std::strchr(value_, '1');
    return true;
}

// The text must itself be free of blanks and TABs, since it is compared with a line that has lost
// them: "A B" never matches, "AB" matches the line "A B".
bool Ini_File_Reader::FindLine(const char* section, const char* text) {
    if (!section) section = "";
    if (!text) text = "";
    if (!FindSection(section)) return false;
    char work[kTextSize];
    while (ReadLine()) {
        CopyText(work, line_, kTextSize);
        RemoveBlanks(work);
        RemoveChar(work, '\t');
        CutAtLineEnd(work);
        if (std::strcmp(work, text) == 0) {
            lastLookup_ = Lookup::Found;
            return true;
        }
        if (std::strchr(line_, '[')) break;
    }
    ReportNoItem(section, text);
    return false;
}
