// The ECAM debug pages: the CLR sequence and SD page request, the engine's
// list of warning lines, the warning on top of the E/WD.
#include <cstdio>
#include <cstring>

#include "EcamMain.h"

namespace {

// Page ids have gaps, so ids such as 1, 15 and 16 fall to the default text. The literals outlive
// the call, so the returned pointer stays valid.
const char* PageRequestName(std::int32_t page) {
    switch (page) {
        case 2: return "ENGINE PAGE REQUEST";
        case 3: return "BLEED PAGE REQUEST";
        case 4: return "PRESS PAGE REQUEST";
        case 5: return "ELAC PAGE REQUEST";
        case 6: return "ELDC PAGE REQUEST";
        case 7: return "HYD PAGE REQUEST";
        case 8: return "CB PAGE REQUEST";
        case 9: return "APU PAGE REQUEST";
        case 10: return "COND PAGE REQUEST";
        case 11: return "DOOR PAGE REQUEST";
        case 12: return "WHEEL PAGE REQUEST";
        case 13: return "FLTCTL PAGE REQUEST";
        case 14: return "FUEL PAGE REQUEST";
        case 17: return "STATUS PAGE REQUEST";
        case 100: return "NEXT STATUS REQUEST";
        case 127: return "DEFAULT PAGE REQUEST";
        case 128: return "CRUISE PAGE REQUEST";
        default: return "INVALID PAGE REQUEST";
    }
}

const char* ReasonName(std::int32_t reason) {
    static const char* const kNames[] = {
        "REQUESTED BY ...ADVISORY", "REQUESTED BY ...MAIN",    "REQUESTED BY ...PWR_OFF",
        "REQUESTED BY ...2ND STS",  "REQUESTED BY ...EFFECTED", "REQUESTED BY ...STATUS",
        "REQUESTED BY ...DEFAULT",  "REQUESTED BY ...GONE",     "REQUESTED BY ...NEW",
    };
    // Reasons count from 1 and the table from 0: reason 9 reads kNames[8], while 0 and 10 fail the
    // range test and give UNKNOWN.
    return reason >= 1 && reason <= 9 ? kNames[reason - 1] : "REQUESTED BY ...UNKNOWN";
}

// Unlike the other name functions here, an unknown state gives a null pointer, so the caller must
// test the result before writing it.
const char* ClrStateName(std::int32_t state) {
    switch (state) {
        case 0: return "CLR ->PENDING FAULT";
        case 1: return "CLR ->EFFECTED SYS EXIST";
        case 2: return "CLR ->SD != STATUS";
        case 3: return "CLR ->SD 2nd PAGE";
        case 4: return "CLR -> COMPLETE";
        default: return nullptr;
    }
}

const char* RecordStateName(std::int32_t state) {
    switch (state) {
        case 1: return "STATUS...SCAN";
        case 2: return "STATUS...INIT";
        case 3: return "STATUS...LOG";
        case 4: return "STATUS...TO DO";
        case 5: return "STATUS...STS";
        case 6: return "STATUS...DONE";
        // States 7 and 8 share one text, so the page does not tell them apart.
        case 7:
        case 8: return "STATUS...INHIB";
        case 9: return "STATUS...RECALL";
        default: return "STATUS...XXXX";
    }
}

const char* AlertClassName(std::int32_t alertClass) {
    static const char* const kNames[] = {
        "ALERT...SILENT",      "ALERT...MEMO",         "ALERT...EFFECTED",  "ALERT...OVER FLOW",
        "ALERT...PHASE INIHIB", "ALERT...AMB ASAP",     "ALERT...RED ASAP",  "ALERT...LND CNFG",
        "ALERT...T/O CNFG",    "ALERT...AMBER CONST",  "ALERT...AMBER SILENT", "ALERT...AMBER LOW",
        "ALERT...AMBER",       "ALERT...AMBER HI",     "ALERT...RED CONST", "ALERT...WARNING",
        "ALERT...WARN FLY",    "ALERT...NO RECALL",
    };
    // Class 18 reads kNames[17]; 0 and 19 give XXXX. A new class needs its name in order in the
    // table and a higher limit here.
    return alertClass >= 1 && alertClass <= 18 ? kNames[alertClass - 1] : "ALERT...XXXX";
}

}  // namespace

void EcamMain::SetDebugDescriptor() {
    DebugPageDescriptor d{};
    d.pageId = kDebugPageId;
    // Must match the cases of WriteDebugPage, which draws sub-pages 0 to 2.
    d.subPageCount = 3;
    std::snprintf(d.title, sizeof d.title, "%s", "ECAM WARNINGS");
    // Shm is taken as it stands at this call, so it has to be set beforehand.
    d.block = Shm;
    Debug.SetDescriptor(d);
}

void EcamMain::WriteDebugPage() {
    switch (Debug.BeginPage()) {
        case 0: WriteClrPage(); break;
        case 1: WriteListPage(); break;
        case 2: WriteTopPage(); break;
        default: break;
    }
}

void EcamMain::WritePageName(int line, std::int32_t page) { Debug.WriteText(line, PageRequestName(page)); }
void EcamMain::WriteReasonName(int line, std::int32_t reason) { Debug.WriteText(line, ReasonName(reason)); }

// Draws on three sources: the logic's CLR record, the flag at kSdPageRequestFlag, and the values
// held in Data.
void EcamMain::WriteClrPage() {
    FlightWarningLogic::ClrDebugRecord c;
    Logic.GetClrDebug(&c);
    Debug.WriteText(1, "CLR BUTTON CNTL");
    Debug.WriteChar(2, "STS BTN PRESS ... %c", DebugPage::BoolChar(c.StsKey));
    Debug.WriteChar(3, "CLR BTN PRESS ... %c", DebugPage::BoolChar(c.ClrKey));
    Debug.WriteChar(4, "CLR BTN ILUM ... %c", DebugPage::BoolChar(c.ClrLight));
    Debug.WriteChar(5, "DOING FAULT ... %c", DebugPage::BoolChar(c.DoingFault));
    Debug.WriteChar(6, "FAULT PENDING ... %c", DebugPage::BoolChar(c.FaultPending));
    Debug.WriteInt(7, "SD PAGE REQ INC... %d", c.PageRequestHold);
    if (const char* name = ClrStateName(c.ClrState)) Debug.WriteText(8, name);
    Debug.WriteChar(10, "EFFECTED SYS ... %c", DebugPage::BoolChar(c.AffectedExist));
    Debug.WriteChar(11, "SD PAGE REQ ... %c", DebugPage::BoolChar(Flag(FlightWarningLogic::kSdPageRequestFlag)));
    WritePageName(12, c.LastClrPage);
    Debug.WriteChar(15, "FAULT ACTIVE ... %c", DebugPage::BoolChar(Data.FaultActive));
    WritePageName(16, Data.RequestedSdPage);
    WriteReasonName(17, Data.PageRequestReason);
}

void EcamMain::WriteListPage() {
    CEcamWarningEngine::DebugList list;
    Logic.GetEngine().GetDebugList(&list);
    Debug.WriteText(0, "----- ECAM ---");
    Debug.WriteInt(1, "MSG INDEX ... %d", list.lineCount);
    Debug.WriteInt(2, "MSG CURRENT ... %d", list.firstLine);
    Debug.WriteInt(3, "MSG TOTAL ... %d", list.topLineCount);
    for (int i = 0; i < 14; ++i) {
        // One byte more than the 24 copied, so that a text filling all 24 still ends in a
        // terminator.
        char text[25];
        std::memcpy(text, list.texts[i], 24);
        text[24] = '\0';
        // The text goes in as an argument, so a percent sign in a warning is not taken as a
        // format.
        Debug.WriteString(4 + i, "%s", text);
    }
}

void EcamMain::WriteTopPage() {
    Debug.WriteText(2, "");
    Debug.WriteText(3, "");
    Debug.WriteText(4, "");
    Debug.WriteText(0, "----- TOP ECAM MSG ---");
    const CEcamWarningRecord* top = Data.TopRecord;
    // A missing record and a record that is not presented get different texts, and the pointer
    // must be tested before IsPresented is called.
    if (!top) {
        Debug.WriteText(1, "NULL POINTER");
        return;
    }
    if (!top->IsPresented()) {
        Debug.WriteText(1, "NO TOP ECAM MSG");
        return;
    }
    // The brackets make leading spaces visible, as in the battery title "     BAT 2".
    Debug.WriteString(1, ">%s<", top->GetTitle());
    Debug.WriteText(2, RecordStateName(top->GetState()));
    Debug.WriteText(3, AlertClassName(top->GetAlertClass()));
}
