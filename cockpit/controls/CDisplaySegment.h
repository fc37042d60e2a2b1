#pragma once
// One glyph cell of a seven-segment readout. The glyph pictures (folder
// "DigitalDisplay") are one set for the whole process, loaded by the first
// cell initialised. A cell draws straight into the context it is handed,
// and only when its character changes.
#include <cstdint>
#include <memory>

#include "CBaseCockpitControl.h"

namespace draw {
class Font;
}

struct SegmentDesc {
    std::int32_t index = 0;
    const char* folder = "";
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class CDisplaySegment : public CBaseCockpitControl {
public:
    static constexpr int kGlyphSlots = 40;
    static constexpr int kBlankGlyph = 14;
    static constexpr char kResetMarker = '@';

    CDisplaySegment();
    ~CDisplaySegment() override;

    bool Initialise(const SegmentDesc& desc);
    bool LoadGlyphSet();
    bool LoadBitMap(const char* path, int slot);
    // Draws the glyph of the character unless it is the one shown.
    bool SetChar(char ch, draw::Canvas* dc);
    bool DrawGlyph(int slot, draw::Canvas* dc);
    // The next character other than the marker draws.
    void ResetChar() { shown_ = kResetMarker; }
    // A blank or a digit as amber text instead of a glyph picture.
    bool DrawCharText(char ch, draw::Canvas* dc);
    char GetShownChar() const { return shown_; }
    int GetCellX() const { return cellX_; }
    int GetCellY() const { return cellY_; }

    // The glyph slot of a character; every character without a glyph of its own is the blank.
    static int GlyphSlotOf(char ch);
    // The common glyph width, 0 before the set is loaded.
    static int GlyphWidth();
    static int GlyphHeight();
    static bool IsGlyphSetLoaded();
    // Forgets the loaded set, so that the next cell loads it again.
    static void ReleaseGlyphSet();

private:
    const char* folder_ = "";
    std::int32_t cellX_ = 0;
    std::int32_t cellY_ = 0;
    char shown_ = kResetMarker;
    // The character last drawn as text, where and over what.
    GroupDrawn textDrawn_;
    std::unique_ptr<draw::Font> font_;
};
