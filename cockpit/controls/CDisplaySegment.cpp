/*
 * Shows one character of a digital display, either as a glyph bitmap or as text in a font. The
 * glyph pictures form one table shared by all segments: the first Initialise loads it, and later
 * ones reuse it and only work out their cell. SetChar maps a character to a glyph slot and draws
 * it when it differs from the one shown. Both ways of drawing skip the write when DrawnSequence
 * takes the note, and the text is also skipped while it still stands in the canvas.
 */
#include "CDisplaySegment.h"

#include <string>

#include "BitmapFile.h"
#include "Canvas.h"
#include "DrawnSequence.h"
#include "Font.h"
#include "TextFunctions.h"

namespace {
// Glyph files by slot; slots 34 and 37 have none.
constexpr const char* kGlyphFiles[CDisplaySegment::kGlyphSlots] = {
    "zero.bmp", "one.bmp", "two.bmp",  "three.bmp", "four.bmp",  "five.bmp", "six.bmp", "seven.bmp",
    "eight.bmp", "nine.bmp", "s.bmp",   "t.bmp",     "d.bmp",     "dash.bmp", "blank.bmp", "o.bmp",
    "plus.bmp",  "point.bmp", "Q1.bmp", "Q2.bmp",    "Q3.bmp",    "Q4.bmp",   "u.bmp",   "L.bmp",
    "R.bmp",     "W.bmp",    "N.bmp",   "E.bmp",     "H.bmp",     "BigT.bmp", "K.bmp",   "C.bmp",
    "G.bmp",     "I.bmp",    nullptr,   "A.bmp",     "P.bmp",     nullptr,    "zeropnt.bmp", "Colon.bmp"};
constexpr draw::Colour kAmberText = draw::Rgb(251, 141, 45);

struct GlyphTable {
    draw::Picture glyphs[CDisplaySegment::kGlyphSlots];
    bool loaded = false;
};
// The table is built at the first call and lives until the program ends; its pictures can be
// dropped earlier by ReleaseGlyphSet.
GlyphTable& Glyphs() {
    static GlyphTable table;
    return table;
}
}  // namespace

CDisplaySegment::CDisplaySegment()
    : CBaseCockpitControl("%Z% KT-P-0001-02 KT-P-0001-03-2002 DisplaySegment $Revision: 1.2 $ ",
                          "%Z% KT-P-0005-01 KT-P-0005-01-2002 DisplaySegment.h $Revision: 1.1 $ ") {}

CDisplaySegment::~CDisplaySegment() = default;

// Look-alikes share a slot: '0', 'D' and 'O' use the zero, '8' and 'B' the eight. Case matters, as
// 't' is slot 11 and 'T' slot 29. The signs '#', '%', '^' and '&' stand for the four glyphs Q1 to
// Q4.
int CDisplaySegment::GlyphSlotOf(char ch) {
    switch (ch) {
        case '0':
        case 'D':
        case 'O': return 0;
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7': return ch - '0';
        case '8':
        case 'B': return 8;
        case '9': return 9;
        case 'S': return 10;
        case 't': return 11;
        case 'd': return 12;
        case '-': return 13;
        case 'o': return 15;
        case '+': return 16;
        case '.': return 17;
        case '#': return 18;
        case '%': return 19;
        case '^': return 20;
        case '&': return 21;
        case 'U': return 22;
        case 'L': return 23;
        case 'R': return 24;
        case 'W': return 25;
        case 'N': return 26;
        case 'E': return 27;
        case 'H': return 28;
        case 'T': return 29;
        case 'K': return 30;
        case 'C': return 31;
        case 'G': return 32;
        case 'I': return 33;
        case 'A': return 35;
        case 'P': return 36;
        case '@': return 38;
        case ':': return 39;
        default: return kBlankGlyph;
    }
}

// The first valid glyph speaks for the whole set; the result is 0 while none is loaded.
int CDisplaySegment::GlyphWidth() {
    for (const draw::Picture& g : Glyphs().glyphs)
        if (g.IsValid()) return g.Width();
    return 0;
}

int CDisplaySegment::GlyphHeight() {
    for (const draw::Picture& g : Glyphs().glyphs)
        if (g.IsValid()) return g.Height();
    return 0;
}

bool CDisplaySegment::IsGlyphSetLoaded() { return Glyphs().loaded; }

// Empties the glyphs for every segment. Existing ones then draw no glyph until an Initialise loads
// the set again.
void CDisplaySegment::ReleaseGlyphSet() {
    GlyphTable& table = Glyphs();
    for (draw::Picture& g : table.glyphs) g.Release();
    table.loaded = false;
}

bool CDisplaySegment::LoadBitMap(const char* path, int slot) {
    if (slot < 0 || slot >= kGlyphSlots) return false;
    std::string reason;
    // The file is read straight into the shared slot, which is released first, so a failure leaves
    // that glyph empty for all segments.
    if (!LoadBitmapFile(path, Glyphs().glyphs[slot], &reason)) {
        SetErrorString(std::string("CDisplaySegment::LoadBitMap\n") + path + "\n" + reason);
        return false;
    }
    return true;
}

bool CDisplaySegment::LoadGlyphSet() {
    bool all = true;
    char path[CockpitControlDesc::kPathSize];
    for (int slot = 0; slot < kGlyphSlots; ++slot) {
        if (!kGlyphFiles[slot]) continue;
        BuildControlPath(path, sizeof path, folder_, "DigitalDisplay\\", kGlyphFiles[slot]);
        // LoadBitMap stands left of the && so that it still runs after an earlier failure and the
        // remaining glyphs get loaded.
        all = LoadBitMap(path, slot) && all;
    }
    // Set even if a file failed, so the files are not tried again for each segment; only the
    // segment that loaded them reports the failure.
    Glyphs().loaded = true;
    return all;
}

bool CDisplaySegment::Initialise(const SegmentDesc& desc) {
    folder_ = desc.folder ? desc.folder : "";
    const bool ok = Glyphs().loaded ? true : LoadGlyphSet();
    // Needs the glyphs loaded, as the width would be 0 otherwise. With x 200, a width of 12 and
    // index 3 the cell starts at 236.
    cellX_ = desc.x + GlyphWidth() * desc.index;
    cellY_ = desc.y;
    SetPosition(cellX_, cellY_);
    return ok;
}

bool CDisplaySegment::SetChar(char ch, draw::Canvas* dc) {
    if (ch == shown_) return true;
    // A dry pass leaves the new character to the drawing it calls for.
    if (DrawnSequence::DeferChange()) return true;
    shown_ = ch;
    return DrawGlyph(GlyphSlotOf(ch), dc);
}

bool CDisplaySegment::DrawGlyph(int slot, draw::Canvas* dc) {
    if (slot < 0 || slot >= kGlyphSlots) return false;
    const draw::Picture& glyph = Glyphs().glyphs[slot];
    // A null canvas or an empty glyph counts as success; only a slot out of range returns false.
    if (!dc || !glyph.IsValid()) return true;
    const draw::Rect cell{cellX_, cellY_, cellX_ + glyph.Width(), cellY_ + glyph.Height()};
    if (!DrawnSequence::Note(&glyph, glyph.LastWrite(), cell, dc))
        dc->AddDamage(dc->CopyChanged(cellX_, cellY_, glyph.Width(), glyph.Height(), glyph, 0, 0));
    return true;
}

bool CDisplaySegment::DrawCharText(char ch, draw::Canvas* dc) {
    // Characters other than digits and the space are passed over without an error.
    if (!dc || !(ch == ' ' || (ch >= '0' && ch <= '9'))) return true;
    if (!font_) font_ = std::make_unique<draw::Font>(draw::PointFontDesc(100, "Arial"));
    const draw::Font* previous = dc->SelectFont(font_.get());
    dc->SetBackgroundColour(0);
    dc->SetTextColour(kAmberText);
    const draw::Size cell = dc->GetTextExtent(&ch, 1);
    // A cell at (236, 40) and a text size of 7 by 16 give {241, 48, 248, 64}.
    const draw::Rect area{cellX_ + 5, cellY_ + 8, cellX_ + 5 + cell.cx, cellY_ + 8 + cell.cy};
    // The same character over a cell nothing has written since shows already.
    const std::uint64_t what = static_cast<unsigned char>(ch);
    if (!DrawnSequence::Note(&textDrawn_, what, area, dc) && !IsGroupShown(dc, textDrawn_, what, area)) {
        dc->TextOut(cellX_ + 5, cellY_ + 8, &ch, 1);
        dc->AddDamage(area);
        // Noted after TextOut, so that the text's own pixels do not count as a later write.
        NoteGroupDrawn(dc, textDrawn_, what, area);
    }
    // The canvas gets its earlier font back on both paths, since font_ belongs to this segment and
    // goes with it.
    dc->SelectFont(previous);
    return true;
}
