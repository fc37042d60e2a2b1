// The RAD NAV page: the receiver lines, the VOR course entry and the ILS resets.
#include "CRadNavPage.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "FmcSharedData.h"
#include "RunwayManager.h"
#include "TextFunctions.h"

using namespace mcducolour;

// Shows the tuning of the VOR, ADF and ILS receivers and takes VOR courses and an ILS ident from
// the scratch pad. The tuning itself lives in the shared data, so Process handles an entry first
// and ShowData then draws the new values in the same call. ResetIls drops an automatic ILS tuning,
// while Reset enters the stored ident again. Both entry by key and Reset go through EnterIlsIdent,
// where retune_ keeps the second silent.
CRadNavPage::CRadNavPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 RadNavPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 RadNavPage.h $Revision: 1.0 $ ") {}

bool CRadNavPage::NavBackup(int panel) const {
    // The flags are two neighbouring bytes, panel 1 first. Without the block, neither panel counts
    // as being on backup.
    return Block() && GetField<std::uint8_t>(Block(), kNavBackupOffset + (panel == 2 ? 1 : 0)) != 0;
}

int CRadNavPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    McduTextRecord t{};
    CopyText(t.Text, "RADIO NAV", sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    static const char kLines[12][25] = {"VOR1/FREQ      FREQ/VOR2", "", "CRS                  CRS", "", "ILS /FREQ",
                                        "",  "CRS",                     "", "ADF1/FREQ      FREQ/ADF2"};
    char padded[12][25];
    for (int i = 0; i < 12; ++i) {
        int n = 0;
        for (; n < 24 && kLines[i][n]; ++n) padded[i][n] = kLines[i][n];
        for (; n < 24; ++n) padded[i][n] = ' ';
        padded[i][24] = '\0';
    }
    ShowLines(padded, kWhite);
    SetScratchPad(scratch);
    // Keys act only on a filled scratch pad and only on the first call of a press.
    if (released_ && !IsScratchPadEmpty()) {
        if (key == 2) EnterVorCourse(1, GetScratchPadEntry().ScratchPad);
        else if (key == 8) EnterVorCourse(2, GetScratchPadEntry().ScratchPad);
        else if (key == 3) EnterIlsIdent(GetScratchPadEntry().ScratchPad);
    }
    ShowData();
    released_ = key == 0 ? 1 : 0;
    return pageId;
}

void CRadNavPage::ShowReceiver(int row, int identColumn, int slashColumn, int frequencyColumn, const char* ident,
                               bool set, double frequency, bool large) {
    char text[12];
    // The size of 5 leaves room for four characters of the ident, which keeps it clear of its
    // neighbours on the row.
    CopyText(text, set && ident && ident[0] ? ident : "---", 5);
    Write(row, identColumn, text, kCyan, large);
    Write(row, slashColumn, "/", kCyan, large);
    // The bounds keep the text within its column and buffer; 109.5 is shown as 109.50, and zero or
    // an unset receiver as dashes.
    if (set && frequency > 0.0 && frequency < 10000.0) FormatText(text, sizeof text, "%5.2f", frequency);
    else CopyText(text, "---.--", sizeof text);
    Write(row, frequencyColumn, text, kCyan, large);
}

void CRadNavPage::ShowData() {
    const FmcSharedData& d = *GetFmcData();
    const bool backup[2] = {NavBackup(1), NavBackup(2)};
    const int ownPanel = GetSide() == 1 ? 1 : 0;
    const int identColumn[2] = {0, 20}, slashColumn[2] = {4, 19}, frequencyColumn[2] = {5, 13};
    for (int r = 0; r < 2; ++r) {
        // A panel on backup blanks its own VOR, and the ADF of the same number with it.
        if (backup[r]) continue;
        const NavaidEntry& vor = d.RadNav[r];
        char ident[11];
        CopyText(ident, vor.Ident, sizeof ident);
        ShowReceiver(0, identColumn[r], slashColumn[r], frequencyColumn[r], ident, vor.Set, vor.Frequency,
                     vor.Manual != 0);
        char course[8];
        if (vor.Course >= 1 && vor.Course <= 360) FormatText(course, sizeof course, "%3d", vor.Course);
        else CopyText(course, "[ ]", sizeof course);
        Write(1, identColumn[r], course, kCyan, vor.Manual != 0);
        // The ADFs also depend on the panel of this unit's side: when that one is on backup,
        // neither ADF is drawn.
        if (backup[ownPanel]) continue;
        const NavaidEntry& adf = d.RadNav[2 + r];
        CopyText(ident, adf.Ident, sizeof ident);
        ShowReceiver(4, identColumn[r], slashColumn[r], frequencyColumn[r], ident, adf.Set, adf.Frequency,
                     adf.Manual != 0);
        // Drawn over the cyan slash that ShowReceiver has just put in the same place.
        Write(4, slashColumn[r], "/", kWhite, adf.Manual != 0);
    }
    // The ILS needs both panels off backup; one alone is enough to hide it.
    if (backup[0] || backup[1]) return;
    const IlsTuning& ils = d.Ils;
    char ident[11];
    CopyText(ident, ils.IlsIdent, sizeof ident);
    ShowReceiver(2, 0, 4, 5, ident, ils.IlsSet != 0, ils.IlsFrequency > 100.0 ? ils.IlsFrequency : 0.0,
                 ils.IlsManual != 0);
    char course[8];
    if (ils.IlsSet && ils.IlsCourse >= 1 && ils.IlsCourse <= 360) FormatText(course, sizeof course, "%3d", ils.IlsCourse);
    else CopyText(course, "[ ]", sizeof course);
    Write(3, 0, course, kCyan, ils.IlsManual != 0);
}

void CRadNavPage::EnterVorCourse(int receiver, const char* text) {
    // The text is wrapped in an entry of its own because GetIntegerEntry works on a whole entry;
    // null is treated as empty.
    ScratchPadEntry entry{};
    entry.HasScratchEntry = 1;
    CopyText(entry.ScratchPad, text ? text : "", sizeof entry.ScratchPad);
    if (!GetIntegerEntry(entry)) return;
    const int value = entry.ParsedInteger;
    if (value < 1 || value > 359) return;
    GetFmcData()->RadNav[receiver == 2 ? 1 : 0].Course = static_cast<std::uint16_t>(value);
    SetScratchPadStateClear();
}

void CRadNavPage::ResetIls(int which) {
    FmcSharedData* d = GetFmcData();
    if (!d) return;
    IlsTuning& ils = d->Ils;
    // 0 clears IlsTInd, 1 clears IlsLInd and 2 clears both. This happens even when the tuning is
    // manual.
    if (which == 0 || which == 2) ils.IlsTInd = -1;
    if (which == 1 || which == 2) ils.IlsLInd = -1;
    // A manual tuning survives the reset; only an automatic one is dropped below.
    if (ils.IlsManual) return;
    ils.IlsSet = 0;
    ils.IlsManual = 0;
    ils.IlsFrequency = 0.0;
    ils.IlsMInd = -1;
    ils.IlsIdent[0] = '\0';
}

bool CRadNavPage::EnterIlsIdent(const char* text) {
    FmcSharedData* d = GetFmcData();
    if (!d || !text) return false;
    char ident[5];
    CopyText(ident, text, sizeof ident);
    // The length is tested on the source text, since the copy has room for four characters only.
    // Error messages are held back during a retune, which no key press asked for.
    if (strnlen(text, 6) > 4 || !ident[0]) {
        if (!retune_) FormatError();
        return false;
    }
    int indices[4] = {};
    const int found = Runways() ? Runways()->FindRunwaysByIlsIdent(ident, indices, 4) : 0;
    RunwayRecord runway{};
    // The count is tested first, so a missing runway manager, which gives 0, is never
    // dereferenced. When several runways share the ident, the first one is used. A failure leaves
    // the former tuning untouched.
    if (found < 1 || !Runways()->GetRunwayRecord(indices[0], &runway)) {
        if (!retune_) NotInDataBase(ident);
        return false;
    }
    IlsTuning& ils = d->Ils;
    ils.IlsSet = 1;
    ils.IlsManual = 1;
    ils.IlsMInd = indices[0];
    ils.IlsFrequency = runway.ilsFrequency;
    const double magnetic = ToMagneticBearing(runway.airport, runway.heading, runway.latitude, runway.longitude);
    // Adding a half before the cast rounds to the nearest degree: 86.6 becomes 87.1 and then 87. A
    // bearing that is not finite gives 0, which ShowData draws as empty brackets.
    const double course = std::isfinite(magnetic) ? magnetic + 0.5 : 0.0;
    ils.IlsCourse = static_cast<std::uint16_t>(course > 0.0 && course < 361.0 ? static_cast<int>(course) : 0);
    CopyText(ils.IlsIdent, runway.ilsIdent, sizeof ils.IlsIdent);
    if (!retune_) SetScratchPadStateClear();
    return true;
}

void CRadNavPage::Reset() {
    FmcSharedData* d = GetFmcData();
    if (!d || d->Ils.IlsIdent[0] == '\0') return;
    char ident[sizeof d->Ils.IlsIdent + 1];
    // Works from a copy, because EnterIlsIdent writes to the stored ident.
    CopyText(ident, d->Ils.IlsIdent, sizeof ident);
    retune_ = 1;
    EnterIlsIdent(ident);
    retune_ = 0;
}
