#pragma once
// The APU exhaust-gas temperature dial: the temperature turned into dial
// units by the class's EGT table, the limit into a scale angle by its limit
// table, the white scale, the needle, the value and the red limit band. The
// narrow-body and wide-body dials derive from it with their own tables.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "BaseDisplayItem.h"
#include "Dial.h"
#include "Lfi.h"
#include "Table.h"

struct ApuEgtRecord {
    float egt = 0.0f;  // degrees C
    std::int32_t status = 0;
    float limit = 0.0f;  // degrees C
    std::int32_t spare = 0;
};

class ApuEgt : public BaseDisplayItem {
public:
    ApuEgt();
    ~ApuEgt() override;

    void Layout() override;
    // EGT in degrees C to dial units, limit to a scale angle in degrees.
    virtual double EgtToUnits(double egt);
    virtual double LimitAngle(double limit);
    virtual void DrawNeedle();
    virtual void DrawValue();
    virtual void DrawScale();
    virtual void DrawLimit();

    void Update(const ApuEgtRecord& record);
    const ApuEgtRecord& GetRecord() const { return record_; }
    const Dial& GetDial() const { return dial_; }
    const draw::Point& GetValuePoint() const { return valuePoint_; }
    int GetRadius() const { return radius_; }

protected:
    struct Tables {
        TableArray egtX, egtY, limitX, limitY;
    };
    ApuEgt(const char* cppIdent, const char* headerIdent, const Tables& tables);
    template <std::size_t N>
    static TableArray Of(const double (&a)[N]) {
        return TableArray{a, static_cast<std::int32_t>(N)};
    }
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    draw::Point ScalePoint(int radius, double degrees) const;
    // White labels at 70 % of the radius and ticks from the rim to 90 % at the temperatures.
    void DrawMarks(const double* temperatures, const char* const* labels, int count);

    ApuEgtRecord record_;
    Dial dial_;
    std::int32_t radius_ = 0;
    draw::Point centre_, valuePoint_, arcStart_, arcEnd_;

private:
    std::unique_ptr<Table> egt_;
    std::unique_ptr<Table> limit_;
};
