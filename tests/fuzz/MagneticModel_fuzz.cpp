// The magnetic model's coefficient reader on any bytes: a model it accepts
// gives a finite declination everywhere it is asked.
#include <cmath>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "WorldMagneticModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteFile("Model.COF", std::string(reinterpret_cast<const char*>(data), size));
    WorldMagneticModel model;
    if (!model.Load(path)) return 0;
    for (double latitude : {-89.0, 0.0, 51.5, 90.0})
        for (double longitude : {-180.0, 0.0, 123.4}) {
            const MagneticField f = model.FieldAt(latitude, longitude, 0.0, model.GetEpoch() + 2.5);
            if (!std::isfinite(f.north) || !std::isfinite(f.east) || !std::isfinite(f.down)) std::abort();
        }
    return 0;
}
