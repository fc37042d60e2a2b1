#pragma once
// Base of every picture that fills a whole display unit or instrument: its
// drawing base and rectangle, its display-unit index, the blank, self-test
// and no-data pictures and the power-up self-test timer.
#include <cstdint>

#include "DrawTypes.h"
#include "KT_ErrorReport.h"
#include "KtDelay.h"

class BaseDisplay;

struct DisplayHeadPlacement {
    std::int32_t instance = 0;  // 0 captain side, 1 first-officer side
    double scale = 0.0;         // pixels per reference unit
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    BaseDisplay* display = nullptr;
    void* block = nullptr;   // the generic block
    void* window = nullptr;  // the terrain block view (ND only)
};

class BaseDisplayHead : public KT_ErrorReport {
public:
    static constexpr int kTextSize = 50;
    static constexpr int kMaxSelfTestCount = 300;
    static constexpr int kSelfTestArmSeconds = 120;

    BaseDisplayHead();
    virtual ~BaseDisplayHead() = default;

    // Virtual operations, in slot order.
    virtual void DrawBlank();
    virtual void DrawSelfTest();
    virtual void DrawNoData();

    void SetUpSelfTestText();
    void SetDuIndex(int index) { duIndex_ = index; }
    int GetDuIndex() const { return duIndex_; }
    bool IsDuBitSet(std::uint8_t mask) const;
    void SetAircraftFit(int code);
    int GetAircraftFit() const { return aircraftFit_; }
    bool IsNarrowBody() const { return narrowBody_ != 0; }
    void UpdateSelfTest(bool powered, int threshold);
    bool IsInSelfTest() const { return inSelfTest_ != 0; }
    int GetSelfTestCount() const { return selfTestCount_; }
    bool IsSelfTestArmed() const { return selfTestArmed_ != 0; }
    std::uint32_t GetFrameCounter() const;
    std::uint8_t GetSlowFlasher() const;
    std::uint8_t GetFastFlasher() const;
    void EndDraw() {}
    void SetShowGuides(bool on) { showGuides_ = on ? 1 : 0; }
    void DrawGuides();

    // Debugging aids.
    void DrawDebugGrid(int pitch);
    void FillDebugRed();
    void DrawDebugOutline();
    int GetDebugX85() const;
    int GetDebugY95() const;

    BaseDisplay* GetDisplay() const { return display_; }
    const draw::Rect& GetDisplayRect() const { return displayRect_; }
    const draw::Rect& GetFillRect() const { return fillRect_; }
    const draw::Point& GetSelfTestPoint(int line) const { return selfTestPoint_[line == 0 ? 0 : 1]; }
    double GetTickPeriod() const { return tickPeriod_; }

    static void SetSharedBlock(void* block) { block_ = block; }
    static void* GetSharedBlock() { return block_; }

protected:
    // What a derived head's initialisation takes from its placement: the
    // drawing base, the rectangle (also the fill rectangle) and the block.
    void SetPlacement(const DisplayHeadPlacement& placement);
    void SetDisplayRect(int left, int top, int right, int bottom);
    void InflateFillRect(int by);

    BaseDisplay* display_ = nullptr;
    std::uint8_t flags_[6] = {};
    std::uint8_t inSelfTest_ = 0;
    std::int32_t duIndex_ = 0;
    std::uint8_t option_ = 0;
    draw::Rect displayRect_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    draw::Rect fillRect_;
    std::uint8_t narrowBody_ = 0;
    std::int32_t aircraftFit_ = 0;
    double tickPeriod_ = 0.0;  // seconds per performance-counter tick
    std::int32_t drawTicks_ = -1;
    double drawTime_ = 0.0;
    std::uint8_t showGuides_ = 0;
    KtDelay selfTestDelay_;
    std::uint8_t selfTestArmed_ = 0;
    std::int32_t selfTestCount_ = 0;
    char selfTestText_[2][kTextSize] = {};
    draw::Point selfTestPoint_[2];

    static void* block_;
};
