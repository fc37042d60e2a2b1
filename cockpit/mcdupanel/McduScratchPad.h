#pragma once
// The scratch pad of one MCDU panel: the pilot's entry, the message the
// flight management posts for the side, which of the two the line shows,
// CLR on the entry (one character per press, all of it when held), the wait
// for the page's verdict after a line-select key, and the shown text written
// into the side's key record. It reads the side's screen block through the
// panel's copy of it (+368 to the end).
#include <cstdint>

#include "DrawTypes.h"
#include "KT_Remember.h"

struct McduKeyRecord;

class McduScratchPad {
public:
    static constexpr int kEntrySize = 25;  // 24 characters and the terminator
    static constexpr int kMaxEntry = 24;
    static constexpr int kMessageSize = 24;  // 23 characters and the terminator
    static constexpr int kLowerCopySize = 352;  // the screen block from +368
    enum State : std::int32_t { kShowsEntry = 0, kShowsMessage = 1, kShowsClr = 3 };

    McduScratchPad();

    void SetKeyRecord(McduKeyRecord* record) { keyRecord_ = record; }
    void SetHoldDownSteps(int steps) { holdDownSteps_ = steps; }
    int GetHoldDownSteps() const { return holdDownSteps_; }
    void Reset();

    // Every frame, with the panel's copy of the screen block from +368.
    void ReadScreen(const std::uint8_t* lower);
    void AddCharacter(char c, bool armed);
    void LineKeyPressed();
    void ProcessClr(bool held, std::int32_t step);
    void Compose();

    // The shown text bounded to n bytes (n - 1 characters at most).
    void GetText(int n, char* buffer) const;
    draw::Colour GetColour() const { return shownColour_; }
    bool ShowsEntry() const { return showsEntry_; }
    bool UsedPress() const { return usedPress_; }
    const char* GetEntry() const { return entry_; }
    const char* GetMessageLine() const { return messageLine_; }
    std::int32_t GetState() const { return state_; }
    bool IsLinePending() const { return linePending_; }

private:
    void ShowMessage() { showsEntry_ = false; }
    void ShowEntry() { showsEntry_ = true; }
    bool MessageEmpty() const { return messageLine_[0] == '\0'; }

    McduKeyRecord* keyRecord_ = nullptr;
    char messageText_[25] = {};
    std::int32_t messageColour_ = 0;
    std::uint32_t messageStamp_ = 0;
    bool showsEntry_ = false;
    std::int32_t state_ = kShowsMessage;
    char entry_[kEntrySize] = {};
    draw::Colour messageLineColour_ = 0;
    char messageLine_[kMessageSize] = {};
    draw::Colour shownColour_ = 0;
    char shownText_[kEntrySize] = {};
    bool linePending_ = false;
    KT_Remember clrMemory_;
    bool clrHeld_ = false;
    bool usedPress_ = false;
    bool clrArmed_ = true;
    std::int32_t clearDeadline_ = 0;
    std::uint32_t updateCount_ = 0;
    std::uint32_t lineKeyCount_ = 0;
    std::int32_t holdDownSteps_ = 20;
    std::uint32_t lastStamp_ = 0;
    KT_Remember newMessage_;
    bool clrAllowed_ = false;
};
