#pragma once
// One clickable MCDU of the cockpit picture (side 0 captain, cockpit slot 8;
// side 1 first officer, slot 9): 70 keys and four lights drawn from their
// pictures, the screen drawn from the side's screen block with the MCDU
// glyphs of the drawing base, and the key record through which the keys and
// the scratch-pad text reach the MCDU manager. The panel does no
// flight-management work.
#include <cstdint>

#include "BasePanel.h"
#include "CButtonClass.h"
#include "CockpitCanvas.h"
#include "KT_Remember.h"
#include "LightClass.h"
#include "LogFileClass.h"
#include "McduScratchPad.h"

class BaseDisplay;
struct McduKeyRecord;

class CMcduPanel : public BasePanel {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 25;
    static constexpr int kUpperCopySize = 360;  // block +8 to +367
    static constexpr int kLowerCopySize = 352;  // block +368 to +719
    static constexpr int kLineKeyCount = 16;    // 12 line-select keys and 4 arrows
    static constexpr int kFunctionKeyCount = 13;
    static constexpr int kCharacterKeyCount = 41;
    static constexpr int kLightCount = 4;
    static constexpr int kLargeFont = 193;
    static constexpr int kSmallFont = 140;
    enum Light { kTopLeft, kBottomLeft, kTopRight, kBottomRight };

    // What SetDisplayScale takes: the display scale, the screen rectangle on
    // the canvas, the drawing base and the generic block.
    struct DisplayScaleParameters {
        double scale = 1.0;
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
        BaseDisplay* display = nullptr;
        void* block = nullptr;
    };
    struct CellPosition {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    CMcduPanel();

    // The fit set before; side 0 or 1 (any other is refused with an error text).
    bool Initialise(const char* folder, int y, int x, int side, double scale);
    bool Initialise(const char* folder, int y, int x, int side) { return Initialise(folder, y, x, side, 1.0); }
    bool IsFitValid() override;
    void WriteOutputs() {}

    void SetDefaultLayout();
    void SetDisplayScale(const DisplayScaleParameters& p);
    void InitialisePanelTimer(double dt);
    void ReadScreen();
    void OnMouse(const CockpitMouseEvent& event);
    void Process(const CockpitMouseEvent& event) override { OnMouse(event); }
    void Draw(draw::Canvas* dc) override;
    bool DrawMovesState() const override { return true; }

    // The screen alone (at every second call for each side).
    void DrawScreen(draw::Canvas* dc);
    void PaintScreen(draw::Canvas* dc);
    // One screen character with the top-left corner of its cell at (x, y).
    void DrawCharacter(int x, int y, char c, draw::Colour colour, bool large);
    // The colour of a screen cell's attribute.
    static draw::Colour AttributeColour(std::uint8_t attribute);

    int GetSide() const { return side_; }
    McduKeyRecord* GetKeyRecord() const { return keyRecord_; }
    const std::uint8_t* GetScreenBlock() const { return screenUpper_ ? screenUpper_ - 8 : nullptr; }
    McduScratchPad& GetScratchPad() { return scratchPad_; }
    const CellPosition& GetCell(int row, int column) const { return cells_[row][column]; }
    int GetRowBaseline(int row) const { return rowLayout_[row]; }
    bool IsDisplayReady() const { return displayReady_; }
    bool IsScreenOn() const { return screenOn_; }
    int GetScreenWidth() const { return screenWidth_; }
    int GetScreenHeight() const { return screenHeight_; }
    int GetTitleBand() const { return titleBand_; }
    int GetRowPitch() const { return rowPitch_; }
    int GetColumnWidth() const { return columnWidth_; }
    int GetScratchRowY() const { return scratchRowY_; }
    int GetLargeHeight() const { return largeHeight_; }
    int GetSmallHeight() const { return smallHeight_; }
    int GetSmallOffset() const { return smallOffset_; }
    int GetBoxSize() const { return boxSize_; }
    draw::Rect GetScreenRect() const { return {screenLeft_, screenTop_, screenRight_, screenBottom_}; }
    const CButtonClass& GetLineKey(int i) const { return lineKeys_[i < 0 || i >= kLineKeyCount ? 0 : i]; }
    const CButtonClass& GetFunctionKey(int i) const { return functionKeys_[i < 0 || i >= kFunctionKeyCount ? 0 : i]; }
    const CButtonClass& GetCharacterKey(int i) const {
        return characterKeys_[i < 0 || i >= kCharacterKeyCount ? 0 : i];
    }
    const CButtonClass& GetClrKey() const { return clrKey_; }
    const LightClass& GetLight(int i) const { return lights_[i < 0 || i >= kLightCount ? 0 : i]; }
    bool IsLightLit(int i) const { return i >= 0 && i < kLightCount && lit_[i]; }

private:
    bool InitialiseLights(const char* folder, int y, int x);
    bool InitialiseKeys(const char* folder, int y, int x);
    void DrawKeys(draw::Canvas* dc);
    void DrawLights(draw::Canvas* dc);
    // One line's cells 0 to 23; row -1 the title. Font 0: by the attribute.
    void DrawCells(const std::uint8_t* cells, int row, int yShift, int font);
    void SetUpCharacterPositions();
    void UpdateLights();
    bool ScanClr(const CockpitMouseEvent& event);
    void CheckScreenSwitch(const CockpitMouseEvent& event);
    void LogLineKeyCode(std::int32_t code);
    void LightsOffFromClr();
    std::uint8_t LiveByte(std::size_t offset) const;

    McduScratchPad scratchPad_;
    std::int32_t rowLayout_[kRows] = {};
    bool rowLayoutSet_ = false;
    BaseDisplay* drawer_ = nullptr;
    bool displayReady_ = false;

    CButtonClass lineKeys_[kLineKeyCount];
    CButtonClass functionKeys_[kFunctionKeyCount];
    CButtonClass characterKeys_[kCharacterKeyCount];
    CButtonClass clrKey_;
    LightClass lights_[kLightCount];
    KT_Remember lampMemory_[kLightCount];
    bool lit_[kLightCount] = {};
    int pressedLineKey_ = -1;
    KT_Remember lineKeyMemory_;
    bool charactersArmed_ = false;
    KT_Remember clrMemory_;
    bool clrBeingPressed_ = false;
    KT_Remember functionKeyMemory_;
    bool logNextCode_ = false;
    int screenSwitchCount_ = 0;
    bool screenOn_ = true;
    int scanCount_ = 0;

    McduKeyRecord* keyRecord_ = nullptr;
    std::uint8_t* screenUpper_ = nullptr;
    std::uint8_t* screenLower_ = nullptr;
    std::uint8_t upperCopy_[kUpperCopySize] = {};
    std::uint8_t lowerCopy_[kLowerCopySize] = {};
    CellPosition cells_[kRows][kColumns];

    std::int32_t screenLeft_ = 0;
    std::int32_t screenTop_ = 0;
    std::int32_t screenRight_ = 0;
    std::int32_t screenBottom_ = 0;
    std::int32_t screenWidth_ = 0;
    std::int32_t screenHeight_ = 0;
    draw::Rect fillRect_;
    // What the screen's last paint showed, into which picture, and when:
    // the same screen over pixels nothing has written since is not painted
    // again.
    struct ShownScreen {
        draw::Colour colour;
        std::uint8_t upper[kUpperCopySize];
        std::uint8_t lower[kLowerCopySize];
        char text[McduScratchPad::kEntrySize];
        std::uint8_t live, on, external;
    };
    // Compared byte for byte: no padding between or after the fields.
    static_assert(sizeof(ShownScreen) == 4 + kUpperCopySize + kLowerCopySize + McduScratchPad::kEntrySize + 3);
    ShownScreen CurrentScreen() const;
    ShownScreen shown_{};
    const draw::Picture* shownTarget_ = nullptr;
    std::uint64_t shownStamp_ = 0;
    std::int32_t titleBand_ = 0;
    std::int32_t rowPitch_ = 0;
    std::int32_t columnWidth_ = 0;
    std::int32_t titleOffset_ = 0;
    std::int32_t scratchRowY_ = 0;
    std::int32_t largeHeight_ = 0;
    std::int32_t smallHeight_ = 0;
    std::int32_t smallOffset_ = 0;
    std::int32_t boxSize_ = 0;
    std::int32_t drawCount_ = 0;
    bool drawThisFrame_ = false;
    CockpitCanvas canvas_;
    LogFileClass log_;
    std::int32_t side_ = 0;
};
