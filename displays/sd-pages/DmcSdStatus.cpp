// The inoperative-systems list the first running DMC keeps for all three,
// the STATUS builder with its list and status views, and the fault
// reporter's level indicators.
#include <cstring>

#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "SdInputs.h"

using namespace sdinputs;

namespace {
constexpr int kViewSteps = 5;          // STATUS steps each view lasts
constexpr std::int32_t kNoSecondLevel = 29;  // a second indicator that turns the first to 1
constexpr std::uint16_t kMaxPagesBelow = 3;

// Clamps before narrowing, so that a large or negative count cannot wrap: 70000 becomes 65535
// instead of 4464, and -1 becomes 0.
std::uint16_t Count(int n) { return static_cast<std::uint16_t>(n < 0 ? 0 : (n > 0xFFFF ? 0xFFFF : n)); }
}  // namespace

void DmcSd::UpdateStatusList() {
    SdStatusListBlock& list = data_->statusList;
    faults_->GetFaultPage(statusIndex_, list.lines, sizeof list.lines, block_);
    faults_->GetExcludedFault(list.excludedFault);
    list.lineCount = Count(faults_->GetLineCount());
    list.pageSize = Count(faults_->GetPageSize());
    list.pageIndex = Count(statusIndex_);
    list.pageMode = Count(faults_->GetShownPage());
    const std::uint16_t below = Count(faults_->GetPagesBelow());
    // The cap also limits paging, because NextStatusPage stops at this number: seven pages below
    // are stored as 3, so the index goes no higher than 3.
    list.pagesBelow = below > kMaxPagesBelow ? kMaxPagesBelow : below;
    EcamPanelInterface& panel = data_->ecamPanel;
    // Filled from the list, not from the reporter again, so the panel sees the same clamped
    // numbers.
    panel.inopSystems = list.lineCount;
    panel.inopPages = list.pagesBelow;
    panel.inopSystemsPerPage = list.pageSize;
    panel.currentInopPage = list.pageIndex;
}

void DmcSd::CountStatusFaults() { faults_->CountFaults(); }

void DmcSd::NextStatusPage() {
    // The index may equal pagesBelow: with 2 pages below it runs 0, 1, 2. MoreStatusPages looks at
    // the list's pageIndex, which follows only at the next UpdateStatusList.
    if (statusIndex_ < data_->statusList.pagesBelow) ++statusIndex_;
}

void DmcSd::DecayLevels() { faults_->DecayLevels(); }

void DmcSd::ResetFaultLevels() {
    // Can be called before the reporter or the data is set, unlike UpdateStatusList and
    // BuildStatusPage, which use both unchecked.
    if (!faults_ || !data_ || !ComputesInopList()) return;
    faults_->ResetLevels();
    faults_->DecayLevels();
}

void DmcSd::BuildStatusPage() {
    BeginPage(sdpage::kStatus);
    // Tested before the count goes up, so a view gets five full steps and the sixth shows the
    // other one.
    if (statusFrames_ >= kViewSteps) {
        statusView_ = statusView_ ? 0 : 1;
        statusFrames_ = 0;
    }
    ++statusFrames_;
    SdPageData& r = *sd_;
    if (!statusView_) {
        sdpage::Set<std::int32_t>(r, sdpage::kStatusView, 0);
        sdpage::Set(r, sdpage::kStatusList, data_->statusList);
        // The list view ends here, so levels decay and the aural bits are cleared only in steps
        // that show the status view.
        return;
    }
    sdpage::Set<std::int32_t>(r, sdpage::kStatusView, 1);
    sdpage::Set(r, sdpage::kStatusLanding, GetField<std::int32_t>(block_, kLandingCapability));
    sdpage::Set(r, sdpage::kStatusSlatFlap1, GetField<std::uint8_t>(block_, kSlatFlapByte1));
    sdpage::Set(r, sdpage::kStatusSlatFlap2, GetField<std::uint8_t>(block_, kSlatFlapByte2));
    std::memcpy(sdpage::Bytes(r) + sdpage::kStatusLines, static_cast<const unsigned char*>(block_) + kWarningStatusLines,
                sdpage::kStatusLinesSize);

    std::int32_t levels[3];
    faults_->GetLevels(levels[0], levels[1], levels[2]);
    // Applied before the levels are stored: 0, 29, 2 reaches the page as 1, 29, 2.
    if (levels[1] == kNoSecondLevel) levels[0] = 1;
    for (int k = 0; k < 3; ++k) sdpage::Set(r, sdpage::kStatusLevels + 4 * static_cast<std::size_t>(k), levels[k]);
    // The reporter copies nothing for a code outside its tables: the area keeps what it held.
    faults_->GetStatusRecord(levels[1], sdpage::Bytes(r) + sdpage::kStatusRecord);
    faults_->GetSecondaryRecord(levels[2], sdpage::Bytes(r) + sdpage::kStatusSmallRecord);
    // Comes after the levels and records are read, so the page shows them as they were before this
    // decay.
    if (ComputesInopList()) DecayLevels();

    faults_->GetTwoEntryList(sdpage::Bytes(r) + sdpage::kStatusTwoEntry);
    sdpage::Set<std::uint32_t>(r, sdpage::kStatusRequest, faults_->GetRequestWord());
    // Cleared before the word is read, so the page gets the aural word without what this call
    // removes.
    faults_->ClearAuralBits(1);
    sdpage::Set<std::uint32_t>(r, sdpage::kStatusAural, faults_->GetAuralWord());
}
