// Debug page 28 of the autothrust: the speed law (sub-pages 0 and 1), the
// engagement logic (2) and the thrust levers (3). Every line is cut to its
// 24 characters.
#include "BlockField.h"
#include "CAts.h"
#include "GenericBlockMap.h"
#include "TextFunctions.h"
#include "ThrottleBoxOut.h"

namespace {
constexpr std::int16_t kPage = 28;
constexpr std::int16_t kLastSubPage = 3;
// The throttle box's lever angles (TLA) of both engines.
constexpr std::size_t kLeverAngle[2] = {lever_fields::Field(0, offsetof(LeverArea, angle)),
                                        lever_fields::Field(1, offsetof(LeverArea, angle))};

// The mode code is the index, so the texts must keep the order of the codes. Entry 0 also serves
// any code outside 1 to 13.
const char* ModeLine(int mode) {
    static constexpr const char* kTexts[14] = {
        "MODE ==> UNKNOWN ",      "MODE ==> SPEED",       "MODE ==> MACH   ",   "MODE ==> TO_MODE   ",
        "MODE ==> MCT  ",         "MODE ==> FLEX",        "MODE ==> CL  ",      "MODE ==> ARMED ",
        "MODE ==> NOT_ENGAGED",   "MODE ==> TO_LOCKOUT ", "MODE ==> ALPHA_LOCKOUT", "MODE ==> IIDLE  ",
        "MODE ==> THRUST_LOCK",   "MODE ==> ALPHA_PROT "};
    return kTexts[mode >= 1 && mode <= 13 ? mode : 0];
}

// Covers codes 0 to 5 only. The further codes that LeverDetentText can name appear here as
// unknown.
const char* DetentLine(int detent) {
    static constexpr const char* kTexts[6] = {"DETENT MAX REV", "DETENT REV IDLE", "DETENT IDLE",
                                              "DETENT ACTIVE RANGE", "DETENT MCT", "DETENT TOGA"};
    return detent >= 0 && detent <= 5 ? kTexts[detent] : "DETENT UNKNOWN ";
}

const char* ReasonLine(int reason) {
    static constexpr const char* kTexts[12] = {
        "FCU A/THR SW PRESSED",      "THRUST LEVER DISC SW PRESSED", "A/THR INTERNAL FAULT",
        "THRUST LEVERS IN REVERSE",  "THRUST LEVERS SET TO IDLE",     "A/THR EXTERNAL SIG FAULT",
        "THRUST LEVERS SET > CL",    "ENGINE RUNNING ON GROUND",      "UNKNOWN REASON",
        "A/THR ENGAGEABLE",          "THR LVR AT TOGA DETENT",        "UNKNOWN REASON"};
    return reason >= 0 && reason <= 11 ? kTexts[reason] : "UNKNOWN REASON";
}

// Uses the same reason codes as ReasonLine with shorter texts, so a new code needs an entry in
// both tables.
const char* LastDisconnect(int reason) {
    static constexpr const char* kTexts[12] = {"LAST DSC...FCU SW", "LAST DSC...TLA SW",  "LAST DSC...FAULT",
                                               "LAST DSC...RVSR",   "LAST DSC...IDLE",    "LAST DSC...EQP",
                                               "LAST DSC...CL",     "LAST DSC...GNDENG",  "LAST DSC...15SEC",
                                               "LAST DSC...NONE",   "LAST DSC...TOGA",    "LAST DSC...PWR"};
    return reason >= 0 && reason <= 11 ? kTexts[reason] : "LAST DSC...XXXX";
}

const char* StateLine(int state) {
    static constexpr const char* kTexts[6] = {"ATHR...NO PWR", "ATHR...NOT ON", "ATHR...ARMED",
                                              "ATHR...ACTIVE", "ATHR...LCKOUT", "ATHR...ALPRT"};
    // States count from 1 and the table from 0: state 3 takes entry 2, the active text.
    return state >= 1 && state <= 6 ? kTexts[state - 1] : "ATHR...XXXX";
}

const char* LeverDetentText(int detent) {
    static constexpr const char* kTexts[9] = {"REV FULL", "REV IDLE", "IDLE",     "ACTIVE",   "MCT",
                                              "TOGA",     "CL",       "EO RANGE", "MCT RANGE"};
    if (detent >= 0 && detent <= 8) return kTexts[detent];
    // Code 10 has a text of its own; 9 and every other code outside the table give NONE.
    return detent == 10 ? "UNKNOWN" : "NONE";
}

// The result points into the block itself, so whatever is formatted there is on the page at once.
// The line number is not checked here and must stay below kDebugLineCount.
char* Line(void* block, int n) { return static_cast<char*>(block) + GenericBlock::DebugLineOffset(n); }
constexpr int kWidth = static_cast<int>(GenericBlock::kDebugLineSize);
}  // namespace

// Iterate calls this before it reads the inputs, so the page shows the record as the previous step
// left it. It also keeps working without power and in a total freeze.
void CAts::UpdateDebugPage() {
    // The debug lines belong to whichever page is selected, so nothing may be written while
    // another page is shown.
    if (GetField<std::uint16_t>(block_, GenericBlock::kDebugSelectedPage) != kPage) return;
    // Blanking all the lines first keeps text of another sub-page from standing on lines that the
    // present one does not use.
    for (int n = 0; n < GenericBlock::kDebugLineCount; ++n) FormatText(Line(block_, n), kWidth, "%s", "");
    FormatText(Line(block_, 0), kWidth, "%s", "      AUTO THROTTLE  ");
    FormatText(Line(block_, 1), kWidth, "%s", ModeLine(data_.mode));
    FormatText(Line(block_, 2), kWidth, "%s", DetentLine(data_.detentLeft));
    FormatText(Line(block_, 3), kWidth, "%s", ReasonLine(data_.lastReason));
    std::int16_t sub = GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage);
    // The selection wraps round at both ends: -1 becomes 3, and 4 becomes 0.
    if (sub < 0) sub = kLastSubPage;
    if (sub > kLastSubPage) sub = 0;
    // The wrapped number has to be written back before the sub-page is drawn, because
    // WriteSpeedLawPage reads it from the block again to choose its title.
    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage, sub);
    SetField<std::uint16_t>(block_, GenericBlock::kDebugSubPageCount, kLastSubPage + 1);
    if (sub == 0 || sub == 1) WriteSpeedLawPage(Line(block_, 1));
    else if (sub == 2) WriteLogicPage();
    else WriteLeverPage();
}

void CAts::WriteSpeedLawPage(char* line1) {
    double debug[AtSpd::kDebugSize];
    // The values are taken by position, 0 to 6, so the order in which AtSpd fills its record and a
    // size of at least seven are part of this page's layout.
    speedLaw_.GetDebugRecord(debug, AtSpd::kDebugSize);
    const std::int16_t sub = GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage);
    FormatText(line1, kWidth, "%s", sub == 0 ? "Speed Mode Debug" : "Mach Mode Debug");
    // The format always shows the sign and three decimals and pads to seven characters: 0.78
    // appears as +0.780 with one space before it, while 250 takes eight characters.
    FormatText(Line(block_, 2), kWidth, "TGT...%+7.3f", debug[0]);
    FormatText(Line(block_, 3), kWidth, "CAS/MACH... %+7.3f", debug[1]);
    FormatText(Line(block_, 4), kWidth, "ERR...%+7.3f", debug[2]);
    FormatText(Line(block_, 5), kWidth, "DMP...%+7.3f", debug[3]);
    FormatText(Line(block_, 6), kWidth, "N1 DMP...%+7.3f", debug[4]);
    FormatText(Line(block_, 7), kWidth, "FWD...%+7.3f", debug[5]);
    FormatText(Line(block_, 9), kWidth, "CMD...%+7.3f", debug[6]);
    // The mean of the two lever angles, read straight from the throttle box area and not from the
    // autothrust record.
    const double tla =
        (GetFiniteField<double>(block_, kLeverAngle[0]) + GetFiniteField<double>(block_, kLeverAngle[1])) / 2.0;
    FormatText(Line(block_, 10), kWidth, "TLA...%+7.3f", tla);
}

void CAts::WriteLogicPage() {
    FormatText(Line(block_, 1), kWidth, "%s", "A/THR MODE LOGIC");
    FormatText(Line(block_, 3), kWidth, "ARM OK...%c", data_.engageable ? 'T' : 'F');
    FormatText(Line(block_, 4), kWidth, "%s", StateLine(data_.state));
    FormatText(Line(block_, 5), kWidth, "%s", LastDisconnect(data_.lastReason));
    // The status text goes through %s as data, so a percent sign in it would not be taken as a
    // format.
    FormatText(Line(block_, 6), kWidth, "%s", data_.statusText);
}

void CAts::WriteLeverPage() {
    const AtsData& d = data_;
    const double tla[2] = {d.tlaLeft, d.tlaRight};
    const int detent[2] = {d.detentLeft, d.detentRight};
    for (int e = 0; e < 2; ++e) {
        const char side = e == 0 ? 'L' : 'R';
        const int first = 2 + 3 * e;
        FormatText(Line(block_, first), kWidth, "THR LVR %c...%+7.3f", side, tla[e]);
        FormatText(Line(block_, first + 1), kWidth, "DETENT %c...%s", side, LeverDetentText(detent[e]));
        // Shows the detent held by the throttle box in the block, below the one in the autothrust
        // record, so that a difference between the two can be seen.
        FormatText(Line(block_, first + 2), kWidth, "T BOX %c...%s", side,
                   LeverDetentText(GetField<std::int32_t>(block_, lever_fields::Detent(e))));
    }
    // These four flags come from the record and describe the levers together, so they follow the
    // two lever groups after an empty line.
    FormatText(Line(block_, 9), kWidth, "A/THR AT IDLE...%c", d.leversIdle ? 'T' : 'F');
    FormatText(Line(block_, 10), kWidth, "A/THR IN ACTIVE...%c", d.leversActive ? 'T' : 'F');
    FormatText(Line(block_, 11), kWidth, "A/THR IN MCT...%c", d.leversMct ? 'T' : 'F');
    FormatText(Line(block_, 12), kWidth, "A/THR IN TOGA...%c", d.leversToga ? 'T' : 'F');
}
