#pragma once
// The name plate of an electrical bus bar: the name on a grey plate, green
// while the bus is powered and amber while it is not. In its plain form the
// name's background is the plate (pad the name with blanks to widen it); in
// its framed form the plate has a size of its own and the name is centred.
#include <cstdint>

#include "BaseDisplayItem.h"

class ElexBus : public BaseDisplayItem {
public:
    static constexpr int kNameSize = 30;  // at most 29 characters

    struct BusNamePlacement {
        const char* name = "";
        double x = 0.0, y = 0.0;  // percent of the reference square
        std::int32_t centre = 0;  // x is the centre of the name
        double scale = 0.0;
        std::int32_t originX = 0, originY = 0;
        BaseDisplay* display = nullptr;
    };
    struct BusBoxPlacement {
        const char* name = "";
        double scale = 0.0;
        BaseDisplay* display = nullptr;
        std::int32_t width = 0, height = 0;    // reference units
        std::int32_t centreX = 0, centreY = 0;  // pixels
    };

    ElexBus();

    void SetName(const BusNamePlacement& p);
    void Initialise(const BusBoxPlacement& p);

    void Draw(bool powered);
    void DrawOrInvalid(bool powered, bool invalid);
    void DrawFramed(bool powered);

    void GetTopCentre(draw::Point& point) override;
    void GetBottomCentre(draw::Point& point) override;
    void GetLeftCentre(draw::Point& point) override;
    void GetRightCentre(draw::Point& point) override;

    const char* GetName() const { return name_; }
    bool IsFramed() const { return framed_; }
    const draw::Rect& GetPlate() const { return plate_; }

private:
    int NameWidth() const;
    int LetterHeight() const;

    char name_[kNameSize] = {};
    std::int32_t x_ = 0, y_ = 0;
    bool framed_ = false;
    draw::Rect plate_;
    draw::Point anchor_;
    std::int32_t centreX_ = 0, centreY_ = 0;
};
