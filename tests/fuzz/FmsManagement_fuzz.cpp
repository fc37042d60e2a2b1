// The flight management reading a generic block that other programs wrote:
// the input fills the fields and bus areas that the FMGS interface model, the
// flight-management object and the phase of flight read (simulator control,
// flight-model outputs, high lift, engines, gear, the FCU and AFCS words, the
// ADIRS and GPS areas, buses 1 to 3, the FMS target and navigation-display
// blocks, the MCDU screens, the FMS input block itself, key records, the
// options), then the three models run a few scheduler cycles with time steps
// the input chooses. Links fmsmanagement.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CDualFmc.h"
#include "CPhaseOfFlight.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_Fms.h"
#include "McduFuzzRig.h"
#include "StartupPause.h"

namespace {

using fuzz::Span;
// The fields the models read, in the order the input fills them.
constexpr Span kRead[] = {
    {2076, 2080},     {2080, 2200},   {2472, 2480},   // step counter, simulator control, situation load
    {5984, 5996},                                     // lamp test, UTC time
    {42320, 42448},   {42608, 42720}, {43472, 43536},  // air data, flight-model outputs, position
    {44280, 44312},   {44416, 44420},                 // high lift, lever configuration
    {47320, 47330},   {47418, 47419}, {47544, 47554}, {47642, 47643}, {47936, 47944},  // engines, levers
    {48464, 48472},   {48496, 48504}, {48800, 48848}, {49108, 49111},  // height, variation, gear
    {50008, 50072},   {50177, 50178}, {50240, 50248}, {50512, 50568},  // FCU, autothrust, AFCS
    {50672, 50904},   {51024, 51264}, {52256, 52268}, {52668, 52670},  // speeds, FMS words, phases, radios
    {56112, 56113},   {56272, 56273}, {57568, 58512},                 // FMGC buses, ADIRS, GPS
    {63592, 63592 + 3 * 6176},                                        // buses 1 to 3
    {89284, 89292},   {92826, 92842}, {93170, 93186},                 // attitude floats, FMA texts
    {93440, 95264},   {95264, 96104},                                 // screens, input block, target, ND
    {96905, 96906},   {97339, 97341}, {97744, 97745},                 // true north, N1 modes, brake
    {98016, 98192},   {98480, 98488}, {98808, 98820},                 // key records, speed factor, fit, engine
    {132178, 132184}, {169999, 170000},                               // debug page, narrow-body brake
};

void NoPause(int) {}

struct Models {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    KTP0001_02_Fms fms{block};
    CDualFmc fmc{block, 0};
    CPhaseOfFlight phase{block};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetStartupPause(NoPause);
    static Models* models = new Models;
    auto* bytes = static_cast<unsigned char*>(models->block);
    std::memset(bytes, 0, GenericBlock::kSize);
    fuzz::FillSpans(bytes, kRead, data, size);
    // The end-of-flight report of a DONE phase goes to a folder of the harness's own.
    LogToOwnFolder(bytes);
    const int fit = size > 0 ? data[0] % 16 : 8;
    models->fms.SetAircraftFit(fit);
    models->fmc.SetAircraftFit(fit);
    // A time step of the input's choice: normal, 0, negative, or no number.
    static const double kSteps[4] = {1.0 / 60.0, 0.0, -1.0 / 60.0, std::nan("")};
    const double dt = kSteps[size > 1 ? data[1] % 4 : 0];
    for (int cycle = 1; cycle <= 32; ++cycle) {
        if (cycle % 2 == 0) models->fmc.Update(2.0 * dt);
        else models->fms.Update(2.0 * dt);
        if (cycle % 4 == 1) models->phase.Iterate(4.0 * dt);
    }
    return 0;
}
