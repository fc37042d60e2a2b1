// The baro setting a unit reads from the cockpit: ADIRU 1 and 2 from the
// side's EFIS control panel, ADIRU 3 the standby setting.
#include <cmath>

#include "Adiru.h"
#include "AdiruRecord.h"
#include "BlockField.h"
#include "EfisControlPanelArea.h"
#include "LimitFunctions.h"
#include "OptionFields.h"

namespace {
constexpr double kStandard = 1013.25;           // hPa
constexpr double kHpaPerInHgOver100 = 3386.535810922933 / 100.0;
constexpr double kInHgThreshold = 1100.0;       // panel values above are inHg x 100
constexpr double kStandardRounding = 0.009;     // 29.92 inHg reads as 1013.26 hPa
// Altimeter settings outside these bounds are not settings (hPa).
constexpr double kLowest = 745.0;
constexpr double kHighest = 1100.0;

double Plausible(double hpa) { return std::isfinite(hpa) && hpa > 0.0 ? Limit(kLowest, hpa, kHighest) : kStandard; }
}  // namespace

double Adiru::ReadBaro() {
    AdiruRecord& r = Record();
    const std::int32_t fit = GetField<std::int32_t>(block_, OptionFieldArea::kOffset);
    if (index_ == 2) {
        const std::int32_t setting = GetField<std::int32_t>(block_, EfisControlPanelArea::ThirdBaroFor(fit));
        const double hpa = Plausible(setting == 1013 ? kStandard : static_cast<double>(setting));
        r.baroSetting = hpa;
        return hpa;
    }
    const std::size_t field = EfisControlPanelArea::OffsetFor(fit) + sizeof(EfisControlPanelRecord) * index_ +
                              offsetof(EfisControlPanelRecord, baroSetting);
    const double raw = GetFiniteField<float>(block_, field);
    r.baroSetting = raw;
    if (raw <= kInHgThreshold) return Plausible(raw);
    double hpa = raw / 100.0 * kHpaPerInHgOver100;
    if (std::fabs(hpa - kStandard) < kStandardRounding) hpa += 0.01;
    return Plausible(hpa);
}
