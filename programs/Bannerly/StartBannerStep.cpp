/*
 * Turns successive readings of the start-up status area into what the banner displays. Each step
 * compares the block with what the previous step saw: changed text extends the stream, a newly
 * raised flag changes the colour or restarts the stream, and progress of 100 or more starts the
 * closing count. The remembered texts and flags are therefore updated on every attached step,
 * after they have been compared.
 */
#include "StartBannerStep.h"

#include <cstring>

#include "BlockField.h"
#include "StartupStatusArea.h"
#include "TextFunctions.h"

namespace {
constexpr std::size_t kTextWidth = 1024;
// The stream of status lines keeps its last part: the window shows its end.
constexpr std::size_t kStatusAreaLimit = 64 * 1024;

template <std::size_t N>
void ReadText(const void* block, std::size_t member, char (&out)[N]) {
    // The width passed is one less than the buffer, leaving room for the terminator: name[51]
    // takes at most 50 characters.
    GetTextField(block, StartupStatusArea::kOffset + member, N - 1, out);
}
}  // namespace

StartBannerStep::StartBannerStep() : statusArea_("") {}

void StartBannerStep::SetDetached(const char* errorText) {
    attached_ = false;
    error_ = errorText ? errorText : "";
}

void StartBannerStep::Step(const void* block) {
    if (!attached_ || !block) {
        // Assigned, not appended, so repeated steps leave the same text.
        statusArea_ = error_ + "\nUnable to communicate with simulation\nPlease close" +
                      "\n--- Only effects this initialization viewer," + " the actual program will run as normal ---";
        return;
    }
    // Counted in whole steps: 100 steps at 40 % give 43, as 0.03 summed in
    // doubles would fall short of 3.0.
    if (!lastWarning_ && !lastCaution_) ++offsetSteps_;

    if (!nameShown_) {
        char name[51];
        ReadText(block, offsetof(StartupStatusArea, programName), name);
        programLine_ = std::string("Loading --> ") + name;
        // The name is read again each step until it is not empty, and then stays fixed.
        nameShown_ = name[0] != '\0';
    }

    char status[kTextWidth + 1];
    ReadText(block, offsetof(StartupStatusArea, statusText), status);
    // The block is polled, so the same text is seen many times; only a change adds a line. An area
    // still empty at the first step adds nothing, as lastStatus_ starts empty.
    if (!EqualIgnoringBlanks(status, lastStatus_)) {
        statusArea_ += status;
        statusArea_ += "\n";
        if (statusArea_.size() > kStatusAreaLimit) statusArea_.erase(0, statusArea_.size() - kStatusAreaLimit);
    }
    std::memcpy(lastStatus_, status, sizeof(status));

    char detail[kTextWidth + 1];
    ReadText(block, offsetof(StartupStatusArea, detailText), detail);
    if (!EqualIgnoringBlanks(detail, lastDetail_)) detailLine_ = std::string(detail) + "\n";
    std::memcpy(lastDetail_, detail, sizeof(detail));

    const std::int32_t raw = GetField<std::int32_t>(block, StartupStatusArea::kOffset + offsetof(StartupStatusArea, progress));
    const int percent = raw < 0 ? 0 : (raw > 100 ? 100 : raw);
    // Whole-number division: 99 steps give 2, 100 give 3. The cap is applied before the narrowing
    // to int. The offset is added to percent, so the bar position can pass 100.
    const std::int64_t offset = offsetSteps_ * 3 / 100;
    barPosition_ = static_cast<int>(offset > 1000000 ? 1000000 : offset) + percent;

    const bool ok = GetField<std::uint8_t>(block, StartupStatusArea::kOffset + offsetof(StartupStatusArea, ok)) != 0;
    const bool warning = GetField<std::uint8_t>(block, StartupStatusArea::kOffset + offsetof(StartupStatusArea, warning)) != 0;
    const bool caution = GetField<std::uint8_t>(block, StartupStatusArea::kOffset + offsetof(StartupStatusArea, caution)) != 0;
    // A finding starts the stream again from the line that brought it, with
    // its line's end: the next status line starts a line of its own.
    if (warning && !lastWarning_) {
        barColour_ = kWarningColour;
        statusArea_ = std::string(status) + "\n";
    } else if (caution && !lastCaution_) {
        if (!warning) barColour_ = kCautionColour;
        statusArea_ = std::string(status) + "\n";
    } else if (ok && !lastOk_ && !warning && !caution) {
        barColour_ = kOkColour;
    }
    lastOk_ = ok;
    lastWarning_ = warning;
    lastCaution_ = caution;

    // The verdict and limit are chosen anew each step, so a finding raised during the count
    // lengthens it. The counter must exceed the limit: the banner is done at the 51st such step
    // when all is well, at the 1001st with findings.
    if (raw > 99) {
        if (warning) {
            finalLine_ = kWarningText;
            closeLimit_ = kFindingsCloseLimit;
        } else if (caution) {
            finalLine_ = kCautionText;
            closeLimit_ = kFindingsCloseLimit;
        } else {
            finalLine_ = kOkText;
            closeLimit_ = kOkCloseLimit;
        }
        if (++closeCounter_ > closeLimit_) done_ = true;
    }
}
