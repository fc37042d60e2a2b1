// The RAD NAV page: the receiver lines, the navaid and course entries, the
// ILS entry and the ILS resets.
#include "CRadNavPage.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "FmcSharedData.h"
#include "FmsTargetBlock.h"
#include "PageKeys.h"
#include "PageTitle.h"
#include "RunwayManager.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

using namespace mcducolour;

namespace {
// Lies outside 1 to 360, so ShowData draws "[ ]" for it.
constexpr std::uint16_t kNoCourse = 400;
constexpr double kIlsMin = 100.0, kIlsMax = 114.0;
// Frequencies are doubles that come from typed text and from the database, so they are compared
// within this tolerance and not for equality.
constexpr double kFrequencyMatch = 0.01;  // MHz

// Phases 3 to 7 use the destination airport and its landing runway for the ILS, the others the
// origin and the take-off runway.
bool IsDestinationPhase(std::uint32_t phase) { return phase >= 3 && phase <= 7; }

// Capital letters and digits only (an empty text passes).
bool IsIdentText(const char* text) {
    // Blanks and small letters fail. The empty text has to pass because "/110.3" is a valid entry
    // with no ident.
    for (const char* p = text; *p; ++p)
        if (!((*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9'))) return false;
    return true;
}
}  // namespace

CRadNavPage::CRadNavPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 RadNavPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 RadNavPage.h $Revision: 1.0 $ ") {
    for (std::int32_t& c : candidates_) c = -1;
}

// Each panel has its own byte in the block, panel 2 the one after panel 1. Without a block there
// is no backup.
bool CRadNavPage::NavBackup(int panel) const {
    return Block() && GetField<std::uint8_t>(Block(), kNavBackupOffset + (panel == 2 ? 1 : 0)) != 0;
}

// An open chooser takes the keys and the screen until a navaid is chosen or the list is cancelled.
// The choice is stored on the following frame, which then continues as a normal one: the fixed
// lines, the key, the fields. The page returned is the one passed in.
int CRadNavPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    if (!setUp_) {
        chooser_.Initialise(Block(), GetBindRecord());
        setUp_ = 1;
    }
    // One action per press; the key must be seen released before it counts again.
    const bool edge = released_ && key != 0;
    released_ = key == 0 ? 1 : 0;
    if (choosing_ && chosen_ < 0) {
        const FmsInputBlock& in = GetFmcData()->FmsInput;
        chooser_.SetReference(in.latitude, in.longitude);
        const int result = chooser_.Process(edge ? key : 0, NavAids(), candidates_);
        // Other negative results mean no choice yet and leave the chooser open.
        if (result == CChooseNavAidPage::kCancelled) choosing_ = 0;
        else if (result >= 0) chosen_ = result;
        return pageId;
    }
    if (choosing_ && chosen_ >= 0) {
        // pendingKind_ remembers which receiver the list was opened for, since the key that opened
        // it is long gone.
        StoreNavaid(pendingKind_, chosen_);
        choosing_ = 0;
        chosen_ = -1;
    }
    const FmsInputBlock& in = GetFmcData()->FmsInput;
    chooser_.SetReference(in.latitude, in.longitude);
    ShowPageTitle(*this, "RADIO NAV", kWhite, true);
    static const char kLines[12][25] = {"VOR1/FREQ      FREQ/VOR2", "", "CRS                  CRS", "", "ILS FREQ",
                                        "",  "CRS",                     "", "ADF1/FREQ      FREQ/ADF2"};
    ShowPageLines(*this, kLines, kWhite);
    SetScratchPad(scratch);
    // With an empty scratch pad the keys do nothing here. Keys 1 to 5 are on the left side, 7 to
    // 11 on the right.
    if (edge && !IsScratchPadEmpty()) {
        char text[sizeof entry_.ScratchPad];
        CopyText(text, GetScratchPadEntry().ScratchPad, sizeof text);
        switch (key) {
            case 1: EnterNavaid(kVor1, text); break;
            case 7: EnterNavaid(kVor2, text); break;
            case 5: EnterNavaid(kAdf1, text); break;
            case 11: EnterNavaid(kAdf2, text); break;
            case 2: EnterVorCourse(1, text); break;
            case 8: EnterVorCourse(2, text); break;
            case 3: EnterIls(text); break;
            case 4: {
                int value = 0;
                // Outside 1 to 359 the course and the pending entry stay as they are.
                if (GetInteger(text, &value) && value >= 1 && value <= 359) {
                    GetFmcData()->Ils.IlsCourse = static_cast<std::uint16_t>(value);
                    ClearPendingEntry();
                }
                break;
            }
            default: break;
        }
    }
    // EnterNavaid may have opened the chooser a moment ago.
    if (!choosing_) ShowData();
    return pageId;
}

// Draws one receiver in the columns given, which are mirrored for the right side. A receiver that
// is not set shows dashes even if an old ident or frequency is still stored.
void CRadNavPage::ShowReceiver(int row, int identColumn, int slashColumn, int frequencyColumn, const char* ident,
                               bool set, double frequency, bool large) {
    char text[12];
    CopyText(text, set && ident && ident[0] ? ident : "---", 5);
    Write(row, identColumn, text, kCyan, large);
    Write(row, slashColumn, "/", kCyan, large);
    // The upper bound keeps the text inside its 12 bytes; zero or less counts as no frequency.
    if (set && frequency > 0.0 && frequency < 10000.0) FormatText(text, sizeof text, "%5.2f", frequency);
    else CopyText(text, "---.--", sizeof text);
    Write(row, frequencyColumn, text, kCyan, large);
}

// RadNav holds the two VORs at 0 and 1 and the two ADFs at 2 and 3. A side in backup loses its VOR
// and ADF, backup on this page's own panel hides both ADFs, and backup on either panel hides the
// ILS. Large print marks a manual tuning.
void CRadNavPage::ShowData() {
    const FmcSharedData& d = *GetFmcData();
    const bool backup[2] = {NavBackup(1), NavBackup(2)};
    const int ownPanel = GetSide() == 1 ? 1 : 0;
    const int identColumn[2] = {0, 20}, slashColumn[2] = {4, 19}, frequencyColumn[2] = {5, 13};
    for (int r = 0; r < 2; ++r) {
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
        if (backup[ownPanel]) continue;
        const NavaidEntry& adf = d.RadNav[2 + r];
        CopyText(ident, adf.Ident, sizeof ident);
        ShowReceiver(4, identColumn[r], slashColumn[r], frequencyColumn[r], ident, adf.Set, adf.Frequency,
                     adf.Manual != 0);
        // Written over the cyan slash that ShowReceiver has just drawn, so it must come after that
        // call.
        Write(4, slashColumn[r], "/", kWhite, adf.Manual != 0);
    }
    if (backup[0] || backup[1]) return;
    const IlsTuning& ils = d.Ils;
    char ident[11];
    CopyText(ident, ils.IlsIdent, sizeof ident);
    // A frequency of 100 or less is passed as 0, which ShowReceiver prints as dashes.
    ShowReceiver(2, 0, 4, 5, ident, ils.IlsSet != 0, ils.IlsFrequency > 100.0 ? ils.IlsFrequency : 0.0,
                 ils.IlsManual != 0);
    char course[8];
    // The course needs a set ILS as well as a value in range, so one left from an earlier tuning
    // is not shown.
    if (ils.IlsSet && ils.IlsCourse >= 1 && ils.IlsCourse <= 360) FormatText(course, sizeof course, "%3d", ils.IlsCourse);
    else CopyText(course, "[ ]", sizeof course);
    Write(3, 0, course, kCyan, ils.IlsManual != 0);
}

void CRadNavPage::EnterVorCourse(int receiver, const char* text) {
    // A course with anything but digits is refused with FORMAT ERROR; 0 and
    // 360 up leave the course as it was, without a message.
    int value = 0;
    if (!text || !GetInteger(text, &value)) return;
    if (value < 1 || value > 359) return;
    // Manual is not touched, so the print size still tells how the navaid itself was tuned.
    GetFmcData()->RadNav[receiver == 2 ? 1 : 0].Course = static_cast<std::uint16_t>(value);
    ClearPendingEntry();
}

// ---- VOR and ADF idents ------------------------------------------------------------------------------

void CRadNavPage::EnterNavaid(int kind, const char* text) {
    FmcSharedData& d = *GetFmcData();
    const bool vor = kind == kVor1 || kind == kVor2;
    // The VOR kinds serve directly as indexes, so their values must stay 0 and 1.
    NavaidEntry& entry = d.RadNav[vor ? kind : 2 + (kind == kAdf2 ? 1 : 0)];
    if (IsClr(text)) {
        // Clearing the flags is enough, since ident and frequency are not shown while Set is 0.
        entry.Set = entry.Manual = 0;
        if (vor) entry.Course = kNoCourse;
        ClearPendingEntry();
        return;
    }
    int found[kCandidates];
    const int count = NavAids() ? NavAids()->CountWayPoints(text, found, kCandidates) : 0;
    for (std::int32_t& c : candidates_) c = -1;
    int listed = 0;
    // The count can exceed the array, hence the second bound. An ident shared by a VOR, an NDB and
    // a fix leaves one candidate on a VOR key and needs no chooser.
    for (int i = 0; i < count && i < kCandidates; ++i)
        if (NavAids()->GetWayPointType(found[i]) == (vor ? NavAid::kVor : NavAid::kNdb)) candidates_[listed++] = found[i];
    if (listed == 0) {
        NotInDataBase(text);
        return;
    }
    ClearPendingEntry();
    if (listed == 1) {
        StoreNavaid(kind, candidates_[0]);
        return;
    }
    pendingKind_ = kind;
    // Needed so that the next Process call shows the list and does not store an earlier choice.
    chosen_ = -1;
    chooser_.ResetScroll();
    choosing_ = 1;
}

void CRadNavPage::StoreNavaid(int kind, int index) {
    NavAid record{};
    // Without a readable record the receiver keeps its old tuning.
    if (!NavAids() || !NavAids()->GetWayPointInfo(index, &record)) return;
    FmcSharedData& d = *GetFmcData();
    const bool vor = kind == kVor1 || kind == kVor2;
    NavaidEntry& entry = d.RadNav[vor ? kind : 2 + (kind == kAdf2 ? 1 : 0)];
    CopyText(entry.Ident, record.ident, sizeof entry.Ident);
    // The database keeps hundredths: 11780 becomes 117.80. The course is not changed here.
    entry.Frequency = record.frequency / 100.0;
    entry.DataBaseIndex = index;
    entry.Set = entry.Manual = 1;
}

// ---- The ILS -----------------------------------------------------------------------------------------

void CRadNavPage::TuneManualIls(double frequency, bool on) {
    if (!Block()) return;
    SetField<double>(Block(), FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, manualIlsFrequency),
                     on ? frequency : 0.0);
    SetField<std::uint8_t>(Block(), FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, ilsByFrequency), on ? 1 : 0);
}

void CRadNavPage::StoreIls(int runwayIndex, const RunwayRecord& runway) {
    IlsTuning& ils = GetFmcData()->Ils;
    const double magnetic = ToMagneticBearing(runway.airport, runway.heading, runway.latitude, runway.longitude);
    // Adding a half and cutting the fraction rounds to whole degrees: 92.6 becomes 93, and 359.7
    // becomes 360. A bearing that is not finite ends as 0, which the page draws as "[ ]".
    const double course = std::isfinite(magnetic) ? magnetic + 0.5 : 0.0;
    ils.IlsCourse = static_cast<std::uint16_t>(course >= 1.0 && course < 361.0 ? static_cast<int>(course) : 0);
    // Holds a runway index, or the code of an offset ILS when IlsByIdent found one. CheckIlsRunway
    // compares it with the expected runway.
    ils.IlsMInd = runwayIndex;
    CopyText(ils.IlsIdent, runway.ilsIdent, sizeof ils.IlsIdent);
    ils.IlsFrequency = runway.ilsFrequency;
    ils.IlsSet = ils.IlsManual = 1;
}

// Takes CLR, an ident, "ident/frequency" or "/frequency". The text is checked here, one of the
// three IlsBy methods searches and stores, and the runway is compared last. Returns true when an
// ILS was tuned or cleared. With retune_ set by Reset, the checks are the same but messages are
// withheld and the pending entry is kept.
bool CRadNavPage::EnterIls(const char* text) {
    FmcSharedData* d = GetFmcData();
    if (!d || !text) return false;
    // Done first, and switched on again only by IlsByFrequency, so an ILS found in the database is
    // never left tuned by frequency.
    TuneManualIls(0.0, false);
    const std::uint32_t phase = d->FmsInput.fmgsPhase;
    const bool destination = IsDestinationPhase(phase);
    const char* airport = destination ? d->Destination : d->Origin;
    const int referenceRunway = destination ? d->Ils.IlsLInd : d->Ils.IlsTInd;
    IlsTuning& ils = d->Ils;
    if (IsClr(text)) {
        // With nothing tuned there is nothing to clear, and the pending entry stays.
        if (!ils.IlsSet) return false;
        ils.IlsSet = ils.IlsManual = 0;
        ils.IlsFrequency = 0.0;
        ils.IlsCourse = kNoCourse;
        ils.IlsMInd = -1;
        ils.IlsIdent[0] = '\0';
        ClearPendingEntry();
        return true;
    }
    foundByIdent_ = 0;
    char ident[25] = {}, frequencyText[25] = {};
    double frequency = 0.0;
    const char* slash = std::strchr(text, '/');
    bool ok = false;
    if (slash) {
        // The length check also protects the copy below: the part before the slash is then at most
        // 23 characters and fits ident with its terminator.
        if (!HasOneSlash(text) || std::strlen(text) >= sizeof ident) {
            if (!retune_) FormatError();
            return false;
        }
        const std::size_t n = static_cast<std::size_t>(slash - text);
        std::memcpy(ident, text, n);
        ident[n] = '\0';
        CopyText(frequencyText, slash + 1, sizeof frequencyText);
        if (n > 4 || !IsIdentText(ident) || !IsDecimalText(frequencyText) || !GetDecimalPart(frequencyText, &frequency, 0)) {
            if (!retune_) FormatError();
            return false;
        }
        // Written as a negated range so that a value that is not a number is refused too. Both
        // ends, 100 and 114, are accepted.
        if (!(frequency >= kIlsMin && frequency <= kIlsMax)) {
            if (!retune_) EntryOutOfRange();
            return false;
        }
        ok = n > 0 ? IlsByIdentAndFrequency(ident, frequencyText, frequency) : IlsByFrequency(frequencyText, frequency);
    } else {
        // An ident has one to four characters. Looking at six is enough to tell, however long the
        // text is.
        if (strnlen(text, 6) > 4 || !text[0]) {
            if (!retune_) FormatError();
            return false;
        }
        if (!IsIdentText(text)) {
            if (!retune_) FormatError();
            return false;
        }
        CopyText(ident, text, sizeof ident);
        ok = IlsByIdent(ident, airport);
    }
    if (!ok) return false;
    if (!retune_) ClearPendingEntry();
    // Only an ident entry gives this message: foundByIdent_ is cleared above and set by IlsByIdent
    // alone.
    if (destination && foundByIdent_ && d->ApproachWord == 3 && !retune_) ShowMessage("CHECK APPR GUIDANCE", 0);
    // Has to come after the tuning is stored, because it reads the new values.
    CheckIlsRunway(referenceRunway);
    return true;
}

// Both parts must agree. An unknown ident gives "NOT IN DBASE"; a known ident on another frequency
// gives "DBASE ERROR", as when ABC is stored with 110.3 and ABC/110.5 is typed. The first match
// wins, without regard to distance.
bool CRadNavPage::IlsByIdentAndFrequency(const char* ident, const char* frequencyText, double frequency) {
    int found[20];
    const int count = Runways() ? Runways()->FindRunwaysByIlsIdent(ident, found, 20) : 0;
    char text[64];
    if (count < 1) {
        FormatText(text, sizeof text, "%s %s NOT IN DBASE", ident, frequencyText);
        if (!retune_) Refuse(nullptr, nullptr, text, true);
        return false;
    }
    for (int i = 0; i < count && i < 20; ++i) {
        RunwayRecord r{};
        if (Runways()->GetRunwayRecord(found[i], &r) && std::fabs(r.ilsFrequency - frequency) < kFrequencyMatch) {
            StoreIls(found[i], r);
            return true;
        }
    }
    FormatText(text, sizeof text, "DBASE ERROR %s %s", ident, frequencyText);
    if (!retune_) Refuse(nullptr, nullptr, text, true);
    return false;
}

// A frequency without any match is refused. If there are matches, the first runway within 70 km is
// tuned with its database data; if none is that near, the bare frequency is tuned.
bool CRadNavPage::IlsByFrequency(const char* frequencyText, double frequency) {
    const FmsInputBlock& in = GetFmcData()->FmsInput;
    const LonLat position{in.longitude, in.latitude};
    int found[100];
    const int count = Runways() ? Runways()->FindRunwaysByFrequencyNear(frequency, found, 100, position) : 0;
    if (count < 1) {
        char text[64];
        FormatText(text, sizeof text, "%s NOT IN DBASE", frequencyText);
        if (!retune_) Refuse(nullptr, nullptr, text, true);
        return false;
    }
    for (int i = 0; i < count && i < 100; ++i) {
        RunwayRecord r{};
        if (Runways()->GetRunwayRecord(found[i], &r) && Runways()->IsRunwayWithin70km(r, position)) {
            StoreIls(found[i], r);
            return true;
        }
    }
    // No runway of that frequency near: tuned without database data.
    TuneManualIls(frequency, true);
    IlsTuning& ils = GetFmcData()->Ils;
    // -1 says that no runway is known, which makes CheckIlsRunway compare frequencies instead of
    // indexes.
    ils.IlsMInd = -1;
    ils.IlsFrequency = frequency;
    ils.IlsCourse = kNoCourse;
    // The leading blank makes Reset leave this tuning alone, as there is no ident to look up.
    CopyText(ils.IlsIdent, "     ", sizeof ils.IlsIdent);
    ils.IlsSet = ils.IlsManual = 1;
    return true;
}

// Prefers a runway at the given airport, then the first one within 70 km, then an offset ILS near
// the present position. If none fits, the ident is known but out of range. An ident with no runway
// at all is refused before these are tried.
bool CRadNavPage::IlsByIdent(const char* ident, const char* airport) {
    int found[20];
    const int count = Runways() ? Runways()->FindRunwaysByIlsIdent(ident, found, 20) : 0;
    if (count < 1) {
        char text[64];
        FormatText(text, sizeof text, "%s NOT IN DBASE", ident);
        if (!retune_) Refuse(nullptr, nullptr, text, true);
        return false;
    }
    const FmsInputBlock& in = GetFmcData()->FmsInput;
    const LonLat position{in.longitude, in.latitude};
    int chosen = -1, near = -1;
    RunwayRecord chosenRecord{}, nearRecord{};
    // An airport match ends the search, even if a near runway was noted earlier. Without an
    // airport, only distance decides.
    for (int i = 0; i < count && i < 20 && chosen < 0; ++i) {
        RunwayRecord r{};
        if (!Runways()->GetRunwayRecord(found[i], &r)) continue;
        if (airport && airport[0] && std::strncmp(r.airport, airport, 4) == 0) chosen = found[i], chosenRecord = r;
        else if (near < 0 && Runways()->IsRunwayWithin70km(r, position)) near = found[i], nearRecord = r;
    }
    if (chosen < 0 && near >= 0) chosen = near, chosenRecord = nearRecord;
    if (chosen < 0) {
        const int code = offsetIls_.FindByIdent(in.latitude, in.longitude, ident);
        RunwayRecord r{};
        // Codes up to 99999 are not accepted as offset ILS. The accepted code takes the place of
        // the runway index in StoreIls.
        if (code > 99999 && offsetIls_.GetIlsData(code, &r)) chosen = code, chosenRecord = r;
    }
    if (chosen < 0) {
        char text[64];
        FormatText(text, sizeof text, "ILS OUT OF RANGE %s %s", ident, airport ? airport : "");
        if (!retune_) Refuse(nullptr, nullptr, text, true);
        return false;
    }
    StoreIls(chosen, chosenRecord);
    foundByIdent_ = 1;
    return true;
}

void CRadNavPage::CheckIlsRunway(int referenceRunway) {
    // Below 1 there is no runway to compare with; ResetIls, for instance, stores -1.
    if (referenceRunway < 1 || retune_) return;
    const IlsTuning& ils = GetFmcData()->Ils;
    const bool frequencyOnly = ils.IlsMInd < 0;
    // Runways() is used without a check because EnterIls gets here only after a search that found
    // matches through it.
    const bool mismatch = frequencyOnly ? std::fabs(ils.IlsFrequency - Runways()->GetIlsFrequency(referenceRunway)) >=
                                              kFrequencyMatch
                                        : ils.IlsMInd != referenceRunway;
    if (mismatch) ShowMessage("RWY-ILS MISMATCH", 0);
}

// Forgets the take-off runway (0), the landing runway (1) or both (2). The tuning itself is
// cleared only if it was not manual, so a pilot's ILS survives.
void CRadNavPage::ResetIls(int which) {
    FmcSharedData* d = GetFmcData();
    if (!d) return;
    IlsTuning& ils = d->Ils;
    if (which == 0 || which == 2) ils.IlsTInd = -1;
    if (which == 1 || which == 2) ils.IlsLInd = -1;
    if (ils.IlsManual) return;
    ils.IlsSet = 0;
    ils.IlsManual = 0;
    ils.IlsFrequency = 0.0;
    ils.IlsMInd = -1;
    ils.IlsIdent[0] = '\0';
}

void CRadNavPage::Reset() {
    FmcSharedData* d = GetFmcData();
    if (!d || d->Ils.IlsIdent[0] == '\0' || d->Ils.IlsIdent[0] == ' ') return;
    // A copy is needed because EnterIls reads the ident while StoreIls writes the field it came
    // from. The extra byte leaves room for a terminator.
    char ident[sizeof d->Ils.IlsIdent + 1];
    CopyText(ident, d->Ils.IlsIdent, sizeof ident);
    // Tuned again from the database, as it was tuned: the flight
    // management's own ILS stays its own (a situation's load reset the page,
    // and the arrival's ILS came back as the pilot's entry).
    const std::uint8_t manual = d->Ils.IlsManual;
    retune_ = 1;
    EnterIls(ident);
    retune_ = 0;
    // StoreIls marks what it tunes as manual, so the earlier flag is put back afterwards.
    if (d->Ils.IlsSet) d->Ils.IlsManual = manual;
}
