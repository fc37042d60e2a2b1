#pragma once
// The scratch-pad messages of one MCDU side. So far the Type I message entry
// point, which leaves a message in the side's record for the MCDU manager,
// the side's message area of its screen block and the CLR hand-over; the
// Type II message queue and its checks are not part of this build yet.
#include <cstdint>

struct FmcSharedData;
struct McduScreenBlock;

class CMessages {
public:
    static constexpr int kMaxTypeOneText = 24;

    CMessages() = default;
    CMessages(const CMessages&) = delete;
    CMessages& operator=(const CMessages&) = delete;

    void Initialise(void* block, FmcSharedData* data, int side);
    // The side's Type I message: at most 24 characters, the colour and the
    // pending byte in the record. "@" with colour 0 asks to clear the message.
    void SetMessage(const char* text, int colour);
    // The side's screen shows a scratch-pad message.
    bool McduMessageShown() const;
    // Empties the message area of the side's screen.
    void ClearMcduMessage();
    void SendClrPressedNow() {}
    void DoMessages(bool) {}
    void SetEnables(bool, bool, bool, bool, bool) {}
    void Reset() {}

private:
    McduScreenBlock* Screen() const;

    void* block_ = nullptr;
    FmcSharedData* data_ = nullptr;
    int side_ = 0;
};
