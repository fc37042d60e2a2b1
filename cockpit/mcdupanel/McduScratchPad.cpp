/*
 * Edits the typed scratch-pad entry and decides whether it or the MCDU message occupies the single
 * line. ReadScreen takes the message and the answer to a sent entry from the screen copy, while
 * the key calls change the entry. Compose then publishes the chosen line to the key record and
 * derives state_, on which the next key calls depend. An entry hidden by a message is kept and can
 * return.
 */
#include "McduScratchPad.h"

#include <cstring>

#include "McduKeyRecord.h"
#include "McduScreenBlock.h"

namespace {
constexpr draw::Colour kWhite = draw::Rgb(255, 255, 255);
constexpr draw::Colour kAmber = draw::Rgb(251, 141, 45);
constexpr draw::Colour kRed = draw::Rgb(255, 0, 0);
constexpr draw::Colour kLightBlue = draw::Rgb(130, 230, 255);
constexpr draw::Colour kMagenta = draw::Rgb(173, 15, 212);

// Offsets into the copy of the screen block from its scratch-pad state.
constexpr std::size_t kLower = offsetof(McduScreenBlock, scratchPadState);
// The fields must lie at or after scratchPadState; an earlier one would make the unsigned
// subtraction wrap.
constexpr std::size_t kStateWord = offsetof(McduScreenBlock, scratchPadState) - kLower;
constexpr std::size_t kUpdateCount = offsetof(McduScreenBlock, fmcUpdateCount) - kLower;
constexpr std::size_t kClrAllowed = offsetof(McduScreenBlock, clrAllowed) - kLower;
constexpr std::size_t kMessage = McduScreenBlock::kMessageArea - kLower;
constexpr std::size_t kColour = offsetof(McduScreenBlock, messageColour) - kLower;
constexpr std::size_t kStamp = offsetof(McduScreenBlock, messageStamp) - kLower;

// Copies bytes because the area is a plain byte buffer with no promised alignment for T.
template <class T>
T Read(const std::uint8_t* area, std::size_t offset) {
    T value;
    std::memcpy(&value, area + offset, sizeof value);
    return value;
}

// At most n - 1 characters of a text that may lack its terminator.
void CopyBounded(char* to, const char* from, std::size_t n) {
    // Needs n of at least 1, as the terminator is always written: n 4 turns "ABCDE" into "ABC".
    std::size_t i = 0;
    for (; i + 1 < n && from[i]; ++i) to[i] = from[i];
    to[i] = '\0';
}

// The entry "CLR", blanks ignored.
bool IsClrEntry(const char* text) {
    // "C L R" matches too, so CLR typed letter by letter is treated like the one the key writes.
    char compact[McduScratchPad::kEntrySize];
    std::size_t n = 0;
    for (const char* s = text; *s && n + 1 < sizeof compact; ++s)
        if (*s != ' ') compact[n++] = *s;
    compact[n] = '\0';
    return std::strcmp(compact, "CLR") == 0;
}
}  // namespace

McduScratchPad::McduScratchPad() { Reset(); }

// Leaves entry_ as it is, so with no message standing Compose brings a remaining entry back.
void McduScratchPad::Reset() {
    linePending_ = false;
    clrHeld_ = false;
    usedPress_ = false;
    showsEntry_ = false;
    clrMemory_ = KT_Remember();
    newMessage_ = KT_Remember();
    lineKeyCount_ = 0;
    lastStamp_ = 0;
    clrArmed_ = true;
    state_ = kShowsMessage;
}

void McduScratchPad::ReadScreen(const std::uint8_t* lower) {
    if (!lower) return;
    clrAllowed_ = lower[kClrAllowed] != 0;
    updateCount_ = Read<std::uint32_t>(lower, kUpdateCount);
    std::memcpy(messageText_, lower + kMessage, sizeof messageText_);
    messageColour_ = Read<std::int32_t>(lower, kColour);
    messageStamp_ = Read<std::uint32_t>(lower, kStamp);
    CopyBounded(messageLine_, messageText_, sizeof messageLine_);
    switch (messageColour_) {
        case 0: messageLineColour_ = kWhite; break;
        case 1: messageLineColour_ = kAmber; break;
        case 2: messageLineColour_ = kRed; break;
        case 3: messageLineColour_ = kLightBlue; break;
        default: messageLineColour_ = kMagenta; break;
    }
    // A leading '@' means no message. Only the line is blanked; messageText_ keeps the mark for
    // Compose.
    if (messageLine_[0] == '@') messageLine_[0] = '\0';
    // A sent entry gets ten updates to be answered: a line key at count 200 is judged from 210 on.
    if (!linePending_ || updateCount_ - lineKeyCount_ < 10) return;
    // State 0 drops the entry. States 1 and 2 keep it and wait until the message is gone. Any
    // other value drops it but leaves the wait open for the next read.
    switch (Read<std::int32_t>(lower, kStateWord)) {
        case 0:
            entry_[0] = '\0';
            ShowMessage();
            linePending_ = false;
            break;
        case 1:
        case 2:
            if (MessageEmpty()) {
                ShowEntry();
                linePending_ = false;
            }
            break;
        default:
            entry_[0] = '\0';
            ShowMessage();
            break;
    }
}

// Typing over a message brings back the kept entry and appends to it: "AB" and 'C' give "ABC".
// Characters beyond kMaxEntry are ignored.
void McduScratchPad::AddCharacter(char c, bool armed) {
    if (state_ == kShowsClr || !armed) return;
    if (state_ != kShowsEntry) ShowEntry();
    const std::size_t n = std::strlen(entry_);
    if (n < kMaxEntry) {
        entry_[n] = c;
        entry_[n + 1] = '\0';
    }
}

// Keeps the entry; ReadScreen settles its fate later.
void McduScratchPad::LineKeyPressed() {
    if (!showsEntry_ || entry_[0] == '\0') return;
    lineKeyCount_ = updateCount_;
    linePending_ = true;
}

void McduScratchPad::ProcessClr(bool held, std::int32_t step) {
    clrMemory_.SetBool(held);
    bool edge = clrMemory_.Rose();
    clrHeld_ = held;
    if (edge) {
        if (state_ == kShowsEntry) clrArmed_ = true;
        if (clrAllowed_ && state_ != kShowsClr && entry_[0] == '\0' && MessageEmpty()) {
            std::strcpy(entry_, "CLR");
            ShowEntry();
            // The press is spent on writing "CLR"; left set, the edge would delete the R at once.
            edge = false;
        }
    }
    // The deadline moves along while CLR is up and freezes on the press: last released at step
    // 1000 with holdDownSteps_ 20, the entry is wiped from step 1021.
    if (!held) {
        // Wraps as the step counter does.
        clearDeadline_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(step) +
                                                   static_cast<std::uint32_t>(holdDownSteps_));
        usedPress_ = false;
    }
    // Lasts only until ReadScreen copies the message again.
    if (held && !MessageEmpty() && state_ != kShowsEntry && state_ != kShowsClr) messageLine_[0] = '\0';
    if (state_ == kShowsClr && edge) {
        clrArmed_ = false;
        entry_[0] = '\0';
        ShowMessage();
        usedPress_ = true;
        return;
    }
    if (!clrArmed_) return;
    // Each press removes one character; removing the last one uses up the press until release.
    if (edge && showsEntry_) {
        const std::size_t n = std::strlen(entry_);
        if (n > 0) entry_[n - 1] = '\0';
        if (entry_[0] == '\0') {
            ShowMessage();
            usedPress_ = true;
        }
    }
    if (showsEntry_ && held && step > clearDeadline_) {
        clearDeadline_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(step) + 10000u);
        clrArmed_ = false;
        entry_[0] = '\0';
        ShowMessage();
        usedPress_ = true;
    }
}

// The text is published before the switches at the end, so a changed choice shows at the next
// call.
void McduScratchPad::Compose() {
    if (showsEntry_) {
        CopyBounded(shownText_, entry_, sizeof shownText_);
        shownColour_ = kWhite;
    } else {
        CopyBounded(shownText_, messageLine_, sizeof shownText_);
        shownColour_ = messageLineColour_;
    }
    if (keyRecord_) {
        CopyBounded(keyRecord_->scratchPadText, shownText_, sizeof keyRecord_->scratchPadText);
    }
    if (!showsEntry_) state_ = kShowsMessage;
    else state_ = IsClrEntry(entry_) ? kShowsClr : kShowsEntry;

    const bool message = messageLine_[0] != '\0' && messageText_[0] != '@' && messageStamp_ != 0;
    // A stamp takes the line over once, so typing over that message is not interrupted again.
    // lastStamp_ must be updated after this test.
    newMessage_.SetBool(message && messageStamp_ != lastStamp_);
    if (newMessage_.Rose() && (state_ == kShowsEntry || state_ == kShowsClr)) ShowMessage();
    if (state_ != kShowsEntry && state_ != kShowsClr && !message && entry_[0] != '\0') ShowEntry();
    lastStamp_ = messageStamp_;
}

// Gives the text of the last Compose, cut to n - 1 characters; a null buffer or n below 1 does
// nothing.
void McduScratchPad::GetText(int n, char* buffer) const {
    if (!buffer || n <= 0) return;
    CopyBounded(buffer, shownText_, static_cast<std::size_t>(n));
}
