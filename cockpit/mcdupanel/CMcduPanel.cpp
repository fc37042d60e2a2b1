// The MCDU panel: binding by fit and side, the screen geometry by scale, the
// screen read and the drawing of the screen lines and the scratch pad.
#include "CMcduPanel.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "BaseDisplay.h"
#include "CBaseCockpitControl.h"
#include "Canvas.h"
#include "GenericBlockMap.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "Picture.h"
#include "TextFunctions.h"
#include "ViewInitialise.h"

namespace {
// Offsets of the copies: the upper one from the lamp codes, the lower one from
// the scratch-pad state.
constexpr std::size_t kUpperBase = offsetof(McduScreenBlock, leftLampCode);
constexpr std::size_t kLowerBase = offsetof(McduScreenBlock, scratchPadState);
// These offsets count from the start of upperCopy_ or lowerCopy_, not from the start of the screen
// block, so each fits only the copy whose base it subtracts.
constexpr std::size_t kTitle = offsetof(McduScreenBlock, titleLine) - kUpperBase;
constexpr std::size_t kDataLines = offsetof(McduScreenBlock, dataLines) - kUpperBase;
constexpr std::size_t kLabelLines = offsetof(McduScreenBlock, labelLines) - kLowerBase;
constexpr std::size_t kMoreLines = offsetof(McduScreenBlock, moreLinesFlag) - kLowerBase;
constexpr std::size_t kUpdateCount = offsetof(McduScreenBlock, fmcUpdateCount) - kLowerBase;
constexpr std::size_t kLineBytes = 2 * McduScreenBlock::kCells;
constexpr int kDrawnCells = 24;  // cell 24 of a line is never drawn
constexpr double kGlyphScale = 0.4;

constexpr draw::Colour kWhite = draw::Rgb(255, 255, 255);
}  // namespace

CMcduPanel::CMcduPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2061 CMcduPanel $Revision: 1.9 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2061 CMcduPanel.h $Revision: 1.4 $ ") {}

// The vertical origin comes before the horizontal one in the parameters, while SetOrigin takes
// them the other way round.
bool CMcduPanel::Initialise(const char* folder, int y, int x, int side, double scale) {
    SetScale(scale);
    SetErrorText("Initialising Mcdu Panel Items");
    // Cleared first, so that after a failed call Draw paints nothing, even if an earlier call had
    // succeeded.
    initialised_ = false;
    // Side 2 would bind a key record over the option area and a screen block over the FMS input block.
    if (side != 0 && side != 1) {
        char text[96];
        FormatText(text, sizeof text, "CMcduPanel::Initialise --> Side %d is not 0 or 1", side);
        SetErrorText(text);
        return false;
    }
    side_ = side;
    SetOrigin(x, y);
    if (!Block()) {
        SetErrorText("CMcduPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!IsFitValid()) {
        SetErrorText("CMcduPanel::Initialise --> Incorrect aircraft fit");
        return false;
    }
    if (!InitialiseLights(folder, y, x) || !InitialiseKeys(folder, y, x)) return false;
    initialised_ = true;
    return true;
}

// Besides checking the fit, this binds the panel to its side's key record and screen block. The
// old pointers are dropped first, so a rejected fit leaves ReadScreen with nothing to copy from.
// Fits 7 to 9 and 10 to 13 use different areas, each holding one record per side, so side 1 starts
// one record size further on.
bool CMcduPanel::IsFitValid() {
    keyRecord_ = nullptr;
    screenUpper_ = nullptr;
    screenLower_ = nullptr;
    scratchPad_.SetKeyRecord(nullptr);
    std::uint8_t* block = Block();
    if (!block || (side_ != 0 && side_ != 1)) return false;
    const int fit = GetAircraftFit();
    std::size_t keys = 0, screen = 0;
    if (fit >= 7 && fit <= 9) {
        keys = McduKeyRecord::kWideBodyOffset;
        screen = McduScreenBlock::kOffset;
    } else if (fit >= 10 && fit <= 13) {
        keys = McduKeyRecord::kNarrowBodyOffset;
        screen = McduScreenBlock::kCopyOffset;
    } else {
        return false;
    }
    const auto s = static_cast<std::size_t>(side_);
    keyRecord_ = reinterpret_cast<McduKeyRecord*>(block + keys + sizeof(McduKeyRecord) * s);
    screenUpper_ = block + screen + sizeof(McduScreenBlock) * s + kUpperBase;
    screenLower_ = block + screen + sizeof(McduScreenBlock) * s + kLowerBase;
    scratchPad_.SetKeyRecord(keyRecord_);
    return true;
}

// Must run before SetDisplayScale, which works out the cell positions from this layout. The
// numbers are row centres measured down from the panel origin.
void CMcduPanel::SetDefaultLayout() {
    static constexpr std::int32_t kLayout[kRows] = {76, 97, 119, 141, 163, 185};
    std::memcpy(rowLayout_, kLayout, sizeof rowLayout_);
    rowLayoutSet_ = true;
}

void CMcduPanel::SetDisplayScale(const DisplayScaleParameters& p) {
    drawer_ = p.display;
    screenLeft_ = p.left;
    screenTop_ = p.top;
    screenRight_ = p.right;
    screenBottom_ = p.bottom;
    screenWidth_ = p.right - p.left - 2;
    screenHeight_ = p.bottom - p.top;
    fillRect_ = {p.left, p.top, p.right + 2, p.bottom};
    const double h = screenHeight_;
    titleBand_ = static_cast<std::int32_t>(0.185 * h);
    // For a height of 500 the title band is 92 and the row pitch (500 - 92.5 - 57.5) / 6 = 58 plus
    // 2, that is 60, which puts the scratch pad row 452 below the top.
    rowPitch_ = static_cast<std::int32_t>((h - 0.185 * h - 0.115 * h) / 6.0) + 2;
    columnWidth_ = static_cast<std::int32_t>(screenWidth_ / 24.0 + 0.5);
    titleOffset_ = 0;
    // Needs the drawer, title band, row pitch and column width set above, as it measures the text
    // and places the cells from them.
    SetUpCharacterPositions();
    if (p.block) {
        char text[64];
        FormatText(text, sizeof text, "MCDU Display intialised to %d%% scale", static_cast<int>(100.0 * p.scale));
        ViewInitialise view(static_cast<std::uint8_t*>(p.block) + GenericBlock::kInitViewerArea);
        view.ShowText(text);
    }
    if (drawer_) drawer_->SetMcduGlyphSizes(kGlyphScale);
    displayReady_ = true;
}

void CMcduPanel::SetUpCharacterPositions() {
    scratchRowY_ = 6 * rowPitch_ + screenTop_ + titleBand_;
    largeHeight_ = drawer_ ? drawer_->GetTextHeight(kLargeFont, "A") : 0;
    smallHeight_ = drawer_ ? drawer_->GetTextHeight(kSmallFont, "A") : 0;
    // Lowers a small character in a mixed line so that it ends near the foot of the large ones:
    // heights 20 and 14 give 5.
    smallOffset_ = largeHeight_ - smallHeight_ - 1;
    boxSize_ = largeHeight_ * 60 / 100;
    for (int r = 0; r < kRows; ++r) {
        // A fixed layout is measured from the panel origin, the computed one from the top of the
        // screen.
        const int baseline = rowLayoutSet_ ? rowLayout_[r] + originY_
                                           : r * rowPitch_ + screenTop_ + titleBand_ + rowPitch_ / 2;
        for (int c = 0; c < kColumns; ++c) cells_[r][c] = {columnWidth_ * c + screenLeft_, baseline - largeHeight_ / 2};
    }
    char text[160];
    FormatText(text, sizeof text, "CMcduPanel::SetUpCharacterPositions->FMC Charcter Large =%d, small = %d, width = %d",
               largeHeight_, smallHeight_, (rowLayout_[5] - rowLayout_[0]) / 6);
    log_.WriteLine(text);
}

void CMcduPanel::InitialisePanelTimer(double dt) {
    char text[160];
    if (dt >= 0.001) {
        // Half a second in steps: a dt of 0.05 gives 10. A dt above 0.5 gives 0, and one below
        // 0.001, zero and negative included, leaves the scratch pad's setting as it was.
        const double steps = (1.0 / dt) * 0.5;
        const int n = steps < 1.0e6 ? static_cast<int>(steps) : 1000000;
        FormatText(text, sizeof text, "CMcduPanel::InitialisePanelTimer->Seting HoldDown Timer to %d based on %f DT", n,
                   dt);
        scratchPad_.SetHoldDownSteps(n);
    } else {
        CopyText(text, "CMcduPanel::InitialisePanelTimer->Seting HoldDown Timer to default 4 frames", sizeof text);
    }
    log_.WriteLine(text);
}

// Drawing and the repaint comparison work from these copies, so the screen changes only as often
// as this is called. The exception is the byte read through LiveByte. Without a binding the last
// copies stay.
void CMcduPanel::ReadScreen() {
    if (!screenUpper_ || !screenLower_) return;
    std::memcpy(upperCopy_, screenUpper_, sizeof upperCopy_);
    std::memcpy(lowerCopy_, screenLower_, sizeof lowerCopy_);
    scratchPad_.ReadScreen(lowerCopy_);
}

std::uint8_t CMcduPanel::LiveByte(std::size_t offset) const {
    // The offset counts from the start of the screen block and must not be below kLowerBase, or
    // the unsigned subtraction wraps round.
    return screenLower_ ? screenLower_[offset - kLowerBase] : 0;
}

draw::Colour CMcduPanel::AttributeColour(std::uint8_t attribute) {
    // Only bits 2 to 4 choose the colour. Attribute 18 gives 16, white, and its bit 1 asks
    // DrawCells for the large font.
    switch (attribute & 28) {
        case 4: return draw::Rgb(0, 255, 0);
        case 8: return draw::Rgb(255, 235, 70);
        case 12: return draw::Rgb(255, 0, 0);
        case 16: return draw::Rgb(255, 255, 255);
        case 20: return draw::Rgb(120, 180, 250);
        case 24: return draw::Rgb(251, 141, 45);
        default: return draw::Rgb(173, 15, 212);
    }
}

void CMcduPanel::Draw(draw::Canvas* dc) {
    if (!dc || !initialised_) return;
    DrawKeys(dc);
    DrawLights(dc);
    DrawScreen(dc);
    // Runs on every draw of an initialised panel, also when DrawScreen skips the frame or finds
    // nothing to repaint.
    scratchPad_.Compose();
}

// Each cell is a character byte followed by an attribute byte. Font 0 lets the attribute choose
// the size of each character; any other font fixes it for the line. Row -1 is the title, which
// takes its height from the top of the screen and ignores yShift.
void CMcduPanel::DrawCells(const std::uint8_t* cells, int row, int yShift, int font) {
    for (int c = 0; c < kDrawnCells; ++c) {
        const char ch = static_cast<char>(cells[2 * c]);
        const std::uint8_t attribute = cells[2 * c + 1];
        if (attribute == 0 || ch == ' ') continue;
        const bool large = font == kLargeFont || (font == 0 && (attribute & 2) != 0);
        int x = c * columnWidth_ + screenLeft_;
        int y = screenTop_ + titleOffset_;
        if (row >= 0) {
            x = cells_[row][c].x;
            y = cells_[row][c].y + yShift + (font == 0 && !large ? smallOffset_ : 0);
        }
        DrawCharacter(x, y, ch, AttributeColour(attribute), large);
    }
}

void CMcduPanel::DrawScreen(draw::Canvas* dc) {
    if (!displayReady_ || !drawer_) return;
    ++drawCount_;
    // Side 0 paints on even counts and side 1 on odd ones, so two panels drawn equally often take
    // turns.
    drawThisFrame_ = (drawCount_ % 2 == 0) == (side_ == 0);
    if (!drawThisFrame_) return;
    drawer_->SetDC(dc);
    const ShownScreen now = CurrentScreen();
    const draw::Picture* target = dc->GetPicture();
    // A scratch pad character that ends the line is reported at every paint.
    const bool plain = std::memchr(now.text, '\0', sizeof now.text) != nullptr &&
                       std::all_of(now.text, now.text + std::strlen(now.text),
                                   [](char c) {
                                       const auto u = static_cast<unsigned char>(c);
                                       return u >= 32 && u <= 122;
                                   });
    // Painting is skipped only if the same picture still holds the same content and nobody has
    // written to the screen area since the stamp.
    if (CBaseCockpitControl::IsReusingShownImages() && plain && target && target == shownTarget_ &&
        std::memcmp(&now, &shown_, sizeof now) == 0 && target->UnwrittenSince(shownStamp_, fillRect_)) {
        shownStamp_ = draw::Picture::Stamp();
        return;
    }
    PaintScreen(dc);
    shown_ = now;
    shownTarget_ = target;
    // Taken after painting, so that the panel's own writes do not count as a change at the next
    // check.
    shownStamp_ = draw::Picture::Stamp();
}

CMcduPanel::ShownScreen CMcduPanel::CurrentScreen() const {
    ShownScreen s;
    // DrawScreen compares these records with memcmp, which also sees padding and the bytes after
    // the text's terminator, so they must start from a known value.
    std::memset(&s, 0, sizeof s);
    std::memcpy(s.upper, upperCopy_, sizeof s.upper);
    std::memcpy(s.lower, lowerCopy_, sizeof s.lower);
    // The flight management's update count, which runs on while frozen, is
    // drawn nowhere: what the scratch pad makes of it is its text.
    std::memset(s.lower + kUpdateCount, 0, sizeof(McduScreenBlock::fmcUpdateCount));
    scratchPad_.GetText(24, s.text);
    s.colour = scratchPad_.GetColour();
    s.live = LiveByte(378);
    s.on = screenOn_ ? 1 : 0;
    s.external = IsExternal() ? 1 : 0;
    return s;
}

void CMcduPanel::PaintScreen(draw::Canvas* dc) {
    drawer_->FillRect(fillRect_, 0);
    // Reported before the blank-screen return, because clearing the screen changes the picture
    // too.
    dc->AddDamage(fillRect_);
    if (!LiveByte(378) || !screenOn_) return;
    for (int r = 0; r < kRows; ++r) DrawCells(upperCopy_ + kDataLines + kLineBytes * r, r, 0, 0);
    DrawCells(upperCopy_ + kTitle, -1, 0, kLargeFont);
    // Labels share the row positions of the data lines and are raised by the height of a small
    // character to stand above them.
    for (int r = 0; r < kRows; ++r) DrawCells(lowerCopy_ + kLabelLines + kLineBytes * r, r, -smallHeight_, kSmallFont);
    if (IsExternal()) return;
    char text[McduScratchPad::kEntrySize];
    scratchPad_.GetText(24, text);
    const draw::Colour colour = scratchPad_.GetColour();
    for (int i = 0; text[i]; ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 32 || ch > 122) {
            char trace[96];
            FormatText(trace, sizeof trace, "CMcduPanel::DrawScreen->Scratch pad character %d ends the line", ch);
            log_.WriteLine(trace);
            LightsOffFromClr();
            // Ends the text only; the more-lines mark below is still drawn.
            break;
        }
        // The scratch pad has no cells of its own: it borrows the columns of row 0 and sets its
        // own height.
        DrawCharacter(cells_[0][i].x, scratchRowY_, text[i], colour, true);
    }
    if (lowerCopy_[kMoreLines]) DrawCharacter(cells_[0][23].x, scratchRowY_, '?', kWhite, false);
}
