#pragma once
// The title of an SD page in its top-left corner, in the title font,
// optionally underlined, with a second title line under the first.
#include "BaseDisplayItem.h"

class SdTitle : public BaseDisplayItem {
public:
    SdTitle();

    void SetColour(draw::Colour colour) { colour_ = colour; }
    void SetSecondColour(draw::Colour colour) { secondColour_ = colour; }
    void Layout() override;

    // A text shorter than two characters is not drawn.
    void DrawTitle(const char* text, bool underline);
    // Both underlined, the second under the first.
    void DrawTwoTitles(const char* first, const char* second);

    draw::Colour GetColour() const { return colour_; }
    int GetLetterHeight() const { return letterHeight_; }
    const draw::Point& GetFirstLinePoint() const { return first_; }
    const draw::Point& GetSecondLinePoint() const { return second_; }

private:
    void DrawAt(const draw::Point& point, const char* text, bool underline);

    draw::Colour colour_;
    draw::Colour secondColour_;
    std::int32_t letterHeight_ = 0;
    draw::Point first_;
    draw::Point second_;
};
