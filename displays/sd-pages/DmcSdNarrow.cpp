// The narrow-body page step: the same automatic logic as the wide body over
// the narrow panel's key codes, through code tables.
#include "DmcSd.h"

namespace {
// For these keys ReadEcpRequestNarrow returns false, so the step leaves currentPage_ alone until
// the automatic result is weighed.
bool IsIgnoredNarrowKey(int key) { return key == -1 || key == 0 || key == 1 || key == 14 || key == 16 || key == 17; }

// key, SD code, wide page, and the key that ALL gives from that SD code.
struct KeyRow {
    std::int32_t key, sdCode, widePage, nextForAll;
};
constexpr KeyRow kKeys[] = {
    {2, 30, 2, 3},   {3, 29, 3, 4},   {4, 8, 4, 5},     {5, 21, 5, 6},    {6, 23, 7, 7},
    {7, 22, 14, 8},  {8, 13, 9, 9},   {9, 24, 10, 10},  {10, 25, 11, 11}, {11, 26, 12, 12},
    {12, 27, 13, 15}, {15, 19, 17, -1},
};
// No row of kKeys holds this code, so RowOfSdCode finds nothing for it and NextKeyForAll starts
// the round at key 2.
constexpr std::int32_t kCruiseSdCode = 28;

const KeyRow* RowOfKey(int key) {
    for (const KeyRow& row : kKeys)
        if (row.key == key) return &row;
    return nullptr;
}
const KeyRow* RowOfSdCode(int code) {
    for (const KeyRow& row : kKeys)
        if (row.sdCode == code) return &row;
    return nullptr;
}
}  // namespace

// currentPage_ holds a panel key here, while SelectPage and lastResult_ work in wide page numbers,
// hence the conversions both ways. The key is applied before SelectPage runs, so a press counts in
// the same step.
void DmcSd::IterateNarrowBody() {
    DelayEcpKey();
    int request = 0;
    if (panelKey_.Changed() && ReadEcpRequestNarrow(panelKey_.GetInt(), request))
        currentPage_.SetInt(ApplyEcpRequest(request));
    const int result = SelectPage(KeyToWidePage(currentPage_.GetInt(), phase_));
    lastResult_.SetInt(result);
    // The automatic result replaces the key only if it has changed, has another SD code than the
    // one shown, and hold_ is off.
    if (lastResult_.Changed() && IsNarrowPageDifferent(result) && !hold_) currentPage_.SetInt(WidePageToKey(result));
    // Set after the request has been read, so ReadEcpRequestNarrow compares a key with the code of
    // the step before.
    narrowSdCode_ = NarrowSdCode(currentPage_.GetInt());
    RunNarrowBuilder(narrowSdCode_);
}

// Pressing the key of the page already shown asks for the phase's default: key 4 while SD code 8
// shows, in phase 1, gives key 10.
bool DmcSd::ReadEcpRequestNarrow(int key, int& request) {
    if (IsIgnoredNarrowKey(key)) return false;
    const KeyRow* row = RowOfKey(key);
    // A key without a row takes the current code and so counts as a repeated press.
    const int target = row ? row->sdCode : narrowSdCode_;
    // With further status pages left, a repeated STATUS key stays a request for STATUS, which lets
    // ApplyEcpRequest turn the page.
    const bool same = target == narrowSdCode_ && !(key == kNarrowStatusKey && MoreStatusPages());
    if (same && key != kNarrowAllKey)
        request = DefaultKeyForPhase(phase_);
    else if (key == kNarrowAllKey)
        request = NextKeyForAll(narrowSdCode_, phaseGroup_ != 0);
    else
        request = key;
    return true;
}

// A result without a narrow code (-1) is no difference and cannot displace the current key.
bool DmcSd::IsNarrowPageDifferent(int result) const {
    const int code = WidePageToNarrowSdCode(result);
    return code >= 0 && code != ShownCode();
}

int DmcSd::DefaultKeyForPhase(int phase) {
    switch (phase) {
        case 1: case 9: case 10: case 11: return 10;
        case 2: case 7: case 8: return 11;
        case 3: case 4: case 5: return 2;
        // -1 has no row either: KeyToWidePage then falls back to DefaultPageForPhase, and
        // NarrowSdCode to the CRUISE code.
        default: return -1;
    }
}

int DmcSd::NarrowSdCode(int key) {
    const KeyRow* row = RowOfKey(key);
    return row ? row->sdCode : kCruiseSdCode;
}

int DmcSd::KeyToWidePage(int key, int phase) {
    const KeyRow* row = RowOfKey(key);
    return row ? row->widePage : DefaultPageForPhase(phase);
}

int DmcSd::NextKeyForAll(int sdCode, bool phaseGroup) {
    const KeyRow* row = RowOfSdCode(sdCode);
    if (!row) return 2;  // from CRUISE, and from a code of no key
    // The CRUISE code is returned as if it were a key. No row has key 28, so NarrowSdCode maps it
    // back to 28.
    if (row->key == kNarrowStatusKey) return phaseGroup ? 2 : kCruiseSdCode;
    return row->nextForAll;
}

// Reverses the widePage column of kKeys, so both must change together: page 14 gives key 7, whose
// row names page 14. Page 6 has no row and shares key 5.
int DmcSd::WidePageToKey(int page) {
    switch (page) {
        case 2: case 3: case 4: case 5: return page;
        case 6: return 5;
        case 7: return 6;
        case 9: return 8;
        case 10: return 9;
        case 11: return 10;
        case 12: return 11;
        case 13: return 12;
        case 14: return 7;
        case 17: return kNarrowStatusKey;
        default: return kNarrowCruiseKey;
    }
}

int DmcSd::WidePageToNarrowSdCode(int page) {
    if (page == kCruisePage) return kCruiseSdCode;
    if (page == kElecDcPage) return -1;  // its key is the ELEC key of the AC page
    const int key = WidePageToKey(page);
    // WidePageToKey answers the cruise key for any page it does not know. The real cruise page was
    // dealt with above, so here that key means no narrow code.
    const KeyRow* row = key == kNarrowCruiseKey ? nullptr : RowOfKey(key);
    return row ? row->sdCode : -1;
}
