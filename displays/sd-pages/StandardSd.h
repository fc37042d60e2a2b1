#pragma once
// The permanent data line at the foot of every SD page: TAT and SAT, the
// time, the gross weight and the CG, in three columns under a white rule.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "DuRecord.h"

class StandardSd : public BaseDisplayItem {
public:
    StandardSd();

    void RegisterIdents() override;
    void Layout() override;
    void Draw(const SdPermanentData* data);

    int GetDrawCount() const { return draws_; }
    // Anchors, for the checks.
    const draw::Point& GetSatPoint() const { return satValue_; }
    const draw::Point& GetTatPoint() const { return tatValue_; }
    const draw::Point& GetGwPoint() const { return gwValue_; }
    const draw::Point& GetCgPoint() const { return cgValue_; }
    const draw::Point& GetHoursPoint() const { return hours_; }
    const draw::Point& GetMinutesPoint() const { return minutes_; }

private:
    void Text(const draw::Point& at, const char* text, draw::Colour colour);
    void DrawTemperature(const draw::Point& label, const char* name, const draw::Point& at, float value,
                         std::int32_t status);

    const SdPermanentData* data_ = nullptr;
    char text_[16] = {};
    draw::Point tatLabel_, tatValue_, satLabel_, satValue_, hours_, minutes_, h_, gwLabel_, gwValue_, cgLabel_,
        cgValue_;
    int draws_ = 0;
};
