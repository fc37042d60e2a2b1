// The display-system debug page (page 20): the DMCs, the DMC switching, the
// six display units' headers, the ECAM control panel interface, the TCAS
// transfer, the FMA copies and the SD page state.
#include <cstring>

#include "BlockField.h"
#include "Dmc.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "DuRecord.h"
#include "MalfunctionRecord.h"
#include "TextFunctions.h"
#include "Z26_DisplaySystem.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
// Malfunction number of the first DMC; the page adds the DMC index, giving 36, 37 and 38.
constexpr int kFirstDmcMalfunction = 36;

// Returns the whole debug line for a fit number. Numbers without a case, such as 2 to 4, read
// UNKNOWN.
const char* AircraftType(std::int32_t fit) {
    switch (fit) {
        case 0:
        case 1: return "A/C TYPE...Z39_400";
        case 5: return "A/C TYPE...Z28_200";
        case 6: return "A/C TYPE...Z28";
        case 7:
        case 9: return "A/C TYPE...Z26";
        case 8: return "A/C TYPE...Z26_200";
        case 10: return "A/C TYPE...Z15_100";
        case 11: return "A/C TYPE...Z17";
        case 12: return "A/C TYPE...Z13";
        case 13: return "A/C TYPE...Z15";
        case 14: return "A/C TYPE...Z11";
        default: return "A/C TYPE...UNKNOWN";
    }
}

// The bound in the test has to equal the number of names. A format outside 0 to 11 shows XXX
// instead of reading past the array.
const char* FormatName(int format) {
    static constexpr const char* kNames[] = {"PFD L",  "PFD R",  "ND L",      "ND R",      "SD",       "EWD",
                                             "MCDU L", "MCDU R", "DATA",      "STDBY_ATT", "STDBY_ASI", "STDBY_ALT"};
    return format >= 0 && format < 12 ? kNames[format] : "XXX";
}

// Names a page number from a display unit header. Some texts occur twice, for instance FUEL at 18
// and 22, so the text alone does not identify the number. New names must keep their index and
// raise the bound of 33.
const char* PageName(std::int32_t page) {
    static constexpr const char* kNames[] = {"PFD",  "VOR", "ILS",  "ARC", "NAV",  "PLAN", "ENG", "BLEED", "PRS",
                                             "ELAC", "ELDC", "HYD", "CB",  "APU",  "COND", "DOOR", "WHL",  "FLT",
                                             "FUEL", "STS", "CRZ",  "ELEC", "FUEL", "HYD",  "COND", "DOOR", "WHL",
                                             "XXX",  "FLT", "CRZ",  "ENG", "PRS",  "EWD"};
    return page >= 0 && page < 33 ? kNames[page] : "XXX";
}

// SD page numbers differ between the families, so the caller must pass the right one: page 4 is
// ELDC on the wide body and HYD on the narrow body, and STS is 15 on one and 13 on the other.
const char* SdPageName(std::int32_t page, bool wideBody) {
    if (wideBody) {
        static constexpr const char* kWide[] = {"ENG", "BLEED", "PRS",  "ELAC", "ELDC", "HYD", "CB",
                                                "APU", "COND",  "DOOR", "WHL",  "FLT",  "FUEL"};
        if (page >= 0 && page < 13) return kWide[page];
        if (page == 15) return "STS";
        if (page == 126) return "NONE";
        return "XXX";
    }
    static constexpr const char* kNarrow[] = {"ENG",  "BLD",  "PRS", "ELEC", "HYD", "FUEL",
                                              "APU",  "COND", "DOOR", "WHL", "FLT"};
    if (page >= 0 && page < 11) return kNarrow[page];
    return page == 13 ? "STS" : "XXX";
}

// Names the reason for the latest SD page call-up by its number, 0 to 20. Index 14 holds an XXX
// placeholder that keeps the later names in position, so APU START stays at 15.
const char* ReasonName(std::int32_t reason) {
    static constexpr const char* kNames[] = {
        "PNL REQ",      "PNL STS",    "PNL NEXT",     "PNL ECAM REQ", "NEW POF",   "OPEN DOOR", "EMER TEST",
        "BAT OFF",      "ENG SW NORM", "FCS TRIGER",  "TAKE OFF",     "CRZ 1 MIN", "THRUST RED", "IG OR CRANK",
        "XXX",          "APU START",  "STS REMINDER", "FLT CTLS END", "START 30 SEC", "START END", "APU END"};
    return reason >= 0 && reason < 21 ? kNames[reason] : "XXX";
}

// Takes a zero-based DMC index. Anything other than 1 or 2, including a negative index, reads ONE.
const char* DmcWord(int index) { return index == 1 ? "TWO" : (index == 2 ? "THREE" : "ONE"); }

// State 5 gives an empty text on purpose of its own case, while numbers without a case, such as 3,
// give dashes.
const char* TcasState(std::int32_t state) {
    switch (state) {
        case 0: return "ACTIVE";
        case 1: return "GONE";
        case 2: return "STALE";
        case 4: return "STBY";
        case 5: return "";
        default: return "-----";
    }
}

// A text field of the block that need not be terminated, as a terminated copy.
const char* BlockText(const void* block, std::size_t offset, std::size_t width, char (&out)[32]) {
    // Limits the copy to 31 characters so that a terminator still fits in out; a 14-byte field is
    // taken whole. Passing the array by reference keeps sizeof at 32, where a plain pointer would
    // give the pointer's size.
    const std::size_t n = width < sizeof out ? width : sizeof out - 1;
    return GetTextField(block, offset, n, out);
}
}  // namespace

// Writes the lines shared by the display unit pages, taking the state from the unit's record
// header in the block. The caller chooses the line for the DMC number because the pages use the
// lines below the common part differently.
void Z26_DisplaySystem::WriteDuStatusLines(int du, int dmcLine, const char* title) {
    const DuHeader h = DuRecord::ReadRecord<DuHeader>(block_, DuRecord::HeaderOffset(du));
    // The header's power, validity and switching fields are masks with one bit per display unit,
    // so each is tested with this unit's own bit.
    const std::uint8_t bit = dmc::DuBit(du);
    debug_.WriteText(2, title);
    debug_.WriteChar(4, "PWR 115 AC...%c", DebugPage::BoolChar(DuRecord::HasBit(h.powered, bit)));
    debug_.WriteChar(5, "DMC INPUT VALID...%c", DebugPage::BoolChar(DuRecord::HasBit(h.dataValid, bit)));
    debug_.WriteChar(6, "SWITCHED ON...%c", DebugPage::BoolChar(DuRecord::HasBit(h.switchedOn, bit)));
    debug_.WriteString(7, "DU SET TO ...%s", FormatName(h.format));
    debug_.WriteString(8, "DU PAGE ...%s", PageName(h.page));
    // Indexed by du, so the texts must stay in the order of the display unit numbers.
    static constexpr const char* kUsing[dmc::kDuCount] = {"PFD L USING DMC...%d", "PFD R USING DMC...%d",
                                                          "ND L USING DMC...%d",  "ND R USING DMC...%d",
                                                          "EWD DU USING DMC...%d", "SD DU USING DMC...%d"};
    // Indexes count from 0 and the page counts from 1.
    debug_.WriteInt(dmcLine, kUsing[du], data_.duDmc[du] + 1);
}

// Writes the sub-page currently selected on the debug page. It runs at the end of Iterate, after
// WriteDu, so the headers and records read back from the block are those of the current step.
void Z26_DisplaySystem::WriteDebugPage() {
    const int sub = debug_.BeginPage();
    // A negative sub-page means there is nothing to write this step.
    if (sub < 0) return;
    static constexpr const char* kSourceNames[3] = {"ONE", "TWO", "THREE"};
    // Adds the IR and ADR sources of the DMC feeding a unit. An index outside 0 to 2 falls back to
    // the first DMC so that dmc_ is not read out of bounds, and the remainder by 3 keeps a source
    // number such as 4 inside the name table, as TWO.
    auto sources = [&](int du) {
        const Dmc& d = *dmc_[data_.duDmc[du] < 0 || data_.duDmc[du] > 2 ? 0 : data_.duDmc[du]];
        debug_.WriteString(9, "IR INPUT ...%s", kSourceNames[d.GetIrSource() % 3]);
        debug_.WriteString(10, "ADR INPUT ...%s", kSourceNames[d.GetAdrSource() % 3]);
    };
    char text[32];
    switch (sub) {
        case 0:
            for (int i = 0; i < 3; ++i) {
                // The text is formatted twice: the doubled percent sign survives this call as %c,
                // so the first pass yields "DMC 1 PWR...%c" and WriteChar then fills in the
                // character.
                FormatText(text, sizeof text, "DMC %d PWR...%%c", i + 1);
                debug_.WriteChar(1 + i, text, DebugPage::BoolChar(data_.dmc[i].powered));
                FormatText(text, sizeof text, "DMC %d MALF...%%c", i + 1);
                debug_.WriteChar(4 + i, text,
                                 DebugPage::BoolChar(MalfunctionRecords::IsActive(block_, kFirstDmcMalfunction + i)));
            }
            debug_.WriteText(9, AircraftType(Int(block_, kAircraftFitWord)));
            debug_.WriteChar(11, "IS Z15 FAMILY...%c", DebugPage::BoolChar(data_.narrowBody));
            debug_.WriteChar(12, "IS Z26 FAMILY...%c", DebugPage::BoolChar(data_.wideBody));
            debug_.WriteChar(13, "IS Z28 FAMIL...%c", DebugPage::BoolChar(data_.fourEngine));
            break;
        case 1: {
            // kOrder lists the units in display order, the left side before the right, and kText
            // is paired with it by position. Reordering one means reordering the other.
            static constexpr int kOrder[6] = {dmc::kPfdL, dmc::kNdL, dmc::kPfdR, dmc::kNdR, dmc::kEwd, dmc::kSd};
            static constexpr const char* kText[6] = {"PFD L USING DMC...%d", "ND L USING DMC...%d",
                                                     "PFD R USING DMC...%d", "ND R USING DMC...%d",
                                                     "EWD USING DMC...%d",   "SD USING DMC...%d"};
            for (int i = 0; i < 6; ++i) debug_.WriteInt(1 + i, kText[i], data_.duDmc[kOrder[i]] + 1);
            break;
        }
        case 2:
        case 3: {
            const int du = sub == 2 ? dmc::kPfdL : dmc::kPfdR;
            WriteDuStatusLines(du, sub == 2 ? 13 : 14, sub == 2 ? "LEFT PFD DU STATUS" : "RIGHT PFD DU STATUS");
            sources(du);
            const PfdDuRecord r = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(du));
            // Only status 1 counts as valid here; any other status shows as not valid.
            debug_.WriteChar(14, "PITCH VALID...%c", DebugPage::BoolChar(r.pitch.status == 1));
            debug_.WriteChar(15, "HDG VALID...%c", DebugPage::BoolChar(r.heading.status == 1));
            debug_.WriteChar(16, "ALT VALID...%c", DebugPage::BoolChar(r.altitude.status == 1));
            debug_.WriteChar(17, "SPD VALID...%c", DebugPage::BoolChar(r.airspeed.status == 1));
            break;
        }
        case 4:
        case 5: {
            const int du = sub == 4 ? dmc::kNdL : dmc::kNdR;
            WriteDuStatusLines(du, 13, sub == 4 ? "LEFT ND DU STATUS" : "RIGHT ND DU STATUS");
            sources(du);
            // ND records are numbered by side, so the first ND's number is subtracted to get 0 for
            // left and 1 for right. PFD records above take the unit number directly.
            const NdDuRecord r = DuRecord::ReadRecord<NdDuRecord>(block_, DuRecord::NdOffset(du - dmc::kNdL));
            debug_.WriteDouble(15, "HDG ...%9.3f", r.heading);
            debug_.WriteChar(16, "HDG VALID...%c", DebugPage::BoolChar(r.headingStatus == 1));
            break;
        }
        case 6: WriteDuStatusLines(dmc::kEwd, 13, "EWD DU STATUS"); break;
        case 7: WriteDuStatusLines(dmc::kSd, 13, "SD DU STATUS"); break;
        case 8: {
            const EcamPanelInterface& p = data_.ecamPanel;
            debug_.WriteText(2, "ECAM PNL I/F");
            // The panel is reported against the DMC that feeds the SD, while the lit key and the
            // inoperative systems come from firstValidDmc.
            debug_.WriteString(3, "ECAM PNL <- DMC...%s", DmcWord(data_.duDmc[dmc::kSd]));
            debug_.WriteInt(4, "PANEL BTN PRESSED...%d", p.keyWord);
            debug_.WriteInt(5, "ACKNOWLEDGED...%d", p.acknowledged);
            const int lit = p.record[data_.firstValidDmc].litKey;
            // Key numbers run two ahead of page numbers: key 2 is page 0, ENG. Key 0 gives -2,
            // which the name function shows as XXX.
            debug_.WriteString(6, "LIGHT DO...%s", SdPageName(lit - 2, data_.wideBody != 0));
            debug_.WriteChar(7, "CLR PRESSED...%c", DebugPage::BoolChar(p.clr));
            debug_.WriteChar(8, "RCL PRESSED...%c", DebugPage::BoolChar(p.rcl));
            debug_.WriteChar(9, "STS PRESSED...%c", DebugPage::BoolChar(p.sts));
            // One byte longer than the source and zeroed, so the text is terminated even when
            // typeText fills its whole field.
            char type[sizeof p.typeText + 1] = {};
            std::memcpy(type, p.typeText, sizeof p.typeText);
            debug_.WriteString(10, "AIRCRAFT FIT...%s", type);
            debug_.WriteChar(11, "ECAM PNL 28V...%c", DebugPage::BoolChar(p.powered));
            debug_.WriteChar(12, "FWC CLR LT...%c", DebugPage::BoolChar(Flag(block_, kFwcClrLight)));
            debug_.WriteString(13, "DMC INOPS...%s", DmcWord(data_.firstValidDmc));
            debug_.WriteInt(14, "INOP SYS...%d", p.inopSystems);
            debug_.WriteInt(15, "INOP PAGES...%d", p.inopPages);
            debug_.WriteInt(16, "INPO SYS PER PAGE...%d", p.inopSystemsPerPage);
            debug_.WriteInt(17, "CURRENT INOP PAGE...%d", p.currentInopPage);
            break;
        }
        case 17: {
            // Both FMA texts of both sides go through this buffer, so each must be written out
            // before the next BlockText call replaces it.
            char fma[32];
            for (int side = 0; side < 2; ++side) {
                const int base = 1 + 5 * side;
                debug_.WriteText(base, side == 0 ? "FMA...LEFT" : "FMA...RIGHT");
                debug_.WriteChar(base + 1, side == 0 ? "FMGC 1 VALID...%c" : "FMGC 2 VALID...%c",
                                 DebugPage::BoolChar(Flag(block_, side == 0 ? kFmgcHealth1 : kFmgcHealth2)));
                // The same 14-byte text is read at offset 218 in the FMGC area and again in the
                // PFD bus area. WriteBusArea copies the record byte for byte, so the offsets must
                // stay equal; a difference between the two lines shows which FMGC the PFD is
                // taking.
                debug_.WriteString(base + 2, "FMGC AFCS ...%s",
                                   BlockText(block_, (side == 0 ? kFmgc1Fma : kFmgc2Fma) + 218, 14, fma));
                debug_.WriteString(base + 3, side == 0 ? "PFD L DMC ...%s" : "PFD R DMC ...%s",
                                   DmcWord(data_.pfdDmc[side]));
                debug_.WriteString(base + 4, side == 0 ? "PFD LEFT ...%s" : "PFD RIGHT ...%s",
                                   BlockText(block_, DuRecord::PfdBusOffset(side) + 218, 14, fma));
            }
            break;
        }
        case 18:
            // The family flag goes along with the page number because the same number names
            // different pages on the two bodies.
            debug_.WriteString(1, "LAST...%s", SdPageName(data_.sdLastPage, data_.wideBody != 0));
            debug_.WriteString(2, "CURRENT...%s", SdPageName(data_.sdCurrentPage, data_.wideBody != 0));
            debug_.WriteString(3, "REASON...%s", ReasonName(data_.sdCallUpReason));
            break;
        default: {
            // 9 to 16: TCAS target k, while the ND L transfer index shows it.
            const int k = sub - 9;
            const NdAuxDuRecord aux = DuRecord::ReadRecord<NdAuxDuRecord>(block_, DuRecord::NdAuxOffset(0));
            // The record holds one target at a time. Sub-page 12 shows target 3 and writes its
            // lines only on steps when index 3 is in the record.
            if (aux.intruderIndex != k) break;
            char line[GenericBlock::kDebugLineSize];
            // Copies the full fixed-size line into the block's debug text, so line must be exactly
            // kDebugLineSize long.
            auto put = [&](int n) {
                std::memcpy(static_cast<char*>(block_) + GenericBlock::DebugLineOffset(n), line, sizeof line);
            };
            // Nine zeroed bytes for an eight-byte call sign leave a terminator even when all eight
            // are used.
            char callSign[9] = {};
            std::memcpy(callSign, aux.intruder + 8, 8);
            // The intruder entry is raw bytes, with the state at 4, the call sign at 8, the
            // relative altitude at 22 and the id at 44. Copying with memcpy avoids reading through
            // a misaligned pointer; the offsets must follow the layout used by the writer.
            std::int32_t state = 0, id = 0;
            std::int16_t relative = 0;
            std::memcpy(&state, aux.intruder + 4, sizeof state);
            std::memcpy(&relative, aux.intruder + 22, sizeof relative);
            std::memcpy(&id, aux.intruder + 44, sizeof id);
            FormatText(line, sizeof line, "TCAS TGT Index...%d", k);
            put(2);
            FormatText(line, sizeof line, "Displayed Tgt...%d", aux.intruderIndex);
            put(3);
            FormatText(line, sizeof line, "Call Sign ...%-8s", callSign);
            put(4);
            FormatText(line, sizeof line, "State ...%s", TcasState(state));
            put(5);
            // The blank in the format reserves the sign position, so 12 prints with a leading
            // space and lines up with -12.
            FormatText(line, sizeof line, "Rel Alt ...% 02d", relative);
            put(6);
            // Shown as eight hexadecimal digits with leading zeros: 171 prints as 000000AB. The
            // cast matches the unsigned type that %X expects.
            FormatText(line, sizeof line, "Id ...%08X", static_cast<unsigned>(id));
            put(7);
            break;
        }
    }
}
