/*
 * Draws a row of up to three status letters, one character width apart, starting at the left edge
 * of the item. Layout measures the font and prepares the failure boxes, so it has to run before
 * any drawing. The drawing methods stop without a display or a positive scale, then hand each
 * letter to DrawLetter, which takes glyph and colour from Shown.
 */
#include "FltCtlsSysId.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% FltCtlsSysId KT-P-0001-03-1156 FltCtlsSysId.cpp $Revision: 1.3 $ ";
const char kHeaderIdent[] = "%Z% FltCtlsSysId KT-P-0001-03-1156 FltCtlsSysId.h $Revision: 1.1 $ ";
}  // namespace

FltCtlsSysId::FltCtlsSysId() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void FltCtlsSysId::Layout() {
    const draw::Rect r = GetRect();
    charWidth_ = display_ ? display_->GetCharWidth(DisplayFont::Main, 'B') : 0;
    const int cw = charWidth_;
    const int top = Sum(r.top, -ScaleLength(5)), bottom = Sum(r.bottom, ScaleLength(15));
    // With a character width of 20 and lengths scaled one to one, the boxes span left - 18 to left
    // + 5 and left + 18 to left + 38.
    failure_[0] = draw::Rect{Sum(r.left - cw, ScaleLength(2)), top, Sum(r.left + cw / 2, -ScaleLength(5)), bottom};
    failure_[1] = draw::Rect{Sum(r.left + cw, -ScaleLength(2)), top, Sum(r.left + 2 * cw, -ScaleLength(2)), bottom};
}

char FltCtlsSysId::Shown(char c, draw::Colour& colour) {
    switch (c) {
        case 'G': case 'B': case 'Y': colour = Green; return c;
        // Lower case lies 32 above upper case in ASCII, so 'g' (103) is drawn as 'G' (71).
        case 'g': case 'b': case 'y': colour = Amber; return static_cast<char>(c - 32);
        case ' ': colour = Grey; return 'O';
        default: colour = Amber; return 'X';
    }
}

void FltCtlsSysId::DrawLetter(int k, char c) {
    draw::Colour colour = Amber;
    const char text[2] = {Shown(c, colour), '\0'};
    DisplayTextItem t;
    t.x = Sum(left_, static_cast<long long>(k) * charWidth_);
    t.y = top_;
    t.text = text;
    t.background = Black;
    t.colour = colour;
    t.flags = DisplayItemFlag::Centred | DisplayItemFlag::Font213;
    display_->DrawTextItem(t);
}

void FltCtlsSysId::DrawSingle(bool pressurised) {
    if (!CanDraw()) return;
    // Adding 32 gives the lower-case form that Shown turns amber, so SetId must have stored an
    // upper-case G, B or Y.
    DrawLetter(0, pressurised ? letter_ : static_cast<char>(letter_ + 32));
}

void FltCtlsSysId::DrawTwo(char c0, char c1) { DrawTwo(c0, c1, true, true); }

void FltCtlsSysId::DrawTwo(char c0, char c1, bool ok0, bool ok1) {
    if (!CanDraw()) return;
    // The box is filled before its letter is drawn, as it would otherwise cover it.
    if (!ok0) display_->FillRect(failure_[0], Amber);
    DrawLetter(0, c0);
    if (!ok1) display_->FillRect(failure_[1], Amber);
    DrawLetter(1, c1);
}

void FltCtlsSysId::DrawThree(char c0, char c1, char c2) {
    if (!CanDraw()) return;
    DrawLetter(0, c0);
    DrawLetter(1, c1);
    DrawLetter(2, c2);
}
