#pragma once
// A panel lamp, legend or label with a lit ("On.bmp") and an unlit
// ("Off.bmp") picture; it takes no mouse input.
#include "CButtonClass.h"

class LightClass : public CButtonClass {
public:
    LightClass();

    bool Initialise(const PanelButtonDesc& desc);
    // Lit when on or under the lamp test.
    void SetLamp(bool on, bool test);
    // Without power only the test lights the lamp.
    void SetState(bool powered, bool on, bool test);
    bool IsLit() const { return lampCode_ == kUpperLit; }
    void DrawIf(bool show, draw::Canvas* dc);
    // The current picture at a canvas point.
    void DrawAt(draw::Canvas* dc, int x, int y) const { DrawSlot(dc, currentImage_, x, y); }
    // The lit picture at a canvas point, whatever the lamp.
    void DrawLitAt(draw::Canvas* dc, int x, int y) const;
};
