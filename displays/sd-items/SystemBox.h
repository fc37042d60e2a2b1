#pragma once
// The framed value box of the SD synoptics: a title on the top row and one
// to four rows of an integer value with its units text, each value in its
// own colour. Until it is set up it draws only its frame.
#include <cstdint>

#include "BaseDisplayItem.h"

class SystemBox : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 10;
    static constexpr int kMaxRows = 4;

    struct SetUpRecord {
        std::int32_t font = 213;
        double valueColumn = 0.0;  // percent of the box width
        double unitsColumn = 0.0;
        const char* title = "";
        std::int32_t rowCode = 0;  // 0..3: one to four value rows
        draw::Colour unitsColour = 0;
        const char* units[kMaxRows] = {};
    };
    struct Values {
        struct Row {
            double value = 0.0;
            draw::Colour colour = 0;
        } row[kMaxRows];
    };

    SystemBox();
    // For the boxes that derive from this one.
    SystemBox(const char* cppIdent, const char* headerIdent);

    void Layout() override;
    // Side 0 moves the text columns left by n, side 1 right; at the next set-up.
    void SetOffset(int side, int n);
    void SetUp(const SetUpRecord& record);

    void Draw(draw::Colour background, draw::Colour frame, const Values& values);
    void Draw(draw::Colour frame, const Values& values) { Draw(0, frame, values); }
    void DrawTitled(draw::Colour title, draw::Colour background, draw::Colour frame, const Values& values);
    void DrawTitled(draw::Colour title, draw::Colour frame, const Values& values) {
        DrawTitled(title, 0, frame, values);
    }
    void DrawTextInBox(const char* text, draw::Colour colour);
    void DrawTitle(draw::Colour colour);
    void DrawTitleLarge(draw::Colour colour);
    void DrawLine(const char* text, draw::Colour colour);
    void DrawFrame(draw::Colour colour);
    void DrawFrameThick(draw::Colour colour, bool thick);
    void DrawTextCentred(const char* text, draw::Colour colour);
    void DrawRowText(int row, draw::Colour background, const char* text, draw::Colour colour);

    void GetTitlePoint(draw::Point& point) const { point = titlePoint_; }
    bool IsSetUp() const { return setUp_ != 0; }
    int GetValueRows() const { return valueRows_; }
    const draw::Point& GetValuePoint(int row) const { return valuePoint_[RowIndex(row)]; }
    const draw::Point& GetUnitsPoint(int row) const { return unitsPoint_[RowIndex(row)]; }

private:
    static int RowIndex(int row) { return row < 0 ? 0 : (row >= kMaxRows ? kMaxRows - 1 : row); }
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    void DrawBox(draw::Colour title, draw::Colour background, draw::Colour frame, const Values& values);

    draw::Rect box_;
    char title_[kTextSize] = {};
    std::uint8_t noTitle_ = 0;
    std::int32_t rowCode_ = 0;
    std::int32_t valueRows_ = 0;
    std::int32_t font_ = 213;
    double valueColumn_ = 0.0;
    double unitsColumn_ = 0.0;
    std::int32_t textOffset_ = 0;
    std::int32_t pendingOffset_ = 0;
    draw::Point titlePoint_;
    draw::Point valuePoint_[kMaxRows];
    draw::Point unitsPoint_[kMaxRows];
    char units_[kMaxRows][kTextSize] = {};
    draw::Colour unitsColour_ = 0;
    std::uint8_t setUp_ = 0;
    std::uint8_t frameOnly_ = 1;
};
