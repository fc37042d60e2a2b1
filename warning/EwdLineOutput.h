#pragma once
// Writes a built set of E/WD lines into one of the two line areas of the
// generic block (EwdLineArea.h): the area is cleared, keeping its two head
// words, and up to 8 lines are copied.
struct EwdLineArea;

class EwdLineOutput {
public:
    enum Side : int { kLeft = 0, kRight = 1 };

    // Binds the block, keeps the side (held to 0..1) and clears both areas.
    void Initialise(void* block, int side);
    // Clears the area, then copies min(count, 8) lines of the buffer (none
    // when count < 1).
    void WriteLeft(const EwdLineArea* buffer, int count);
    void WriteRight(const EwdLineArea* buffer, int count);
    // Zero the 268 bytes of one area but its two head words.
    void ClearLeft();
    void ClearRight();
    int GetSide() const { return side_; }

private:
    EwdLineArea* Area(int side) const;
    void Clear(int side);
    void Write(int side, const EwdLineArea* buffer, int count);

    void* block_ = nullptr;
    int side_ = kLeft;
};
