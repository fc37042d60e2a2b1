#pragma once
// The toggle or lever switch with two or three positions, vertical (up,
// centre, down) or horizontal (left, centre, right), optionally springing
// back to the centre. Holding the left button on the band or column of a
// position sets it. The picture shown is the one of the position.
#include <cstdint>

#include "CBaseCockpitControl.h"

struct SwitchDesc {
    static constexpr int kNameSize = 1024;
    const char* folder = "";
    std::int32_t kind = 0;  // 1..6
    char names[3][kNameSize] = {};  // pictures of positions 0, 1, 2 below "Switches\"
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    double scale = 1.0;
};

// The form kept in panels' tables; the folder, origin and scale are filled at run time.
struct SwitchTableEntry {
    std::int32_t id = 0;
    const char* folder = "";
    std::int32_t kind = 0;
    char names[3][SwitchDesc::kNameSize] = {};
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    double scale = 1.0;
};

class SwitchClass : public CBaseCockpitControl {
public:
    enum Position : int { kUp = 0, kCentre = 1, kDown = 2 };

    SwitchClass();

    bool Initialise(const SwitchDesc& desc);
    bool InitialiseFromTable(const SwitchTableEntry& entry);
    // A left-button event over a position's zone sets that position.
    void HandleMouse(const CockpitMouseEvent& event);
    // -1 before a successful Initialise; a spring-loaded switch away from the
    // centre (re)starts its return count here.
    int GetPosition();
    // The end positions as two flags; counts the spring return down.
    void GetUpDown(bool& up, bool& down);
    void SetPosition(int position);
    void ForcePosition(int position);
    void SetFromFlags(bool up, bool down);
    int GetRawPosition() const { return currentImage_; }
    std::int32_t GetId() const { return id_; }
    std::int32_t GetKind() const { return kind_; }
    bool IsInitialised() const { return initialised_; }

private:
    bool IsSpring() const { return kind_ == 5 || kind_ == 6; }
    void BuildZones();

    std::int32_t id_ = -1;
    std::int32_t kind_ = 0;
    bool initialised_ = false;
    // Up, down, centre, left, right.
    draw::Rect zones_[5];
    std::int32_t returnCount_ = 0;
};
