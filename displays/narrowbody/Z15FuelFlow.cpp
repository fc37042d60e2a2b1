#include "Z15FuelFlow.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextItemAt.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% Z15FuelFlow KT-P-0001-03-4106 Z15FuelFlow.cpp 1.2";
const char kHeaderIdent[] = "%Z% Z15FuelFlow KT-P-0001-03-4106 Z15FuelFlow.h 1.2";
constexpr std::uint16_t kCentred213 = DisplayItemFlag::Centred | DisplayItemFlag::Font213;
}  // namespace

Z15FuelFlow::Z15FuelFlow() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void Z15FuelFlow::Layout() {
    value_[0] = PercentToPoint(20, 50);
    value_[1] = PercentToPoint(80, 50);
    label_ = PercentToPoint(30, 15);
    unit_ = PercentToPoint(65, 20);
}

void Z15FuelFlow::Draw(int engine, float fuelFlow, int status, bool pounds) {
    if (!display_) return;
    DrawTextItemAt(*display_, label_, "F.F.", White, kCentred213);
    DrawTextItemAt(*display_, unit_, pounds ? "LBS/HR" : "KG/HR", Cyan,
                   DisplayItemFlag::Centred | DisplayItemFlag::Font160);
    const draw::Point& at = value_[engine == 0 ? 0 : 1];
    if (status == 4) return;
    if (status == 2) {
        DrawTextItemAt(*display_, at, " XX ", Amber, kCentred213);
        return;
    }
    EcamValueItem v;
    v.x = at.x;
    v.y = at.y;
    v.value = static_cast<float>(RoundDownTo(10, fuelFlow));
    v.status = status;
    v.background = Black;
    v.flags = kCentred213;
    v.lineColour = White;
    display_->DrawEcamValue(v);
}
