// The MCDU panel's keys and lights: the key tables, building the controls,
// the scan of one mouse event through the key groups into the key record and
// the scratch pad, the lamps from the lamp codes, the screen switch area.
#include <cstring>

#include "BlockField.h"
#include "CMcduPanel.h"
#include "GenericBlockMap.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "PanelControls.h"
#include "TextFunctions.h"

namespace {
// A key's position is relative to the panel's origin. The code is what the scan writes to the key
// record, and a null log marks a key that has no name to log.
struct KeyPlace {
    const char* picture;
    int x, y;
    std::int32_t code;
    const char* log;
};

// Line-select keys 1L to 6L, 1R to 6R, then the arrows (ids 0 to 15). The
// key with the up-arrow picture sends 14, the down-arrow key 13: the pages'
// lists advance on 14.
constexpr KeyPlace kLineKeys[CMcduPanel::kLineKeyCount] = {
    {"Buttons\\Lsk", 14, 68, 1, "LSK_L01 pressed"},     {"Buttons\\Lsk", 14, 91, 2, "LSK_L02 pressed"},
    {"Buttons\\Lsk", 14, 112, 3, "LSK_L03 pressed"},    {"Buttons\\Lsk", 14, 136, 4, "LSK_L04 pressed"},
    {"Buttons\\Lsk", 14, 158, 5, "LSK_L05 pressed"},    {"Buttons\\Lsk", 14, 179, 6, "LSK_L06 pressed"},
    {"Buttons\\Lsk", 278, 70, 7, "LSK_R01 pressed"},    {"Buttons\\Lsk", 278, 91, 8, "LSK_R02 pressed"},
    {"Buttons\\Lsk", 278, 115, 9, "LSK_R03 pressed"},   {"Buttons\\Lsk", 278, 137, 10, "LSK_R04 pressed"},
    {"Buttons\\Lsk", 278, 158, 11, "LSK_R05 pressed"},  {"Buttons\\Lsk", 278, 179, 12, "LSK_R06 pressed"},
    {"Buttons\\McduLeft", 47, 307, 15, "ARROW_L pressed"}, {"Buttons\\McduUp", 87, 307, 14, "ARROW_DN pressed"},
    {"Buttons\\McduRight", 47, 335, 16, "ARROW_R pressed"}, {"Buttons\\McduDown", 87, 335, 13, "ARROW_UP pressed"},
};

// The index is the control id and the scan order, while the code is independent of it: DATA is the
// fifth entry but sends 11. The blank keys carry code 0, so pressing one leaves functionKey at 0
// yet still ends the scan.
constexpr KeyPlace kFunctionKeys[CMcduPanel::kFunctionKeyCount] = {
    {"Buttons\\McduDir", 47, 223, 1, "DIR Key pressed\n"},
    {"Buttons\\McduProg", 87, 223, 2, "PROG Key pressed\n"},
    {"Buttons\\McduPerf", 130, 223, 3, "PERF Key pressed\n"},
    {"Buttons\\McduInit", 170, 223, 4, "INIT Key pressed\n"},
    {"Buttons\\McduData", 210, 223, 11, "DATA Key pressed\n"},
    {"Buttons\\McduFPlan", 47, 251, 5, "F-PLAN Key pressed\n"},
    {"Buttons\\McduRadNav", 87, 251, 7, "RADNAV Key pressed\n"},
    {"Buttons\\McduFuel", 130, 251, 8, "FUEL PRED Key pressed\n"},
    {"Buttons\\McduSec", 170, 251, 6, "S-PLAN Key pressed\n"},
    {"Buttons\\McduBlank", 210, 251, 0, nullptr},
    {"Buttons\\McduMenu", 250, 251, 9, "MENU Key pressed\n"},
    {"Buttons\\McduAprt", 47, 279, 10, "ARPT Key pressed\n"},
    {"Buttons\\McduBlank", 87, 279, 0, nullptr},
};

// The character serves both as the control id and as the text added to the scratch pad, so it must
// be unique in the table.
struct CharacterKey {
    char character;
    const char* picture;
    int x, y;
};
// Letters on columns 130, 161, 192, 223, 254 and rows 305 to 450 (29 apart),
// digits on columns 37, 67, 99 and rows 370 to 460 (30 apart).
constexpr CharacterKey kCharacterKeys[CMcduPanel::kCharacterKeyCount] = {
    {'A', "Buttons\\McduA", 130, 305}, {'B', "Buttons\\McduB", 161, 305}, {'C', "Buttons\\McduC", 192, 305},
    {'D', "Buttons\\McduD", 223, 305}, {'E', "Buttons\\McduE", 254, 305}, {'F', "Buttons\\McduF", 130, 334},
    {'G', "Buttons\\McduG", 161, 334}, {'H', "Buttons\\McduH", 192, 334}, {'I', "Buttons\\McduI", 223, 334},
    {'J', "Buttons\\McduJ", 254, 334}, {'K', "Buttons\\McduK", 130, 363}, {'L', "Buttons\\McduL", 161, 363},
    {'M', "Buttons\\McduM", 192, 363}, {'N', "Buttons\\McduN", 223, 363}, {'O', "Buttons\\McduO", 254, 363},
    {'P', "Buttons\\McduP", 130, 392}, {'Q', "Buttons\\McduQ", 161, 392}, {'R', "Buttons\\McduR", 192, 392},
    {'S', "Buttons\\McduS", 223, 392}, {'T', "Buttons\\McduT", 254, 392}, {'U', "Buttons\\McduU", 130, 421},
    {'V', "Buttons\\McduV", 161, 421}, {'W', "Buttons\\McduW", 192, 421}, {'X', "Buttons\\McduX", 223, 421},
    {'Y', "Buttons\\McduY", 254, 421}, {'Z', "Buttons\\McduZ", 130, 450}, {'-', "Buttons\\McduMinus", 161, 450},
    {'+', "Buttons\\McduPlus", 192, 450}, {';', "Buttons\\McduOvfy", 223, 450},
    {'1', "Buttons\\Mcdu1", 37, 370},   {'2', "Buttons\\Mcdu2", 67, 370},   {'3', "Buttons\\Mcdu3", 99, 370},
    {'4', "Buttons\\Mcdu4", 37, 400},   {'5', "Buttons\\Mcdu5", 67, 400},   {'6', "Buttons\\Mcdu6", 99, 400},
    {'7', "Buttons\\Mcdu7", 37, 430},   {'8', "Buttons\\Mcdu8", 67, 430},   {'9', "Buttons\\Mcdu9", 99, 430},
    {'.', "Buttons\\McduPoint", 37, 460}, {'0', "Buttons\\Mcdu0", 67, 460}, {'/', "Buttons\\McduSlash", 99, 460},
};
// CLR sends no code; ScanClr reports it through clrHeld and clrOnMessage instead.
constexpr KeyPlace kClrKey = {"Buttons\\McduClr", 254, 450, 0, nullptr};

struct LightPlace {
    const char* picture;
    int x, y;
    const char* on;
    const char* off;
};
// In the order of the lights' ids: top left, bottom left, top right, bottom right.
constexpr LightPlace kLights[CMcduPanel::kLightCount] = {
    {"Lights\\McduTopLeft", 15, 348, "##MCDU PANEL Top Left Light Requested On",
     "##MCDU PANEL Top Left Light Requested Off"},
    {"Lights\\McduBotLeft", 15, 388, "##MCDU PANEL Bottom Left Light Requested On",
     "##MCDU PANEL Bottom Left Light Requested Off"},
    {"Lights\\McduTopRight", 288, 350, "##MCDU PANEL Top Right Light Requested On",
     "##MCDU PANEL Top Right Light Requested Off"},
    {"Lights\\McduBotRight", 286, 381, "##MCDU PANEL Bottom Right Light Requested On",
     "##MCDU PANEL Bottom Right Light Requested Off"},
};
// The order in which the lights' edges are handled.
constexpr int kLightOrder[CMcduPanel::kLightCount] = {CMcduPanel::kTopLeft, CMcduPanel::kTopRight,
                                                      CMcduPanel::kBottomLeft, CMcduPanel::kBottomRight};

// Searches by code because table order and codes differ: code 13 belongs to the last entry, index
// 15.
const char* LineCodeText(std::int32_t code) {
    for (const KeyPlace& k : kLineKeys)
        if (k.code == code) return k.log;
    return "Uknown Lsk pressed";
}
}  // namespace

// Both the key record and the screen block offsets of the side are bound by then.
bool CMcduPanel::InitialiseLights(const char* folder, int y, int x) {
    // The loop index ties each light to its kLights row, its Light id and its lit_ flag, so the
    // three orders must stay the same. The first control that fails ends the set-up.
    for (int i = 0; i < kLightCount; ++i) {
        const PanelButtonDesc desc = ButtonAt(folder, kLights[i].picture, i, x, y, kLights[i].x, kLights[i].y, false,
                                              false, scale_);
        if (!InitialiseControl(*this, lights_[i], desc)) return false;
        lights_[i].SetLamp(false, false);
    }
    return true;
}

// Builds the groups in scan order and gives up at the first failure, leaving later keys without
// set-up. Line and function keys get their table index as id, character keys their character code
// ('A' is 65) and CLR gets -1. Note that y comes before x in the parameters, but ButtonAt takes x
// first.
bool CMcduPanel::InitialiseKeys(const char* folder, int y, int x) {
    for (int i = 0; i < kLineKeyCount; ++i) {
        const KeyPlace& k = kLineKeys[i];
        if (!InitialiseControl(*this, lineKeys_[i], ButtonAt(folder, k.picture, i, x, y, k.x, k.y, true, true, scale_)))
            return false;
    }
    for (int i = 0; i < kFunctionKeyCount; ++i) {
        const KeyPlace& k = kFunctionKeys[i];
        if (!InitialiseControl(*this, functionKeys_[i],
                               ButtonAt(folder, k.picture, i, x, y, k.x, k.y, true, true, scale_)))
            return false;
    }
    for (int i = 0; i < kCharacterKeyCount; ++i) {
        const CharacterKey& k = kCharacterKeys[i];
        if (!InitialiseControl(*this, characterKeys_[i],
                               ButtonAt(folder, k.picture, k.character, x, y, k.x, k.y, true, true, scale_)))
            return false;
    }
    if (!InitialiseControl(*this, clrKey_,
                           ButtonAt(folder, kClrKey.picture, -1, x, y, kClrKey.x, kClrKey.y, true, true, scale_)))
        return false;
    // Acknowledging the released state makes the first CLR press count as a rise.
    clrMemory_.SetBool(false);
    clrMemory_.Acknowledge();
    return true;
}

void CMcduPanel::DrawKeys(draw::Canvas* dc) {
    for (CButtonClass& k : lineKeys_) k.Draw(dc);
    for (CButtonClass& k : functionKeys_) k.Draw(dc);
    for (CButtonClass& k : characterKeys_) k.Draw(dc);
    clrKey_.Draw(dc);
}

void CMcduPanel::DrawLights(draw::Canvas* dc) {
    for (LightClass& l : lights_) l.Draw(dc);
}

// Clears what is shown but leaves lampMemory_ alone. A lamp code that still stands is therefore no
// new edge, and its light stays dark until the code drops the lamp and asks for it again.
void CMcduPanel::LightsOffFromClr() {
    for (int i = 0; i < kLightCount; ++i) {
        lit_[i] = false;
        lights_[i].SetLamp(false, false);
    }
    log_.WriteLine("##MCDU PANEL All lights Requested Off from CLR press");
}

void CMcduPanel::UpdateLights() {
    if (!screenUpper_) return;
    // One code per side of the panel, at block +8 and +12: 1 lights the top lamp, 2 the bottom, 3
    // both. Left 3 and right 2 thus ask for every lamp but the top right.
    const std::int32_t left = GetField<std::int32_t>(screenUpper_, 0);
    const std::int32_t right = GetField<std::int32_t>(screenUpper_, 4);
    bool want[kLightCount] = {left == 1 || left == 3, left == 2 || left == 3, right == 1 || right == 3,
                              right == 2 || right == 3};
    // With byte 378 at zero all requests are dropped, so lit lamps go out through the normal
    // falling edge below.
    if (!LiveByte(378))
        for (bool& w : want) w = false;
    for (int i = 0; i < kLightCount; ++i) lampMemory_[i].SetBool(want[i]);
    // Rising edges are handled for all lamps before any falling edge. Acknowledge waits for the
    // second loop, which still needs IsChanged to find the lamps going off.
    for (int i : kLightOrder)
        if (lampMemory_[i].IsChanged() && want[i]) {
            lit_[i] = true;
            log_.WriteLine(kLights[i].on);
        }
    for (int i : kLightOrder) {
        if (lampMemory_[i].IsChanged() && !want[i]) {
            lit_[i] = false;
            log_.WriteLine(kLights[i].off);
        }
        lampMemory_[i].Acknowledge();
    }
    for (int i = 0; i < kLightCount; ++i) lights_[i].SetLamp(lit_[i], false);
}

// Logs a press once: code 0 arms the log, and the next other code is written and disarms it. The
// repeated calls with the held key's code then do nothing.
void CMcduPanel::LogLineKeyCode(std::int32_t code) {
    if (code == 0) {
        logNextCode_ = true;
        return;
    }
    if (!logNextCode_) return;
    log_.WriteLine(LineCodeText(code));
    logNextCode_ = false;
}

// Runs the key groups in a fixed priority: line keys, function keys, characters, CLR. A pressed
// key returns at once, so later groups do not see the event and keep their earlier state. Only a
// scan that finds no key down reaches the end, where the characters are re-armed and the screen
// switch is tested.
void CMcduPanel::OnMouse(const CockpitMouseEvent& event) {
    ++scanCount_;
    // Any event other than type 1 ends a press on the screen switch, so the next type 1 event
    // there can toggle again.
    if (event.type != 1) screenSwitchCount_ = 0;
    if (IsExternal()) {
        WriteOutputs();
        return;
    }
    if (!initialised_ || !keyRecord_) return;
    McduKeyRecord& keys = *keyRecord_;
    keys.reserved = 0;
    // Must come before the key scan: a CLR press later in this event then has the last word over a
    // lamp that has just come on.
    UpdateLights();

    // Line-select keys left, then right, then the arrows; the first pressed one ends the group scan.
    pressedLineKey_ = -1;
    for (int i = 0; i < kLineKeyCount; ++i) {
        lineKeys_[i].ProcessOnOff(&event, false, false);
        if (lineKeys_[i].IsPressed()) {
            pressedLineKey_ = i;
            break;
        }
    }
    // The code stays in the record for as long as the key is held and is zeroed by the first scan
    // without a line key.
    if (pressedLineKey_ < 0) keys.keyCode = 0;
    lineKeyMemory_.SetBool(pressedLineKey_ >= 0);
    // Only the first scan of a press writes the code and notifies the scratch pad; holding the key
    // does not send it again.
    if (lineKeyMemory_.Rose()) {
        const std::int32_t code = kLineKeys[pressedLineKey_].code;
        keys.keyCode = code;
        LogLineKeyCode(code);
        // Codes 13 to 16 are the arrows, which do not send the scratch-pad entry.
        if (code >= 1 && code <= 12) scratchPad_.LineKeyPressed();
        return;
    }
    LogLineKeyCode(keys.keyCode);
    if (pressedLineKey_ >= 0) return;

    // Cleared and set again within the same scan while a function key is held, so it returns to 0
    // on the first scan that gets here without one.
    keys.functionKey = 0;
    for (int i = 0; i < kFunctionKeyCount; ++i) {
        functionKeys_[i].ProcessOnOff(&event, false, false);
        if (!functionKeys_[i].IsPressed()) continue;
        const std::int32_t code = kFunctionKeys[i].code;
        keys.functionKey = code;
        // The record gets the code on each scan of a held key; the memory limits only the log to a
        // changed code.
        if (code != 0 && functionKeyMemory_.SetInt(code).Changed())
            log_.WriteLine(kFunctionKeys[i].log ? kFunctionKeys[i].log : "Unknown key pressed\n");
        return;
    }

    for (int i = 0; i < kCharacterKeyCount; ++i) {
        characterKeys_[i].ProcessOnOff(&event, false, false);
        if (!characterKeys_[i].IsPressed()) continue;
        // One character per press: holding 'A' adds it on the first scan, and the following scans
        // pass false until a scan with no key down re-arms.
        scratchPad_.AddCharacter(kCharacterKeys[i].character, charactersArmed_);
        charactersArmed_ = false;
        return;
    }

    // ScanClr runs on each event that gets this far, pressed or not, because the scratch pad needs
    // the released scans too in order to move its hold-down deadline.
    if (ScanClr(event)) {
        clrMemory_.SetBool(true);
        if (clrMemory_.Rose()) {
            char trace[96];
            FormatText(trace, sizeof trace, "----------------------- %d Request a CLR cmd to MCDU ", scanCount_);
            log_.WriteLine(trace);
        }
        return;
    }

    clrMemory_.SetBool(false);
    clrMemory_.Acknowledge();
    charactersArmed_ = true;
    CheckScreenSwitch(event);
    if (!LiveByte(378)) scratchPad_.Reset();
}

// Returns whether CLR is down after this event, but feeds the scratch pad with the state from
// before it. A press therefore edits the entry on the next scan that gets here, not on the one
// that detects it.
bool CMcduPanel::ScanClr(const CockpitMouseEvent& event) {
    McduKeyRecord& keys = *keyRecord_;
    const bool held = clrKey_.IsPressed();
    const auto step = static_cast<std::int32_t>(GetField<std::uint32_t>(Block(), GenericBlock::kModelStepCounter));
    scratchPad_.ProcessClr(held, step);
    // Must follow ProcessClr, which decides whether the press was spent on the pad. With entry
    // "A", the press deletes the letter and the message line returns, but UsedPress keeps
    // clrOnMessage at 0, so one press does not also clear a message.
    const bool onMessage = held && !scratchPad_.ShowsEntry() && !scratchPad_.UsedPress();
    keys.clrOnMessage = onMessage ? 1 : 0;
    keys.clrHeld = held ? 1 : 0;
    char trace[96];
    if (onMessage) {
        FormatText(trace, sizeof trace, "----------------------- %d CLR on a message", scanCount_);
        log_.WriteLine(trace);
    }
    bool releasedWhilePressed = false;
    // An event that is not type 1 should release the key. If ProcessOnOff still leaves it pressed,
    // the last trace below records the mismatch.
    if (event.type != 1 && clrBeingPressed_) {
        FormatText(trace, sizeof trace, "----------------------- %d Clr Button is not pressed", scanCount_);
        log_.WriteLine(trace);
        releasedWhilePressed = true;
    }
    clrKey_.ProcessOnOff(&event, false, false);
    if (!clrKey_.IsPressed()) {
        clrBeingPressed_ = false;
        return false;
    }
    clrBeingPressed_ = true;
    FormatText(trace, sizeof trace, "----------------------- %d Clr Button pressed", scanCount_);
    log_.WriteLine(trace);
    // Repeats on each scan with CLR down, so lamps that come on during a long press are put out as
    // well.
    LightsOffFromClr();
    if (releasedWhilePressed) {
        FormatText(trace, sizeof trace, "------------------>>>>>> %d Mouse button Up faliure", scanCount_);
        log_.WriteLine(trace);
    }
    return true;
}

// Toggles the screen from an area 21 pixels wide and 26 high, measured from the screen's top-left
// corner: with screenLeft_ 50, x from 260 to 280 counts. The counter lets only the first type 1
// event toggle; repeats raise it to 2 and beyond.
void CMcduPanel::CheckScreenSwitch(const CockpitMouseEvent& event) {
    if (event.type != 1) return;
    int x = 0, y = 0;
    CockpitCanvas::GetMousePoint(x, y);
    const int dx = x - screenLeft_, dy = y - screenTop_;
    if (dx < 210 || dx >= 231 || dy < 180 || dy >= 206) return;
    if (++screenSwitchCount_ == 1) screenOn_ = !screenOn_;
}
