/*
 * Supplies its own temperature and limit tables and scale marks to the dial drawing inherited from
 * Z15ApuEgt, whose Update reaches this DrawScale through the virtual call.
 */
#include "Z26ApuEgt.h"

namespace {
const char kSourceIdent[] = "%Z% Z26ApuEgt KT-P-0001-03-1122 Z26ApuEgt.cpp 1.2";
const char kHeaderIdent[] = "%Z% Z26ApuEgt KT-P-0001-03-1122 Z26ApuEgt.h 1.1";

constexpr double kEgtX[] = {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
constexpr double kEgtY[] = {0, 10, 20, 30, 40, 50, 55, 58, 62, 70};
constexpr double kLimitX[] = {0, 300, 400, 500, 600, 700, 750, 800, 900, 1000, 1100, 1200};
constexpr double kLimitY[] = {270, 270, 260, 254, 220, 180, 170, 160, 140, 120, 110, 100};
}  // namespace

Z26ApuEgt::Z26ApuEgt() : Z15ApuEgt(kSourceIdent, kHeaderIdent, {Of(kEgtX), Of(kEgtY), Of(kLimitX), Of(kLimitY)}) {}

void Z26ApuEgt::DrawScale() {
    // Calls ApuEgt directly, since Z15ApuEgt::DrawScale would add its own marks at 300, 700 and
    // 1000.
    ApuEgt::DrawScale();
    static constexpr double kTemperatures[] = {300, 500, 700, 1100};
    static constexpr const char* kLabels[] = {"3", "5", "7", "11"};
    DrawMarks(kTemperatures, kLabels, 4);
}
