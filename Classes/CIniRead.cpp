/*
 * Reads the main ini file and the option file into fields of the shared generic block. Both reads
 * open a pass with StartPass, fetch each value through Lookup and GetInitData, convert it and
 * store it, then end the pass with CloseIniFile. The reason for a failed lookup stays in detail_
 * until the next lookup, so messages must be shown before another value is read. OpenIniFile,
 * ReadItem and CloseIniFile offer the same lookup one item at a time, and like ReadLogFilePath
 * they work without a block. A missing item usually leaves its field alone, which is why defaults
 * are written before the lookups.
 */
#include "CIniRead.h"


#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BlockField.h"
#include "CLocale.h"
#include "GenericBlockMap.h"
#include "InitViewerArea.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "PathResolver.h"
#include "ProcessInfo.h"
#include "RegularFile.h"
#include "TextFunctions.h"

namespace {

constexpr const char* kReadIniTitle = "CIniRead::ReadIniFile";
constexpr const char* kReadOptionTitle = "CIniRead::ReadOptionFile";
constexpr const char* kDirectoryPaths = "DIRECTORY_PATHS";
constexpr const char* kFiles = "FILES";
constexpr const char* kOptions = "OPTIONS";
constexpr const char* kMainOptions = "MAIN_OPTIONS";
constexpr const char* kJoyStick = "JOY_STICK";
constexpr const char* kShortCuts = "KEYBAORD_SHORT_CUTS";

// One path for the whole process: an override set through SetProgramFile applies to each reader
// object, not just one. An empty path means that no override is set.
std::string& ProgramFileOverride() {
    static std::string path;
    return path;
}

// The folder of the program file: the file name cut at its last separator.
std::string ProgramFolderForValues() {
    // Both kinds of separator are accepted, so "/opt/sim/main" gives "/opt/sim". A name without a
    // separator is returned whole.
    std::string file = ProgramFileOverride().empty() ? platform::ProgramFile() : ProgramFileOverride();
    std::size_t cut = file.find_last_of("\\/");
    return cut == std::string::npos ? file : file.substr(0, cut);
}

// Decimal text to integer as the standard conversion reads it (leading
// blanks, a sign, the leading digits; none give 0), kept inside 32 bits.
int32_t TextToInt(const char* text, bool* anyDigit = nullptr) {
    // Reading stops at the first character that is not a digit, so "12ab" gives 12. A result of 0
    // can mean "0" or no digits at all; anyDigit tells the two apart.
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int64_t value = 0;
    bool digits = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        digits = true;
        // Digits are added only while the value is within the 32-bit range, which keeps the 64-bit
        // value from overflowing on long texts. For "99999999999" it stops at 9999999999, and the
        // limits below turn that into 2147483647.
        if (value <= 2147483648LL) value = value * 10 + (*p - '0');
    }
    if (anyDigit) *anyDigit = digits;
    if (negative) value = -value;
    if (value > 2147483647LL) value = 2147483647LL;
    if (value < -2147483648LL) value = -2147483648LL;
    return static_cast<int32_t>(value);
}

// Three spellings are searched for anywhere in the text, so "TRUE," counts as true, but "tRUE",
// "1" and "yes" do not.
bool ContainsTrue(const char* text) {
    return std::strstr(text, "True") || std::strstr(text, "true") || std::strstr(text, "TRUE");
}

// The text must be in upper case, because MatchEnumeration compares it with an upper-cased value.
struct EnumEntry {
    const char* text;
    int32_t value;
};

// The first entry whose text occurs in the upper-cased value, or null.
const EnumEntry* MatchEnumeration(const char* value, const EnumEntry* entries, int count) {
    char upper[CIniRead::kOptionSize];
    CopyText(upper, value, sizeof(upper));
    for (char* c = upper; *c; ++c) *c = ToUpperLetter(*c);
    // The first hit wins, so where one entry's text is part of another's, the longer one must
    // stand first in its table.
    for (int i = 0; i < count; ++i)
        if (std::strstr(upper, entries[i].text)) return &entries[i];
    return nullptr;
}

// Several words share a value: "Left seat" gives 0, "First Officer" gives 1.
constexpr EnumEntry kPilotInCommand[] = {
    {"CAPTAIN", 0}, {"LEFT", 0}, {"F/O", 1}, {"FIRST", 1}, {"RIGHT", 1},
};
// "PW_6000" is how the option dialog writes engine 6.
constexpr EnumEntry kEngines[] = {
    {"GENERIC", OptionFieldArea::kGeneric},     {"PW_4000", OptionFieldArea::kPw4000},
    {"GE_CF6", OptionFieldArea::kGeCf6},        {"RR_TRENT_700", OptionFieldArea::kRrTrent700},
    {"IAE_V2500", OptionFieldArea::kIaeV2500},  {"GE_CFM56", OptionFieldArea::kGeCfm56},
    {"PW6000", OptionFieldArea::kPw6000},       {"PW_6000", OptionFieldArea::kPw6000},
};
// Z26_100 stands before Z26 and Z28_200 before Z28. In the other order the value "Z26_100" would
// already match "Z26" and select the wrong type.
constexpr EnumEntry kAircraft[] = {
    {"Z11", OptionFieldArea::kZ11},         {"Z13", OptionFieldArea::kZ13},
    {"Z15", OptionFieldArea::kZ15},         {"Z17", OptionFieldArea::kZ17},
    {"VELTRANE", OptionFieldArea::kZ26_100}, {"Z26_100", OptionFieldArea::kZ26_100},
    {"Z26", OptionFieldArea::kZ26},         {"Z28_200", OptionFieldArea::kZ28_200},
    {"Z28", OptionFieldArea::kZ28},
};

template <std::size_t N>
constexpr int Count(const EnumEntry (&)[N]) {
    // The length comes from the array type, so a table can grow without a separate count to
    // maintain.
    return static_cast<int>(N);
}

// ReadPathItem compares an item's offset with these two values before it turns the offset into a
// block address.
constexpr std::size_t kOwnMainPicture = 1;    // not block offsets: the reader's own texts
constexpr std::size_t kOwnFoMainPicture = 2;
// The block offset of a path slot.
constexpr std::size_t Slot(std::size_t member) { return PathSlotArea::kOffset + member; }

}  // namespace

// The path items of the main ini file, in reading order up to LogFilePath.
static const CIniRead::PathItem kPathItems[] = {
    {kDirectoryPaths, "CockpitPanelBitMaps", Slot(offsetof(PathSlotArea, cockpitBitmaps)), CIniRead::kCockpitBitmaps,
     "Cockpit Bit Map path not found in ini file", nullptr, nullptr},
    {kDirectoryPaths, "ProgramPath", Slot(offsetof(PathSlotArea, programPath)), CIniRead::kProgramPath,
     "Program path not found in ini file", nullptr, nullptr},
    {kFiles, "MainPicture", kOwnMainPicture, CIniRead::kMainPicture, "Main Picture File name not found in ini file",
     nullptr, nullptr},
    {kFiles, "FoMainPicture", kOwnFoMainPicture, 0, nullptr, nullptr, nullptr},
    {kFiles, "Malfunctions", Slot(offsetof(PathSlotArea, malfunctions)), 0,
     "Malfunction Dialog Name not found in ini file", nullptr, nullptr},
    {kFiles, "JoyStick", Slot(offsetof(PathSlotArea, joyStick)), 0,
     "Joy Stick manager Dialog Name not found in ini file", nullptr, nullptr},
    {kDirectoryPaths, "JoyDir", Slot(offsetof(PathSlotArea, joyDir)), 0,
     "Joy stick Ini files not found in ini file\ndefault to shared directory", nullptr, nullptr},
    {kFiles, "JoyStickIni", Slot(offsetof(PathSlotArea, joyStickIni)), 0,
     "Joy Stick Ini file name, not found in ini file", nullptr, nullptr},
    {kFiles, "TerrainProg", Slot(offsetof(PathSlotArea, terrainProg)), 0, "Terrasyn Program Name not found in ini file",
     nullptr, nullptr},
    {kFiles, "Terrasyn", Slot(offsetof(PathSlotArea, terrasyn)), 0, nullptr, nullptr, nullptr},
    {kFiles, "TcasProg", Slot(offsetof(PathSlotArea, tcasProg)), 0, "TCAS Program Name not found in ini file", nullptr,
     nullptr},
    {kFiles, "TrafficFile", Slot(offsetof(PathSlotArea, trafficFile)), 0, nullptr, nullptr, nullptr},
    {kFiles, "CoRoutes", Slot(offsetof(PathSlotArea, coRoutes)), 0,
     "Co. Routes viewer Program name not found in ini file", nullptr, nullptr},
    {kFiles, "HelpFile", Slot(offsetof(PathSlotArea, helpFile)), CIniRead::kHelpFile,
     "Help File name not found in ini file", "help file not identified in the Ini file", "No help file available"},
    {kFiles, "FixData", Slot(offsetof(PathSlotArea, fixData)), CIniRead::kFixData,
     "Fix Data File name not found in ini file", nullptr, nullptr},
    {kFiles, "VorData", Slot(offsetof(PathSlotArea, vorData)), CIniRead::kVorData,
     "Vor Data File name not found in ini file", nullptr, nullptr},
    {kFiles, "NdbData", Slot(offsetof(PathSlotArea, ndbData)), CIniRead::kNdbData,
     "Ndb Data File name not found in ini file", nullptr, nullptr},
    {kFiles, "FixData", Slot(offsetof(PathSlotArea, waypointData)), CIniRead::kWaypointsAirways,
     "Waypoint Data File name not found in ini file", nullptr, nullptr},
    {kFiles, "SID", Slot(offsetof(PathSlotArea, sidData)), CIniRead::kProcedures,
     "SID Data File name not found in ini file", nullptr, nullptr},
    {kFiles, "STAR", Slot(offsetof(PathSlotArea, starData)), CIniRead::kProcedures,
     "STAR Data File name not found in ini file", nullptr, nullptr},
    {kFiles, "Runways", Slot(offsetof(PathSlotArea, runways)), CIniRead::kRunways,
     "Runway File name not found in ini file", nullptr, nullptr},
    {kFiles, "Airways", Slot(offsetof(PathSlotArea, airways)), CIniRead::kWaypointsAirways,
     "Airways Data File name not found in ini file", nullptr, nullptr},
    {kFiles, "Airports", Slot(offsetof(PathSlotArea, airports)), CIniRead::kAirports,
     "Airports Data File name not found in ini file", nullptr, nullptr},
    {kDirectoryPaths, "CompanyRoutes", Slot(offsetof(PathSlotArea, companyRoutes)), CIniRead::kRoutesSounds,
     "Company Routes path not found in ini file", "Company routes file not identified in the Ini file",
     "No company routes available for city pairs"},
    {kFiles, "AirwaysIntercept", Slot(offsetof(PathSlotArea, airwaysIntercept)), CIniRead::kAirwaysIntercept,
     "Airways Intercepts File name not found in ini file", nullptr, nullptr},
    {kFiles, "MAPP", Slot(offsetof(PathSlotArea, mapp)), 0, nullptr, nullptr, nullptr},
    {kDirectoryPaths, "NavData", Slot(offsetof(PathSlotArea, navData)), CIniRead::kNavData,
     "Nav Data Path not found in ini file", nullptr, nullptr},
    {kDirectoryPaths, "LogFilePath", Slot(offsetof(PathSlotArea, logFilePath)), CIniRead::kLogFilePath,
     "Log File Path not found in ini file", "Log File Path not identified in the Ini file",
     "No Flight plan printing or log files available"},
};

// The view gets the viewer area of the block, or null without a block. No file is opened here;
// pass_ stays null until a read begins.
CIniRead::CIniRead(void* block, const char* fileName)
    : block_(block), attached_(true), pass_(nullptr), view_(block ? Block(GenericBlock::kInitViewerArea) : nullptr) {
    SetFileName(fileName);
    mainPicture_[0] = foMainPicture_[0] = '\0';
    error_[0] = '\0';
    CopyText(detail_, " ", sizeof(detail_));
}

// Without a block, ReadIniFile and ReadOptionFile are refused by StartPass. The calls that return
// a value into the caller's buffer still work.
CIniRead::CIniRead(const char* fileName) : block_(nullptr), attached_(true), pass_(nullptr) {
    SetFileName(fileName);
    mainPicture_[0] = foMainPicture_[0] = '\0';
    error_[0] = '\0';
    CopyText(detail_, " ", sizeof(detail_));
}

CIniRead::~CIniRead() {
    if (pass_) CloseIniFile();
}

void CIniRead::SetProgramFile(const char* path) { ProgramFileOverride() = path ? path : ""; }

// There is no null check here. The constructor tests the block itself, and the other callers run
// only after StartPass has refused a null block.
uint8_t* CIniRead::Block(std::size_t offset) const { return static_cast<uint8_t*>(block_) + offset; }

// ---- The lookup ---------------------------------------------------------------

bool CIniRead::GetInitData(Request& request, bool showProgress) {
    // The old reason is cleared first, so that after a failure detail_ describes this lookup and
    // not an earlier one.
    CopyText(detail_, " ", sizeof(detail_));
    const char* section = request.section ? request.section : "";
    const char* key = request.key ? request.key : "";
    if (!request.destination || request.size < 1) {
        FormatText(detail_, sizeof(detail_), "Tag >%s< has no place to go under Title >%s<", key, section);
        return false;
    }

    char value[kValueSize];
    // A null reader, which Lookup passes when no pass is open, is reported like a missing tag. The
    // blanks are kept by the reader because the value is trimmed below.
    if (!request.reader ||
        !request.reader->LookForValue(section, key, value, kValueSize, Ini_File_Reader::kKeepBlanks)) {
        FormatText(detail_, sizeof(detail_), "Tag >%s< not found under Title >%s< in initialisation file", key,
                   section);
        return false;
    }

    // Windows line ends leave a carriage return behind the value.
    std::size_t n = std::strlen(value);
    while (n > 0 && (value[n - 1] == '\r' || value[n - 1] == '\n')) value[--n] = '\0';
    // The line end had to go first, since a carriage return stands behind any blanks that are to
    // be trimmed. The value "  data.txt \r" becomes "data.txt".
    char* text = SkipLeadingBlanks(value);
    CutTrailingTab(text);
    TrimTrailingBlanks(text);
    // A tag with nothing but blanks behind it counts as a failure, so the caller's default stays
    // in force just as for a missing tag.
    if (*text == '\0') {
        FormatText(detail_, sizeof(detail_), "Tag >%s< has no value under Title >%s< in initialisation file", key,
                   section);
        return false;
    }

    std::string composed = platform::ExpandProgramPrefix(text, ProgramFolderForValues());
    // From here on the destination is overwritten. The failures above leave it as it was, but a
    // file that fails the test below still leaves its path in the destination.
    CopyText(request.destination, composed.c_str(), request.size);

    // Only sections with FILE in the title, such as FILES, have their values tested as files.
    // DIRECTORY_PATHS does not contain it, so folders are stored without a check that they exist.
    if (std::strstr(section, "FILE")) {
        std::string path = platform::ResolvePath(request.destination);
        // The file is opened only to prove that it can be read, and is closed again at once.
        FILE* file = platform::OpenRegularFile(path, "r");
        // errno is saved before fclose or a later call can change it.
        const int error = file ? 0 : errno;
        if (file) std::fclose(file);
        if (error == platform::kNotRegularFile) {
            FormatText(detail_, sizeof(detail_), "Tag >%s< identifies >%s<  but it is not a regular file", key,
                       request.destination);
            return false;
        }
        // Any other error ends here, so a file that exists but may not be read gets this message
        // too.
        if (error != 0) {
            FormatText(detail_, sizeof(detail_), "Tag >%s< identifies >%s<  but it appears not to exist", key,
                       request.destination);
            return false;
        }
    }

    if (showProgress) {
        char message[kErrorSize];
        FormatText(message, sizeof(message), "Using Data File : %s", request.destination);
        view_.ShowMessage("CIniRead::GetInitData", message);
    }
    return true;
}

// Fills the one request_ member for GetInitData. It keeps the caller's pointers after the return,
// often to local buffers, so its contents mean something only during the call.
bool CIniRead::Lookup(const char* section, const char* key, char* destination, int size, bool progress) {
    request_.reader = pass_.get();
    request_.section = section;
    request_.key = key;
    request_.destination = destination;
    request_.size = size;
    return GetInitData(request_, progress);
}

// False leaves the value untouched. A tag that is present but has no leading digits gives 0 and
// true, so "IterationRate" with the text "fast" is stored as 0 without a notice.
bool CIniRead::ReadInteger(const char* section, const char* key, int32_t& value) {
    char text[kIntegerSize];
    if (!Lookup(section, key, text, sizeof(text), false)) return false;
    value = TextToInt(text);
    return true;
}

// ---- Value forms --------------------------------------------------------------

bool CIniRead::ParseDouble(const char* text, double& target) {
    // The target changes only on success, so a default written beforehand survives bad text. The
    // text must have 2 to 20 characters: "5.0" is taken, while a lone "5" is refused.
    if (!text) return false;
    std::size_t n = std::strlen(text);
    if (n < 2 || n > 20) return false;
    char* end = nullptr;
    double value = platform::StrToDouble(text, &end);
    // Text without a number, infinities and NaN are refused. Characters behind a valid number are
    // ignored, so "0.25 deg" gives 0.25.
    if (end == text || !std::isfinite(value)) return false;
    target = value;
    return true;
}

bool CIniRead::ParseInt(const char* text, int32_t& target) {
    if (!text) return false;
    std::size_t n = std::strlen(text);
    if (n < 1 || n > 20) return false;
    bool digits = false;
    int32_t value = TextToInt(text, &digits);
    // Text without digits would convert to 0; refusing it here keeps the target's earlier value
    // instead of storing a false zero.
    if (!digits) return false;
    target = value;
    return true;
}

// Text longer than 10 characters counts as false even if it contains "true". ReadMainOptionFlag
// uses ContainsTrue directly and has no such limit.
bool CIniRead::ParseBool(const char* text) {
    if (!text) return false;
    std::size_t n = std::strlen(text);
    return n >= 1 && n <= 10 && ContainsTrue(text);
}

void CIniRead::SetGpwsDefaults() {
    // This can be called outside a pass, so it tests the block itself instead of relying on
    // StartPass.
    if (!block_) return;
    OptionFieldArea* o = GenericBlock::AreaAt<OptionFieldArea>(block_);
    o->gpwsSinkRate = -3000.0;
    o->gpwsPullUp = -4000.0;
    o->gpwsTerrain = -2000.0;
    o->gpwsDontSink = -500.0;
    o->gpwsTooLowGear = 700.0;
    o->gpwsTooLowFlaps = 1000.0;
    o->gpwsGlideSlope = 100.0;
}

// ---- Passes -------------------------------------------------------------------

void CIniRead::ShowTwo(const char* title, const char* text) {
    // The general text goes first and the reason from the last lookup second. Call this before the
    // next Lookup, which resets detail_.
    view_.ShowMessage(title, text);
    view_.ShowMessage(title, detail_);
}

void CIniRead::ShowNotice(const char* what, const char* consequence) { view_.ShowError(what, detail_, consequence); }

// Opens a pass that writes into the block. After true the caller must end it with CloseIniFile;
// after false the pass is already closed and the error text is set.
bool CIniRead::StartPass(const char* title, const char* text) {
    if (pass_) CloseIniFile();
    pass_.reset(new Ini_File_Reader());
    // Refusing a null block here is what lets the reading code behind StartPass use block
    // addresses without further tests.
    if (!attached_ || !block_) {
        view_.ShowMessage(title, "Not Attached to shared Memory");
        SetError(title, "Not Attached to shared Memory");
        CloseIniFile();
        return false;
    }
    char message[kErrorSize];
    FormatText(message, sizeof(message), "%s%s", text, GetFileName());
    view_.ShowMessage(title, message);
    if (!pass_->OpenFile(GetFileName())) {
        SetErrorText(pass_->GetErrorText());
        // The message is shown before CloseIniFile, which sets the view's area to null.
        view_.ShowMessage(title, GetErrorText());
        CloseIniFile();
        return false;
    }
    return true;
}

// Unlike StartPass this needs no block and shows no messages, so it also serves a reader that was
// made from a file name alone.
bool CIniRead::OpenIniFile() {
    if (pass_) CloseIniFile();
    pass_.reset(new Ini_File_Reader());
    if (!pass_->OpenFile(GetFileName())) {
        SetErrorText(pass_->GetErrorText());
        CloseIniFile();
        return false;
    }
    return true;
}

bool CIniRead::ReadItem(const char* section, const char* key, char* destination, int size) {
    // The item can be read only between OpenIniFile and CloseIniFile. Without an open pass the
    // destination is left alone.
    if (!pass_) {
        SetError("CIniRead::ReadItem", "No initialisation file open");
        return false;
    }
    if (!Lookup(section, key, destination, size, true)) {
        SetErrorText(detail_);
        return false;
    }
    return true;
}

// Calling this without an open pass is allowed, because resetting an empty pass_ does nothing.
void CIniRead::CloseIniFile() {
    pass_.reset();
    ViewInitialise::SetArea(nullptr);
}

// Decides how much a missing item matters. Without HelpFile the result is Stop if its bit is in
// the mask, otherwise Notice. Malfunctions has no bit and gives Message. MainPicture, when its bit
// is not in the mask, and Terrasyn, which has no text, give Silent. Silent is also the result of
// success, so only Stop tells the caller that something went wrong.
CIniRead::Missing CIniRead::ReadPathItem(const PathItem& item, uint32_t mask) {
    char* destination = item.offset == kOwnMainPicture     ? mainPicture_
                        : item.offset == kOwnFoMainPicture ? foMainPicture_
                                                           : reinterpret_cast<char*>(Block(item.offset));
    if (Lookup(item.section, item.key, destination, kPathSize, true)) return Missing::Silent;
    if (item.maskBit && (mask & item.maskBit)) {
        ShowTwo(kReadIniTitle, item.text);
        // The general text and the reason are both stored, because ReadIniFile reports this error
        // text after many more lookups have replaced detail_.
        SetErrorDetail(kReadIniTitle, item.text, detail_);
        return Missing::Stop;
    }
    if (item.noticeWhat) {
        ShowNotice(item.noticeWhat, item.noticeConsequence);
        return Missing::Notice;
    }
    if (!item.maskBit && item.text) {
        ShowTwo(kReadIniTitle, item.text);
        return Missing::Message;
    }
    return Missing::Silent;
}

bool CIniRead::ReadFontSizes() {
    static const struct {
        const char* key;
        std::size_t member;
    } kFonts[] = {
        {"LargeFont", offsetof(FontSizeArea, largeFont)},       {"SmallFont", offsetof(FontSizeArea, smallFont)},
        {"EcamFont", offsetof(FontSizeArea, ecamFont)},         {"TitleFont", offsetof(FontSizeArea, titleFont)},
        {"FmcLargeFont", offsetof(FontSizeArea, fmcLargeFont)}, {"FmcSmallFont", offsetof(FontSizeArea, fmcSmallFont)},
        {"TapeFont", offsetof(FontSizeArea, tapeFont)},
    };
    int found = 0;
    for (const auto& font : kFonts) {
        int32_t size = 0;
        // A missing font leaves its field as it is and does not stop the loop. The result is false
        // only when none of the seven was found.
        if (!ReadInteger(kOptions, font.key, size)) continue;
        SetField<int32_t>(block_, FontSizeArea::kOffset + font.member, size);
        ++found;
    }
    return found > 0;
}

void CIniRead::ReadShortCuts() {
    ShortCutCodeArea* codes = reinterpret_cast<ShortCutCodeArea*>(Block(ShortCutCodeArea::kOffset));
    // A missing key leaves its code unchanged, so codes already in the block act as the defaults.
    auto readCode = [this](const char* key, uint8_t& code) {
        char text[kIntegerSize];
        if (!Lookup(kShortCuts, key, text, sizeof(text), true)) return;
        int64_t value = HexTextToNumber(text);
        // Zero is treated as no code and keeps the old one. Otherwise the lowest byte is stored:
        // the hexadecimal text "1B" gives 27.
        if (value != 0) code = static_cast<uint8_t>(value & 0xFF);
    };
    static const char* const kFlaps[] = {"FlapLvrUp", "FlapLvr1", "FlapLvr2", "FlapLvr3", "FlapLvr4"};
    for (int i = 0; i < 5; ++i) readCode(kFlaps[i], codes->flapLvr[i]);
    // The position in this list is the second index of the thrust codes, so the order must match
    // the block. With side 1 and lever 4 the key is "TOGA_R" and its code goes to thrust[1][4].
    // The list needs at least kLeverCount names.
    static const char* const kLevers[] = {"Reverse_%c", "Idle_%c", "CL_%c", "MCT_%c", "TOGA_%c"};
    const char sides[2] = {'L', 'R'};
    for (int side = 0; side < 2; ++side) {
        for (int lever = 0; lever < ShortCutCodeArea::kLeverCount; ++lever) {
            char key[20];
            FormatText(key, sizeof(key), kLevers[lever], sides[side]);
            readCode(key, codes->thrust[side][lever]);
        }
    }
    readCode("GearLvr", codes->gearLvr);
    readCode("ToeBrake", codes->toeBrake);
    static const char* const kSpeedBrake[] = {"SpdBrkArm", "SpdBrkIn", "SpdBrkQtr", "SpdBrkHalf", "SpdBrkFull"};
    for (int i = 0; i < 5; ++i) readCode(kSpeedBrake[i], codes->spdBrk[i]);
}

bool CIniRead::ReadIniFile(uint32_t mask) {
    // One bit is collected here for each required item that fails; a zero at the end means
    // success. With a mask of 0 the read can fail only in StartPass.
    refused_ = 0;
    if (!StartPass(kReadIniTitle, "Reading Ini File ... ")) return false;

    // A required item that is missing or refused fails the read, but the
    // items after it are read all the same.
    std::string firstError;
    auto readItem = [&](const PathItem& item) {
        if (ReadPathItem(item, mask) != Missing::Stop) return;
        // Only the first refusal keeps its text, since a later one overwrites the error text. The
        // test must come before the bit is added, or no text would be kept.
        if (!refused_) firstError = GetErrorText();
        refused_ |= item.maskBit;
    };
    for (const PathItem& item : kPathItems) readItem(item);

    if (!ReadFontSizes()) view_.ShowMessage(kReadIniTitle, "No Font Sizes found :: Defaults Used");

    // The result is ignored: a missing address is not an error and leaves the field as it was.
    Lookup("IP_ADDRESS", "MAIN_SIM", reinterpret_cast<char*>(Block(MainIniField::kMainSimAddress)),
           static_cast<int>(MainIniField::kMainSimAddressSize), false);

    // The rate is cleared first, so that a file without IterationRate does not leave the rate of
    // an earlier read in the block.
    SetField<int32_t>(block_, GenericBlock::kIterationRate, 0);
    int32_t rate = 0;
    if (ReadInteger(kOptions, "IterationRate", rate))
        SetField<int32_t>(block_, GenericBlock::kIterationRate, rate);
    else
        ShowNotice("Iteration rate no specified", "Default value used, if required");

    // SoundFiles comes after the font sizes, MAIN_SIM and IterationRate.
    const PathItem sounds{kDirectoryPaths,
                    "SoundFiles",
                    Slot(offsetof(PathSlotArea, soundFiles)),
                    kRoutesSounds,
                    "Sound file path not found in ini file",
                    "Sound file not identified in the Ini file",
                    "No Sounds available for program"};
    readItem(sounds);

    ReadShortCuts();
    CloseIniFile();
    // Puts back the first refusal's text, which later refused items may have replaced.
    if (refused_) SetErrorText(firstError.c_str());
    return refused_ == 0;
}

bool CIniRead::ReadLogFilePath(char* buffer, int size) {
    if (!buffer || size < 1) {
        SetError(kReadIniTitle, "Given size of path string is too small");
        view_.ShowMessage(kReadIniTitle, "Given size of path string is too small");
        return false;
    }
    // The pass is opened directly and not through StartPass, which would refuse a reader without a
    // block.
    if (pass_) CloseIniFile();
    pass_.reset(new Ini_File_Reader());
    if (!pass_->OpenFile(GetFileName())) {
        SetErrorText(pass_->GetErrorText());
        view_.ShowMessage(kReadIniTitle, GetErrorText());
        CloseIniFile();
        return false;
    }
    if (!Lookup(kDirectoryPaths, "LogFilePath", buffer, size, true)) {
        // When the reader did not find the tag, its own text says why. When it did, the value was
        // rejected in GetInitData and the reason is in detail_. This must be asked before
        // CloseIniFile destroys the reader.
        if (pass_->LastLookup() != Ini_File_Reader::Lookup::Found)
            SetErrorText(pass_->GetErrorText());
        else
            SetErrorText(detail_);
        view_.ShowMessage(kReadIniTitle, GetErrorText());
        CloseIniFile();
        return false;
    }
    CloseIniFile();
    return true;
}

bool CIniRead::GetLastNotice(char* buffer, int size) const {
    if (!block_ || !buffer || size < 1) return false;
    const InitViewerArea* area = GenericBlock::AreaAt<InitViewerArea>(static_cast<const void*>(block_));
    // A zero counter means that no error has been shown yet, so there are no texts to return.
    if (area->errorCounter == 0) return false;
    // One byte longer than the fields, because GetTextField adds a terminator even when the text
    // fills the whole field.
    char what[sizeof(area->errorTexts[0]) + 1];
    char consequence[sizeof(area->errorTexts[1]) + 1];
    GetTextField(area->errorTexts[0], 0, sizeof(area->errorTexts[0]), what);
    GetTextField(area->errorTexts[1], 0, sizeof(area->errorTexts[1]), consequence);
    FormatText(buffer, size, "%s %s", what, consequence);
    return true;
}

// ---- Option file --------------------------------------------------------------

bool CIniRead::ReadOptionFlag(const char* section, const char* key, uint8_t& field) {
    // A missing key leaves the field alone; a key that is present writes 0 or 1. Callers that need
    // a known default must set it beforehand.
    char text[kOptionSize];
    if (!Lookup(section, key, text, sizeof(text), false)) return false;
    field = ParseBool(text) ? 1 : 0;
    return true;
}

void CIniRead::ReadMainOptionFlag(const char* key, uint8_t& field, const char* what, const char* consequence,
                                  uint8_t whenMissing) {
    // Unlike ReadOptionFlag this always writes the field. A present key without a "true" in its
    // text gives 0, whereas a missing key gives whenMissing.
    field = 0;
    char text[kOptionSize];
    if (Lookup(kMainOptions, key, text, sizeof(text), false)) {
        field = ContainsTrue(text) ? 1 : 0;
        return;
    }
    field = whenMissing;
    // Options passed with a null text take their default without a notice.
    if (what) ShowNotice(what, consequence);
}

int CIniRead::ReadJoystickKeys() {
    OptionFieldArea* o = GenericBlock::AreaAt<OptionFieldArea>(block_);
    // Counts the keys that were taken. ReadOptionFile shows its notice only when the count is 0,
    // so a single valid key suppresses it.
    int accepted = 0;
    char text[kOptionSize];

    const struct {
        const char* key;
        double* field;
    } doubles[] = {
        {"PITCH_SENS", &o->pitch.sensitivity}, {"PITCH_DB", &o->pitch.deadBand},
        {"ROLL_SENS", &o->roll.sensitivity},   {"ROLL_DB", &o->roll.deadBand},
        {"YAW_SENS", &o->yaw.sensitivity},     {"YAW_DB", &o->yaw.deadBand},
        {"TLR_DB", &o->tiller.deadBand},       {"TLR_SENS", &o->tiller.sensitivity},
        {"THRUST_SENS", &o->leverTimeConstant1}, {"THRUST_DB", &o->leverTimeConstant2},
    };
    for (const auto& d : doubles) {
        // A number that ParseDouble refuses is not counted, and the field keeps its earlier value.
        if (Lookup(kJoyStick, d.key, text, sizeof(text), false) && ParseDouble(text, *d.field)) ++accepted;
    }

    // These defaults must be set before the keys are read, since a missing or refused button
    // leaves its field alone. The brake and thrust reverser buttons get no default and keep what
    // the block holds.
    o->apButton1 = 1;
    o->apButton2 = 1;
    o->atButton = 2;
    o->button99003 = 2;
    o->pttButton = 0;
    o->button99005 = 0;
    const struct {
        const char* key;
        uint8_t* field;
    } buttons[] = {
        {"PTT_BUTTON", &o->pttButton},     {"AP_BUTTON_1", &o->apButton1},
        {"AP_BUTTON_2", &o->apButton2},    {"AT_BUTTON", &o->atButton},
        {"BRAKE_BUTTON", &o->brakeButton}, {"THRUST_REV_BUTTON", &o->thrustRevButton},
    };
    for (const auto& b : buttons) {
        int32_t number = 0;
        if (!Lookup(kJoyStick, b.key, text, sizeof(text), false) || !ParseInt(text, number)) continue;
        // A byte holds a button number; anything else is refused.
        if (number < 0 || number > 255) continue;
        *b.field = static_cast<uint8_t>(number);
        ++accepted;
    }

    const struct {
        const char* key;
        uint8_t* axes;
    } levers[] = {{"THRUST_LEVER_L", o->thrustLeverL}, {"THRUST_LEVER_R", o->thrustLeverR}};
    for (const auto& lever : levers) {
        // Exactly one of the three bytes ends up as 1. "SLDR_2" gives 0, 0, 1; a missing key or an
        // unknown name selects the first byte.
        lever.axes[0] = lever.axes[1] = lever.axes[2] = 0;
        int axis = 0;
        if (Lookup(kJoyStick, lever.key, text, sizeof(text), false)) {
            ++accepted;
            if (EqualIgnoringBlanks(text, "SLDR_1"))
                axis = 1;
            else if (EqualIgnoringBlanks(text, "SLDR_2"))
                axis = 2;
        }
        lever.axes[axis] = 1;
    }
    return accepted;
}

bool CIniRead::ReadOptionFile() {
    // Only this step can fail the read. Missing or unreadable options below lead to defaults or
    // notices, and the result is still true.
    if (!StartPass(kReadOptionTitle, "Reading Option File ... ")) return false;
    OptionFieldArea* o = GenericBlock::AreaAt<OptionFieldArea>(block_);
    char text[kOptionSize];

    SetField<int32_t>(block_, GenericBlock::kIterationRate, 0);
    int32_t rate = 0;
    if (ReadInteger(kOptions, "IterationRate", rate)) {
        SetField<int32_t>(block_, GenericBlock::kIterationRate, rate);
        // Written only when the key is present, so without it optionRate keeps its earlier value
        // while the block's iteration rate is 0.
        o->optionRate = rate;
    } else {
        ShowNotice("Iteration rate not specified", "Default value used, if required");
    }

    // Kilograms are the default for a missing key only. A present value is judged by its first
    // letter, so "kg" gives 1 and any text without a leading K gives 0.
    o->unitsKg = 1;
    if (Lookup(kMainOptions, "UNITS", text, sizeof(text), false))
        o->unitsKg = (text[0] == 'K' || text[0] == 'k') ? 1 : 0;
    else
        ShowNotice("units kg or lbs not specified ", "Defaulted to kg");

    if (Lookup(kMainOptions, "PIC", text, sizeof(text), false)) {
        // Text that matches no entry changes nothing and shows no notice.
        if (const EnumEntry* e = MatchEnumeration(text, kPilotInCommand, Count(kPilotInCommand)))
            o->pilotInCommand = e->value;
    } else {
        ShowNotice("Pilot In Command not specified", "Default to Captain");
    }

    if (ReadJoystickKeys() == 0) ShowNotice("Joy Stick parameters not specified", "Default to standard");

    ReadMainOptionFlag("FULL_UPDATE", o->fullUpdate, "Full graphic Update option not present",
                       "Default to slower rate screen updates", 0);
    ReadMainOptionFlag("STNDBY_SMOOTH", o->stndbySmooth, "Smooth graphic update for Stndby Instr.option not present",
                       "Default to slower rate Stndby updates", 0);
    // The one option of these three that is on when its key is missing.
    ReadMainOptionFlag("INIT_ENG", o->initEng, "Allow MCDU INIT entry after engine start option not present",
                       "Default to allow MCDU INIT entry after engine start", 1);

    if (Lookup(kOptions, "ENGINE", text, sizeof(text), false)) {
        // An unknown engine name keeps the engine already in the block; only a missing key selects
        // the generic one.
        if (const EnumEntry* e = MatchEnumeration(text, kEngines, Count(kEngines))) o->engine = e->value;
    } else {
        o->engine = OptionFieldArea::kGeneric;
        ShowNotice("No engine specified in options file", "Using generic engine model");
    }

    if (Lookup(kOptions, "AIRCRAFT", text, sizeof(text), false)) {
        // As with the engine, an unknown name keeps the earlier aircraft, and only a missing key
        // stores kNoAircraft.
        if (const EnumEntry* e = MatchEnumeration(text, kAircraft, Count(kAircraft))) o->aircraft = e->value;
    } else {
        o->aircraft = OptionFieldArea::kNoAircraft;
        ShowNotice("No aircraft specified in options file", "Using Z15 model");
    }

    // Each key carries its own index into callOut, so the order of the lines here does not matter.
    static const struct {
        const char* key;
        int index;
    } kCallOuts[] = {
        {"CALL_OUT_10", OptionFieldArea::k10},   {"CALL_OUT_20", OptionFieldArea::k20},
        {"CALL_OUT_30", OptionFieldArea::k30},   {"CALL_OUT_40", OptionFieldArea::k40},
        {"CALL_OUT_50", OptionFieldArea::k50},   {"CALL_OUT_100", OptionFieldArea::k100},
        {"CALL_OUT_200", OptionFieldArea::k200}, {"CALL_OUT_300", OptionFieldArea::k300},
        {"CALL_OUT_400", OptionFieldArea::k400}, {"CALL_OUT_500", OptionFieldArea::k500},
        {"CALL_OUT_1000", OptionFieldArea::k1000},
    };
    // ReadOptionFlag skips missing keys, so without this a call-out switched on by an earlier read
    // would stay on.
    for (uint8_t& callOut : o->callOut) callOut = 0;
    for (const auto& c : kCallOuts) ReadOptionFlag(kOptions, c.key, o->callOut[c.index]);

    // The defaults must come before the lookups below, where a missing or refused number leaves
    // the default in place.
    SetGpwsDefaults();
    const struct {
        const char* key;
        double* field;
    } gpws[] = {
        {"GPWS_SINK_RATE", &o->gpwsSinkRate},       {"GPWS_PULL_UP", &o->gpwsPullUp},
        {"GPWS_TOO_LOW_FLAPS", &o->gpwsTooLowFlaps}, {"GPWS_TOO_LOW_GEAR", &o->gpwsTooLowGear},
        {"GPWS_DONT_SINK", &o->gpwsDontSink},       {"GPWS_GLIDE_SLOPE", &o->gpwsGlideSlope},
        {"GPWS_TERRAIN", &o->gpwsTerrain},
    };
    for (const auto& g : gpws)
        if (Lookup(kOptions, g.key, text, sizeof(text), false)) ParseDouble(text, *g.field);

    ReadMainOptionFlag("AUTO_RUDDER", o->autoRudder, nullptr, nullptr, 0);
    ReadMainOptionFlag("AUTO_SAVE", o->autoSave, nullptr, nullptr, 0);

    // These flags are not cleared first: a key missing from the file leaves the block's present
    // value.
    const struct {
        const char* key;
        uint8_t* field;
    } flags[] = {
        {"EWD_Z26", &o->ewdZ26},           {"SD_Z26_FUEL", &o->sdZ26Fuel},
        {"INIT_PAGE_3", &o->initPage3},     {"CARGO_HEAT_FWD", &o->cargoHeatFwd},
        {"CARGO_HEAT_AFT", &o->cargoHeatAft}, {"Z15_FUEL_SD2", &o->z15FuelSd2},
        {"EGPWS_FITTED", &o->egpwsFitted},
    };
    for (const auto& f : flags) ReadOptionFlag(kOptions, f.key, *f.field);

    // A missing key or a text without digits leaves the rate unchanged.
    if (Lookup(kOptions, "EGPWS_RATE", text, sizeof(text), false)) ParseInt(text, o->egpwsRate);

    ReadOptionFlag(kOptions, "TCAS_FITTED", o->tcasFitted);
    ReadOptionFlag(kOptions, "TCAS_CALLSIGN", o->tcasCallsign);

    CloseIniFile();
    return true;
}
