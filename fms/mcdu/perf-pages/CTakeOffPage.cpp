// The TAKE OFF page.
#include "CTakeOffPage.h"

#include <cmath>
#include <cstring>

#include "CClbDesPage.h"
#include "CPerformanceManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
constexpr char kLines[12][25] = {
    "V1    FLP RETR       RWY", "       F=               ", "VR    SLT RETR  TO SHIFT", "       S=               ",
    "V2    CLEAN    FLAPS/THS", "       O=               ", "TRANS ALT   FLEX TO TEMP", "",
    "THR RED/ACC  ENG OUT ACC", "",                         "UPLINK              NEXT", "<TO DATA          PHASE>",
};
// Two entries a line, left then right: index 4 is 3L and index 7 is 4R. Process treats types 5, 15
// and 16 as number entries, which need text in the scratch pad.
constexpr std::int32_t kEntryTypes[12] = {5, 0, 5, 0, 5, 0, 0, 15, 0, 16, 7, 7};
constexpr int kFlapsPart = 9;  // characters of a FLAPS or THS part

// The runway name of the departure page's runway text: that text leads with
// "ILS" or "RNV" for a runway with an approach aid and with blanks for a
// plain one ("ILS27R", "   27R"), which the three columns of RWY cannot show.
void RunwayName(const char* text, char* out, std::size_t size) {
    // "ILS27R" becomes "27R"; a prefix with nothing behind it is left as it stands.
    if ((std::strncmp(text, "ILS", 3) == 0 || std::strncmp(text, "RNV", 3) == 0) && text[3] != '\0') text += 3;
    while (*text == ' ') ++text;
    CopyText(out, text, size);
}
}  // namespace

CTakeOffPage::CTakeOffPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 TakeOffPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 TakeOffPage.h $Revision: 1.0 $ ") {}

void CTakeOffPage::Bind() {
    accelAlts_.Initialise({GetFmcData(), static_cast<std::uint8_t>(IsSecondary() ? 1 : 0), Block(), GetSide()});
}

void CTakeOffPage::ResetPage() {
    CMcduBasePage::ResetPage();
    // Binding comes before the component's own reset, so that the reset works on the data of this
    // side and plan.
    Bind();
    accelAlts_.ResetPage();
    flapsEntered_ = thsEntered_ = 0;
    CopyText(flapsText_, "[ ]/", sizeof flapsText_);
    CopyText(thsText_, "[ ]", sizeof thsText_);
    if (FmcSharedData* d = GetFmcData()) {
        d->FlexTempSet = 0;
        d->TakeOffFlapsSet = d->TakeOffThsSet = 0;
        // The plan gets the same placeholders as the page, so both texts agree while the set flags
        // are 0.
        CopyText(d->TakeOffFlapsText[0], flapsText_, sizeof d->TakeOffFlapsText[0]);
        CopyText(d->TakeOffFlapsText[1], thsText_, sizeof d->TakeOffFlapsText[1]);
    }
}

void CTakeOffPage::SetUpKeys() {
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
    for (FmcEntryRecord& r : entryRecords_) r = FmcEntryRecord();
    // These records are indexed by key number, unlike entryTypes_: 10 is 4R and 11 is 5R. They
    // point at members of the page, not at the plan, so a dispatch without LoadEntries before it
    // would work on old values.
    entryRecords_[1] = FmcEntryRecord(&v1_);
    entryRecords_[2] = FmcEntryRecord(&vr_);
    entryRecords_[3] = FmcEntryRecord(&v2_);
    entryRecords_[10] = FmcEntryRecord(&flex_);
    entryRecords_[11] = FmcEntryRecord(&engOut_);
    for (std::int32_t& n : nextPages_) n = 0;
    nextPages_[12] = perfpage::Id(perfpage::kClimb, IsSecondary());
    isSetUp_ = 1;
}

void CTakeOffPage::LoadEntries() {
    const FmcSharedData& d = *GetFmcData();
    v1_ = {d.V1Set, 0, d.V1};
    vr_ = {d.VrSet, 0, d.Vr};
    v2_ = {d.V2Set, 0, d.V2};
    flex_ = {d.FlexTempSet, 0, d.FlexTemp};
    // Only the set flag of the engine-out altitude travels between plan and page; the value stays
    // the page's own, and StoreEntries leaves the plan's altitude alone.
    engOut_ = {d.EoAccAltSet, 0, engOut_.Value};
}

void CTakeOffPage::StoreEntries() {
    FmcSharedData& d = *GetFmcData();
    d.V1Set = v1_.Valid, d.V1 = v1_.Value;
    d.VrSet = vr_.Valid, d.Vr = vr_.Value;
    d.V2Set = v2_.Valid, d.V2 = v2_.Value;
    d.FlexTempSet = flex_.Valid, d.FlexTemp = flex_.Value;
    d.EoAccAltSet = engOut_.Valid;
}

int CTakeOffPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    if (!isSetUp_) {
        // The component is bound by the reset; a page run before any reset binds it here.
        Bind();
        SetUpKeys();
    }
    if (key < 0 || key > 16) key = 0;
    CheckEmptyLskPress(scratch, key, entryTypes_);
    // In phase 3 the climb page takes over before anything is drawn or any key is handled.
    if (d->FmsInput.fmgsPhase == 3) return perfpage::kActiveIds[perfpage::kClimb];
    const bool edge = keyEdge_ != 0 && key != 0;
    const char* text = ScratchEntryText(scratch);
    // The component runs every frame, but sees 5L and 5R only in the first frame of a press.
    accelAlts_.Update(edge && key == 5, edge && key == 11, text);
    if (edge && key == 3 && Performance()) Performance()->RequestRecompute();
    if (edge && key == 9) FlapsThsEntry(text);
    if (edge && key == 4 && text[0]) {
        double metres = 0.0;
        // The altitude is kept in metres; ShowData turns it back into feet.
        if (GetAltitude(text, &metres, false)) {
            d->TransitionAltitude = metres;
            d->TransAltEntered = 1;
        }
    }
    perfpage::ShowTitle(*this, perfpage::kTakeOff);
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    SetScratchPad(text);
    int next = pageId;
    // A number key pressed with an empty scratch pad asks for nothing.
    const int lsk = key >= 1 && key <= 12 ? 2 * ((key - 1) % 6) + (key > 6 ? 1 : 0) : -1;
    const bool emptyNumber = !text[0] && lsk >= 0 && (entryTypes_[lsk] == 5 || entryTypes_[lsk] == 15 ||
                                                       entryTypes_[lsk] == 16);
    if (keyEdge_ && !emptyNumber) {
        // Loading here, after the special keys have been handled, picks up what they changed in
        // the plan. An earlier load would let StoreEntries write old flags over it.
        LoadEntries();
        next = DispatchKey(key, entryRecords_, nextPages_, pageId);
        StoreEntries();
    }
    keyEdge_ = key == 0 ? 1 : 0;
    return next;
}

// Splits the entry at the slash: "1/UP2.0" sets both parts, "1" the flaps alone and "/UP2.0" the
// trim alone. A part that is not entered keeps its earlier text.
void CTakeOffPage::FlapsThsEntry(const char* scratch) {
    char text[15];
    CopyText(text, scratch, sizeof text);
    if (!text[0]) return;
    char parts[2][kFlapsPart + 1] = {};
    int count = 0;
    for (const char* p = text; *p && count < 2;) {
        while (*p == '/') ++p;
        if (!*p) break;
        const char* end = p;
        while (*end && *end != '/') ++end;
        const int n = static_cast<int>(end - p);
        // The size passed includes the terminating null, hence the + 1; a longer part is cut to
        // nine characters.
        CopyText(parts[count++], p, (n < kFlapsPart ? n : kFlapsPart) + 1);
        p = end;
    }
    int slashes = 0;
    for (const char* p = text; *p; ++p) slashes += *p == '/';
    bool flaps = false, ths = false;
    char flapsText[kFlapsPart + 1] = {}, thsText[kFlapsPart + 1] = {};
    if (text[0] == '/') {
        ths = count > 0;
        CopyText(thsText, parts[0], sizeof thsText);
    } else if (slashes == 1) {
        flaps = count > 0;
        ths = count > 1;
        CopyText(flapsText, parts[0], sizeof flapsText);
        CopyText(thsText, parts[1], sizeof thsText);
    } else {
        // An entry with no slash, or with more than one, gives only its first part, as the flaps:
        // "1/2/3" sets "1".
        flaps = count > 0;
        CopyText(flapsText, parts[0], sizeof flapsText);
    }
    // The flap setting is the lever position 0 to 3 the FLAPS part begins with.
    if (flaps && !(flapsText[0] >= '0' && flapsText[0] <= '3')) {
        // The refusal comes before any store, so a bad flaps part also leaves the trim as it was.
        SetHelpTextF("Flaps entry %s expected to begin with 0, 1, 2 or 3", flapsText);
        FormatError();
        return;
    }
    FmcSharedData& d = *GetFmcData();
    if (flaps) {
        flapsEntered_ = 1;
        CopyText(flapsText_, flapsText, sizeof flapsText_);
        // The plan counts lever positions from 1: "0" is stored as 1 and "3" as 4.
        d.TakeOffFlaps = flapsText[0] - '0' + 1;
    }
    if (ths) {
        thsEntered_ = 1;
        CopyText(thsText_, thsText, sizeof thsText_);
    }
    d.TakeOffFlapsSet = flapsEntered_;
    d.TakeOffThsSet = thsEntered_;
    CopyText(d.TakeOffFlapsText[0], flapsText_, sizeof d.TakeOffFlapsText[0]);
    CopyText(d.TakeOffFlapsText[1], thsText_, sizeof d.TakeOffFlapsText[1]);
}

// In phase 2 the value is shown whether or not it is set. Otherwise an unset speed is an amber
// field in the active plan and cyan brackets in the secondary.
void CTakeOffPage::ShowVSpeed(int row, const IntEntry& entry) {
    const FmcSharedData& d = *GetFmcData();
    char text[25];
    if (d.FmsInput.fmgsPhase == 2) {
        FormatText(text, sizeof text, "%3d", LimitInt(-99, entry.Value, 999));
        Write(row, 0, text, kCyan, true);
    } else if (!IsSecondary()) {
        text_ = McduTextRecord{};
        text_.Row = row;
        text_.Colour = entry.Valid ? kCyan : kAmber;
        text_.LargeFont = 1;
        // The entry record takes a pointer it may write through, so the const entry is copied
        // first.
        IntEntry copy = entry;
        ShowIntegerField(FmcEntryRecord(&copy), text_, 3);
    } else if (entry.Valid) {
        FormatText(text, sizeof text, "%3d", LimitInt(-99, entry.Value, 999));
        Write(row, 0, text, kCyan, true);
    } else {
        Write(row, 0, "[  ]", kCyan, true);
    }
}

void CTakeOffPage::ShowData() {
    const FmcSharedData& d = *GetFmcData();
    ShowVSpeed(0, IntEntry{d.V1Set, 0, d.V1});
    ShowVSpeed(1, IntEntry{d.VrSet, 0, d.Vr});
    ShowVSpeed(2, IntEntry{d.V2Set, 0, d.V2});
    ShowSpeedColumn1(0);
    ShowSpeedColumn2(0);
    ShowSpeedColumn3(0);
    char text[25];
    if (d.FromTo.Valid) {
        char departure[sizeof d.DepartureTexts[0] + 1];
        CopyText(departure, d.DepartureTexts[0], sizeof departure);
        // Three characters and the null, the width of the RWY column.
        char runway[4];
        RunwayName(departure, runway, sizeof runway);
        FormatText(text, sizeof text, "%3s", runway);
        Write(0, 21, text, kGreen, true);
    }
    if (d.TakeOffFlapsSet) FormatText(text, sizeof text, " %s /", d.TakeOffFlapsText[0]);
    else FormatText(text, sizeof text, "%s /", flapsText_);
    Write(2, 15, text, kCyan, true);
    Write(2, 19, d.TakeOffThsSet ? d.TakeOffFlapsText[1] : thsText_, kCyan, true);
    if (d.FromTo.Valid) {
        // Rounds to the nearest hundred feet: 1515 m is about 4970 ft, 49.7 + 0.5 gives 50, shown
        // as 5000. The limit of 999 hundreds keeps the number within five columns.
        const int feet = LimitInt(0, WholeInt(d.TransitionAltitude * kFeetPerMetre / 100.0 + 0.5), 999) * 100;
        FormatText(text, sizeof text, "%5d", feet);
        Write(3, 0, text, kCyan, d.TransAltEntered != 0);
    }
    if (d.FlexTempSet) FormatText(text, sizeof text, "%3d", LimitInt(-99, d.FlexTemp, 99));
    else CopyText(text, "[  ]", sizeof text);
    Write(3, 19, text, kCyan, true);
    Write(3, 23, "&", kCyan, false);
    accelAlts_.ShowThrRedAcc();
    accelAlts_.ShowEngOutAcc();
}
