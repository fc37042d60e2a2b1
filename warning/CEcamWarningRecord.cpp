/*
 * Moves one warning through its life cycle as a state machine and holds the texts and line flags
 * that the display reads. Register loads the texts and attributes, Update then steps the state and
 * copies the visibility flags, and Clear, Cancel, AdvanceToLog and the state setters act between
 * updates. Going from INIT to LOG takes one of those outside calls, since Update leaves an active
 * record in INIT. The line queries read the flags stored by the last update in LOG or TO DO.
 */
#include "CEcamWarningRecord.h"

#include <cstring>

#include "ConfigControl.h"
#include "EcamAlert.h"
#include "EcamLineRecord.h"
#include "TextFunctions.h"
#include "WarningDescriptor.h"
#include "WarningInput.h"

namespace {

// Serials of the process: the first record has 1.
std::uint32_t g_lastSerial = 0;

const char* OrEmpty(const char* text) { return text ? text : ""; }

// The record is zeroed first, so members not set here read as 0 and no old text remains behind a
// shorter one.
void CopyLine(const LineAttributes& from, EcamLineRecord& line) {
    std::memset(&line, 0, sizeof line);
    CopyText(line.text, from.Text, EcamLineRecord::kTextSize);
    line.flags = from.Flags;
    line.colour = from.Colour;
}

bool InLines(int i) { return i >= 0 && i < CEcamWarningRecord::kActionLines; }

}  // namespace

// The mask keeps the serial non-negative when the unsigned counter passes 0x7FFFFFFF.
CEcamWarningRecord::CEcamWarningRecord()
    : serial_(static_cast<std::int32_t>(++g_lastSerial & 0x7FFFFFFFu)),
      unitText_{},
      formatBuffer_{},
      unitState_(0),
      previousUnitState_(0),
      registered_(false),
      onTop_(false),
      active_(false),
      state_(ecam::kScan),
      title_{},
      action_{},
      sdPage_(0),
      affectedSystems_{},
      alertClass_(0),
      inhibitCount_(0),
      currentSdPage_(ecam::kPageNone),
      lineVisible_{} {}

void CEcamWarningRecord::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "CEcamWarningRecord",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7017 CEcamWarningRecord $Revision: 1.4 $ "});
}

// The attributes are copied whole before the text, because that assignment also overwrites Text;
// the descriptor's separate string must win, and a null one leaves the line empty. The state and
// the last input are not touched, so registering again does not restart a warning in progress.
void CEcamWarningRecord::Register(const WarningDescriptor& d) {
    title_ = d.TitleAttributes;
    CopyText(title_.Text, OrEmpty(d.Title), LineAttributes::kTextSize);
    for (int i = 0; i < kActionLines; ++i) {
        action_[i] = d.ActionAttributes[i];
        CopyText(action_[i].Text, OrEmpty(d.ActionText[i]), LineAttributes::kTextSize);
        lineVisible_[i] = false;
    }
    sdPage_ = d.SdPage;
    for (int i = 0; i < kAffectedSystems; ++i) affectedSystems_[i] = d.AffectedSystems[i];
    alertClass_ = d.AlertClass;
    inhibitCount_ = 0;
    currentSdPage_ = ecam::kPageNone;
    unitState_ = 0;
    previousUnitState_ = 0;
    registered_ = true;
    onTop_ = false;
}

bool CEcamWarningRecord::Update(const WarningInput& input) {
    if (!registered_) return false;
    // When the condition goes away the warning restarts from SCAN, whatever its state. A held
    // record is exempt, so a cancelled warning stays cancelled even if its condition comes and
    // goes.
    if (!input.Active && state_ != ecam::kScan && state_ != ecam::kInhibitHeld) state_ = ecam::kScan;
    active_ = input.Active;
    switch (state_) {
    case ecam::kScan:
        inhibitCount_ = 0;
        // The answer is still false in the cycle that detects the condition; listing starts with
        // the next update, in INIT.
        if (active_) state_ = ecam::kInit;
        return false;
    case ecam::kInit:
        return true;  // until the sort places it
    case ecam::kLog:
        // The page is latched once per logging, and a descriptor page of 0 becomes 127, the value
        // for no page.
        currentSdPage_ = sdPage_ == 0 ? ecam::kPageNone : sdPage_;
        std::memcpy(lineVisible_, input.LineVisible, sizeof lineVisible_);
        state_ = ecam::kToDo;
        return true;
    case ecam::kToDo:
        std::memcpy(lineVisible_, input.LineVisible, sizeof lineVisible_);
        return true;
    case ecam::kDone:
        onTop_ = false;
        // RCL lists the record at once, then RECALL leads to INIT on the next update, so the
        // record must be placed and logged again.
        if (!input.RclKey) return false;
        state_ = ecam::kRecall;
        return true;
    case ecam::kInhibitCounting:
        // Cancel sets the count to 0, so updates 1 to 10 stay in this state and the 11th moves to
        // the held state. That 11th update still answers true; the 12th is the first to drop the
        // record from the list.
        if (++inhibitCount_ > 10) state_ = ecam::kInhibitHeld;
        return true;
    case ecam::kInhibitHeld:
        onTop_ = false;
        if (input.RclHeld) state_ = ecam::kScan;
        return false;
    case ecam::kRecall:
        state_ = ecam::kInit;
        return true;
    // Catches the status state and any value given to SetState that has no case above.
    default:
        state_ = ecam::kScan;
        return false;
    }
}

// Memos and the two configuration classes lose the top position but stay in TO DO, so they remain
// listed while their condition lasts.
void CEcamWarningRecord::Clear(bool key) {
    if (!registered_ || !key || state_ != ecam::kToDo) return;
    onTop_ = false;
    if (alertClass_ != ecam::kMemo && alertClass_ != ecam::kLandingConfig && alertClass_ != ecam::kTakeoffConfig)
        state_ = ecam::kDone;
}

// The current state is not tested, and each accepted call restarts the count from 0. For classes
// outside 10 to 17 nothing changes and the answer just reflects the present state.
bool CEcamWarningRecord::Cancel() {
    if (!registered_) return false;
    if (ecam::IsCancellable(alertClass_)) {
        state_ = ecam::kInhibitCounting;
        inhibitCount_ = 0;
    }
    return state_ == ecam::kInhibitCounting;
}

void CEcamWarningRecord::AdvanceToLog() {
    if (registered_ && state_ == ecam::kInit) state_ = ecam::kLog;
}

void CEcamWarningRecord::ResetState() {
    if (registered_) state_ = ecam::kScan;
}

void CEcamWarningRecord::SetInit() {
    if (registered_) state_ = ecam::kInit;
}

void CEcamWarningRecord::SetState(std::int32_t state) {
    if (registered_) state_ = state;
}

bool CEcamWarningRecord::SetTitleVariant(const char* text, bool active, bool reset) {
    if (!registered_) return false;
    // The reset must come before the held test: it is what lets a cancelled record take a new
    // title. Without it a held record keeps both its state and its title.
    if (reset) state_ = ecam::kScan;
    if (state_ == ecam::kInhibitHeld) return false;
    state_ = active ? ecam::kLog : ecam::kScan;
    if (text) SetTitle(text);
    return state_ == ecam::kLog;
}

void CEcamWarningRecord::SetUnitState(bool unit1, bool unit2) {
    if (!registered_) return;
    previousUnitState_ = unitState_;
    unitState_ = (unit1 ? 1 : 0) + (unit2 ? 1 : 0);
    // Just the number of units is compared. Going from 1 to 2 units or back restarts the warning;
    // 0 to 1 or 0 to 2 does not, and neither does a change from unit 1 alone to unit 2 alone.
    if ((previousUnitState_ == 2 && unitState_ == 1) || (previousUnitState_ == 1 && unitState_ == 2))
        state_ = ecam::kScan;
}

std::int32_t CEcamWarningRecord::GetAlertClass() const {
    if (!registered_) return 0;
    return state_ == ecam::kInhibitHeld ? ecam::kSilent : alertClass_;
}

bool CEcamWarningRecord::IsWarningClass() const { return registered_ && ecam::IsWarning(alertClass_); }

// The range test relies on the numeric order of the states, 3 to 6.
bool CEcamWarningRecord::IsPresented() const {
    return registered_ && state_ >= ecam::kLog && state_ <= ecam::kDone;
}

// Gives 127 until an update has passed through LOG, and for classes outside 10 to 17 even when the
// descriptor names a page.
std::int32_t CEcamWarningRecord::GetSdPage() const {
    if (!registered_ || !ecam::IsCancellable(alertClass_)) return ecam::kPageNone;
    return currentSdPage_;
}

bool CEcamWarningRecord::FindAffectedSystem(int i, std::int32_t& id) const {
    // An id of 0 marks an unused slot; on a false answer the caller's id is left as it was.
    if (!registered_ || i < 0 || i >= kAffectedSystems || affectedSystems_[i] == 0) return false;
    id = affectedSystems_[i];
    return true;
}

bool CEcamWarningRecord::GetTitleLine(EcamLineRecord& line) const {
    if (!registered_ || title_.Text[0] == '\0') return false;
    CopyLine(title_, line);
    // Just the copy turns white, so the title's own colour is back once the record leaves this
    // state.
    if (state_ == ecam::kInhibitCounting) line.colour = EcamLineRecord::kWhite;
    return true;
}

// A false answer has two meanings for the caller's line: it is untouched when the first test
// fails, but filled in when the line has text and is merely hidden.
bool CEcamWarningRecord::GetActionLine(int i, EcamLineRecord& line) const {
    if (!registered_ || !InLines(i) || state_ == ecam::kInhibitCounting || action_[i].Text[0] == '\0') return false;
    CopyLine(action_[i], line);
    return lineVisible_[i];
}

int CEcamWarningRecord::CountLines() const {
    if (!registered_) return 0;
    int n = 0;
    for (bool visible : lineVisible_) n += visible ? 1 : 0;
    return n;
}

int CEcamWarningRecord::NextVisibleLine(int i) const {
    if (!registered_ || i >= kActionLines) return 0;
    for (int j = (i < 0 ? 0 : i + 1); j < kActionLines; ++j)
        if (lineVisible_[j]) return j;
    return 0;
}

void CEcamWarningRecord::SetTitle(const char* text) {
    if (registered_) CopyText(title_.Text, OrEmpty(text), LineAttributes::kTextSize);
}

// The units come last in the parameters but in the middle of the text: "A", "C", "B" gives "A B
// C". A null part still leaves its space.
void CEcamWarningRecord::FormatTitle(const char* prefix, const char* suffix, const char* units) {
    if (!registered_) return;
    FormatText(title_.Text, LineAttributes::kTextSize, "%s %s %s", OrEmpty(prefix), OrEmpty(units), OrEmpty(suffix));
}

// With unit 2 alone, "ENG" and "FIRE" give "ENG 2 FIRE".
void CEcamWarningRecord::FormatTitleUnits(const char* prefix, const char* suffix, bool unit1, bool unit2) {
    if (!registered_) return;
    if (unit1 && unit2)
        FormatText(formatBuffer_, sizeof formatBuffer_, "%s 1+2 %s", OrEmpty(prefix), OrEmpty(suffix));
    else if (unit1)
        FormatText(formatBuffer_, sizeof formatBuffer_, "%s 1 %s", OrEmpty(prefix), OrEmpty(suffix));
    else if (unit2)
        FormatText(formatBuffer_, sizeof formatBuffer_, "%s 2 %s", OrEmpty(prefix), OrEmpty(suffix));
    SetTitle(formatBuffer_);
}

void CEcamWarningRecord::FormatTitleText(const char* text) {
    if (!registered_) return;
    FormatText(formatBuffer_, sizeof formatBuffer_, "%s", OrEmpty(text));
    SetTitle(formatBuffer_);
}

// A colour set before Register is lost, because Register replaces the title's attributes.
void CEcamWarningRecord::SetTitleColour(std::int32_t colour) { title_.Colour = colour; }

// Changes the text alone; visibility still comes from the input in Update.
void CEcamWarningRecord::SetActionLine(int i, const char* text) {
    if (registered_ && InLines(i)) CopyText(action_[i].Text, OrEmpty(text), LineAttributes::kTextSize);
}

void CEcamWarningRecord::FormatActionLineUnits(int i, const char* left, const char* right, bool ok1, bool ok2) {
    if (!registered_ || !InLines(i)) return;
    if (ok1 && ok2) {
        std::memset(action_[i].Text, 0, sizeof action_[i].Text);
        return;
    }
    // The text names the failed units, hence the crossed choice: ok2 true with ok1 false gives
    // "1". The longest form, "1+2", fills the 4-byte buffer with its terminator.
    CopyText(unitText_, !ok1 && !ok2 ? "1+2" : (ok2 ? "1" : "2"), sizeof unitText_);
    FormatText(action_[i].Text, LineAttributes::kTextSize, "%s %s...%s", OrEmpty(left), unitText_, OrEmpty(right));
}
