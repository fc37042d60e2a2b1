// The navigation sensors reading a generic block that other programs wrote:
// the input fills the fields they read (flight-model record and position,
// terrain and nearby airports, tuning block, radio management panels, bus
// table, ADIRS and EFIS panels, the crew's position entry, the GPS records
// and the malfunction records), then every model runs a few cycles of the
// scheduler. Links navsensors.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CNavRadioSystem.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "RealTimeAtmosphere.h"
#include "StartupPause.h"
#include "Z26_Adirs.h"
#include "Z26_Gps.h"

namespace {

using fuzz::Span;
// The fields the sensors read, in the order the input fills them.
constexpr Span kRead[] = {
    {2080, 2200},     // simulator control: quick align, freeze, reposition
    {5984, 6000},     // lamp test, flashers
    {42608, 43536},   // flight-model record and position
    {47320, 47330},   {47418, 47419}, {47544, 47554}, {47642, 47643},  // engines
    {48456, 48745},   // terrain, variation, nearby airports
    {49108, 49111},   // gear
    {51080, 51208},   // radio tuning block
    {52584, 52672},   // radio management panels
    {55312, 56752},   // electrical bus table
    {57528, 57540},   // annunciator supplies
    {58264, 58512},   // GPS area
    {58591, 58621},   // probe-heat computers
    {95312, 95428},   // crew position entry, selected courses
    {97148, 97172},   // ADIRS panel
    {97313, 97320},   {97576, 97680}, {97764, 97776},  // electrical panel, EFIS panels, switching panel
    {98248, 98264},   {98808, 98812},                  // sea level, aircraft fit
    {137008 + 80 * 19, 137008 + 80 * 25}, {137008 + 80 * 57, 137008 + 80 * 58}, {137008 + 80 * 91, 137008 + 80 * 92},
};

void NoPause(int) {}

struct Models {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    RealTimeAtmosphere atmosphere{block};
    KTP0001_02_RadioAltimeter radioAltimeter{block};
    Z26_Adirs adirs{block};
    Z26_Gps gps{block};
    CNavRadioSystem radios{block};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetStartupPause(NoPause);
    static Models* models = new Models;
    auto* bytes = static_cast<unsigned char*>(models->block);
    std::memset(bytes, 0, GenericBlock::kSize);
    fuzz::FillSpans(bytes, kRead, data, size);
    const int fit = size > 0 ? data[0] : 8;
    models->radios.SelectFitSources(fit);
    constexpr double kDt = 1.0 / 60.0;
    for (int cycle = 1; cycle <= 32; ++cycle) {
        models->atmosphere.Iterate();
        models->radioAltimeter.Iterate(kDt);
        models->adirs.Iterate(kDt);
        if (cycle % 2 == 1) models->gps.Iterate(2.0 * kDt);
        if (cycle % 4 == 2) models->radios.Iterate(4.0 * kDt);
    }
    return 0;
}
