#pragma once
// A glareshield panel (layout ids 21 and 22, sides 0 and 1): the side-stick
// priority key, MASTER WARN, MASTER CAUT, a small key and the GPWS
// glide-slope key, all momentary, and the AUTO LAND light. The flight
// controls and the warning engine read the keys and write the lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "LightClass.h"

#pragma pack(push, 1)
struct GlareShieldOutputs {
    static constexpr std::size_t kOffset = 97648;  // + 8 x side
    static constexpr std::size_t kNarrowBodyOffset = 169924;
    std::uint8_t external;   // +0
    std::uint8_t spare1[2];
    std::uint8_t button[5];  // +3 + i
};

struct GlareShieldInputs {
    static constexpr std::size_t kOffset = 96852;  // + 15 x side
    static constexpr std::size_t kNarrowBodyOffset = 169140;
    std::uint8_t lamps[5][2];   // +2i upper, +2i + 1 lower
    std::uint8_t autoLand;      // +10
    std::uint8_t spare11[3];
    std::uint8_t resetRequest;  // +14
};
#pragma pack(pop)
static_assert(sizeof(GlareShieldOutputs) == 8 && sizeof(GlareShieldInputs) == 15);

class CGlareSheildLeft : public BasePanel {
public:
    static constexpr int kButtonCount = 5;
    static constexpr int kSmallKey = 3;
    static constexpr int kGlideSlope = 4;

    CGlareSheildLeft();

    bool Initialise(const char* folder, int y, int x, int side);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    const LightClass& GetAutoLand() const { return autoLand_; }
    bool IsNarrowBody() const { return narrow_; }

private:
    int side_ = 0;
    bool narrow_ = false;
    CButtonClass buttons_[kButtonCount];
    LightClass autoLand_;
    LightClass joystick_;
    GlareShieldOutputs* out_ = nullptr;
    GlareShieldInputs* in_ = nullptr;
};
