/*
 * Binds a page to its side's shared data and turns key numbers into entries and page changes. An
 * Initialise overload checks its arguments, stores them, enables the keys and starts the message
 * manager; before that Screen answers null and the annunciator methods do nothing. On each run
 * DispatchKey passes line keys to HandleLsk, and the entry type that comes back decides whether
 * the page id changes. Refuse spreads one refusal over help text, log, message and scratch-pad
 * state.
 */
#include "CMcduBasePage.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "ConfigControl.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "McduScreenBlock.h"
#include "TextFunctions.h"

namespace {
constexpr const char* kInitPlace = "CMcduBasePage::Initialise";
}  // namespace

int CMcduBasePage::lastPageId_ = CMcduBasePage::kMenuPage;
double CMcduBasePage::weightFactor_ = 1.0;
int CMcduBasePage::fitWord_ = 0;
bool CMcduBasePage::baseIdentsRegistered_ = false;

CMcduBasePage::CMcduBasePage() = default;

// The idents are copied, so the caller's strings need not outlive the page.
CMcduBasePage::CMcduBasePage(const char* sourceIdent, const char* headerIdent) {
    CopyText(sourceIdent_, sourceIdent, sizeof sourceIdent_);
    CopyText(headerIdent_, headerIdent, sizeof headerIdent_);
}

CMcduBasePage::~CMcduBasePage() = default;

// ---- Virtual operations ------------------------------------------------------------------------

void CMcduBasePage::ShowReturnPrompt() { Write(5, 0, "<RETURN", mcducolour::kWhite, true); }

// The page's own idents are registered on each call when not empty, the base list only once per
// process, guarded by the shared flag.
void CMcduBasePage::ReportVersion() {
    if (sourceIdent_[0]) ::RegisterRevision(sourceIdent_);
    if (headerIdent_[0]) ::RegisterRevision(headerIdent_);
    if (baseIdentsRegistered_) return;
    baseIdentsRegistered_ = true;
    static const char* const kBaseFiles[] = {
        "McduBasePageAltSpd", "McduBasePageAltSpd", "McduBasePageConstruct", "McduBasePageFunctions",
        "McduBasePageShow",   "McduBasePageText",   "McduBasePageTextRead",  "McduBaseLog",
        "McduBaseScratchPad", "McduDataFormat",     "McduDataFormat",        "McduBaseLimit",
        "McduBaseShowFuel",   "McduBaseSidStar",    "McduAirport"};
    char ident[128];
    for (const char* file : kBaseFiles) {
        FormatText(ident, sizeof ident, "%%Z%% KT-P-0001-02 KT-P-0001-02-7140 %s $Revision: 1.0 $ ", file);
        ::RegisterRevision(ident);
    }
}

void CMcduBasePage::ResetPage() { ResetWaypointCounters(); }

// ---- Binding -----------------------------------------------------------------------------------

bool CMcduBasePage::BindChecks(void* block, int side, FmcSharedData* data) {
    if (side < 0) {
        SetErrorNumber(kInitPlace, "Side Negative ", side);
        return false;
    }
    // Only sides 0 and 1 own a screen block: the area behind side 1's is the
    // FMS input block.
    if (side >= 2) {
        SetErrorNumber(kInitPlace, "Side Invalide ", side);
        return false;
    }
    if (!block) {
        SetError(kInitPlace, "Shared Memory is NULL");
        return false;
    }
    if (!data) {
        SetError(kInitPlace, "FMC Shared pointer NULL");
        return false;
    }
    return true;
}

bool CMcduBasePage::Bind(void* block, int side, FmcSharedData* data) {
    side_ = side;
    block_ = block;
    fmcData_ = data;
    // Every bind enables all 17 keys again, so a page that disables some must do so after
    // Initialise.
    for (int k = 0; k < kKeys; ++k) keyEnabled_[k] = lskEnabled_[k] = 1;
    if (!messages_.InitialiseMcduManager(block, data, side)) {
        SetError(kInitPlace, "Type1 Message Init Failure");
        return false;
    }
    return true;
}

// The checks run first, so a refused argument leaves the existing binding as it was.
bool CMcduBasePage::Initialise(void* block, int side, FmcSharedData* data) {
    return BindChecks(block, side, data) && Bind(block, side, data);
}

// Only the first count pointers are required, but all three are stored: with count 1, Initialise
// passes null for airports and runways, and both members become null.
bool CMcduBasePage::BindManagers(int count, WayPointManager* navAids, AirportManager* airports,
                                 RunwayManager* runways) {
    const struct {
        const void* pointer;
        const char* text;
    } checks[] = {{navAids, "Nav Aid Manager ptr is NULL"},
                  {airports, "Airport Manager ptr is NULL"},
                  {runways, "Runway Manager ptr is NULL"}};
    for (int i = 0; i < count; ++i) {
        if (!checks[i].pointer) {
            SetError(kInitPlace, checks[i].text);
            return false;
        }
    }
    navAids_ = navAids;
    airportDb_ = airports;
    runways_ = runways;
    return true;
}

bool CMcduBasePage::Initialise(void* block, int side, FmcSharedData* data, WayPointManager* navAids) {
    return BindChecks(block, side, data) && BindManagers(1, navAids, nullptr, nullptr) && Bind(block, side, data);
}

bool CMcduBasePage::Initialise(void* block, int side, FmcSharedData* data, WayPointManager* navAids,
                               AirportManager* airports) {
    return BindChecks(block, side, data) && BindManagers(2, navAids, airports, nullptr) && Bind(block, side, data);
}

bool CMcduBasePage::Initialise(void* block, int side, FmcSharedData* data, WayPointManager* navAids,
                               AirportManager* airports, RunwayManager* runways) {
    return BindChecks(block, side, data) && BindManagers(3, navAids, airports, runways) && Bind(block, side, data);
}

bool CMcduBasePage::Initialise(void* block, const BindRecord& r) {
    if (!BindChecks(block, r.Side, r.FmcData)) return false;
    if (!BindManagers(3, r.NavAids, r.Airports, r.Runways)) return false;
    if (!r.Route) {
        SetError(kInitPlace, "Route Manager ptr is NULL");
        return false;
    }
    if (!r.Performance) {
        SetError(kInitPlace, "Performance Manager ptr is NULL");
        return false;
    }
    route_ = r.Route;
    performance_ = r.Performance;
    const bool ok = Bind(block, r.Side, r.FmcData);
    // A zero leaves an earlier secondary mark standing.
    if (r.Secondary) secondary_ = 1;
    return ok;
}

// Any value but 1 becomes side 0, so side_ stays a valid index for the two screen blocks.
void CMcduBasePage::SetSide(int side) { side_ = side == 1 ? 1 : 0; }

McduScreenBlock* CMcduBasePage::Screen() const {
    return block_ ? &GenericBlock::AreaAt<McduScreenArea>(block_)->side[side_] : nullptr;
}

// ---- The page protocol -------------------------------------------------------------------------

int CMcduBasePage::DispatchKey(int key, const FmcEntryRecord* records, const std::int32_t* nextPages, int currentId) {
    int result = 0;
    int candidate = 0;
    // Key 0 means no key: HandleLsk releases its latch and returns 0, so the page stays.
    if (key == 0) {
        result = HandleLsk(0, records ? records[0] : FmcEntryRecord());
        candidate = nextPages ? nextPages[0] : 0;
    } else if (key >= 1 && key <= 12) {
        result = HandleLsk(key, records ? records[key] : FmcEntryRecord());
        candidate = nextPages ? nextPages[key] : 0;
    } else if (key >= 13 && key <= 16) {
        // Keys 13 to 16 bypass HandleLsk, so its latch and lskEnabled_ do not apply; keyEnabled_
        // still does.
        result = 7;
        candidate = nextPages ? nextPages[key] : 0;
    } else {
        return currentId;
    }
    // Type 7 changes the page only while the key is enabled, type 8 regardless. With type 7,
    // keyEnabled_[3] set and nextPages[3] at 20, key 3 answers 20. A target of 0 means no page and
    // keeps currentId.
    const bool change = (result == 7 && keyEnabled_[key]) || result == 8;
    if (!change || candidate == 0) return currentId;
    return candidate;
}

// Processes a press once: the latch set after an entry blocks the line keys until a run with key 0
// clears it. A disabled or latched key returns 0.
int CMcduBasePage::HandleLsk(int key, const FmcEntryRecord& record) {
    if (key == 0) {
        lskLatched_ = 0;
        return 0;
    }
    if (key < 1 || key > 12 || !lskEnabled_[key] || lskLatched_) return 0;
    // entryTypes_ holds two types per row, keys 1 to 6 at even indexes and 7 to 12 at odd ones.
    // Key 3 gives row 2 and index 4, key 9 row 2 and index 5.
    const int row = key <= 6 ? key - 1 : key - 7;
    const int type = entryTypes_[2 * row + (key <= 6 ? 0 : 1)];
    ProcessEntry(type, record);
    lskLatched_ = 1;
    return type;
}

void CMcduBasePage::SetAnnunciator(int word, int code) {
    McduScreenBlock* s = Screen();
    // A code outside 0 to 3 leaves the lamp as it is; any word other than 0 selects the right
    // lamp.
    if (!s || code < 0 || code > 3) return;
    (word == 0 ? s->leftLampCode : s->rightLampCode) = code;
}

void CMcduBasePage::ClearAnnunciator(int word) {
    if (McduScreenBlock* s = Screen()) (word == 0 ? s->leftLampCode : s->rightLampCode) = 0;
}

void CMcduBasePage::ClearPendingEntry() {
    if (fmcData_) fmcData_->ClearSet[side_] = 0;
    entry_.ScratchPad[0] = '\0';
    entry_.HasScratchEntry = 0;
}

void CMcduBasePage::LogFormat(const char* format, ...) {
    char line[1025];
    va_list args;
    va_start(args, format);
    FormatTextV(line, sizeof line, format, args);
    va_end(args);
    log_.WriteLine(line);
}

void CMcduBasePage::LogText(const char* text) {
    if (text) log_.WriteLine(text);
}

void CMcduBasePage::SetHelpText(const char* text) {
    if (!text || !fmcData_ || !fmcData_->HelpText) return;
    CopyText(fmcData_->HelpText, text, kHelpTextSize);
    // The byte behind the text area is set to 1 with each new text, so the buffer must hold at
    // least 501 bytes.
    fmcData_->HelpText[kHelpTextSize] = 1;
    log_.WriteLine(text);
}

void CMcduBasePage::SetHelpTextF(const char* format, ...) {
    char line[1025];
    va_list args;
    va_start(args, format);
    FormatTextV(line, sizeof line, format, args);
    va_end(args);
    SetHelpText(line);
}

// A null pointer skips its step. SetHelpText already logs what it stores, so log is for a line
// that differs from help.
void CMcduBasePage::Refuse(const char* help, const char* log, const char* message, bool state) {
    if (help) SetHelpText(help);
    if (log) LogText(log);
    if (message) ShowMessage(message, 0);
    if (state) SetScratchPadStateClear();
}

// The marks around the entry make blanks in it visible, and a null entry prints as empty; help
// must not be null. No log text is passed on, because SetHelpText logs the combined text.
void CMcduBasePage::RefuseWithEntry(const char* entry, const char* help, const char* message, bool state) {
    char text[kHelpTextSize];
    FormatText(text, sizeof text, "scratch pad entry was >%s< %s", entry ? entry : "", help);
    Refuse(text, nullptr, message, state);
}
