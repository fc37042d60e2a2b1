// The CRUISE WIND page.
#include "CWindCruisePage.h"

#include <cstdlib>
#include <cstring>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Draws the cruise winds for the waypoint in the plan's vertical revision slot, together with one
// temperature and level pair. Process looks the waypoint up anew every frame, draws, and then
// routes the key: links need an empty scratch pad, 5L with text goes to UpdateSatAlt, and the
// remaining keys go to WindKey of the base page. The temperature pair is held in this page's
// members until ResetPage clears it.
constexpr const char* kFirstHelp = "First entry must be nn/FLnnn eg -45/FL350";
constexpr const char* kLevelHelp = "First entry must be nn/FLnnn eg -45/FL350, thereafter /FL340 etc";
}  // namespace

CWindCruisePage::CWindCruisePage()
    : CWindPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindCruisePage $Revision: 1.0 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindCruisePage.h $Revision: 1.0 $ ") {}

void CWindCruisePage::ResetPage() {
    CWindPage::ResetPage();
    waypointId_ = -1;
    satEntered_ = 0;
    sat_ = 0;
    satAltitude_[0] = '\0';
}

int CWindCruisePage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    const bool secondary = IsSecondary();
    if (!isSetUp_) {
        isSetUp_ = 1;
        entryTypes_[10] = entryTypes_[7] = entryTypes_[9] = 7;  // 6L, 4R, 5R links
    }
    const bool edge = previousNoKey_ && key != 0;
    if (edge) CheckEmptyLskPress(scratch, key, entryTypes_);
    ShowTitleText(" CRUISE WIND AT         ", 0);
    waypoint w{};
    const bool shown = Route() && Route()->GetWayPointInfo(d->VerticalRevisionSlot, &w);
    // -1 stands for no waypoint, set when there is no route manager or the slot gives none.
    waypointId_ = shown ? w.uniqueId : -1;
    if (shown) {
        McduTextRecord t{};
        char ident[9];
        CopyText(ident, w.ident, sizeof ident);
        CopyText(t.Text, ident, sizeof t.Text);
        t.Column = 16;
        t.Colour = static_cast<std::uint8_t>(secondary ? kWhite : kGreen);
        t.LargeFont = 1;
        SendTitlePart(t);
    }
    ShowWindLabels(" T.WIND/ALT");
    Write(3, 20, "PREV", kWhite, false, true);
    Write(3, 18, "PHASE>", kWhite, true);
    Write(4, 0, " SAT / ALT          NEXT", kWhite, false, true);
    Write(4, 18, "PHASE>", kWhite, true);
    Write(5, 0, "<RETURN", kWhite, true);
    for (int row = 0; row < 4; ++row) ShowWindLine(row, kCruise, kCyan);
    if (satEntered_) {
        char text[24];
        FormatText(text, sizeof text, "%d/%s", sat_, satAltitude_);
        Write(4, 0, text, kGreen, true);
    }
    SetScratchPad(scratch);
    int next = pageId;
    if (edge) {
        const bool empty = IsScratchPadEmpty();
        // The order matters: 2R is refused whatever the scratch pad holds, and a link key pressed
        // with text ends up in WindKey.
        if (key == 8) NotAllowed();
        else if (key == 6 && empty) next = kReturnPage;
        else if (key == 10 && empty) next = secondary ? 86 : 61;
        else if (key == 11 && empty) next = secondary ? 87 : 62;
        else if (key == 5 && !empty) UpdateSatAlt(GetScratchPadEntry().ScratchPad);
        else WindKey(kCruise, key, 3);
    }
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}

// Takes "-45/FL350", or after a first full entry either half alone: "-50" keeps the level and
// "/FL340" keeps the temperature. Returns true only when the pair has been stored.
bool CWindCruisePage::UpdateSatAlt(const char* text) {
    if (!text || !text[0]) return false;
    char s[26];
    CopyText(s, text, sizeof s);
    char* slash = std::strchr(s, '/');
    // The first entry needs both halves, since there is no earlier value to stand in for a missing
    // one.
    if (!satEntered_ && (!slash || slash == s || !slash[1])) {
        Refuse(kFirstHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    const char* satText = nullptr;
    const char* levelText = nullptr;
    if (slash) {
        *slash = '\0';
        if (s[0]) satText = s;
        levelText = slash + 1;
        // Only the first slash has been cut out, so another one here means a third part.
        if (std::strchr(levelText, '/')) {
            Refuse(kFirstHelp, nullptr, "FORMAT ERROR", true);
            return false;
        }
    } else {
        satText = s;
    }
    // The work is done on copies, so a refusal further down leaves the stored pair untouched.
    int sat = sat_;
    if (satText) {
        // At most four characters, sign included, keep the number small enough for atoi; the range
        // test follows.
        if (!IsSignedDigits(satText) || std::strlen(satText) > 4) {
            Refuse(kFirstHelp, nullptr, "FORMAT ERROR", true);
            return false;
        }
        sat = std::atoi(satText);
        if (sat < -99 || sat > 0) {
            Refuse(sat < -99 ? "SAT below limit of -99" : "SAT above limit of 0", nullptr, "OUT OF RANGE", true);
            return false;
        }
    }
    char level[7];
    CopyText(level, satAltitude_, sizeof level);
    if (levelText) {
        double metres = 0.0;
        // The level must fit the buffer of six characters and a null. GetFlightLevel only checks
        // the form here: the metres are dropped and the text is kept as typed.
        if (std::strlen(levelText) >= sizeof level || !GetFlightLevel(levelText, &metres)) {
            Refuse(kLevelHelp, nullptr, "FORMAT ERROR", true);
            return false;
        }
        CopyText(level, levelText, sizeof level);
    }
    // Both halves have passed by now, so they are stored together.
    sat_ = sat;
    CopyText(satAltitude_, level, sizeof satAltitude_);
    satEntered_ = 1;
    return true;
}
