// The E/WD warning lines of one engine cycle: the listed records sorted by
// alert class into at most eight lines, the top warning that CLR scrolls and
// clears, EMER CANC cancels and whose SD page is asked for, the overflow
// titles, and the output of the lines on the cycle's last step.
#include <cstring>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "EwdLineArea.h"
#include "TextFunctions.h"

namespace {

// Placed as a line of its own ahead of the title while a record is in the kInhibitCounting state,
// chosen by whether the record is of a warning class.
constexpr EcamLineRecord kCanceledWarning = {"CANCELED WARNING", 0, {}, EcamLineRecord::kWhite};
constexpr EcamLineRecord kCanceledCaution = {"CANCELED CAUTION", 0, {}, EcamLineRecord::kWhite};
constexpr int kShownActionLines = 6;  // action lines under the top title before CLR scrolls

bool IsNoRecall(std::int32_t c) { return c == ecam::kNoRecall; }
bool IsWarnFly(std::int32_t c) { return c == ecam::kWarnFly; }
// Two classes share one pass here, so their records keep the order of the active list among
// themselves instead of one class going before the other. The amber pair below works the same way.
bool IsWarningOrRedConst(std::int32_t c) { return c == ecam::kWarning || c == ecam::kRedConst; }
bool IsAmberHigh(std::int32_t c) { return c == ecam::kAmberHigh; }
bool IsAmberOrAmberConst(std::int32_t c) { return c == ecam::kAmber || c == ecam::kAmberConst; }
bool IsAmberLow(std::int32_t c) { return c == ecam::kAmberLow; }
bool IsAmberSilent(std::int32_t c) { return c == ecam::kAmberSilent; }
bool IsTakeoffConfig(std::int32_t c) { return c == ecam::kTakeoffConfig; }
bool IsLandingConfig(std::int32_t c) { return c == ecam::kLandingConfig; }
bool IsMemo(std::int32_t c) { return c == ecam::kMemo; }

}  // namespace

void CEcamWarningEngine::ResetLines() {
    if (data_) {
        std::memset(data_->OverflowTitles, 0, sizeof data_->OverflowTitles);
        data_->OverflowCount = 0;
        data_->WarningCount = 0;
        data_->CautionCount = 0;
        data_->SortedListCount = 0;
        for (CEcamWarningRecord*& entry : data_->SortedList) entry = nullptr;
        // The record behind the pointer is blanked and the pointer kept, since AddWarningLines
        // copies the new top record into the same object.
        if (data_->TopRecord) data_->TopRecord->SetTitleVariant(nullptr, false, false);
    }
    overflow_ = false;
    lineCount_ = 0;
    topLineCount_ = 0;
    // scrolledTop_ and firstLine_ are deliberately left alone: they carry the scroll position over
    // to the next cycle if the same record comes out on top again.
    topRecord_ = nullptr;
    firstPlacedCount_ = 0;
    for (CEcamWarningRecord*& entry : firstPlaced_) entry = nullptr;
    std::memset(&debugList_, 0, sizeof debugList_);
}

// Places the admitted records of one class group in active list order. The order of the calls in
// Sort is therefore the priority on the display. A null count marks a group that does not add to
// the warning or caution totals.
void CEcamWarningEngine::SortPass(bool (*matches)(std::int32_t), bool (CEcamWarningEngine::*admits)(CEcamWarningRecord&),
                                  bool SortFlags::*flag, std::int32_t* count) {
    for (int i = 0; i < activeListCount_; ++i) {
        CEcamWarningRecord* record = activeList_[i];
        // The class is tested before admits is called, so the admission test runs for records of
        // this group only. Null entries in the list are skipped.
        if (!record || !matches(record->GetAlertClass()) || !(this->*admits)(*record)) continue;
        // Set for admitted records only. A lone amber caution under PhaseInhibit leaves caution
        // false, so the configuration and memo passes still run.
        sortFlags_.*flag = true;
        // The RESETTING lines of a reposition head the list as a warning does
        // but are no alert: not counted, they light no MASTER WARN and sound
        // nothing when they come (nor when the reset ends).
        if (record == &resettingRecord_) sortFlags_.resetting = true;
        else if (count) ++*count;
        AddWarningLines(record);
    }
}

bool CEcamWarningEngine::AdmitUninhibited(CEcamWarningRecord& record) {
    // During a phase inhibit the first test already fails and SuppressIfAffected is not called.
    return !data_->PhaseInhibit && !SuppressIfAffected(record);
}

bool CEcamWarningEngine::AdmitAmberSilent(CEcamWarningRecord& record) {
    return !data_->PhaseInhibit && !Flag(ecam_inputs::kRedAsapMemoShown) && !SuppressIfAffected(record);
}

void CEcamWarningEngine::Sort() {
    sortFlags_ = SortFlags{};
    // The one flag that starts true: AddWarningLines clears it when it places a kRedConst record,
    // so it must be set before the first pass.
    sortFlags_.noRedConst = true;
    ResetLines();
    // Has to come first: one kNoRecall record shuts out all the other classes for this cycle.
    SortPass(IsNoRecall, &CEcamWarningEngine::AdmitAlways, &SortFlags::noRecall, nullptr);
    if (!sortFlags_.noRecall) {
        SortPass(IsWarnFly, &CEcamWarningEngine::AdmitAlways, &SortFlags::warning, &data_->WarningCount);
        SortPass(IsWarningOrRedConst, &CEcamWarningEngine::AdmitAlways, &SortFlags::warning, &data_->WarningCount);
        SortPass(IsAmberHigh, &CEcamWarningEngine::AdmitAlways, &SortFlags::caution, &data_->CautionCount);
        SortPass(IsAmberOrAmberConst, &CEcamWarningEngine::AdmitUninhibited, &SortFlags::caution,
                 &data_->CautionCount);
        SortPass(IsAmberLow, &CEcamWarningEngine::AdmitUninhibited, &SortFlags::caution, &data_->CautionCount);
        SortPass(IsAmberSilent, &CEcamWarningEngine::AdmitAmberSilent, &SortFlags::amberSilent, nullptr);
        // Configuration messages and memos get the lines only when no warning, caution or silent
        // amber was placed.
        if (!sortFlags_.warning && !sortFlags_.caution && !sortFlags_.amberSilent) {
            SortPass(IsTakeoffConfig, &CEcamWarningEngine::AdmitAlways, &SortFlags::takeoffConfig, nullptr);
            SortPass(IsLandingConfig, &CEcamWarningEngine::AdmitAlways, &SortFlags::landingConfigOrMemo, nullptr);
            // Memos come last and need all the earlier groups empty and FaultActive false.
            if (!data_->FaultActive && !sortFlags_.takeoffConfig && !sortFlags_.landingConfigOrMemo)
                SortPass(IsMemo, &CEcamWarningEngine::AdmitAlways, &SortFlags::landingConfigOrMemo, nullptr);
        }
    }
    // Must follow the passes, which compare the new top record with last cycle's. Set earlier, the
    // same top could look new or a new one old, and firstLine_ would be wrong. A cycle without a
    // top record stores null, so a warning that returns later starts from its first line.
    scrolledTop_ = topRecord_;
    SnapshotCounts();
}

void CEcamWarningEngine::SnapshotCounts() {
    debugList_.lineCount = lineCount_;
    debugList_.topLineCount = topLineCount_;
    debugList_.firstLine = firstLine_;
}

void CEcamWarningEngine::AddToDebugList(const CEcamWarningRecord& record) {
    auto add = [this](const char* text) {
        if (debugList_.count >= 0 && debugList_.count < kDebugTexts)
            CopyText(debugList_.texts[debugList_.count], text, sizeof debugList_.texts[0]);
        // Counting goes on after the text array is full, so the count can exceed the number of
        // stored texts; readers must bound it. It stops at 1000000 and cannot overflow.
        if (debugList_.count < 1000000) ++debugList_.count;
    };
    add(record.GetTitle());
    for (int i = 0; i < CEcamWarningRecord::kActionLines; ++i) {
        EcamLineRecord line;
        if (record.GetActionLine(i, line)) add(line.text);
    }
}

void CEcamWarningEngine::PlaceLine(const EcamLineRecord& line) {
    // A full display drops the line silently, so callers may offer more lines than fit.
    if (lineCount_ < 0 || lineCount_ >= EwdLineArea::kLines) return;
    buildLines_->lines[lineCount_++] = line;
}

void CEcamWarningEngine::AddOverflowTitle(const EcamLineRecord& line) {
    int& count = data_->OverflowCount;
    if (count < 0 || count >= 2) return;
    // Green memos and white lines do not use up one of the two overflow places.
    if (line.colour != EcamLineRecord::kRed && line.colour != EcamLineRecord::kAmber) return;
    CopyText(data_->OverflowTitles[count], line.text, sizeof data_->OverflowTitles[0]);
    ++count;
}

void CEcamWarningEngine::AddWarningLines(CEcamWarningRecord* record) {
    if (!record || !buildLines_) return;
    AddToDebugList(*record);
    if (data_->SortedListCount < EcamInterfaceData::kSortedListSize)
        data_->SortedList[data_->SortedListCount++] = record;
    if (firstPlacedCount_ < kFirstPlaced) firstPlaced_[firstPlacedCount_++] = record;
    if (record->GetAlertClass() == ecam::kRedConst) sortFlags_.noRedConst = false;
    // Done before the title is placed, so it happens even for a record that finds no room on the
    // display.
    if (record->GetState() == ecam::kInit) {
        CollectAffectedSystems(*record);
        record->AdvanceToLog();
    }

    EcamLineRecord title;
    const bool hasTitle = record->GetTitleLine(title);
    // With eight lines, a title that arrives when seven are used goes into the overflow titles and
    // is still placed on the last line. With all eight used it goes into the overflow titles
    // alone.
    if (lineCount_ >= EwdLineArea::kLines - 1 && hasTitle) AddOverflowTitle(title);
    if (lineCount_ < EwdLineArea::kLines && hasTitle) {
        if (record->GetState() == ecam::kInhibitCounting)
            PlaceLine(record->IsWarningClass() ? kCanceledWarning : kCanceledCaution);
        if (lineCount_ == 0) {
            topRecord_ = record;
            // HandleClr compares this count with the scroll position, so it is taken together with
            // topRecord_.
            topLineCount_ = record->CountLines();
            // A new top warning shows its action lines from the first.
            if (record != scrolledTop_) firstLine_ = 0;
        }
        PlaceLine(title);
    }

    record->ClearOnTop();
    // Only the top record starts at the scroll position; the records below it show their action
    // lines from the first.
    int start = 0;
    if (record == topRecord_) {
        record->SetOnTop();
        start = firstLine_;
    }
    for (int i = start; i < CEcamWarningRecord::kActionLines && lineCount_ < EwdLineArea::kLines; ++i) {
        EcamLineRecord line;
        if (record->GetActionLine(i, line)) PlaceLine(line);
    }
    // True as soon as the display is full, even if the last line just fitted. Lines are not
    // removed within a cycle, so later records cannot turn it back.
    overflow_ = lineCount_ == EwdLineArea::kLines;

    if (CEcamWarningRecord* blank = data_->TopRecord) {
        if (topRecord_)
            *blank = *topRecord_;
        else
            blank->SetTitleVariant(nullptr, false, false);
    }
}

// Returns false only when the press was used to scroll. True covers a cleared warning as well as
// no press and no top record, so it does not prove that something was cleared.
bool CEcamWarningEngine::HandleClr() {
    if (!topRecord_ || !data_) return true;
    ReadKeys(false);
    clrEdge_.SetBool(input_.ClrKey);
    // Acting on the rising edge makes a held key count once, not once per run.
    clrPressed_ = clrEdge_.Rising();
    if (!clrPressed_) return true;
    // With a topLineCount_ of 9 the press scrolls while firstLine_ is 0 to 2, as 2 + 6 < 9. At 3
    // the remaining lines fit and the press clears the warning.
    if (firstLine_ + kShownActionLines < topLineCount_) {
        firstLine_ = topRecord_->NextVisibleLine(firstLine_);
        // Zero from NextVisibleLine means there is no further line to scroll to, so the same press
        // clears the warning instead.
        if (firstLine_ != 0) return false;  // scrolled by one line
        topRecord_->Clear(true);
        return true;
    }
    firstLine_ = 0;
    topRecord_->Clear(true);
    return true;
}

void CEcamWarningEngine::HandleEmerCancel() {
    // The edge is updated before the top record is tested, so a press made without a warning is
    // used up and does not cancel one that appears while the key is held.
    emerCancEdge_.SetBool(data_->EmerCancKey);
    if (!emerCancEdge_.Rising() || !topRecord_) return;
    if (!topRecord_->Cancel()) return;
    const std::int32_t serial = topRecord_->GetSerial();
    // A serial already in the list keeps its one entry, so cancelling the same warning again does
    // not fill the list.
    for (int i = 0; i < cancelledCount_; ++i)
        if (cancelledSerials_[i] == serial) return;
    // The warning is cancelled by now; a full list only means that its title is not recorded.
    if (cancelledCount_ >= kCancelledTitles) return;
    // Entries are 24 bytes wide, so the third title goes to + 48. The title and its serial use the
    // same index, and the count moves on after both are written.
    SetTextField(shm_, kCancelledList + 24 * static_cast<std::size_t>(cancelledCount_), 24, topRecord_->GetTitle());
    cancelledSerials_[cancelledCount_++] = serial;
}

// Titles, serials and count are cleared together: a serial left behind with its count would keep
// its title from being listed again.
void CEcamWarningEngine::ClearCancelledList() {
    if (shm_) std::memset(shm_ + kCancelledList, 0, kCancelledListSize);
    std::memset(cancelledSerials_, 0, sizeof cancelledSerials_);
    cancelledCount_ = 0;
}

void CEcamWarningEngine::UpdateSdPageRequest() {
    if (!topRecord_) {
        // Following the displayed page while there is no alert means that a new warning whose page
        // is already shown makes no request and starts no hold.
        topSdPage_ = data_->DisplayedSdPage;
        sdPageRequest_ = data_->DisplayedSdPage;
        return;
    }
    const std::int32_t page = topRecord_->GetSdPage();
    // A request is made when the page of the top alert changes, not on every run, so a lasting
    // warning does not keep forcing its page.
    if (page != topSdPage_) {
        sdPageRequest_ = page;
        sdPageHold_ = 20;
    }
    // Until the hold falls below zero the alert's page stays requested; at 0 it still holds. After
    // that the request follows the displayed page, so a page chosen by hand can stay. The hold is
    // not counted down here.
    if (sdPageHold_ < 0) sdPageRequest_ = data_->DisplayedSdPage;
    topSdPage_ = page;
}

// Hands the finished lines to the output and reuses the old output buffer for the next build. The
// warning and caution flags are taken over in the same step, so they match the lines shown.
void CEcamWarningEngine::SwapLineBuffers() {
    EwdLineArea* built = buildLines_;
    buildLines_ = outputLines_;
    outputLines_ = built;
    warningsShown_ = sortFlags_.warning;
    cautionsShown_ = sortFlags_.caution;
}

// Needs the swap done first, and must run before the next Sort, which resets lineCount_. The count
// also keeps old lines further down in the reused buffer from being taken as current.
void CEcamWarningEngine::WriteOutput() { output_.WriteLeft(outputLines_, lineCount_); }
